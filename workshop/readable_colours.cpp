#include "workshop/readable_colours.h"

#include <QPalette>
#include <QWidget>

namespace zelvanor {

void PaintReadable(QWidget& label, const QColor& text, const QColor& background) {
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Window, background);
  palette.setColor(QPalette::Base, background);
  label.setPalette(palette);
  label.setAutoFillBackground(true);
}

}  // namespace zelvanor
