#include "Unit1/edit_field.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace zelvanor {

QString UpToFirstLineBreak(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r' || text[i] == u'\n') return text.left(i);
  }
  return text;
}

void TEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
      selectAll();
      break;
    default:
      break;
  }
}

// Qt's own paste, with the pasted text cut at its first line break: it
// replaces the selection, or goes in at the caret.
void TEdit::PasteFrom(QClipboard::Mode mode) {
  if (isReadOnly()) return;
  const QString pasted = UpToFirstLineBreak(QGuiApplication::clipboard()->text(mode));
  if (pasted.isEmpty() && !hasSelectedText()) return;
  insert(pasted);
}

void TEdit::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste)) {
    // Ctrl+Shift+Insert pastes the X11 selection, as in every Qt field.
    const bool selection = QGuiApplication::clipboard()->supportsSelection() && event->key() == Qt::Key_Insert &&
                           event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
    PasteFrom(selection ? QClipboard::Selection : QClipboard::Clipboard);
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

// Qt's own menu, in the user's language, with its Paste taking our road.
// The entry is known by Qt's own caption for it (before the shortcut), in
// whatever language Qt speaks, and named as newer Qt names it.
void TEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  if (menu == nullptr) return;
  menu->setAttribute(Qt::WA_DeleteOnClose);
  const QString paste_caption = QLineEdit::tr("&Paste");
  for (QAction* action : menu->actions()) {
    if (action->text().section(u'\t', 0, 0) != paste_caption) continue;
    action->setObjectName(QStringLiteral("edit-paste"));
    // Only the field's own connection goes; the menu keeps its own.
    disconnect(action, &QAction::triggered, this, nullptr);
    connect(action, &QAction::triggered, this, [this] { PasteFrom(QClipboard::Clipboard); });
  }
  menu->popup(event->globalPos());
}

// A middle click pastes the X11 selection.
void TEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() && !isReadOnly()) {
    deselect();
    PasteFrom(QClipboard::Selection);
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

// A drop is Qt's, given only the first line of the dragged text. Text
// dragged within the field itself is one line already.
void TEdit::dropEvent(QDropEvent* event) {
  const QMimeData* dragged = event->mimeData();
  if (dragged == nullptr || !dragged->hasText() || event->source() == this) {
    QLineEdit::dropEvent(event);
    return;
  }
  QMimeData first_line;
  first_line.setText(UpToFirstLineBreak(dragged->text()));
  QDropEvent cut(event->position(), event->possibleActions(), &first_line, event->buttons(), event->modifiers(),
                 event->type());
  QLineEdit::dropEvent(&cut);
  if (cut.isAccepted()) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

}  // namespace zelvanor
