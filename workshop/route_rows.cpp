#include "workshop/route_rows.h"

#include "workshop/option_fields.h"

namespace zelvanor {

TRouteCheck CheckRoute(const std::vector<TRouteRowTexts>& rows, char32_t separator) {
  TRouteCheck check;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const TRouteRowTexts& row = rows[i];
    // The cells are joined as a --bend is written; a colon inside one would
    // shift the numbers into the next column.
    const QString* colon = nullptr;
    for (const QString* cell : {&row.position, &row.angle, &row.roll}) {
      if (colon == nullptr && cell->contains(QLatin1Char(':'))) colon = cell;
    }
    if (colon != nullptr) {
      check.problems.push_back({i, "a cell holds one number, not \"" + colon->toStdString() + "\""});
      continue;
    }
    std::string text = row.position.trimmed().toStdString() + ":" + row.angle.trimmed().toStdString();
    if (!row.roll.trimmed().isEmpty()) text += ":" + row.roll.trimmed().toStdString();
    TBend bend;
    if (const std::optional<std::string> problem = ReadBend(text, separator, bend)) {
      check.problems.push_back({i, *problem});
    } else {
      check.route.push_back(bend);
    }
  }
  return check;
}

std::vector<TRouteRowTexts> RouteRows(const TRoute& route, char32_t separator) {
  std::vector<TRouteRowTexts> rows;
  for (const TBend& bend : route) {
    rows.push_back({NumberText(bend.position, separator), NumberText(bend.angle, separator),
                    bend.roll == 0 ? QString() : NumberText(bend.roll, separator)});
  }
  return rows;
}

std::optional<std::string> RouteRowsOfFile(const std::string& text, char32_t separator,
                                           std::vector<TRouteRowTexts>& rows) {
  TRoute route;
  if (std::optional<std::string> problem = ReadRoute(text, separator, route)) return problem;
  rows = RouteRows(route, separator);
  return std::nullopt;
}

}  // namespace zelvanor
