#pragma once

// The design dock: the ten inputs with their captions, units and ranges,
// each with the line under it where a message about it appears.

#include <QString>
#include <QWidget>

#include <array>

#include "engine/design_state.h"
#include "engine/input_fields.h"
#include "workshop/design_calculation.h"

class QLabel;
class QLineEdit;

namespace zelvanor {

class TDesignDock : public QWidget {
  Q_OBJECT

 public:
  explicit TDesignDock(QWidget* parent = nullptr);

  // Sets the texts that differ, without reporting them as edits.
  void ShowTexts(const std::array<QString, kInputFields.size()>& texts);
  // The messages of this Calculate beside their fields, and each field's
  // range as the converted inputs make it.
  void ShowCalculation(const TCalculation& calculation, char32_t separator);

  QLineEdit* Field(std::size_t index) const { return fields_[index]; }
  QLabel* Message(std::size_t index) const { return messages_[index]; }

 signals:
  void TextEdited(std::size_t index, const QString& text);

 private:
  std::array<QLineEdit*, kInputFields.size()> fields_{};
  std::array<QLabel*, kInputFields.size()> ranges_{};
  std::array<QLabel*, kInputFields.size()> messages_{};
};

}  // namespace zelvanor
