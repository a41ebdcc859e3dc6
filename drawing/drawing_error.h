#pragma once

// A drawing that cannot be made or written; the message names the file or
// the value at fault.

#include "engine/errors.h"

class EDrawingError : public Exception {
  using Exception::Exception;
};
