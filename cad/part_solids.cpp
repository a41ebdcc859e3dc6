#include "cad/part_solids.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <stdexcept>

#include <BRepAlgoAPI_Common.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakeHalfSpace.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Ax1.hxx>
#include <gp_Pln.hxx>
#include <gp_Trsf.hxx>

namespace zelvanor {

namespace {

constexpr double kDegree = std::numbers::pi / 180;

// The sheet of the part's section as if straight and whole, in the part's
// rolled frame: the inside and the outside lie half the thickness, square to the
// sheet, either side of the mid-surface, which moves them by that over the
// cosine of the half-angle across the axis. Revolved from the seam, so that
// the seam edge of each face lies where the part is welded shut.
TopoDS_Shape WholeSection(const TSolidPart& part) {
  const double across = part.thickness / 2 / std::cos(part.half_angle * kDegree);
  BRepBuilderAPI_MakePolygon profile;
  profile.Add(gp_Pnt(part.from_radius - across, 0, 0));
  profile.Add(gp_Pnt(part.from_radius + across, 0, 0));
  profile.Add(gp_Pnt(part.to_radius + across, 0, part.length));
  profile.Add(gp_Pnt(part.to_radius - across, 0, part.length));
  profile.Close();
  BRepBuilderAPI_MakeFace face(profile.Wire(), true);
  BRepPrimAPI_MakeRevol revolved(face.Face(), gp_Ax1(gp::Origin(), gp::DZ()), 2 * std::numbers::pi);
  if (!revolved.IsDone()) throw std::runtime_error("the solid of " + part.name + " cannot be made");
  return revolved.Shape();
}

// What lies on the side of the cut's plane that `side` (+1 or -1 along its
// normal) points to, in the rolled frame.
TopoDS_Shape KeptBy(const TopoDS_Shape& solid, const TCutPlane& cut, double seam, double side) {
  const double toward = cut.toward - seam;
  const gp_Dir normal(std::sin(cut.tilt) * std::cos(toward), std::sin(cut.tilt) * std::sin(toward), std::cos(cut.tilt));
  const gp_Pnt on(0, 0, cut.axial);
  const TopoDS_Face plane = BRepBuilderAPI_MakeFace(gp_Pln(on, normal));
  const gp_Pnt inside = on.Translated(side * gp_Vec(normal));
  const TopoDS_Solid half = BRepPrimAPI_MakeHalfSpace(plane, inside).Solid();
  BRepAlgoAPI_Common common(solid, half);
  if (!common.IsDone() || common.HasErrors()) throw std::runtime_error("a part's solid cannot be cut at its joint");
  return common.Shape();
}

TopoDS_Solid OnlySolid(const TopoDS_Shape& shape, const std::string& name) {
  std::optional<TopoDS_Solid> found;
  for (TopExp_Explorer solids(shape, TopAbs_SOLID); solids.More(); solids.Next()) {
    if (found) throw std::runtime_error("the solid of " + name + " falls apart");
    found = TopoDS::Solid(solids.Current());
  }
  if (!found) throw std::runtime_error("the solid of " + name + " is empty");
  return *found;
}

gp_Trsf Transform(const TRigidMotion& m) {
  gp_Trsf trsf;
  trsf.SetValues(m.x_axis.x, m.y_axis.x, m.z_axis.x, m.origin.x,  //
                 m.x_axis.y, m.y_axis.y, m.z_axis.y, m.origin.y,  //
                 m.x_axis.z, m.y_axis.z, m.z_axis.z, m.origin.z);
  return trsf;
}

TNamedSolid PartSolid(const TSolidPart& part) {
  TopoDS_Shape solid = WholeSection(part);
  if (part.start) solid = KeptBy(solid, *part.start, part.seam, +1);
  if (part.end) solid = KeptBy(solid, *part.end, part.seam, -1);
  BRepBuilderAPI_Transform placed(OnlySolid(solid, part.name), Transform(part.placement), true);
  return {part.name, OnlySolid(placed.Shape(), part.name)};
}

}  // namespace

std::vector<TNamedSolid> PartSolids(const std::vector<TSolidPart>& parts) {
  std::vector<TNamedSolid> solids;
  try {
    for (const TSolidPart& part : parts) {
      if (!(part.thickness > 0)) throw std::runtime_error("the sheet of " + part.name + " has no thickness");
      solids.push_back(PartSolid(part));
    }
  } catch (const Standard_Failure& failure) {
    throw std::runtime_error(std::string("the chamber's solids cannot be made: ") + failure.GetMessageString());
  }
  return solids;
}

}  // namespace zelvanor
