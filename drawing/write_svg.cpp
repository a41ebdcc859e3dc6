#include "drawing/write_svg.h"

#include <QBuffer>
#include <QLocale>
#include <QXmlStreamWriter>

#include <cmath>

#include "drawing/cam_outline.h"
#include "drawing/cutting_sheet.h"
#include "drawing/ink_colors.h"
#include "drawing/output_file.h"
#include "drawing/path_text.h"
#include "parts/drawing_error.h"
#include "parts/outline_arc.h"

namespace zelvanor {

namespace {

constexpr double kStrokeWidth = 0.1;  // mm; a hairline that laser software takes for a cut

// The shortest text that reads back to the same double.
QString Number(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }

// The sheet's y runs up, the SVG's down.
struct TFlip {
  double height;
  QString X(double x) const { return Number(x); }
  QString Y(double y) const { return Number(height - y); }
};

// Lines as L, arcs as A: an arc of the outline turns through at most 180
// degrees, counter-clockwise on the sheet for a positive bulge, which is
// the SVG's negative sense once y is turned over.
QString PathData(const TOutline& outline, const TFlip& flip) {
  QString d = "M " + flip.X(outline.front().at.x) + " " + flip.Y(outline.front().at.y);
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const TOutlineVertex& v = outline[i];
    const TPoint to = outline[(i + 1) % outline.size()].at;
    if (i + 1 == outline.size() && v.bulge == 0) break;  // the close draws the last line
    if (v.bulge == 0) {
      d += " L " + flip.X(to.x) + " " + flip.Y(to.y);
    } else {
      const double r = EdgeArc(v, to).radius;
      d += " A " + Number(r) + " " + Number(r) + " 0 0 " + (v.bulge > 0 ? "0 " : "1 ") + flip.X(to.x) + " " +
           flip.Y(to.y);
    }
  }
  return d + " Z";
}

void StartGroup(QXmlStreamWriter& xml, const char* id) {
  xml.writeStartElement("g");
  xml.writeAttribute("id", id);
}

QString TextColor(TTextKind kind) {
  return kind == TTextKind::Warning ? WarningColor().name() : QString::fromLatin1(kSvgTextColor);
}

}  // namespace

QByteArray SvgBytes(const TChamberModel& model, const QString& path) {
  const TCuttingSheet cutting_sheet = LayOutParts(model);
  const TFlip flip{cutting_sheet.height};
  // Made in memory, then written in one piece.
  QBuffer svg;
  svg.open(QIODevice::WriteOnly);
  QXmlStreamWriter xml(&svg);
  xml.setAutoFormatting(true);
  xml.setAutoFormattingIndent(1);
  xml.writeStartDocument();
  xml.writeStartElement("svg");
  xml.writeDefaultNamespace("http://www.w3.org/2000/svg");
  xml.writeAttribute("version", "1.1");
  xml.writeAttribute("width", Number(cutting_sheet.width) + "mm");
  xml.writeAttribute("height", Number(cutting_sheet.height) + "mm");
  xml.writeAttribute("viewBox", "0 0 " + Number(cutting_sheet.width) + " " + Number(cutting_sheet.height));
  xml.writeTextElement("title", QStringLiteral("Zelvanor chamber parts"));
  xml.writeTextElement("desc", QStringLiteral("Flat parts of the expansion chamber at true scale; units are mm"));

  StartGroup(xml, "ETCH");
  xml.writeAttribute("fill", "none");
  xml.writeAttribute("stroke", kSvgEtchColor);
  xml.writeAttribute("stroke-width", Number(kStrokeWidth));
  for (const TFlatPart& part : cutting_sheet.parts) {
    for (const TEtchLine& line : part.etch) {
      xml.writeEmptyElement("line");
      xml.writeAttribute("x1", flip.X(line.from.x));
      xml.writeAttribute("y1", flip.Y(line.from.y));
      xml.writeAttribute("x2", flip.X(line.to.x));
      xml.writeAttribute("y2", flip.Y(line.to.y));
    }
  }
  xml.writeEndElement();

  // The model of cutting_sheet_text.h gives each character a box as wide as the
  // text is high; an em of that size sets no common glyph wider.
  StartGroup(xml, "TEXT");
  xml.writeAttribute("font-family", "sans-serif");
  xml.writeAttribute("stroke", "none");
  for (const TCuttingSheetText& text : cutting_sheet.texts) {
    xml.writeStartElement("text");
    xml.writeAttribute("x", flip.X(text.at.x));
    xml.writeAttribute("y", flip.Y(text.at.y));
    xml.writeAttribute("font-size", Number(text.height));
    xml.writeAttribute("fill", TextColor(text.kind));
    // Counter-clockwise on the sheet is clockwise once y is turned over.
    if (text.angle != 0) {
      xml.writeAttribute("transform",
                         "rotate(" + Number(-text.angle) + " " + flip.X(text.at.x) + " " + flip.Y(text.at.y) + ")");
    }
    xml.writeCharacters(QString::fromStdString(text.text));
    xml.writeEndElement();
  }
  xml.writeEndElement();

  // Each stock sheet in a group of its own, as the DXF has it on a layer.
  for (const TStockOutline& stock : cutting_sheet.stock_sheets) {
    xml.writeStartElement("g");
    xml.writeAttribute("id", QString::fromStdString(stock.layer));
    xml.writeEmptyElement("rect");
    xml.writeAttribute("x", flip.X(stock.box.x0));
    xml.writeAttribute("y", flip.Y(stock.box.y1));
    xml.writeAttribute("width", Number(stock.box.Width()));
    xml.writeAttribute("height", Number(stock.box.Height()));
    xml.writeAttribute("fill", "none");
    xml.writeAttribute("stroke", kSvgStockColor);
    xml.writeAttribute("stroke-width", Number(kStrokeWidth));
    xml.writeStartElement("text");
    xml.writeAttribute("x", flip.X(stock.caption.at.x));
    xml.writeAttribute("y", flip.Y(stock.caption.at.y));
    xml.writeAttribute("font-family", "sans-serif");
    xml.writeAttribute("font-size", Number(stock.caption.height));
    xml.writeAttribute("fill", kSvgStockColor);
    xml.writeCharacters(QString::fromStdString(stock.caption.text));
    xml.writeEndElement();
    xml.writeEndElement();
  }

  // Cut last, as in the DXF: marks and texts while the sheet is whole.
  StartGroup(xml, "CUT");
  xml.writeAttribute("fill", "none");
  xml.writeAttribute("stroke", kSvgCutColor);
  xml.writeAttribute("stroke-width", Number(kStrokeWidth));
  for (const TFlatPart& part : cutting_sheet.parts) {
    xml.writeStartElement("path");
    xml.writeAttribute("d", PathData(CamOutline(part.cut), flip));
    xml.writeTextElement("title", QString::fromStdString(PartName(part)));
    xml.writeEndElement();
  }
  xml.writeEndElement();

  xml.writeEndElement();
  xml.writeEndDocument();
  if (xml.hasError()) throw EDrawingError("cannot write the SVG for " + PathBytes(path));
  return svg.data();
}

void WriteSvg(const TChamberModel& model, const QString& path) { WriteWhole(path, SvgBytes(model, path)); }

}  // namespace zelvanor
