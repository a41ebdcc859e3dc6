#include "cli/route_file.h"

#include "cli/exit_codes.h"
#include "qt_text/to_qstring.h"
#include "report/read_report_file.h"

namespace zelvanor {

std::optional<int> ReadRouteFile(TCommandLine& command) {
  if (!command.drawing.route_file) return std::nullopt;
  const std::string& name = *command.drawing.route_file;
  std::string text;
  try {
    text = ReadBoundedFile(name == "-" ? "/dev/stdin" : name, kRouteFileLimit, "a route");
  } catch (const EReportFile& failure) {
    PrintFailure(failure.Message());
    return kExitFileError;
  }
  if (const std::optional<std::string> problem = ReadRoute(text, command.separator, command.drawing.workshop.route)) {
    return UsageError(ToQString("--route " + name + ": " + *problem));
  }
  return std::nullopt;
}

}  // namespace zelvanor
