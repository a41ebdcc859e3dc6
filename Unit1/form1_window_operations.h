#pragma once

// The four window operations of the Calculate command, bound to the widgets
// of the main window.

#include <QColor>

#include "Unit1/window_boxes.h"
#include "engine/window_operations.h"

namespace zelvanor {

class TForm1;

inline QColor ToQColor(TColor color) { return QColor(color.r, color.g, color.b); }

class TForm1WindowOperations : public TWindowOperations {
 public:
  TForm1WindowOperations(TForm1& form, const TWindowBoxes& boxes) : form_(form), boxes_(boxes) {}

  std::string ReadFieldText(std::string_view field) override;
  void WriteFieldText(std::string_view field, const std::string& text) override;
  void SetFontColor(std::string_view control, TColor color) override;
  void ShowInformation(const std::string& text) override;

 private:
  TForm1& form_;
  const TWindowBoxes& boxes_;
};

}  // namespace zelvanor
