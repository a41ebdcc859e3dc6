#pragma once

// A STEP file read back with Open CASCADE's own reader, as a CAD program
// would import it: its top-level shapes in the file's order with their
// names, and what the tests measure of them.

#include <string>
#include <vector>

#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Pln.hxx>

namespace zelvanor::test {

struct TReadPart {
  std::string name;  // UTF-8
  TopoDS_Shape shape;
};

// Raises std::runtime_error when the file cannot be read.
std::vector<TReadPart> ReadStepParts(const std::string& path);

int SolidCount(const TopoDS_Shape& shape);
double Volume(const TopoDS_Shape& shape);
double Area(const TopoDS_Shape& shape);
// The least distance between the two shapes' points.
double Gap(const TopoDS_Shape& a, const TopoDS_Shape& b);

struct TPlanarFace {
  TopoDS_Face face;
  gp_Pln plane;
};
std::vector<TPlanarFace> PlanarFaces(const TopoDS_Shape& shape);
// The surfaces of the faces on cylinders and on cones.
std::vector<gp_Cylinder> Cylinders(const TopoDS_Shape& shape);
std::vector<gp_Cone> Cones(const TopoDS_Shape& shape);
// Whether the point lies on the face, within 1e-6 mm.
bool OnFace(const TopoDS_Face& face, const gp_Pnt& point);
// The area the two faces have in common.
double CommonArea(const TopoDS_Face& a, const TopoDS_Face& b);

}  // namespace zelvanor::test
