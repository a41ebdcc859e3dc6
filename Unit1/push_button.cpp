#include "Unit1/push_button.h"

#include <QPalette>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace zelvanor {

void TButton::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  if (!hasFocus()) return;
  QStyleOptionButton button;
  initStyleOption(&button);
  // The style decides, as for its other controls, whether the frame shows
  // only after the keyboard has moved the focus.
  QStyleOptionFocusRect frame;
  frame.QStyleOption::operator=(button);
  frame.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &button, this);
  frame.backgroundColor = palette().color(QPalette::Button);
  QStylePainter painter(this);
  painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
}

}  // namespace zelvanor
