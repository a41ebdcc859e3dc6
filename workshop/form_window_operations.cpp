#include "workshop/form_window_operations.h"

#include "engine/errors.h"

namespace zelvanor {

namespace {

template <typename TTable>
std::size_t PlaceOf(const TTable& table, std::string_view name) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (table[i].name == name) return i;
  }
  // The command names only the tables' own fields.
  throw Exception("The workshop window has no field named " + std::string(name));
}

}  // namespace

std::string TFormWindowOperations::ReadFieldText(std::string_view field) {
  const std::size_t place = PlaceOf(kInputFields, field);
  last_read_ = place;
  return texts_[place];
}

void TFormWindowOperations::WriteFieldText(std::string_view field, const std::string& text) {
  result_texts_[PlaceOf(kResultFields, field)] = text;
}

void TFormWindowOperations::SetFontColor(std::string_view control, TColor color) {
  // Only the warning labels' colour carries a meaning; the results'
  // alternating colour tells apart two Calculates of a window that has a
  // button, which this one does not.
  if (control == kWarningLabels[0]) warning_ = color == clYellow;
}

void TFormWindowOperations::ShowInformation(const std::string& text) {
  messages_.push_back(text);
  message_fields_.push_back(last_read_);
}

}  // namespace zelvanor
