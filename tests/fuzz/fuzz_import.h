#pragma once
// The import harness's single step, also used by the table of the seeds' result codes.

#include <QByteArray>

// Imports _input (an archive, or an entry list starting with "KXE\n", see fuzz_import.cpp) into the
// harness's projects folder, aborts on a broken invariant, and returns the import's result code.
int FuzzImportInput(const QByteArray& _input);
