#pragma once

// Everything drawn for one cone pattern, in millimetres in the pattern's own
// frame (apex at the origin, first straight edge along +x, y up): the
// outline, the marked points (c, e) and (d, f), the dimension g and the
// labels. Pages, sheets and the tiling all work from this one description.

#include <QString>

#include <functional>
#include <vector>

#include "drawing/sector_geometry.h"
#include "engine/design_state.h"
#include "report/cone_sector.h"

namespace zelvanor {

// What a stroke stands for; each has its own colour on paper, so that a
// piece of arc on one page of a tiled pattern still says which arc it is.
enum class TInk { OuterArc, InnerArc, FirstEdge, SecondEdge, Annotation };

struct TFigureLine {
  TPoint from;
  TPoint to;
  TInk ink = TInk::Annotation;
  bool dashed = false;
};

// An arc around the apex.
struct TFigureArc {
  double radius = 0;
  double start = 0;
  double sweep = 0;
  TInk ink = TInk::OuterArc;
};

// A label whose box sits on the side `away` (a unit vector, or zero for
// centred) of its anchor; text stays upright whatever the pattern's turn.
struct TFigureText {
  TPoint anchor;
  TPoint away;
  QString text;
  double em = 0;       // font size, mm
  bool title = false;  // names the pattern
};

struct TPatternFigure {
  QString name;
  TPlacedSector sector;
  std::vector<TFigureArc> arcs;
  std::vector<TFigureLine> lines;
  std::vector<TPoint> marks;  // drawn as a small circle with a cross
  std::vector<TFigureText> texts;
};

inline constexpr double kMarkReach = 3;  // mm from a mark's centre to the end of its cross

// Width and height in mm of a text at a font size in mm.
using TTextMeasure = std::function<TPoint(const QString& text, double em)>;

TPatternFigure PatternFigure(const QString& name, const TConePattern& pattern, const TConeSector& sector);
TPatternFigure Rotated(const TPatternFigure& figure, double degrees);

TBox TextBox(const TFigureText& text, const TTextMeasure& measure);
// Two labels, or a label and a mark, nearer than a small gap: they would
// read as one.
bool LabelsCrowd(const TBox& a, const TBox& b);
// Where the labels stand, in the order of `texts`, crowded ones moved
// clear of the others; then the boxes of the marks.
std::vector<TBox> LabelBoxes(const TPatternFigure& figure, const TTextMeasure& measure);
TBox FigureBounds(const TPatternFigure& figure, const std::vector<TBox>& label_boxes);
// True when the sheet or any ink of the figure lies in the box.
bool FigureMeetsBox(const TPatternFigure& figure, const std::vector<TBox>& label_boxes, const TBox& box);

}  // namespace zelvanor
