#include "workshop/explore_table.h"

#include "cli/exit_codes.h"
#include "qt_text/to_qstring.h"

namespace zelvanor {

namespace {

QString StatusText(int status) {
  switch (status) {
    case kExitSuccess:
      return TExploreTable::tr("valid");
    case kExitMessageShown:
      return TExploreTable::tr("message");
    default:
      return TExploreTable::tr("fault");
  }
}

// The text of cell `column` of a row's texts, which kExploreCellEnd ends each.
QString Cell(const std::string& cells, int column) {
  std::size_t start = 0;
  for (int c = 0; c < column; ++c) {
    start = cells.find(kExploreCellEnd, start);
    if (start == std::string::npos) return {};
    ++start;
  }
  const std::size_t end = cells.find(kExploreCellEnd, start);
  if (end == std::string::npos) return {};
  return ToQString(std::string_view(cells).substr(start, end - start));
}

}  // namespace

TExploreTable::TExploreTable(QObject* parent) : QAbstractTableModel(parent) {}

void TExploreTable::Show(std::shared_ptr<const TExploreSweep> sweep) {
  beginResetModel();
  sweep_ = std::move(sweep);
  header_.clear();
  for (const TSweepAxis& axis : sweep_->command.sweep) header_ << ToQString(axis.name);
  swept_ = static_cast<int>(header_.size());
  header_ << tr("State");
  for (const std::string& value : sweep_->command.drawing.plot_values) header_ << ToQString(value);
  endResetModel();
}

int TExploreTable::rowCount(const QModelIndex& parent) const {
  return parent.isValid() || !sweep_ ? 0 : static_cast<int>(sweep_->rows.size());
}

int TExploreTable::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(header_.size());
}

QVariant TExploreTable::data(const QModelIndex& index, int role) const {
  if (!sweep_ || !index.isValid()) return {};
  const TExploreRow& row = sweep_->rows[static_cast<std::size_t>(index.row())];
  if (role == Qt::TextAlignmentRole) {
    return index.column() == swept_ ? QVariant() : QVariant(Qt::AlignRight | Qt::AlignVCenter);
  }
  if (role != Qt::DisplayRole) return {};
  if (index.column() == swept_) return StatusText(row.status);
  return Cell(row.cells, index.column() < swept_ ? index.column() : index.column() - 1);
}

QVariant TExploreTable::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= header_.size()) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  return header_[section];
}

}  // namespace zelvanor
