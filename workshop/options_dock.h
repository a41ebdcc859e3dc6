#pragma once

// The builder's options dock: one form field per option, each with the
// line under it that says what it takes when its text is refused.

#include <QString>
#include <QWidget>

#include <array>

#include "workshop/option_fields.h"
#include "workshop/workshop_design.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace zelvanor {

class TOptionsDock : public QWidget {
  Q_OBJECT

 public:
  explicit TOptionsDock(QWidget* parent = nullptr);

  void ShowTexts(const std::array<QString, kOptionCount>& texts);
  void ShowCheck(const TOptionsCheck& check);

  // The field of an option: a QLineEdit or a QComboBox.
  QWidget* Field(std::size_t index) const;
  QLabel* Message(std::size_t index) const { return messages_[index]; }

 signals:
  void OptionEdited(std::size_t index, const QString& text);

 private:
  std::array<QLineEdit*, kOptionCount> texts_{};
  std::array<QComboBox*, kOptionCount> choices_{};
  std::array<QLabel*, kOptionCount> messages_{};
};

}  // namespace zelvanor
