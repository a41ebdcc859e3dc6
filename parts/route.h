#pragma once

// The route of a bent chamber: where along its centreline it turns, how far
// and which way. Read from the command line ("POS:ANGLE[:ROLL]") or from a
// file of such lines.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/errors.h"

namespace zelvanor {

struct TBend {
  double position = 0;  // mm along the centreline from the port to the joint centre
  double angle = 0;     // degrees the centreline turns there, 0 < angle < 180
  // Degrees the bend's direction is turned about the incoming axis (right
  // hand, looking downstream) from the previous bend's direction carried
  // through that bend; the first bend's from the chamber's x axis.
  double roll = 0;
};

using TRoute = std::vector<TBend>;

// Which side of the chain the seams of the parts lie on, from the route's
// first bend: its inside, its outside, or a quarter turn from the inside.
enum class TSeamSide { Inside, Outside, Top };

// The names --seam-side and the design file give the sides, the default
// first.
struct TSeamSideName {
  TSeamSide side;
  std::string_view name;
};
inline constexpr std::array<TSeamSideName, 3> kSeamSideNames{{
    {TSeamSide::Inside, "inside"},
    {TSeamSide::Outside, "outside"},
    {TSeamSide::Top, "top"},
}};

std::optional<TSeamSide> SeamSideNamed(std::string_view name);
std::string_view SeamSideName(TSeamSide side);

// A route that cannot be built; the message names the bend, and a window
// that lists the bends marks the one at fault.
class ERouteError : public Exception {
 public:
  using Exception::Exception;
  ERouteError(std::string message, int bend, std::string reason)
      : Exception(std::move(message)), bend_(bend), reason_(std::move(reason)) {}
  // The bend at fault, numbered from 1; 0 when no one bend is.
  int Bend() const { return bend_; }
  // The message without the bend's name; the message itself when no bend.
  const std::string& Reason() const { return bend_ > 0 ? reason_ : Message(); }

 private:
  int bend_ = 0;
  std::string reason_;
};

// "bend 2 (300 mm, 40°)", numbered from 1 in the route's order.
std::string BendName(int number, const TBend& bend);

// One bend from its text, the numbers read with `separator` as the window
// reads them; the problem, or nothing when `bend` was filled.
std::optional<std::string> ReadBend(std::string_view text, char32_t separator, TBend& bend);

// A route file: one bend per line, blank lines and everything after a '#'
// ignored. The problem names the line.
std::optional<std::string> ReadRoute(std::string_view text, char32_t separator, TRoute& route);

inline constexpr std::size_t kRouteFileLimit = 64 * 1024;

}  // namespace zelvanor
