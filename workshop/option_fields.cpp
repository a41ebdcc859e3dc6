#include "workshop/option_fields.h"

#include <QtGlobal>

#include <charconv>

#include "cli/workshop_arguments.h"
#include "engine/decimal_separator.h"
#include "parts/route.h"

namespace zelvanor {

namespace {

constexpr std::array<TOptionChoice, 3> kSeamSides{{
    {"inside", QT_TRANSLATE_NOOP("OptionField", "inside of the first bend")},
    {"outside", QT_TRANSLATE_NOOP("OptionField", "outside of the first bend")},
    {"top", QT_TRANSLATE_NOOP("OptionField", "a quarter turn from the inside")},
}};

constexpr std::array<TOptionChoice, 2> kUnits{{
    {"mm", QT_TRANSLATE_NOOP("OptionField", "millimetres")},
    {"in", QT_TRANSLATE_NOOP("OptionField", "inches")},
}};

constexpr std::array<TOptionChoice, 4> kPapers{{
    {"A4", QT_TRANSLATE_NOOP("OptionField", "A4")},
    {"A3", QT_TRANSLATE_NOOP("OptionField", "A3")},
    {"Letter", QT_TRANSLATE_NOOP("OptionField", "Letter")},
    {"Tabloid", QT_TRANSLATE_NOOP("OptionField", "Tabloid (11 × 17 in)")},
}};

// clang-format off
constexpr std::array<TOptionField, kOptionCount> kOptionFields{{
  {kThicknessOption, "sheet", QT_TRANSLATE_NOOP("OptionField", "Sheet thickness"), QT_TRANSLATE_NOOP("OptionField", "mm"),
   {}, "0", QT_TRANSLATE_NOOP("OptionField", "A thickness from 0 to 20 mm, such as 1.5")},
  {kSeamOption, "seam", QT_TRANSLATE_NOOP("OptionField", "Seam width"), QT_TRANSLATE_NOOP("OptionField", "mm"),
   {}, "0", QT_TRANSLATE_NOOP("OptionField", "A width from 0 to 50 mm; 0 for a butt weld")},
  {kSeamSideOption, "seam_side", QT_TRANSLATE_NOOP("OptionField", "Seam side"), "",
   kSeamSides, "inside", ""},
  {kRollingLinesOption, "rolling_lines", QT_TRANSLATE_NOOP("OptionField", "Rolling lines every"),
   QT_TRANSLATE_NOOP("OptionField", "°"),
   {}, "15", QT_TRANSLATE_NOOP("OptionField", "0 for none, or the degrees between two lines, from 1 to 180")},
  {kMaxPartOption, "max_part", QT_TRANSLATE_NOOP("OptionField", "Largest part (W×H)"), QT_TRANSLATE_NOOP("OptionField", "mm"),
   {}, "", QT_TRANSLATE_NOOP("OptionField", "Width x height in mm, both above 0, such as 1250x2500; empty for no limit")},
  {kStockOption, "stock", QT_TRANSLATE_NOOP("OptionField", "Stock sheet (W×H)"), QT_TRANSLATE_NOOP("OptionField", "mm"),
   {}, "", QT_TRANSLATE_NOOP("OptionField", "Width x height in mm, both above 0, such as 1250x2500; empty for no nesting")},
  {kGapOption, "gap", QT_TRANSLATE_NOOP("OptionField", "Nesting gap"), QT_TRANSLATE_NOOP("OptionField", "mm"),
   {}, "10", QT_TRANSLATE_NOOP("OptionField", "A width from 0 to 100 mm, for the cut and a clamp")},
  {kNestSecondsOption, "nest_seconds", QT_TRANSLATE_NOOP("OptionField", "Nesting time"),
   QT_TRANSLATE_NOOP("OptionField", "s"),
   {}, "10", QT_TRANSLATE_NOOP("OptionField", "The seconds the nesting may take, above 0 and at most 3600")},
  {kUnitsOption, "units", QT_TRANSLATE_NOOP("OptionField", "Units"), "", kUnits, "mm", ""},
  {kPaperOption, "paper", QT_TRANSLATE_NOOP("OptionField", "Paper"), "", kPapers, "A4", ""},
  {kNameOption, "name", QT_TRANSLATE_NOOP("OptionField", "Design name"), "",
   {}, "", QT_TRANSLATE_NOOP("OptionField", "One line of printable text, at most 80 characters")},
}};
// clang-format on

// The command line's size reader takes "x" or "X"; the window also offers
// the multiplication sign its caption shows.
std::string SizeText(const QString& text) {
  QString plain = text.trimmed();
  plain.replace(QChar(0x00D7), QLatin1Char('x'));
  return plain.toStdString();
}

bool ReadSize(const QString& text, char32_t separator, std::optional<TFlatSize>& size) {
  if (text.trimmed().isEmpty()) {
    size.reset();
    return true;
  }
  TFlatSize read;
  if (!ReadFlatSize("--size", SizeText(text), separator, read).empty()) return false;
  size = read;
  return true;
}

}  // namespace

std::span<const TOptionField> OptionFields() { return kOptionFields; }

bool TOptionsCheck::Ok() const {
  for (const bool one : refused) {
    if (one) return false;
  }
  return true;
}

TOptionsCheck CheckOptions(const std::array<QString, kOptionCount>& texts, char32_t separator) {
  TOptionsCheck check;
  TWorkshopOptions& o = check.options;
  auto text = [&texts](TOptionIndex index) { return texts[index].trimmed().toStdString(); };
  check.refused[kThicknessOption] = !ReadThickness(text(kThicknessOption), separator, o.thickness).empty();
  check.refused[kSeamOption] = !ReadSeamWidth(text(kSeamOption), separator, o.seam).empty();
  check.refused[kRollingLinesOption] = !ReadRollingLines(text(kRollingLinesOption), separator, o.rolling_lines).empty();
  check.refused[kMaxPartOption] = !ReadSize(texts[kMaxPartOption], separator, o.max_part);
  check.refused[kStockOption] = !ReadSize(texts[kStockOption], separator, o.stock);
  check.refused[kGapOption] = !ReadGap(text(kGapOption), separator, o.gap).empty();
  check.refused[kNestSecondsOption] = !ReadNestSeconds(text(kNestSecondsOption), separator, check.nest_seconds).empty();
  const std::optional<TSeamSide> side = SeamSideNamed(text(kSeamSideOption));
  check.refused[kSeamSideOption] = !side;
  o.seam_side = side.value_or(TSeamSide::Inside);
  check.refused[kUnitsOption] = !ReadUnits(text(kUnitsOption), o.units).empty();
  const std::optional<TPaper> paper = PaperNamed(texts[kPaperOption]);
  check.refused[kPaperOption] = !paper;
  check.paper = paper.value_or(TPaper::A4);
  const std::string name = texts[kNameOption].toStdString();
  if (name.empty()) {
    o.name = kDefaultDesignName;
  } else {
    check.refused[kNameOption] = !ReadDesignName(name, o.name).empty();
  }
  return check;
}

QString NumberText(double value, char32_t separator) {
  // Fixed notation: the fields read no exponent.
  char digits[512];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
  std::string text(digits, error == std::errc() ? end : digits);
  if (const std::size_t point = text.find('.'); point != std::string::npos) {
    text.replace(point, 1, EncodeUtf8(separator));
  }
  return QString::fromStdString(text);
}

std::array<QString, kOptionCount> OptionTexts(const TWorkshopOptions& options, TPaper paper, double nest_seconds,
                                              char32_t separator) {
  auto size = [separator](const std::optional<TFlatSize>& s) {
    return s ? NumberText(s->width, separator) + QLatin1Char('x') + NumberText(s->height, separator) : QString();
  };
  std::array<QString, kOptionCount> texts;
  texts[kThicknessOption] = NumberText(options.thickness, separator);
  texts[kSeamOption] = NumberText(options.seam, separator);
  texts[kSeamSideOption] = QString::fromUtf8(SeamSideName(options.seam_side));
  texts[kRollingLinesOption] = NumberText(options.rolling_lines, separator);
  texts[kMaxPartOption] = size(options.max_part);
  texts[kStockOption] = size(options.stock);
  texts[kGapOption] = NumberText(options.gap, separator);
  texts[kNestSecondsOption] = NumberText(nest_seconds, separator);
  texts[kUnitsOption] = options.units == TUnits::Inches ? QStringLiteral("in") : QStringLiteral("mm");
  texts[kPaperOption] = PaperName(paper);
  texts[kNameOption] = options.name == kDefaultDesignName ? QString() : QString::fromStdString(options.name);
  return texts;
}

}  // namespace zelvanor
