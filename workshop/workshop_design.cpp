#include "workshop/workshop_design.h"

#include "engine/default_input_text.h"
#include "workshop/option_fields.h"

namespace zelvanor {

TWorkshopDesign DefaultWorkshopDesign(char32_t separator) {
  TWorkshopDesign design;
  for (std::size_t i = 0; i < kInputFields.size(); ++i) {
    design.inputs[i] = QString::fromStdString(DefaultInputText(kInputFields[i], separator));
  }
  for (const TOptionField& field : OptionFields()) {
    design.options[field.index] = QString::fromUtf8(field.default_text.data(), static_cast<qsizetype>(field.default_text.size()));
  }
  return design;
}

}  // namespace zelvanor
