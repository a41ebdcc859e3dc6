#pragma once

// The route dock's rows as bends: each row is read as the command line
// reads one --bend, POS:ANGLE[:ROLL], so the window takes what it takes.

#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "parts/route.h"
#include "workshop/workshop_design.h"

namespace zelvanor {

struct TRouteRowProblem {
  std::size_t row;      // from 0
  std::string problem;  // the bend reader's words
};

struct TRouteCheck {
  TRoute route;
  std::vector<TRouteRowProblem> problems;
};

TRouteCheck CheckRoute(const std::vector<TRouteRowTexts>& rows, char32_t separator);

std::vector<TRouteRowTexts> RouteRows(const TRoute& route, char32_t separator);

// The rows of a route file's text (parts/route.h's reader), or the problem,
// which names the line.
std::optional<std::string> RouteRowsOfFile(const std::string& text, char32_t separator,
                                           std::vector<TRouteRowTexts>& rows);

}  // namespace zelvanor
