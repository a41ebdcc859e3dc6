#pragma once

// The rule for --separator: one character that no input text can hold as
// part of its number, so that the texts read as the user means them.

#include <QString>

namespace zelvanor {

// Empty when `text` can be the decimal separator; otherwise why not, naming it.
QString SeparatorProblem(const QString& text);

}  // namespace zelvanor
