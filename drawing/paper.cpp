#include "drawing/paper.h"

namespace zelvanor {

namespace {

constexpr double kPrinterMargin = kPageEdgeMargin;
constexpr double kHeaderHeight = 9;
constexpr double kFooterHeight = 13;
constexpr double kSideWidth = 9;

}  // namespace

QPageSize PageSizeOf(TPaper paper) {
  switch (paper) {
    case TPaper::A4:
      return QPageSize(QPageSize::A4);
    case TPaper::A3:
      return QPageSize(QPageSize::A3);
    case TPaper::Letter:
      return QPageSize(QPageSize::Letter);
    case TPaper::Tabloid:
      break;
  }
  return QPageSize(QPageSize::Tabloid);
}

TPageZones PageZones(TPaper paper, QPageLayout::Orientation orientation) {
  QSizeF page = PageSizeOf(paper).size(QPageSize::Millimeter);
  if (orientation == QPageLayout::Landscape) page.transpose();
  const double width = page.width() - 2 * kPrinterMargin;
  const double content_height = page.height() - 2 * kPrinterMargin - kHeaderHeight - kFooterHeight;
  TPageZones zones;
  zones.page = page;
  zones.header = QRectF(kPrinterMargin, kPrinterMargin, width, kHeaderHeight);
  zones.content = QRectF(kPrinterMargin, zones.header.bottom(), width, content_height);
  zones.footer = QRectF(kPrinterMargin, zones.content.bottom(), width, kFooterHeight);
  return zones;
}

TPageZones TrueScaleZones(TPaper paper) {
  TPageZones zones = PageZones(paper, QPageLayout::Portrait);
  zones.side = QRectF(zones.content.left(), zones.content.top(), kSideWidth, zones.content.height());
  zones.content.setLeft(zones.side.right());
  return zones;
}

void SetUpPdf(QPdfWriter& writer, TPaper paper, int dpi, const QString& title) {
  writer.setResolution(dpi);
  writer.setPageSize(PageSizeOf(paper));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  writer.setPageOrientation(QPageLayout::Landscape);
  writer.setTitle(title);
  writer.setCreator(QStringLiteral("Zelvanor"));
}

}  // namespace zelvanor
