#include "drawing/number_text.h"

QString Tenths(long double value) {
  const double shown = static_cast<double>(value);
  // The stored values are rounded to tenths already; a zero that came out
  // of a tiny negative coordinate reads as a plain zero.
  const QString text = QString::number(shown, 'f', 1);
  return text == QLatin1String("-0.0") ? QStringLiteral("0.0") : text;
}

QString CountOf(long long count, const QString& one, const QString& many) {
  return QString::number(count) + " " + (count == 1 ? one : many);
}
