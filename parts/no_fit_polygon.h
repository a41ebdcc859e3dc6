#pragma once

// No-fit polygons of shapes that need not be convex, for libnest2d's
// placer. The library's own implementation takes convex shapes only (its
// general one is unfinished), and a nesting by convex hulls wastes the
// inside of a cone's arc. It leaves room for an implementation of one's own:
// declared here, before the placer is, it lifts the level the placer asks
// for, and the placer then calls it for every pair of shapes not both
// convex.

#include "parts/libnest2d_common.h"

#include <memory>

#include <libnest2d/backends/clipper/geometries.hpp>
#include <libnest2d/geometry_traits_nfp.hpp>

namespace zelvanor {

// The no-fit polygon of `orbiter` about `stationary`, both as the library
// holds them (clockwise, closed, in integer units): the places of the
// orbiter's top-right corner at which the two overlap, with the point the
// library's placer moves it by, so that it stands where the placer expects.
// The sum of each convex piece of the one with each of the other's, merged.
libnest2d::nfp::NfpResult<libnest2d::PolygonImpl> NoFitPolygon(const libnest2d::PolygonImpl& stationary,
                                                               const libnest2d::PolygonImpl& orbiter);

// The convex pieces of shapes, kept while one lives: the placer meets the
// same shapes, moved, again and again. Used by NoFitPolygon on its thread.
// One made while another lives on the thread stands in for it until it goes.
class TConvexPieceCache {
 public:
  TConvexPieceCache();
  ~TConvexPieceCache();
  TConvexPieceCache(const TConvexPieceCache&) = delete;
  TConvexPieceCache& operator=(const TConvexPieceCache&) = delete;

  struct TStore;

 private:
  std::unique_ptr<TStore> store_;
  TStore* previous_;
};

}  // namespace zelvanor

namespace libnest2d::nfp {

template <>
struct MaxNfpLevel<PolygonImpl> {
  static constexpr NfpLevel value = NfpLevel::BOTH_CONCAVE;
};

template <>
struct NfpImpl<PolygonImpl, NfpLevel::ONE_CONVEX> {
  NfpResult<PolygonImpl> operator()(const PolygonImpl& stationary, const PolygonImpl& orbiter) {
    return zelvanor::NoFitPolygon(stationary, orbiter);
  }
};

template <>
struct NfpImpl<PolygonImpl, NfpLevel::BOTH_CONCAVE> {
  NfpResult<PolygonImpl> operator()(const PolygonImpl& stationary, const PolygonImpl& orbiter) {
    return zelvanor::NoFitPolygon(stationary, orbiter);
  }
};

}  // namespace libnest2d::nfp
