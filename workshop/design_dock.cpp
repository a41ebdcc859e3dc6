#include "workshop/design_dock.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "engine/format_result_text.h"
#include "engine/input_ranges.h"
#include "qt_text/to_qstring.h"
#include "workshop/engine_message_text.h"
#include "workshop/input_rows.h"
#include "workshop/readable_colours.h"

namespace zelvanor {

namespace {

QString RowText(const char* text) { return QCoreApplication::translate(kInputRowContext, text); }

}  // namespace

TDesignDock::TDesignDock(QWidget* parent) : QWidget(parent) {
  auto* grid = new QGridLayout(this);
  for (std::size_t i = 0; i < kInputFields.size(); ++i) {
    const QString name = ToQString(kInputFields[i].name);
    const QString caption = RowText(InputRows()[i].caption);
    const int row = static_cast<int>(2 * i);

    auto* label = new QLabel(caption, this);
    auto* field = new QLineEdit(this);
    auto* unit = new QLabel(RowText(InputRows()[i].unit), this);
    auto* range = new QLabel(this);
    auto* message = new QLabel(this);
    label->setBuddy(field);
    field->setObjectName(name);
    field->setAccessibleName(caption);
    field->setMinimumWidth(80);
    unit->setAccessibleName(tr("%1: unit").arg(caption));
    range->setObjectName(name + QStringLiteral("_range"));
    range->setAccessibleName(tr("%1: range").arg(caption));
    message->setObjectName(name + QStringLiteral("_message"));
    message->setAccessibleName(tr("%1: message").arg(caption));
    message->setWordWrap(true);
    message->setTextFormat(Qt::PlainText);
    message->setContentsMargins(4, 2, 4, 2);
    PaintReadable(*message, kMessageText, kMessageBackground);
    message->hide();

    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
    grid->addWidget(unit, row, 2);
    grid->addWidget(range, row, 3);
    grid->addWidget(message, row + 1, 0, 1, 4);
    fields_[i] = field;
    ranges_[i] = range;
    messages_[i] = message;
    connect(field, &QLineEdit::textEdited, this, [this, i](const QString& text) { emit TextEdited(i, text); });
  }
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(static_cast<int>(2 * kInputFields.size()), 1);
}

void TDesignDock::ShowTexts(const std::array<QString, kInputFields.size()>& texts) {
  for (std::size_t i = 0; i < kInputFields.size(); ++i) {
    if (fields_[i]->text() != texts[i]) fields_[i]->setText(texts[i]);
  }
}

void TDesignDock::ShowCalculation(const TCalculation& calculation, char32_t separator) {
  std::array<QString, kInputFields.size()> texts;
  for (const TFieldMessage& placed : calculation.field_messages) {
    QString& text = texts[placed.field];
    if (!text.isEmpty()) text += QLatin1Char('\n');
    text += EngineMessageText(placed.message);
  }
  for (std::size_t i = 0; i < kInputFields.size(); ++i) {
    messages_[i]->setText(texts[i]);
    messages_[i]->setVisible(!texts[i].isEmpty());
    const TInputRange range = InputRange(kInputFields[i], calculation.state.inputs);
    const QString low = ToQString(FormatResultText(range.low, separator));
    if (kInputFields[i].value == &TDesignInputs::d5) {
      // Its top follows D3, which may not have been read.
      ranges_[i]->setText(tr("%1 … D3 − %1").arg(low));
    } else {
      ranges_[i]->setText(tr("%1 … %2").arg(low, ToQString(FormatResultText(range.high, separator))));
    }
  }
}

}  // namespace zelvanor
