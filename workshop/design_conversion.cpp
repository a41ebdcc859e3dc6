#include "workshop/design_conversion.h"

#include "engine/format_result_text.h"
#include "workshop/option_fields.h"
#include "workshop/route_rows.h"

namespace zelvanor {

std::optional<TDesignFile> DesignFileOf(const TWorkshopDesign& design, char32_t separator) {
  const TOptionsCheck options = CheckOptions(design.options, separator);
  const TRouteCheck route = CheckRoute(design.route, separator);
  if (!options.Ok() || !route.problems.empty()) return std::nullopt;
  TDesignFile file;
  for (std::size_t i = 0; i < kInputFields.size(); ++i) file.inputs[i] = design.inputs[i].toStdString();
  file.options = options.options;
  file.options.route = route.route;
  file.paper = options.paper;
  file.nest_seconds = options.nest_seconds;
  return file;
}

TWorkshopDesign WorkshopDesignOf(const TDesignFile& file, char32_t separator) {
  TWorkshopDesign design;
  for (std::size_t i = 0; i < kInputFields.size(); ++i) design.inputs[i] = QString::fromStdString(file.inputs[i]);
  design.options = OptionTexts(file.options, file.paper, file.nest_seconds, separator);
  design.route = RouteRows(file.options.route, separator);
  return design;
}

std::array<QString, kInputFields.size()> InputTextsOf(const TDesignInputs& inputs, char32_t separator) {
  std::array<QString, kInputFields.size()> texts;
  for (std::size_t i = 0; i < kInputFields.size(); ++i) {
    texts[i] = QString::fromStdString(FormatResultText(inputs.*kInputFields[i].value, separator));
  }
  return texts;
}

}  // namespace zelvanor
