#include "drawing/part_labels.h"

#include <QStringList>

#include "drawing/number_text.h"

namespace zelvanor {

namespace {

constexpr long double kMmPerInch = 25.4L;
constexpr int kInchDecimals = 3;

}  // namespace

QString LengthNumber(long double mm, TUnits units) {
  return units == TUnits::Inches ? FixedText(mm / kMmPerInch, kInchDecimals) : Tenths(mm);
}

QString LabelUnit(TUnits units) { return units == TUnits::Inches ? QStringLiteral(" in") : QString(); }

QString LengthValue(long double mm, TUnits units) { return LengthNumber(mm, units) + LabelUnit(units); }

QString LengthText(long double mm, TUnits units) {
  return units == TUnits::Inches ? LengthValue(mm, units) : Tenths(mm) + " mm";
}

QString KeyDimensions(const TFlatPart& part, TUnits units, const TConePattern* shown) {
  const QString diameter = QStringLiteral("inside \u00D8 ");
  QString text = part.inside_from == part.inside_to
                     ? diameter + LengthText(part.inside_from, units)
                     : diameter + LengthText(part.inside_from, units) + " to " + LengthText(part.inside_to, units);
  text += ", length " + LengthText(part.length, units);
  if (part.shape == TPartShape::Cone) {
    const long double inner = shown ? shown->b : part.inner;
    const long double outer = shown ? shown->a : part.outer;
    const long double sweep = shown ? shown->t : part.sweep;
    text += ", slant radii " + LengthText(inner, units) + " and " + LengthText(outer, units) + ", sweep " +
            Tenths(sweep) + QChar(0x00B0);
  }
  return text;
}

QString InputsSummary(const TDesignInputs& in, TUnits units) {
  const QString degree(QChar(0x00B0));
  const QString d1 = units == TUnits::Inches ? LengthText(in.d1, units) : FixedText(in.d1, 1) + " mm";
  QStringList items;
  items << "ford " + FixedText(in.ford, 1) + " 1/min"
        << "szog " + FixedText(in.szog, 1) + degree << "seb " + FixedText(in.seb, 1) + " m/s"
        << "d1 " + d1 << "d3 " + FixedText(in.d3, 2) << "d5 " + FixedText(in.d5, 2) << "l1 " + FixedText(in.l1, 2)
        << "l5 " + FixedText(in.l5, 2) << "dsz " + FixedText(in.dsz, 1) + degree
        << "ksz " + FixedText(in.ksz, 1) + degree;
  return items.join(QStringLiteral(", "));
}

QString DesignName(const TWorkshopOptions& options) {
  return QString::fromStdString(options.name.empty() ? std::string(kDefaultDesignName) : options.name);
}

}  // namespace zelvanor
