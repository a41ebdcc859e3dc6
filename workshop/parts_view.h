#pragma once

// The Parts tab: every part of the model with its flat size, its
// dimensions and the PDF pages it is printed on, and the selected part's
// flat pattern drawn as its pages draw it.

#include <QWidget>

#include <memory>

#include "workshop/drawn_design.h"

class QTableWidget;

namespace zelvanor {

class TZoomView;

class TPartsView : public QWidget {
  Q_OBJECT

 public:
  explicit TPartsView(QWidget* parent = nullptr);

  void Show(const std::shared_ptr<const TDrawnDesign>& drawn, bool stale);
  void SelectPart(int part);

  QTableWidget* List() const { return list_; }
  TZoomView* View() const { return view_; }

 private:
  void FillList();
  void ShowPart(int part);

  QTableWidget* list_ = nullptr;
  TZoomView* view_ = nullptr;
  std::shared_ptr<const TDrawnDesign> drawn_;
  int shown_part_ = -1;
};

}  // namespace zelvanor
