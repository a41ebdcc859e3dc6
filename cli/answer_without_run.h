#pragma once

// The answers a command line gets without a run: the usage message for a
// command that makes none, the version and the help.

#include <QCommandLineParser>

#include <optional>

#include "cli/command_line.h"

namespace zelvanor {

// The exit status once answered, or nullopt when the command asks for a run.
// The application must exist: the answers name the program.
std::optional<int> AnswerWithoutRun(const QCommandLineParser& parser, const TCommandLine& command);

}  // namespace zelvanor
