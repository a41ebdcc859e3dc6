#pragma once

// A batch: many Calculates in one run, one design per line of comma-separated
// values whose header names input fields, one result line per design.

#include "cli/command_line.h"

namespace zelvanor {

// Reads the designs from command.batch ("-" for standard input) and writes
// a CSV line (or, with --json, a JSON line) per design to standard output.
// Each design starts from a fresh program, or with --carry from what the
// previous one left in the window. The exit status is the worst of the
// designs' statuses (cli/exit_codes.h), a line that cannot be read counting
// as a file error; a header that cannot be used or a failed read or write
// ends the batch with the file error's status.
int RunBatch(const TCommandLine& command);

}  // namespace zelvanor
