#include "workshop/options_dock.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "qt_text/to_qstring.h"
#include "workshop/readable_colours.h"

namespace zelvanor {

namespace {

QString FieldText(const char* text) { return QCoreApplication::translate("OptionField", text); }

}  // namespace

TOptionsDock::TOptionsDock(QWidget* parent) : QWidget(parent) {
  auto* grid = new QGridLayout(this);
  int row = 0;
  for (const TOptionField& option : OptionFields()) {
    const std::size_t i = option.index;
    const QString caption = FieldText(option.caption);
    auto* label = new QLabel(caption, this);
    QWidget* field = nullptr;
    if (option.choices.empty()) {
      auto* edit = new QLineEdit(this);
      connect(edit, &QLineEdit::textEdited, this, [this, i](const QString& text) { emit OptionEdited(i, text); });
      texts_[i] = edit;
      field = edit;
    } else {
      auto* box = new QComboBox(this);
      // A long Hungarian choice must not widen the dock beyond the window.
      box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
      box->setMinimumContentsLength(12);
      for (const TOptionChoice& choice : option.choices) box->addItem(FieldText(choice.caption), ToQString(choice.key));
      connect(box, &QComboBox::activated, this,
              [this, i, box](int) { emit OptionEdited(i, box->currentData().toString()); });
      choices_[i] = box;
      field = box;
    }
    field->setObjectName(ToQString(option.name));
    field->setAccessibleName(caption);
    label->setBuddy(field);
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
    if (*option.unit != '\0') {
      auto* unit = new QLabel(FieldText(option.unit), this);
      unit->setAccessibleName(tr("%1: unit").arg(caption));
      grid->addWidget(unit, row, 2);
    }
    auto* message = new QLabel(this);
    message->setObjectName(ToQString(option.name) + QStringLiteral("_message"));
    message->setAccessibleName(tr("%1: message").arg(caption));
    message->setWordWrap(true);
    message->setContentsMargins(4, 2, 4, 2);
    PaintReadable(*message, kMessageText, kMessageBackground);
    message->hide();
    grid->addWidget(message, row + 1, 0, 1, 3);
    messages_[i] = message;
    row += 2;
  }
  texts_[kMaxPartOption]->setPlaceholderText(tr("no limit"));
  texts_[kStockOption]->setPlaceholderText(tr("no nesting"));
  texts_[kNameOption]->setPlaceholderText(QString::fromUtf8(kDefaultDesignName));
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(row, 1);
}

QWidget* TOptionsDock::Field(std::size_t index) const {
  if (texts_[index] != nullptr) return texts_[index];
  return choices_[index];
}

void TOptionsDock::ShowTexts(const std::array<QString, kOptionCount>& texts) {
  for (std::size_t i = 0; i < kOptionCount; ++i) {
    if (texts_[i] != nullptr && texts_[i]->text() != texts[i]) texts_[i]->setText(texts[i]);
    if (choices_[i] != nullptr) {
      const int at = choices_[i]->findData(texts[i]);
      if (at >= 0 && at != choices_[i]->currentIndex()) choices_[i]->setCurrentIndex(at);
    }
  }
}

void TOptionsDock::ShowCheck(const TOptionsCheck& check) {
  for (const TOptionField& option : OptionFields()) {
    QLabel* message = messages_[option.index];
    const bool refused = check.refused[option.index];
    message->setText(refused ? FieldText(*option.hint != '\0' ? option.hint : option.caption) : QString());
    message->setVisible(refused);
  }
}

}  // namespace zelvanor
