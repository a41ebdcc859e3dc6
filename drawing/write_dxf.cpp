#include "drawing/write_dxf.h"

#include <dl_dxf.h>

#include <QString>

#include <numbers>
#include <string>
#include <vector>

#include "drawing/cam_outline.h"
#include "drawing/cutting_sheet.h"
#include "drawing/dxf_memory_writer.h"
#include "drawing/output_file.h"
#include "parts/drawing_error.h"

namespace zelvanor {

namespace {

constexpr int kMillimetres = 4;  // $INSUNITS
constexpr int kRed = 1;
constexpr int kGreen = 3;
constexpr int kBlue = 5;
constexpr int kGrey = 8;

DL_Attributes OnLayer(const char* layer) { return DL_Attributes(layer, 256, -1, "BYLAYER", 1.0); }

// The seam line, where the strip is bent or the edges welded, is dashed as
// on the paper patterns, so that it is not taken for a mark to cut along:
// dashes of 6 mm with gaps of 3 mm.
constexpr const char* kSeamLinetype = "DASHED";

void WriteTables(DL_Dxf& dxf, DL_WriterA& dw, const std::vector<TStockOutline>& stock_sheets) {
  dw.sectionTables();
  dxf.writeVPort(dw);
  dw.tableLinetypes(4);
  dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
  dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
  dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
  double dashes[] = {6.0, -3.0};
  dxf.writeLinetype(dw, DL_LinetypeData(kSeamLinetype, "Dashed __ __ __", 0, 2, 9.0, dashes));
  dw.tableEnd();
  dw.tableLayers(4 + static_cast<int>(stock_sheets.size()));
  dxf.writeLayer(dw, DL_LayerData("0", 0), DL_Attributes("", 7, -1, "CONTINUOUS", 1.0));
  dxf.writeLayer(dw, DL_LayerData(kDxfCutLayer, 0), DL_Attributes("", kRed, -1, "CONTINUOUS", 1.0));
  dxf.writeLayer(dw, DL_LayerData(kDxfEtchLayer, 0), DL_Attributes("", kBlue, -1, "CONTINUOUS", 1.0));
  dxf.writeLayer(dw, DL_LayerData(kDxfTextLayer, 0), DL_Attributes("", kGrey, -1, "CONTINUOUS", 1.0));
  for (const TStockOutline& stock : stock_sheets) {
    dxf.writeLayer(dw, DL_LayerData(stock.layer, 0), DL_Attributes("", kGreen, -1, "CONTINUOUS", 1.0));
  }
  dw.tableEnd();
  dw.tableStyle(1);
  dxf.writeStyle(dw, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
  dw.tableEnd();
  dxf.writeView(dw);
  dxf.writeUcs(dw);
  dw.tableAppid(1);
  dxf.writeAppid(dw, "ACAD");
  dw.tableEnd();
  dxf.writeDimStyle(dw, 1, 1, 1, 1, 1);
  dxf.writeBlockRecord(dw);
  dw.tableEnd();
  dw.sectionEnd();
  dw.sectionBlocks();
  for (const char* block : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
    dxf.writeBlock(dw, DL_BlockData(block, 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, block);
  }
  dw.sectionEnd();
}

// The cut as one closed polyline, so that a CAM program takes the part as
// one contour. Marked points are left to the paper pattern: in a DXF a CAM
// program takes a point for a hole to drill, and a hole at a corner of a
// seam to be welded spoils the part.
void WriteCut(DL_Dxf& dxf, DL_WriterA& dw, const TFlatPart& part) {
  const TOutline outline = CamOutline(part.cut);
  constexpr int kClosed = 1;
  dxf.writePolyline(dw, DL_PolylineData(static_cast<int>(outline.size()), 0, 0, kClosed), OnLayer(kDxfCutLayer));
  for (const TOutlineVertex& v : outline) dxf.writeVertex(dw, DL_VertexData(v.at.x, v.at.y, 0, v.bulge));
  dxf.writePolylineEnd(dw);
}

void WriteEtch(DL_Dxf& dxf, DL_WriterA& dw, const TFlatPart& part) {
  for (const TEtchLine& line : part.etch) {
    const DL_Attributes attributes = line.kind == TEtchKind::SeamLine
                                         ? DL_Attributes(kDxfEtchLayer, 256, -1, kSeamLinetype, 1.0)
                                         : OnLayer(kDxfEtchLayer);
    dxf.writeLine(dw, DL_LineData(line.from.x, line.from.y, 0, line.to.x, line.to.y, 0), attributes);
  }
}

// ASCII, as every reader decodes it: each other character as the \U+XXXX
// escape that DXF readers expand; one beyond the escape's four digits, or
// a text that is not UTF-8, reads '?'.
std::string DxfText(const std::string& utf8) {
  const QString text = QString::fromUtf8(utf8);
  std::string out;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u >= 0x20 && u < 0x7F) {
      out += static_cast<char>(u);
    } else if (c.isSurrogate() || u == 0xFFFD || u < 0x20 || u == 0x7F) {
      if (!c.isLowSurrogate()) out += '?';
    } else {
      out += QStringLiteral("\\U+%1").arg(static_cast<unsigned>(u), 4, 16, QChar('0')).toUpper().toStdString();
    }
  }
  return out;
}

void WriteText(DL_Dxf& dxf, DL_WriterA& dw, const TCuttingSheetText& text, const char* layer) {
  const TPoint p = text.at;
  // Left end of the baseline (alignment 0, 0), which every reader places
  // alike; dxflib takes the turn in radians.
  dxf.writeText(dw,
                DL_TextData(p.x, p.y, 0, p.x, p.y, 0, text.height, 1.0, 0, 0, 0, DxfText(text.text), "Standard",
                            text.angle * std::numbers::pi / 180),
                OnLayer(layer));
}

// The sheet's outline as a closed polyline on its own layer, never the cut's.
void WriteStockSheet(DL_Dxf& dxf, DL_WriterA& dw, const TStockOutline& stock) {
  constexpr int kClosed = 1;
  const TBox& b = stock.box;
  dxf.writePolyline(dw, DL_PolylineData(4, 0, 0, kClosed), OnLayer(stock.layer.c_str()));
  for (const TPoint p : {TPoint{b.x0, b.y0}, TPoint{b.x1, b.y0}, TPoint{b.x1, b.y1}, TPoint{b.x0, b.y1}}) {
    dxf.writeVertex(dw, DL_VertexData(p.x, p.y, 0, 0));
  }
  dxf.writePolylineEnd(dw);
  WriteText(dxf, dw, stock.caption, stock.layer.c_str());
}

}  // namespace

QByteArray DxfBytes(const TChamberModel& model, const QString& path) {
  const TCuttingSheet cutting_sheet = LayOutParts(model);
  DL_Dxf dxf;
  TDxfMemoryWriter dw;
  dxf.writeHeader(dw);
  dw.dxfString(9, "$INSUNITS");
  dw.dxfInt(70, kMillimetres);
  dw.dxfString(9, "$MEASUREMENT");
  dw.dxfInt(70, 1);
  dw.sectionEnd();
  WriteTables(dxf, dw, cutting_sheet.stock_sheets);
  dw.sectionEntities();
  for (const TStockOutline& stock : cutting_sheet.stock_sheets) WriteStockSheet(dxf, dw, stock);
  // Marks and texts first: a machine that works in the file's order etches
  // them while the sheet is whole, before a cut frees the part to shift.
  for (const TFlatPart& part : cutting_sheet.parts) WriteEtch(dxf, dw, part);
  for (const TCuttingSheetText& text : cutting_sheet.texts) WriteText(dxf, dw, text, kDxfTextLayer);
  for (const TFlatPart& part : cutting_sheet.parts) WriteCut(dxf, dw, part);
  dw.sectionEnd();
  dxf.writeObjects(dw);
  dxf.writeObjectsEnd(dw);
  dw.dxfEOF();
  // A reader takes a file without its end marker for a cut-short one.
  const std::string& bytes = dw.Bytes();
  if (!bytes.ends_with("\n  0\nEOF\n")) throw EDrawingError("the DXF for " + path.toStdString() + " is incomplete");
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

void WriteDxf(const TChamberModel& model, const QString& path) { WriteWhole(path, DxfBytes(model, path)); }

}  // namespace zelvanor
