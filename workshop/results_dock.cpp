#include "workshop/results_dock.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/chamber_fields.h"
#include "engine/cone_fields.h"
#include "qt_text/to_qstring.h"
#include "workshop/readable_colours.h"

namespace zelvanor {

namespace {

enum TColumn { kNameColumn, kValueColumn, kUnitColumn };

bool MarkedByWarning(const TResultField& field) {
  // The calculator turns the labels of these two rows yellow.
  return field.value.chamber == &TDesignResults::L3 || field.value.chamber == &TDesignResults::L;
}

}  // namespace

TResultsDock::TResultsDock(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  warning_ = new QLabel(tr("L3 is negative: the diffuser and the konfuzor overlap and the belly has no length. "
                           "Lengthen the chamber or change the cone angles."),
                        this);
  warning_->setObjectName(QStringLiteral("bellyWarning"));
  warning_->setAccessibleName(tr("Negative belly warning"));
  warning_->setWordWrap(true);
  warning_->setContentsMargins(6, 4, 6, 4);
  PaintReadable(*warning_, kWarningText, kWarningBackground);
  warning_->hide();
  layout->addWidget(warning_);

  table_ = new QTableWidget(static_cast<int>(kResultFields.size()), 3, this);
  table_->setObjectName(QStringLiteral("results"));
  table_->setAccessibleName(tr("Results"));
  table_->setHorizontalHeaderLabels({tr("Result"), tr("Value"), tr("Unit")});
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->horizontalHeader()->setSectionResizeMode(kNameColumn, QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setSectionResizeMode(kValueColumn, QHeaderView::Stretch);
  table_->horizontalHeader()->setSectionResizeMode(kUnitColumn, QHeaderView::ResizeToContents);
  for (std::size_t i = 0; i < kResultFields.size(); ++i) {
    const TResultField& field = kResultFields[i];
    const QString symbol = ToQString(field.symbol);
    QString name = symbol;
    if (field.cone == &kCones[0]) name = tr("Diffuser %1").arg(symbol);
    if (field.cone == &kCones[1]) name = tr("Baffle cone %1").arg(symbol);
    const bool angle = field.unit == "fok";
    const int row = static_cast<int>(i);
    auto* name_item = new QTableWidgetItem(name);
    name_item->setData(Qt::UserRole, ToQString(field.name));
    table_->setItem(row, kNameColumn, name_item);
    auto* value = new QTableWidgetItem;
    value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table_->setItem(row, kValueColumn, value);
    table_->setItem(row, kUnitColumn, new QTableWidgetItem(angle ? tr("°") : tr("mm")));
  }
  layout->addWidget(table_, 1);
}

void TResultsDock::ShowResults(const TCalculation& calculation) {
  for (std::size_t i = 0; i < kResultFields.size(); ++i) {
    const int row = static_cast<int>(i);
    table_->item(row, kValueColumn)->setText(ToQString(calculation.result_texts[i]));
    if (!MarkedByWarning(kResultFields[i])) continue;
    for (int column = kNameColumn; column <= kUnitColumn; ++column) {
      QTableWidgetItem* item = table_->item(row, column);
      item->setData(Qt::BackgroundRole, calculation.warning ? QVariant(kWarningBackground) : QVariant());
      item->setData(Qt::ForegroundRole, calculation.warning ? QVariant(kWarningText) : QVariant());
    }
  }
  warning_->setVisible(calculation.warning);
}

}  // namespace zelvanor
