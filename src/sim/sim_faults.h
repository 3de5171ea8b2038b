#pragma once
// Misbehaviour a test can ask of the simulator (docs/kxdevice.md).

struct SimFaults
{
    int RejectConfigLine = 0; // the Nth line in configuration mode gets an "[err]" reply (0: none)
    int DropAfterLines = 0;   // the connection drops on receiving the Nth line, without a reply
    int DelayMs = 0;          // every reply waits this long before it is sent
    int ChunkSize = 0;        // replies go out in pieces of this many bytes (0: whole)
    bool NoBanner = false;    // the login shows only the prompt
    bool Garbage = false;     // a line of binary junk before the banner and in every reply
};
