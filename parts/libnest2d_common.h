#pragma once

// libnest2d's common header, for every file of ours that includes the
// library. libnest2d 5.0's Radians compares through two conversions at once,
// which C++20's reversed comparisons make ambiguous; a comparison of its
// own, declared before the library uses one, is the exact match.
#include <libnest2d/common.hpp>
namespace libnest2d {
inline bool operator==(const Radians& a, const Radians& b) { return static_cast<double>(a) == static_cast<double>(b); }
inline bool operator!=(const Radians& a, const Radians& b) { return !(a == b); }
}  // namespace libnest2d
