#pragma once

// The results dock: the 25 results as the calculator writes them, in a
// table of name, value and unit, and the warning of a negative belly.

#include <QWidget>

#include "workshop/design_calculation.h"

class QLabel;
class QTableWidget;

namespace zelvanor {

class TResultsDock : public QWidget {
  Q_OBJECT

 public:
  explicit TResultsDock(QWidget* parent = nullptr);

  // The results of the last valid Calculate.
  void ShowResults(const TCalculation& calculation);

  QTableWidget* Table() const { return table_; }
  QLabel* Warning() const { return warning_; }

 private:
  QTableWidget* table_ = nullptr;
  QLabel* warning_ = nullptr;
};

}  // namespace zelvanor
