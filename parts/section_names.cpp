#include "parts/section_names.h"

#include <algorithm>

#include "parts/drawing_error.h"

namespace zelvanor {

const TSectionNames& NamesOf(TSection section) {
  const auto row = std::find_if(kSectionNames.begin(), kSectionNames.end(),
                                [&](const TSectionNames& names) { return names.section == section; });
  if (row == kSectionNames.end()) {
    throw EDrawingError("no section numbered " + std::to_string(static_cast<int>(section)));
  }
  return *row;
}

std::string SectionName(TSection section) { return NamesOf(section).name; }

std::string SectionText(TSection section) { return NamesOf(section).text; }

std::string SegmentName(TSection section, int segment, int segments) {
  std::string name = SectionName(section);
  if (segments > 1) name += " " + std::to_string(segment) + "/" + std::to_string(segments);
  return name;
}

}  // namespace zelvanor
