#include "engine/floating_point_environment.h"

#include "engine/errors.h"

namespace zelvanor {

TSavedFloatingPointEnvironment::TSavedFloatingPointEnvironment() {
  if (std::fegetenv(&saved_) != 0) throw Exception("The floating-point environment cannot be saved");
}

void TSavedFloatingPointEnvironment::Restore() const {
  if (std::fesetenv(&saved_) != 0 || std::feclearexcept(FE_ALL_EXCEPT) != 0) {
    throw Exception("The floating-point environment cannot be restored");
  }
}

}  // namespace zelvanor
