#include "cad/step_parts.h"

#include <dlfcn.h>

#include "parts/drawing_error.h"
#include "parts/section_names.h"

namespace zelvanor {

namespace {

// Loaded once, and kept for the rest of the run.
TStepFileEntry StepFileEntry(const std::string& plugin) {
  void* handle = ::dlopen(plugin.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) throw EDrawingError(std::string("cannot load the STEP writer: ") + ::dlerror());
  void* entry = ::dlsym(handle, ZELVANOR_STEP_ENTRY);
  if (!entry) throw EDrawingError("cannot load the STEP writer: " + plugin + " has no " ZELVANOR_STEP_ENTRY);
  return reinterpret_cast<TStepFileEntry>(entry);
}

}  // namespace

std::vector<TSolidPart> SolidParts(const TChamberModel& model) {
  const double thickness = model.options.thickness;
  if (!(thickness > 0)) throw EDrawingError("a solid part needs the sheet's thickness, and it is 0");
  std::vector<TSolidPart> parts;
  for (const TPieSegment& segment : GeometryChamber(model).segments) {
    const TSectionShape& shape = segment.shape;
    parts.push_back({SegmentName(shape.section, segment.segment, segment.segments), shape.from_radius,
                     shape.to_radius, shape.length, HalfAngle(shape), thickness, segment.start, segment.end,
                     segment.seam, segment.placement});
  }
  return parts;
}

std::string ChamberStep(const TChamberModel& model, const std::string& plugin) {
  const std::vector<TSolidPart> parts = SolidParts(model);
  static const TStepFileEntry entry = StepFileEntry(plugin);
  std::string bytes;
  std::string problem;
  if (!entry(parts.data(), parts.size(), model.options.name.c_str(), &bytes, &problem)) throw EDrawingError(problem);
  return bytes;
}

}  // namespace zelvanor
