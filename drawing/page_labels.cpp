#include "drawing/page_labels.h"

#include <QStringList>

#include "drawing/number_text.h"
#include "parts/dimension_text.h"

namespace zelvanor {

QString LengthNumber(long double mm, TUnits units) {
  // Straight from the extended value, with the report's digits.
  return FixedText(InUnits(mm, units), UnitDecimals(units));
}

QString LabelUnit(TUnits units) { return units == TUnits::Inches ? QStringLiteral(" ") + UnitName(units) : QString(); }

QString LengthValue(long double mm, TUnits units) { return LengthNumber(mm, units) + LabelUnit(units); }

QString LengthWithUnit(long double mm, TUnits units) {
  return LengthNumber(mm, units) + QStringLiteral(" ") + UnitName(units);
}

QString KeyDimensions(const TFlatPart& part, TUnits units, const TConePattern* shown, const TPageTexts& texts) {
  QString text = part.inside_from == part.inside_to ? texts.inside_cylinder.arg(LengthWithUnit(part.inside_from, units))
                                                    : texts.inside_cone.arg(LengthWithUnit(part.inside_from, units),
                                                                            LengthWithUnit(part.inside_to, units));
  text += texts.length.arg(LengthWithUnit(part.length, units));
  if (part.shape == TPartShape::Cone) {
    const long double inner = shown ? shown->b : part.inner;
    const long double outer = shown ? shown->a : part.outer;
    const long double sweep = shown ? shown->t : part.sweep;
    text +=
        texts.cone_radii.arg(LengthWithUnit(inner, units), LengthWithUnit(outer, units), Tenths(sweep) + QChar(0x00B0));
  }
  return text;
}

QString BrokenAtCommas(const QString& line, qsizetype width) {
  QStringList lines;
  for (const QString& item : line.split(QStringLiteral(", "))) {
    if (!lines.isEmpty() && lines.back().size() + 2 + item.size() <= width) {
      lines.back() += ", " + item;
    } else {
      if (!lines.isEmpty()) lines.back() += ",";
      lines << item;
    }
  }
  return lines.join('\n');
}

QString InputsOnPage(const TDesignInputs& in, TUnits units) {
  const QString degree(QChar(0x00B0));
  const QString d1 = units == TUnits::Inches ? LengthWithUnit(in.d1, units) : FixedText(in.d1, 1) + " mm";
  QStringList items;
  items << "ford " + FixedText(in.ford, 1) + " 1/min"
        << "szog " + FixedText(in.szog, 1) + degree << "seb " + FixedText(in.seb, 1) + " m/s"
        << "d1 " + d1 << "d3 " + FixedText(in.d3, 2) << "d5 " + FixedText(in.d5, 2) << "l1 " + FixedText(in.l1, 2)
        << "l5 " + FixedText(in.l5, 2) << "dsz " + FixedText(in.dsz, 1) + degree
        << "ksz " + FixedText(in.ksz, 1) + degree;
  return items.join(QStringLiteral(", "));
}

}  // namespace zelvanor
