#pragma once

// TEdit: the window's single-line edit field.
//
// A field entered from the keyboard (or given the focus by the program) has
// its whole text selected, ready to be typed over; a click places the caret.
// Pasted or dropped text is kept up to its first line break, since a cell
// copied from a spreadsheet brings one along and a single line cannot show
// it. Typed text is taken as Qt takes it.

#include <QLineEdit>
#include <QString>

#include <QClipboard>

class QContextMenuEvent;
class QDropEvent;
class QFocusEvent;
class QKeyEvent;
class QMouseEvent;

namespace zelvanor {

// The longest text a field holds: Qt's own default. A line of megabytes is
// shaped again on every repaint and would freeze the window; no number comes
// near this length.
inline constexpr int kFieldMaxLength = 32767;

// The text before the first CR or LF; the whole text when it has none.
QString UpToFirstLineBreak(const QString& text);

class TEdit : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void PasteFrom(QClipboard::Mode mode);
};

}  // namespace zelvanor
