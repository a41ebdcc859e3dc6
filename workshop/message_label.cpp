#include "workshop/message_label.h"

#include "workshop/readable_colours.h"

namespace zelvanor {

QLabel* NewMessageLabel(QWidget* parent, const QString& name, const QString& accessible) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setAccessibleName(accessible);
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->setContentsMargins(4, 2, 4, 2);
  PaintReadable(*label, kMessageText, kMessageBackground);
  label->hide();
  return label;
}

void ShowMessage(QLabel* label, const QString& text) {
  label->setText(text);
  label->setVisible(!text.isEmpty());
}

}  // namespace zelvanor
