// One Calculate from ten arbitrary texts. Faults are fine; crashes and
// undefined behaviour are not. Afterwards a Calculate with the default texts
// must give the worked example again: no state that a fault left behind
// reaches the next command.

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "engine/calculate_command.h"
#include "engine/errors.h"
#include "engine/input_fields.h"

using namespace zelvanor;

namespace {

class FuzzWindow : public TWindowOperations {
 public:
  std::map<std::string, std::string, std::less<>> inputs;
  std::map<std::string, std::string, std::less<>> texts;
  std::string ReadFieldText(std::string_view field) override { return inputs.find(field)->second; }
  void WriteFieldText(std::string_view field, const std::string& text) override {
    texts.insert_or_assign(std::string(field), text);
  }
  void SetFontColor(std::string_view, TColor) override {}
  void ShowInformation(const std::string&) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const char32_t separator = (data[0] & 1) != 0 ? U',' : U'.';
  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);

  FuzzWindow window;
  for (const TInputField& field : kInputFields) {
    // Texts are separated by newlines; missing ones keep the default text.
    const std::size_t end = rest.find('\n');
    if (rest.empty()) {
      window.inputs.emplace(field.name, std::string(field.default_text));
      continue;
    }
    window.inputs.emplace(field.name, std::string(rest.substr(0, end)));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }

  TDesignState state;
  try {
    CalculateCommand(window, state, separator);
  } catch (const EMathError&) {
  }

  for (const TInputField& field : kInputFields) window.inputs.find(field.name)->second = field.default_text;
  CalculateCommand(window, state, U',');
  if (window.texts.at("el") != "1365,9" || window.texts.at("egk") != "252,7" || window.texts.at("ead") != "614,3") {
    std::abort();
  }
  return 0;
}
