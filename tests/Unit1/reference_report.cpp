#include "tests/Unit1/reference_report.h"

#include "engine/calculate_command.h"
#include "engine/errors.h"
#include "engine/input_fields.h"
#include "engine/window_operations.h"
#include "report/write_report.h"

namespace {

class THeadlessWindow : public TWindowOperations {
 public:
  explicit THeadlessWindow(const TInputTexts& texts) : texts_(texts) {}
  std::string ReadFieldText(std::string_view field) override {
    const auto typed = texts_.find(std::string(field));
    if (typed != texts_.end()) return typed->second;
    for (const TInputField& input : kInputFields) {
      if (input.name == field) return std::string(input.default_text);
    }
    return {};
  }
  void WriteFieldText(std::string_view, const std::string&) override {}
  void SetFontColor(std::string_view, TColor) override {}
  void ShowInformation(const std::string&) override {}

 private:
  const TInputTexts& texts_;
};

class TBufferOutput : public TReportOutput {
 public:
  void WriteBytes(std::string_view bytes) override {
    bytes_.append(bytes.data(), static_cast<qsizetype>(bytes.size()));
  }
  void EndLine() override { bytes_.append("\r\n"); }
  QByteArray bytes_;
};

}  // namespace

TDesignState CalculateHeadless(const TInputTexts& texts, char32_t separator) {
  TDesignState state;
  THeadlessWindow window(texts);
  try {
    CalculateCommand(window, state, separator);
  } catch (const EMathError&) {
    // The state holds what was computed before the fault, as in the window.
  }
  return state;
}

QByteArray ReportBytes(const TDesignState& state) {
  TBufferOutput output;
  WriteReport(output, state.inputs, state.results);
  return output.bytes_;
}
