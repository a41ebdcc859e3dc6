#include "parts/dimension_text.h"

#include "report/format_fixed.h"

namespace zelvanor {

double InUnits(double mm, TUnits units) { return units == TUnits::Inches ? mm / kMmPerInch : mm; }

int UnitDecimals(TUnits units) { return units == TUnits::Inches ? 3 : 1; }

const char* UnitName(TUnits units) { return units == TUnits::Inches ? "in" : "mm"; }

std::string LengthText(double mm, TUnits units) {
  return FormatFixed(InUnits(mm, units), 0, UnitDecimals(units)) + " " + UnitName(units);
}

}  // namespace zelvanor
