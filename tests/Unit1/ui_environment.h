#pragma once

// What every window test shares: a home and a working directory of its own,
// a fresh main window opened as start-up opens it, and keys sent where the
// user's keys would go.

#include <QTemporaryDir>
#include <Qt>

#include <memory>

class QWidget;

namespace zelvanor {

class TForm1;

// Points HOME, the configuration folder (Qt's file dialog keeps its history
// there) and the runtime folder into a temporary folder for the test case.
class TUiEnvironment {
 public:
  TUiEnvironment();
  bool IsValid() const { return home_.isValid(); }

 private:
  QTemporaryDir home_;
};

// Creates the main window as start-up does, shows it and waits until it is
// active; null when it never became active.
std::unique_ptr<TForm1> OpenMainWindow();

// A key press and release, delivered to the widget that has the keyboard
// focus, as the user's key would be.
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Types the text, one key per character, accented ones included.
void TypeText(QWidget* widget, const QString& text);

// The widget that has the keyboard focus.
QWidget* FocusedWidget();

// Which of ',' and '.' the result fields hold, each once, in that order.
QString SeparatorsInResults(const TForm1& form);

// Integer texts in the three fields whose defaults have a fraction, so that
// Calculate reads no separator and the results show the one it writes.
void EnterIntegerInputs(TForm1& form);

}  // namespace zelvanor
