#pragma once

// A drawing that cannot be made or written; the message names the file or
// the value at fault.

#include "engine/errors.h"

namespace zelvanor {

class EDrawingError : public Exception {
  using Exception::Exception;
};

}  // namespace zelvanor
