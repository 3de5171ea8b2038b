#pragma once
// Secrets in the process's memory: no core dump may carry them to disk, and buffers that held a
// password or an unencrypted key are overwritten once they are no longer needed.

#include <QByteArray>
#include <QString>

// No core file for this process (soft and hard limit 0), and no dump or tracing by other processes
// of the same user where the system allows to forbid it. Called first thing in main().
void DisableCoreDumps();

// Overwrites the characters (bytes) of _secret and empties it. Only this object's buffer is
// overwritten: copies that share it keep theirs, so the one who made a copy wipes it too.
void WipeSecret(QString& _secret);
void WipeSecret(QByteArray& _secret);
