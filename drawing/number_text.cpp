#include "drawing/number_text.h"

#include <cmath>

#include "qt_text/to_qstring.h"
#include "report/format_fixed.h"

namespace zelvanor {

QString FixedText(long double value, int decimals) {
  if (!std::isfinite(value)) return QString::number(static_cast<double>(value));
  // Width 1 pads nothing; only the exponent form of huge magnitudes starts
  // with a space where its sign would be.
  const QString text = ToQString(FormatFixed(value, 1, decimals)).trimmed();
  const QString zero = QStringLiteral("0.") + QString(decimals, u'0');
  return text == u'-' + zero ? zero : text;
}

QString Tenths(long double value) { return FixedText(value, 1); }

QString CountOf(long long count, const QString& one, const QString& many) {
  return QString::number(count) + " " + (count == 1 ? one : many);
}

}  // namespace zelvanor
