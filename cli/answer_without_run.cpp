#include "cli/answer_without_run.h"

#include <QCoreApplication>

#include "cli/exit_codes.h"

namespace zelvanor {

std::optional<int> AnswerWithoutRun(const QCommandLineParser& parser, const TCommandLine& command) {
  QCoreApplication::setApplicationVersion(ZELVANOR_VERSION);
  if (!command.problem.isEmpty()) return UsageError(command.problem);
  if (command.version) {
    const QString version = QCoreApplication::applicationName() + ' ' + QCoreApplication::applicationVersion() + '\n';
    return WriteStandardOutput(version.toStdString()) ? kExitSuccess : kExitFileError;
  }
  if (command.help) return WriteStandardOutput(parser.helpText().toStdString()) ? kExitSuccess : kExitFileError;
  return std::nullopt;
}

}  // namespace zelvanor
