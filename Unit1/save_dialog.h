#pragma once

// SaveDialog1: the window's save-file dialog, the chooser behind Save.

#include <QObject>
#include <QString>

#include <optional>
#include <string>

#include "report/save_command.h"

class QWidget;

namespace zelvanor {

// Where the first Save looks: the user's documents folder, or the home
// folder where there is none.
QString FirstSaveFolder();

class TSaveDialog : public QObject, public TFileChooser {
  Q_OBJECT

 public:
  // The dialog is a child window of the owner and opens on its monitor.
  explicit TSaveDialog(QWidget* owner);

  // Shows the dialog modally; the chosen full path, or nothing when the
  // user cancelled. The chosen path is offered again the next time.
  std::optional<std::string> Execute() override;

  // Empty until a choice has been confirmed.
  QString FileName() const { return file_name_; }

  // The one filter entry: its description, and the pattern in brackets.
  static QString Filter();

 private:
  std::optional<std::string> ChooseInDialog();

  QWidget* owner_;
  QString file_name_;
};

}  // namespace zelvanor
