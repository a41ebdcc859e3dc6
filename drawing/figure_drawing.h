#pragma once

#include <QTransform>

#include <optional>

#include "drawing/page_canvas.h"
#include "drawing/pattern_figure.h"

namespace zelvanor {

enum class TFigureDetail {
  Full,            // outline, marked points, g, every label
  OutlineAndName,  // for cutting: the outline and one label naming the pattern
};

// Draws the figure through `frame_to_page`, which maps its frame (mm, y up)
// to page millimetres (y down) without scaling; the labels stand in
// `label_boxes` (as LabelBoxes or a tiling gives them). With `labels_within`
// only the labels that reach into that box are set: a page of a tiled
// pattern carries no hidden text of the other pages.
void DrawFigure(TPageCanvas& canvas, const TPatternFigure& figure, const QTransform& frame_to_page,
                const std::vector<TBox>& label_boxes, TFigureDetail detail,
                const std::optional<TBox>& labels_within = std::nullopt);

// The outline only, at any scale: for the tiling map.
void DrawOutline(TPageCanvas& canvas, const TPatternFigure& figure, const QTransform& frame_to_page, double width);

}  // namespace zelvanor
