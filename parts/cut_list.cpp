#include "parts/cut_list.h"

#include "parts/dimension_text.h"

namespace zelvanor {

namespace {

// A field as CSV has it: quoted when it holds a comma, a quote or a line end.
std::string Field(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace

TCutList MakeCutList(const std::vector<TFlatPart>& parts, const TWorkshopOptions& options) {
  TCutList list;
  list.thickness = options.thickness;
  for (const TFlatPart& part : parts) {
    const TBox box = OutlineBounds(part.cut);
    const TCutListRow row{PartName(part), box.Width(), box.Height(), OutlineLength(part.cut), OutlineArea(part.cut)};
    list.total_area += row.area;
    list.rows.push_back(row);
  }
  return list;
}

std::string CutListCsv(const TCutList& list, TUnits units) {
  const auto length = [&](double mm) { return LengthFigure(mm, units); };
  const auto area = [&](double mm2) { return AreaFigure(mm2, units); };
  const std::string unit = UnitName(units);
  std::string csv = "part,width (" + unit + "),height (" + unit + "),outline (" + unit + "),area (" + unit + "2)\n";
  double outline = 0;
  for (const TCutListRow& row : list.rows) {
    csv += Field(row.part) + "," + length(row.width) + "," + length(row.height) + "," + length(row.outline) + "," +
           area(row.area) + "\n";
    outline += row.outline;
  }
  csv += "total,,," + length(outline) + "," + area(list.total_area) + "\n";
  csv += "sheet thickness," + length(list.thickness) + ",,,\n";
  return csv;
}

}  // namespace zelvanor
