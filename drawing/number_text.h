#pragma once

#include <QString>

// A stored value as the window and the report show it: one decimal, point
// separator, no sign on a zero.
QString Tenths(long double value);
