#include "drawing/part_labels.h"

#include "parts/dimension_text.h"
#include "drawing/number_text.h"
#include "engine/input_fields.h"
#include "engine/number_text.h"

namespace zelvanor {

std::string InputsSummary(const TDesignInputs& inputs) {
  std::string line;
  for (const TInputField& field : kInputFields) {
    if (!line.empty()) line += ' ';
    line += std::string(field.name) + "=" + ShortestText(inputs.*field.value);
  }
  return line;
}

std::string DesignName(const TWorkshopOptions& options) {
  std::string name = options.name.empty() ? std::string(kDefaultDesignName) : options.name;
  // One line in every file: a line break would end a DXF group early.
  for (char& c : name) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  }
  return name;
}

std::vector<std::string> PartLines(const TFlatPart& part, const TWorkshopOptions& options) {
  const auto dim = [&](double mm) { return LengthText(mm, options.units); };
  std::string inside = "ID " + dim(part.inside_from);
  if (part.shape == TPartShape::Cone) inside += " to " + dim(part.inside_to);
  inside += ", length " + dim(part.length);
  std::string flat = part.shape == TPartShape::Cone ? "flat R " + dim(part.outer) + " / " + dim(part.inner) + ", " +
                                                          FixedText(part.sweep, 2).toStdString() + "\u00B0"
                                                    : "flat " + dim(part.circumference) + " \u00D7 " + dim(part.length);
  if (options.seam > 0) flat += ", seam " + dim(options.seam);
  if (options.thickness > 0) flat += ", sheet " + dim(options.thickness);
  return {PartName(part), inside, flat};
}

}  // namespace zelvanor
