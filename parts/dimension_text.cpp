#include "parts/dimension_text.h"

#include "engine/number_text.h"
#include "report/format_fixed.h"

namespace zelvanor {

double InUnits(double mm, TUnits units) { return units == TUnits::Inches ? mm / kMmPerInch : mm; }

long double InUnits(long double mm, TUnits units) { return units == TUnits::Inches ? mm / kMmPerInch : mm; }

int UnitDecimals(TUnits units) { return units == TUnits::Inches ? 3 : 1; }

const char* UnitName(TUnits units) { return units == TUnits::Inches ? "in" : "mm"; }

std::string LengthFigure(double mm, TUnits units) { return FormatFixed(InUnits(mm, units), 0, UnitDecimals(units)); }

std::string LengthText(double mm, TUnits units) { return LengthFigure(mm, units) + " " + UnitName(units); }

std::string AreaFigure(double mm2, TUnits units) {
  return FormatFixed(InUnits(InUnits(mm2, units), units), 0, UnitDecimals(units));
}

std::string SizeText(double width, double height) {
  return MessageNumber(width, 1) + " x " + MessageNumber(height, 1) + " mm";
}

}  // namespace zelvanor
