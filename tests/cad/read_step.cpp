/*
 * Loads a STEP file into an Open CASCADE document, copies its top-level shapes out as name and
 * shape pairs, and measures such shapes. The measuring functions take any shape, keep nothing
 * between calls and need no order. Failed reads, distances and common parts are raised as
 * std::runtime_error, so a test never goes on with a meaningless figure.
 */
#include "tests/cad/read_step.h"

#include <stdexcept>

#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Common.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TCollection_AsciiString.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

namespace zelvanor::test {

std::vector<TReadPart> ReadStepParts(const std::string& path) {
  // The default messenger belongs to the whole process, so the library stays silent after this
  // call too.
  Message::DefaultMessenger()->ChangePrinters().Clear();
  STEPCAFControl_Reader reader;
  reader.SetNameMode(true);
  if (reader.ReadFile(path.c_str()) != IFSelect_RetDone) throw std::runtime_error("cannot read " + path);
  Handle(TDocStd_Document) document;
  XCAFApp_Application::GetApplication()->NewDocument("MDTV-XCAF", document);
  if (!reader.Transfer(document)) throw std::runtime_error("cannot transfer " + path);
  const Handle(XCAFDoc_ShapeTool) shapes = XCAFDoc_DocumentTool::ShapeTool(document->Main());
  TDF_LabelSequence labels;
  // Free shapes are those no other shape in the document refers to, so an assembly counts once and
  // its components get no entries of their own.
  shapes->GetFreeShapes(labels);
  std::vector<TReadPart> parts;
  for (const TDF_Label& label : labels) {
    TReadPart part;
    Handle(TDataStd_Name) name;
    if (label.FindAttribute(TDataStd_Name::GetID(), name)) {
      // Given no replacement character, the conversion from UTF-16 yields UTF-8. A label without a
      // name leaves the string empty.
      part.name = TCollection_AsciiString(name->Get()).ToCString();
    }
    part.shape = XCAFDoc_ShapeTool::GetShape(label);
    parts.push_back(part);
  }
  // Shapes are reference-counted, so those in the parts outlive the document.
  XCAFApp_Application::GetApplication()->Close(document);
  return parts;
}

int SolidCount(const TopoDS_Shape& shape) {
  int count = 0;
  // The explorer does not merge repeats: a solid placed twice in a compound counts twice.
  for (TopExp_Explorer solids(shape, TopAbs_SOLID); solids.More(); solids.Next()) ++count;
  return count;
}

double Volume(const TopoDS_Shape& shape) {
  GProp_GProps properties;
  BRepGProp::VolumeProperties(shape, properties);
  // The density is 1, so mass is volume; a solid turned inside out gives a negative one.
  return properties.Mass();
}

double Area(const TopoDS_Shape& shape) {
  GProp_GProps properties;
  BRepGProp::SurfaceProperties(shape, properties);
  return properties.Mass();
}

double Gap(const TopoDS_Shape& a, const TopoDS_Shape& b) {
  BRepExtrema_DistShapeShape distance(a, b);
  if (!distance.IsDone()) throw std::runtime_error("no distance between the shapes");
  // Zero for shapes that overlap as well as for ones that just touch.
  return distance.Value();
}

std::vector<TPlanarFace> PlanarFaces(const TopoDS_Shape& shape) {
  std::vector<TPlanarFace> planar;
  for (TopExp_Explorer faces(shape, TopAbs_FACE); faces.More(); faces.Next()) {
    const TopoDS_Face face = TopoDS::Face(faces.Current());
    const BRepAdaptor_Surface surface(face);
    // The type is checked first because Plane() raises on any other surface. The adaptor applies
    // the face's placement, but the plane's normal ignores a reversed face.
    if (surface.GetType() == GeomAbs_Plane) planar.push_back({face, surface.Plane()});
  }
  return planar;
}

std::vector<gp_Cylinder> Cylinders(const TopoDS_Shape& shape) {
  std::vector<gp_Cylinder> cylinders;
  for (TopExp_Explorer faces(shape, TopAbs_FACE); faces.More(); faces.Next()) {
    const BRepAdaptor_Surface surface(TopoDS::Face(faces.Current()));
    // One entry per face, so a cylinder split into two faces appears twice.
    if (surface.GetType() == GeomAbs_Cylinder) cylinders.push_back(surface.Cylinder());
  }
  return cylinders;
}

std::vector<gp_Cone> Cones(const TopoDS_Shape& shape) {
  std::vector<gp_Cone> cones;
  for (TopExp_Explorer faces(shape, TopAbs_FACE); faces.More(); faces.Next()) {
    const BRepAdaptor_Surface surface(TopoDS::Face(faces.Current()));
    if (surface.GetType() == GeomAbs_Cone) cones.push_back(surface.Cone());
  }
  return cones;
}

bool OnFace(const TopoDS_Face& face, const gp_Pnt& point) {
  const BRepClass_FaceClassifier where(face, point, 1e-6);
  // A point on the face's boundary is ON rather than IN, and counts as well.
  return where.State() == TopAbs_IN || where.State() == TopAbs_ON;
}

double CommonArea(const TopoDS_Face& a, const TopoDS_Face& b) {
  BRepAlgoAPI_Common common(a, b);
  if (!common.IsDone() || common.HasErrors()) throw std::runtime_error("no common part of the faces");
  // Faces with no patch in common give an empty shape, and so 0.
  return Area(common.Shape());
}

}  // namespace zelvanor::test
