#include "parts/model_contents.h"

namespace zelvanor {

TModelContents ContentsFor(std::span<const TModelOutput> outputs) {
  TModelContents contents{false, false, false};
  for (const TModelOutput output : outputs) {
    switch (output) {
      // The PDF's nesting pages, and the SVG and DXF that hold the stock
      // sheets.
      case TModelOutput::Pdf:
      case TModelOutput::Svg:
      case TModelOutput::Dxf:
        contents.flat_parts = true;
        contents.nesting = true;
        break;
      case TModelOutput::CutList:
        contents.flat_parts = true;
        break;
      case TModelOutput::Geometry:
      case TModelOutput::Mesh:
        contents.straight_pie_chamber = true;
        break;
    }
  }
  return contents;
}

bool Covers(const TModelContents& built, const TModelContents& needed) {
  return (built.flat_parts || !needed.flat_parts) && (built.nesting || !needed.nesting) &&
         (built.straight_pie_chamber || !needed.straight_pie_chamber);
}

}  // namespace zelvanor
