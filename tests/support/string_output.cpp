#include "tests/support/string_output.h"

#include <stdexcept>

namespace zelvanor {

void TStringOutput::WriteBytes(std::string_view bytes) { text.append(bytes); }

void TStringOutput::EndLine() {
  text += "\r\n";
  ++lines_;
  if (lines_ == failing_line_) throw std::runtime_error("line end failed");
}

std::string ReportText(const TDesignState& state) {
  TStringOutput output;
  WriteReport(output, state.inputs, state.results);
  return output.text;
}

}  // namespace zelvanor
