#pragma once

// The Pages tab: every page of the PDF as it will print, drawn by the code
// that writes the PDF: thumbnails down the side, each drawn only when it
// first comes into sight, and the selected page zoomable beside them.

#include <QImage>
#include <QWidget>

#include <memory>
#include <vector>

#include "workshop/drawn_design.h"

class QListWidget;

namespace zelvanor {

class TZoomView;

class TPagesView : public QWidget {
  Q_OBJECT

 public:
  explicit TPagesView(QWidget* parent = nullptr);

  void Show(const std::shared_ptr<const TDrawnDesign>& drawn, bool stale);
  void SelectPage(int page);  // from 0

  // The thumbnail of a page, drawn the first time it is asked for.
  const QImage& Thumbnail(int page);
  // How many thumbnails have been drawn for the design shown.
  int DrawnThumbnails() const;

  QListWidget* List() const { return list_; }
  TZoomView* View() const { return view_; }

 private:
  void ShowPage(int page);

  QListWidget* list_ = nullptr;
  TZoomView* view_ = nullptr;
  std::shared_ptr<const TDrawnDesign> drawn_;
  std::vector<QImage> thumbnails_;
  int shown_page_ = -1;
};

}  // namespace zelvanor
