#pragma once

// The route dock: the bends of a bent chamber as an editable table of
// position, angle and roll, with buttons to add, remove and move rows and
// to take a route file's bends. The dock only asks; the window makes each
// change, so every one of them can be undone.

#include <QWidget>

#include <vector>

#include "workshop/route_rows.h"
#include "workshop/workshop_design.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace zelvanor {

class TRouteDock : public QWidget {
  Q_OBJECT

 public:
  explicit TRouteDock(QWidget* parent = nullptr);

  void ShowRows(const std::vector<TRouteRowTexts>& rows);
  void ShowCheck(const TRouteCheck& check);
  // The row the buttons act on: the current one, or -1.
  int CurrentRow() const;
  void SetCurrentRow(int row);

  QTableWidget* Table() const { return table_; }
  QLabel* Message() const { return message_; }
  QPushButton* Button(const char* name) const;

 signals:
  void CellEdited(int row, int column, const QString& text);
  void AddRequested();
  void RemoveRequested();
  void MoveRequested(int step);
  void PasteRequested();
  void LoadRequested();

 private:
  QTableWidget* table_ = nullptr;
  QLabel* message_ = nullptr;
  bool showing_ = false;
};

}  // namespace zelvanor
