#pragma once

// TButton: the window's push button. It draws the style's focus frame while
// it has the keyboard focus: the window keeps one button default at all
// times, and Qt's Fusion style draws a focused default button exactly like
// an unfocused one, so the focus would seem to vanish at that tab stop.

#include <QPushButton>

class QPaintEvent;

namespace zelvanor {

class TButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace zelvanor
