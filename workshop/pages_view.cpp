#include "workshop/pages_view.h"

#include <QListWidget>
#include <QPainter>
#include <QHBoxLayout>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

#include "engine/errors.h"
#include "workshop/zoom_pane.h"
#include "workshop/zoom_view.h"

namespace zelvanor {

namespace {

constexpr int kThumbnailSide = 150;  // px of a page's longer side
constexpr int kItemPadding = 6;

// Paints each page's thumbnail, which the view draws when first asked:
// only the pages in sight are ever drawn.
class TThumbnailDelegate : public QStyledItemDelegate {
 public:
  TThumbnailDelegate(TPagesView& pages, QObject* parent) : QStyledItemDelegate(parent), pages_(pages) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    painter->fillRect(option.rect, selected ? option.palette.highlight() : option.palette.base());
    const QImage& image = pages_.Thumbnail(index.row());
    const QRect inner = option.rect.adjusted(kItemPadding, kItemPadding, -kItemPadding, -kItemPadding);
    const int label_height = option.fontMetrics.height();
    const QPoint at(inner.left() + (inner.width() - image.width()) / 2, inner.top());
    painter->drawImage(at, image);
    painter->setPen(QColor(0x80, 0x80, 0x80));
    painter->drawRect(QRect(at, image.size()).adjusted(0, 0, -1, -1));
    painter->setPen(selected ? option.palette.highlightedText().color() : option.palette.text().color());
    painter->drawText(QRect(inner.left(), inner.bottom() - label_height, inner.width(), label_height),
                      Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return {kThumbnailSide + 2 * kItemPadding, kThumbnailSide + option.fontMetrics.height() + 3 * kItemPadding};
  }

 private:
  TPagesView& pages_;
};

}  // namespace

TPagesView::TPagesView(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* row = new QHBoxLayout;
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("pagesList"));
  list_->setAccessibleName(tr("Pages of the PDF"));
  list_->setItemDelegate(new TThumbnailDelegate(*this, list_));
  list_->setUniformItemSizes(true);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Room for a thumbnail and the scroll bar beside it.
  list_->setFixedWidth(kThumbnailSide + 4 * kItemPadding + list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  view_ = new TZoomView;
  view_->setAccessibleName(tr("Selected page"));
  row->addWidget(list_);
  row->addWidget(ZoomPane(view_, QStringLiteral("pageView"), this), 1);
  layout->addLayout(row);
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { ShowPage(row); });
  view_->ShowNothing(tr("There is no design to draw yet."));
}

void TPagesView::Show(const std::shared_ptr<const TDrawnDesign>& drawn, bool stale) {
  view_->SetStale(stale);
  if (drawn == drawn_) return;
  drawn_ = drawn;
  thumbnails_.assign(drawn_ ? drawn_->Book().pages.size() : 0, QImage());
  const int keep = std::max(0, list_->currentRow());
  {
    const QSignalBlocker quiet(list_);
    list_->clear();
    for (std::size_t page = 0; page < thumbnails_.size(); ++page) {
      list_->addItem(tr("Page %1").arg(page + 1));
    }
  }
  if (thumbnails_.empty()) {
    view_->ShowNothing(tr("There is no design to draw yet."));
    return;
  }
  const int row = std::min(keep, list_->count() - 1);
  {
    const QSignalBlocker quiet(list_);
    list_->setCurrentRow(row);
  }
  ShowPage(row);
}

void TPagesView::SelectPage(int page) { list_->setCurrentRow(page); }

int TPagesView::DrawnThumbnails() const {
  return static_cast<int>(std::count_if(thumbnails_.begin(), thumbnails_.end(),
                                        [](const QImage& image) { return !image.isNull(); }));
}

const QImage& TPagesView::Thumbnail(int page) {
  QImage& image = thumbnails_.at(static_cast<std::size_t>(page));
  if (!image.isNull()) return image;
  const QSizeF size = BookPageSize(drawn_->Book(), static_cast<std::size_t>(page));
  const double pixels_per_mm = kThumbnailSide / std::max(size.width(), size.height());
  image = QImage(QSize(static_cast<int>(size.width() * pixels_per_mm), static_cast<int>(size.height() * pixels_per_mm)),
                 QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.scale(pixels_per_mm / kPdfDevicePerMm, pixels_per_mm / kPdfDevicePerMm);
  try {
    TPageCanvas canvas(painter, kPdfDevicePerMm);
    DrawBookPage(canvas, drawn_->model, drawn_->Book(), static_cast<std::size_t>(page));
  } catch (const Exception&) {
    // The page itself says it cannot be drawn when it is selected; the
    // thumbnail is crossed out.
    painter.resetTransform();
    painter.setPen(QPen(Qt::red, 2));
    painter.drawLine(0, 0, image.width(), image.height());
    painter.drawLine(0, image.height(), image.width(), 0);
  }
  return image;
}

void TPagesView::ShowPage(int page) {
  if (!drawn_ || page < 0 || static_cast<std::size_t>(page) >= drawn_->Book().pages.size()) return;
  const bool same_page = page == shown_page_;
  shown_page_ = page;
  const std::shared_ptr<const TDrawnDesign> shown = drawn_;
  const QSizeF size = BookPageSize(shown->Book(), static_cast<std::size_t>(page));
  view_->Show(QRectF(QPointF(0, 0), size),
              [shown, page](TPageCanvas& canvas) {
                DrawBookPage(canvas, shown->model, shown->Book(), static_cast<std::size_t>(page));
              },
              same_page);
}

}  // namespace zelvanor
