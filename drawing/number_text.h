#pragma once

#include <QString>

namespace zelvanor {

// A number as the drawings write it: `decimals` (1 or more) decimals after a
// point, with the digits the report gives the same value (FormatFixed, from
// the full extended value), so that a drawing and its report never disagree.
// A zero shows no sign: a coordinate a hair below zero reads 0.0, not -0.0.
// A size check may meet a value that is not finite; it reads as Qt writes it
// ("inf", "nan").
QString FixedText(long double value, int decimals);

// At one decimal, as every stored result is kept.
QString Tenths(long double value);

// "1 row", "3 rows": a count with its noun in the right number.
QString CountOf(long long count, const QString& one, const QString& many);

}  // namespace zelvanor
