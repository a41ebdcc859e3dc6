#include "drawing/figure_drawing.h"

#include "drawing/ink_colors.h"

namespace zelvanor {

namespace {

constexpr double kMarkRadius = 1.2;

QPointF ToQt(TPoint p) { return {p.x, p.y}; }

QPainterPath ArcPath(const TFigureArc& arc) {
  QPainterPath path;
  AddArc(path, {arc.centre.x, arc.centre.y}, arc.radius, arc.start, arc.sweep);
  return path;
}

bool IsOutline(TInk ink) { return ink != TInk::Annotation && ink != TInk::Etch; }

}  // namespace

void DrawOutline(TPageCanvas& canvas, const TPatternFigure& figure, const QTransform& frame_to_page, double width) {
  for (const TFigureArc& arc : figure.arcs)
    canvas.Path(frame_to_page.map(ArcPath(arc)), {InkColor(arc.ink), width});
  for (const TFigureLine& line : figure.lines) {
    if (IsOutline(line.ink)) {
      canvas.Line(frame_to_page.map(ToQt(line.from)), frame_to_page.map(ToQt(line.to)), {InkColor(line.ink), width});
    }
  }
}

void DrawFigure(TPageCanvas& canvas, const TPatternFigure& figure, const QTransform& frame_to_page,
                const std::vector<TBox>& boxes, TFigureDetail detail, const std::optional<TBox>& labels_within) {
  const QColor annotation = InkColor(TInk::Annotation);
  const auto page_box = [&](std::size_t i) {
    const TBox& box = boxes[i];
    return frame_to_page.mapRect(QRectF(box.x0, box.y0, box.Width(), box.Height()));
  };

  if (detail == TFigureDetail::Full) {
    for (const TFigureLine& line : figure.lines) {
      if (IsOutline(line.ink)) continue;
      canvas.Line(frame_to_page.map(ToQt(line.from)), frame_to_page.map(ToQt(line.to)),
                  {InkColor(line.ink), kAnnotationWidth, line.dashed});
    }
    for (const TPoint& mark : figure.marks) {
      const QPointF centre = frame_to_page.map(ToQt(mark));
      QPainterPath circle;
      AddArc(circle, centre, kMarkRadius, 0, 360);
      canvas.Path(circle, {annotation, kAnnotationWidth});
      canvas.Line(centre - QPointF(kMarkReach, 0), centre + QPointF(kMarkReach, 0), {annotation, kAnnotationWidth});
      canvas.Line(centre - QPointF(0, kMarkReach), centre + QPointF(0, kMarkReach), {annotation, kAnnotationWidth});
    }
    for (std::size_t i = 0; i < figure.texts.size(); ++i) {
      if (labels_within && !BoxesMeet(boxes[i], *labels_within)) continue;
      canvas.TextInBox(page_box(i), figure.texts[i].text, figure.texts[i].em, annotation);
    }
  } else {
    // The label that carries the name stands in the middle of the sheet.
    for (std::size_t i = 0; i < figure.texts.size(); ++i) {
      if (figure.texts[i].title) canvas.TextInBox(page_box(i), figure.texts[i].text, figure.texts[i].em, annotation);
    }
  }
  DrawOutline(canvas, figure, frame_to_page, kOutlineWidth);
}

}  // namespace zelvanor
