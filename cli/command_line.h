#pragma once

// The command line of zelvanor-cli, parsed once from its arguments before
// the application exists, so that the run can get the application it needs.

#include <QCommandLineParser>
#include <QString>

#include "cli/command.h"
#include "cli/write_outputs.h"

namespace zelvanor {

// Declares the options to `parser`, which must live on for its help text,
// and reads argv through it; the file names keep the bytes given. The first
// problem found ends the parse.
TCommandLine ParseCommandLine(QCommandLineParser& parser, int argc, char** argv);

// The problem and where to find help, on standard error as GNU tools give
// them; the usage status.
int UsageError(const QString& problem);

}  // namespace zelvanor
