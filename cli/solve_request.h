#pragma once

// What --solve NAME --for RESULT=VALUE asks for, read from the two option
// texts.

#include <QString>

#include <string>

namespace zelvanor {

struct TSolveRequest {
  std::string input;   // the input field to find, or egt
  std::string result;  // the result field to meet the target
  long double target = 0;
};

// Reads the two options' texts; the target is read as the window reads an
// input, with `separator`. The problem found, or an empty text.
QString ReadSolveRequest(const QString& input, const QString& target, char32_t separator, TSolveRequest& request);

}  // namespace zelvanor
