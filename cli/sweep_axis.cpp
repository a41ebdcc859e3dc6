#include "cli/sweep_axis.h"

#include <QStringList>

#include <array>
#include <cmath>
#include <optional>

#include "engine/decimal_separator.h"
#include "engine/input_fields.h"
#include "engine/number_text.h"
#include "engine/parse_input_number.h"

namespace zelvanor {

namespace {

constexpr int kMostDecimals = 40;

std::string WithSeparator(std::string text, char32_t separator) {
  const std::size_t point = text.find('.');
  if (point != std::string::npos) text.replace(point, 1, EncodeUtf8(separator));
  return text;
}

// The fewest decimals whose fixed text the window reads back as `value`.
std::optional<int> DecimalsOf(long double value, char32_t separator) {
  for (int decimals = 0; decimals <= kMostDecimals; ++decimals) {
    if (ParseInputNumber(WithSeparator(ExactFixed(value, decimals), separator), separator) == value) return decimals;
  }
  return std::nullopt;
}

long double ValueAt(const TSweepAxis& axis, long long i) { return axis.from + static_cast<long double>(i) * axis.step; }

// The value the window reads from the text of point i.
long double ReadBack(const TSweepAxis& axis, long long i, char32_t separator) {
  return ParseInputNumber(SweepText(axis, i, separator), separator).value_or(ValueAt(axis, i));
}

}  // namespace

QString ReadSweepAxis(const QString& text, char32_t separator, TSweepAxis& axis) {
  const qsizetype equals = text.indexOf('=');
  axis.name = text.left(equals).toStdString();
  if (equals < 0) return QString("--sweep needs NAME=FROM:TO:STEP, not %1").arg(text);
  // egt sets seb through the exhaust gas temperature.
  bool known = axis.name == "egt";
  for (const TInputField& field : kInputFields) known = known || field.name == axis.name;
  if (!known) return QString("--sweep needs an input field or egt, not %1").arg(text.left(equals));
  const QStringList parts = text.mid(equals + 1).split(':');
  if (parts.size() != 3) return QString("--sweep needs NAME=FROM:TO:STEP, not %1").arg(text);
  std::array<long double, 3> numbers{};
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const std::optional<long double> value =
        ParseInputNumber(parts[static_cast<qsizetype>(i)].toStdString(), separator);
    if (!value) {
      return QString("--sweep %1: %2 is not a number read as the window reads it")
          .arg(text, parts[static_cast<qsizetype>(i)]);
    }
    numbers[i] = *value;
  }
  const auto [from, to, step] = numbers;
  if (!(step > 0)) return QString("--sweep %1: the STEP must be greater than 0").arg(text);
  if (from > to) return QString("--sweep %1: FROM is greater than TO").arg(text);
  axis.from = from;
  axis.step = step;
  const std::optional<int> from_decimals = DecimalsOf(from, separator);
  const std::optional<int> step_decimals = DecimalsOf(step, separator);
  axis.decimals = from_decimals && step_decimals ? std::max(*from_decimals, *step_decimals) : -1;

  const long double span = (to - from) / step;
  const QString too_many = QString("--sweep %1 makes more than %2 designs").arg(text).arg(kMostSweepPoints);
  if (!(span < kMostSweepPoints)) return too_many;
  // The quotient may fall either side of a whole number; the texts decide
  // which points stay at or below TO.
  axis.count = static_cast<long long>(std::floor(span)) + 1;
  while (axis.count > 1 && ReadBack(axis, axis.count - 1, separator) > to) --axis.count;
  while (axis.count < kMostSweepPoints && ReadBack(axis, axis.count, separator) <= to) ++axis.count;
  if (axis.count >= kMostSweepPoints && ReadBack(axis, axis.count, separator) <= to) return too_many;
  return {};
}

std::string SweepText(const TSweepAxis& axis, long long i, char32_t separator) {
  const long double value = ValueAt(axis, i);
  return WithSeparator(axis.decimals >= 0 ? ExactFixed(value, axis.decimals) : ShortestText(value), separator);
}

}  // namespace zelvanor
