#include "cli/application.h"

namespace zelvanor {

std::unique_ptr<QCoreApplication> MakeCoreApplication(char* program_name) {
  // The application keeps both for its lifetime.
  static int argument_count = 1;
  static char* arguments[] = {program_name, nullptr};
  return std::make_unique<QCoreApplication>(argument_count, arguments);
}

}  // namespace zelvanor
