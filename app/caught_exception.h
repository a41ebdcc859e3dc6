#pragma once

// What start-up and the error box tell about an exception: its class, as the
// source names it, and its message.

#include <QString>

namespace zelvanor {

struct TCaughtException {
  QString class_name;
  QString message;
};

// Only inside a catch block: describes the exception being handled.
TCaughtException DescribeCaughtException();

}  // namespace zelvanor
