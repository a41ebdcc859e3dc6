#pragma once

// Everything drawn for one pattern, in millimetres in the pattern's own
// frame (y up): for a cone the apex at the origin and the first straight
// edge along +x, with the marked points (c, e) and (d, f) and the dimension
// g; for any part its outline, its etch marks and its labels. Pages, sheets
// and the tiling all work from this one description.

#include <QString>

#include <functional>
#include <vector>

#include "engine/cone_sector.h"
#include "engine/design_state.h"
#include "parts/flat_part.h"
#include "parts/sector_geometry.h"
#include "parts/workshop_options.h"

namespace zelvanor {

// What a stroke stands for; each has its own colour on paper, so that a
// piece of arc on one page of a tiled pattern still says which arc it is.
// Etch is what is marked on the sheet but not cut: the seam line, match
// marks, rolling lines and centre marks.
enum class TInk { OuterArc, InnerArc, FirstEdge, SecondEdge, Annotation, Etch };

struct TFigureLine {
  TPoint from;
  TPoint to;
  TInk ink = TInk::Annotation;
  bool dashed = false;
};

// An arc around `centre`, the apex of a cone.
struct TFigureArc {
  double radius = 0;
  double start = 0;
  double sweep = 0;
  TInk ink = TInk::OuterArc;
  TPoint centre;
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
  // The sheet as cut, when it is more than the sector (a seam strip, or a
  // part that is not a cone); empty: the sector is the sheet.
  TOutline outline;
  std::vector<TFigureArc> arcs;
  std::vector<TFigureLine> lines;
  std::vector<TPoint> marks;  // drawn as a small circle with a cross
  std::vector<TFigureText> texts;
};

inline constexpr double kMarkReach = 3;  // mm from a mark's centre to the end of its cross

// Width and height in mm of a text at a font size in mm.
using TTextMeasure = std::function<TPoint(const QString& text, double em)>;

// The lengths labelled in `units`.
TPatternFigure PatternFigure(const QString& name, const TConePattern& pattern, const TConeSector& sector,
                             TUnits units = TUnits::Millimetres);
TPatternFigure Rotated(const TPatternFigure& figure, double degrees);

TBox TextBox(const TFigureText& text, const TTextMeasure& measure);
// Two labels, or a label and a mark, nearer than a small gap: they would
// read as one.
bool LabelsCrowd(const TBox& a, const TBox& b);
// The figure's strokes, its cut outline, its lines of ink and its marks,
// each with its bounds, for the many questions of where a label may stand.
struct TInkArc {
  TFigureArc arc;  // counter-clockwise: its sweep positive
  TBox bounds;
};
struct TInkLine {
  TPoint from;
  TPoint to;
  TBox bounds;
};
// The lines are also filed by the cells of a grid over their bounds that
// each crosses, so that a box meets only the lines of its own cells.
struct TFigureInk {
  std::vector<TInkArc> arcs;
  std::vector<TInkLine> lines;
  std::vector<TBox> marks;
  TBox grid;        // the lines' bounds
  double cell = 1;  // mm, square
  int columns = 0;
  int rows = 0;
  std::vector<std::size_t> cell_start;  // where each cell's lines begin in `cell_lines`, one more at the end
  std::vector<std::size_t> cell_lines;
};
TFigureInk FigureInk(const TPatternFigure& figure);
// Which stroke met the last box asked about. The search for a free place
// asks about many boxes side by side, and the stroke that met one most
// often meets the next: asked first, it spares the walk through the rest.
struct TInkHint {
  enum class TKind { None, Line, Arc, Mark } kind = TKind::None;
  std::size_t index = 0;
};
// True when a stroke runs through the box or passes nearer than a small
// gap; with `hint`, the stroke it names is asked first and it is told which
// stroke met the box.
bool InkMeetsBox(const TFigureInk& ink, const TBox& box, TInkHint* hint = nullptr);
// Where the labels stand, in the order of `texts`: each as near its anchor
// as it stands clear of the figure's ink and of the labels before it; then
// the boxes of the marks. A label that finds no free place within reach
// stays at its anchor.
std::vector<TBox> LabelBoxes(const TPatternFigure& figure, const TTextMeasure& measure);
// The metal alone, without ink or labels.
TBox MetalBounds(const TPatternFigure& figure);
double MetalArea(const TPatternFigure& figure);
TBox FigureBounds(const TPatternFigure& figure, const std::vector<TBox>& label_boxes);
// True when the metal or any ink of the figure lies in the box.
bool FigureMeetsBox(const TPatternFigure& figure, const std::vector<TBox>& label_boxes, const TBox& box);

}  // namespace zelvanor
