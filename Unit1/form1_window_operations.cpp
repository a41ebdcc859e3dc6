#include "Unit1/form1_window_operations.h"

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QString>

#include "Unit1/form1.h"
#include "engine/errors.h"
#include "qt_text/to_qstring.h"

namespace zelvanor {

namespace {

// The command names only members of the window; any other name is a fault
// of the program, shown like every other failure.
QObject& MemberNamed(const TForm1& form, std::string_view name) {
  QObject* member = form.Member(ToQString(name));
  if (member == nullptr) throw Exception("The window has no control named " + std::string(name));
  return *member;
}

QLineEdit& FieldNamed(const TForm1& form, std::string_view name) {
  auto* field = qobject_cast<QLineEdit*>(&MemberNamed(form, name));
  if (field == nullptr) throw Exception("The control " + std::string(name) + " is not an edit field");
  return *field;
}

}  // namespace

std::string TForm1WindowOperations::ReadFieldText(std::string_view field) {
  return FieldNamed(form_, field).text().toStdString();
}

void TForm1WindowOperations::WriteFieldText(std::string_view field, const std::string& text) {
  FieldNamed(form_, field).setText(ToQString(text));
}

void TForm1WindowOperations::SetFontColor(std::string_view control, TColor color) {
  QObject& member = MemberNamed(form_, control);
  auto* widget = qobject_cast<QWidget*>(&member);
  if (widget == nullptr) throw Exception("The member " + std::string(control) + " has no font");
  // An edit field paints its text in the Text role, a label in WindowText.
  const QPalette::ColorRole role = qobject_cast<QLineEdit*>(widget) != nullptr ? QPalette::Text : QPalette::WindowText;
  QPalette palette = widget->palette();
  palette.setColor(role, ToQColor(color));
  widget->setPalette(palette);
}

void TForm1WindowOperations::ShowInformation(const std::string& text) {
  boxes_.show_information(&form_, ToQString(text));
}

}  // namespace zelvanor
