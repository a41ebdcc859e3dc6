#pragma once

#include <QString>

// A stored value as the window and the report show it: one decimal, point
// separator, no sign on a zero.
QString Tenths(long double value);

// "1 row", "3 rows": a count with its noun in the right number.
QString CountOf(long long count, const QString& one, const QString& many);
