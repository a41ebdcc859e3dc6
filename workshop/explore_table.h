#pragma once

// The values of a sweep as a table model: a row per design, the swept
// values, its state and the chosen results as the calculator shows them.
// A sweep may hold a million designs, so each row keeps its texts in one
// string and the view asks only for the rows it shows.

#include <QAbstractTableModel>
#include <QStringList>

#include <memory>

#include "workshop/explore_sweep.h"

namespace zelvanor {

class TExploreTable : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit TExploreTable(QObject* parent = nullptr);

  void Show(std::shared_ptr<const TExploreSweep> sweep);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  std::shared_ptr<const TExploreSweep> sweep_;
  QStringList header_;
  int swept_ = 0;  // columns of swept values before the state
};

}  // namespace zelvanor
