#include "workshop/route_dock.h"

#include <QBrush>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "qt_text/to_qstring.h"
#include "workshop/readable_colours.h"

namespace zelvanor {

namespace {

struct TRouteButton {
  const char* name;
  const char* text;  // "zelvanor::TRouteDock" context
  void (TRouteDock::*signal)();
};

constexpr TRouteButton kButtons[] = {
    {"addBend", QT_TRANSLATE_NOOP("zelvanor::TRouteDock", "&Add bend"), &TRouteDock::AddRequested},
    {"removeBend", QT_TRANSLATE_NOOP("zelvanor::TRouteDock", "&Remove bend"), &TRouteDock::RemoveRequested},
    {"pasteRoute", QT_TRANSLATE_NOOP("zelvanor::TRouteDock", "&Paste route"), &TRouteDock::PasteRequested},
    {"loadRoute", QT_TRANSLATE_NOOP("zelvanor::TRouteDock", "&Load route file…"), &TRouteDock::LoadRequested},
};

}  // namespace

TRouteDock::TRouteDock(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  table_ = new QTableWidget(0, 3, this);
  table_->setObjectName(QStringLiteral("route"));
  table_->setAccessibleName(tr("Bends of the route"));
  table_->setHorizontalHeaderLabels({tr("Position (mm)"), tr("Angle (°)"), tr("Roll (°)")});
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setTabKeyNavigation(false);
  layout->addWidget(table_, 1);
  connect(table_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (!showing_) emit CellEdited(item->row(), item->column(), item->text());
  });

  auto* buttons = new QGridLayout;
  int at = 0;
  for (const TRouteButton& spec : kButtons) {
    auto* button = new QPushButton(tr(spec.text), this);
    button->setObjectName(QLatin1String(spec.name));
    button->setAccessibleName(button->text().remove(QLatin1Char('&')));
    connect(button, &QPushButton::clicked, this, spec.signal);
    buttons->addWidget(button, at / 2, at % 2);
    ++at;
  }
  auto* up = new QPushButton(tr("Move &up"), this);
  auto* down = new QPushButton(tr("Move &down"), this);
  up->setObjectName(QStringLiteral("moveBendUp"));
  down->setObjectName(QStringLiteral("moveBendDown"));
  up->setAccessibleName(tr("Move the bend up"));
  down->setAccessibleName(tr("Move the bend down"));
  connect(up, &QPushButton::clicked, this, [this] { emit MoveRequested(-1); });
  connect(down, &QPushButton::clicked, this, [this] { emit MoveRequested(1); });
  buttons->addWidget(up, at / 2, 0);
  buttons->addWidget(down, at / 2, 1);
  layout->addLayout(buttons);

  message_ = new QLabel(this);
  message_->setObjectName(QStringLiteral("route_message"));
  message_->setAccessibleName(tr("Route: message"));
  message_->setWordWrap(true);
  message_->setContentsMargins(4, 2, 4, 2);
  PaintReadable(*message_, kMessageText, kMessageBackground);
  message_->hide();
  layout->addWidget(message_);
}

QPushButton* TRouteDock::Button(const char* name) const { return findChild<QPushButton*>(QLatin1String(name)); }

void TRouteDock::ShowRows(const std::vector<TRouteRowTexts>& rows) {
  showing_ = true;
  table_->setRowCount(static_cast<int>(rows.size()));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const QString cells[] = {rows[r].position, rows[r].angle, rows[r].roll};
    for (int column = 0; column < 3; ++column) {
      QTableWidgetItem* item = table_->item(static_cast<int>(r), column);
      if (item == nullptr) {
        item = new QTableWidgetItem;
        table_->setItem(static_cast<int>(r), column, item);
      }
      if (item->text() != cells[column]) item->setText(cells[column]);
    }
  }
  showing_ = false;
}

void TRouteDock::ShowCheck(const TRouteCheck& check) {
  QStringList lines;
  std::vector<QString> row_problems(static_cast<std::size_t>(table_->rowCount()));
  for (const TRouteRowProblem& problem : check.problems) {
    lines << tr("Bend %1: %2").arg(problem.row + 1).arg(ToQString(problem.problem));
    if (problem.row < row_problems.size()) {
      QString& text = row_problems[problem.row];
      if (!text.isEmpty()) text += QLatin1Char('\n');
      text += ToQString(problem.problem);
    }
  }
  // The refused row itself is marked, in the message's colours, and tells
  // its reason to the pointer and to a screen reader.
  showing_ = true;
  for (int row = 0; row < table_->rowCount(); ++row) {
    const QString& text = row_problems[static_cast<std::size_t>(row)];
    for (int column = 0; column < table_->columnCount(); ++column) {
      QTableWidgetItem* item = table_->item(row, column);
      if (item == nullptr) continue;
      item->setData(Qt::BackgroundRole, text.isEmpty() ? QVariant() : QVariant(QBrush(kMessageBackground)));
      item->setData(Qt::ForegroundRole, text.isEmpty() ? QVariant() : QVariant(QBrush(kMessageText)));
      item->setToolTip(text);
      item->setData(Qt::AccessibleDescriptionRole, text.isEmpty() ? QVariant() : QVariant(text));
    }
  }
  showing_ = false;
  message_->setText(lines.join(QLatin1Char('\n')));
  message_->setVisible(!lines.isEmpty());
}

int TRouteDock::CurrentRow() const { return table_->currentRow(); }

void TRouteDock::SetCurrentRow(int row) {
  if (row >= 0 && row < table_->rowCount()) table_->setCurrentCell(row, 0);
}

}  // namespace zelvanor
