#include "drawing/write_dxf.h"

#include <dl_dxf.h>

#include <string>

#include "drawing/drawing_error.h"
#include "drawing/dxf_labels.h"
#include "drawing/dxf_memory_writer.h"
#include "drawing/output_file.h"
#include "drawing/sheet_layout.h"

namespace zelvanor {

namespace {

constexpr int kMillimetres = 4;  // $INSUNITS
constexpr int kRed = 1;
constexpr int kBlue = 5;
constexpr int kGrey = 8;

DL_Attributes OnLayer(const char* layer) { return DL_Attributes(layer, 256, -1, "BYLAYER", 1.0); }

void WriteTables(DL_Dxf& dxf, DL_WriterA& dw) {
  dw.sectionTables();
  dxf.writeVPort(dw);
  dw.tableLinetypes(3);
  dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
  dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
  dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
  dw.tableEnd();
  dw.tableLayers(4);
  dxf.writeLayer(dw, DL_LayerData("0", 0), DL_Attributes("", 7, -1, "CONTINUOUS", 1.0));
  dxf.writeLayer(dw, DL_LayerData(kDxfDiffuzorLayer, 0), DL_Attributes("", kRed, -1, "CONTINUOUS", 1.0));
  dxf.writeLayer(dw, DL_LayerData(kDxfKonfuzorLayer, 0), DL_Attributes("", kBlue, -1, "CONTINUOUS", 1.0));
  dxf.writeLayer(dw, DL_LayerData(kDxfLabelLayer, 0), DL_Attributes("", kGrey, -1, "CONTINUOUS", 1.0));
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

// The outline only: the corners are the ends of its lines and arcs, where
// every CAM program snaps. Marked points are left to the paper pattern, which
// is laid out by hand; in a DXF a CAM program takes a point for a hole to
// drill, and a hole at a corner of a seam to be welded spoils the part.
void WriteOutline(DL_Dxf& dxf, DL_WriterA& dw, const TSheetPattern& placed, const char* layer) {
  const TPoint o = placed.apex;
  for (const TFigureArc& arc : placed.figure.arcs) {
    dxf.writeArc(dw, DL_ArcData(o.x, o.y, 0, arc.radius, arc.start, arc.start + arc.sweep), OnLayer(layer));
  }
  for (const TFigureLine& line : placed.figure.lines) {
    if (line.ink != TInk::FirstEdge && line.ink != TInk::SecondEdge) continue;
    dxf.writeLine(dw, DL_LineData(o.x + line.from.x, o.y + line.from.y, 0, o.x + line.to.x, o.y + line.to.y, 0),
                  OnLayer(layer));
  }
}

void WriteLabel(DL_Dxf& dxf, DL_WriterA& dw, const TDxfText& text) {
  const TPoint p = text.at;
  // Left end of the baseline (alignment 0, 0), which every reader places alike.
  dxf.writeText(dw, DL_TextData(p.x, p.y, 0, p.x, p.y, 0, text.height, 1.0, 0, 0, 0, text.text, "Standard", 0.0),
                OnLayer(kDxfLabelLayer));
}

}  // namespace

void WriteDxf(const TDesignState& state, const QString& path) {
  const TSheet sheet = LayOutSheet(state.results);
  DL_Dxf dxf;
  TDxfMemoryWriter dw;
  dxf.writeHeader(dw);
  dw.dxfString(9, "$INSUNITS");
  dw.dxfInt(70, kMillimetres);
  dw.dxfString(9, "$MEASUREMENT");
  dw.dxfInt(70, 1);
  dw.sectionEnd();
  WriteTables(dxf, dw);
  dw.sectionEntities();
  WriteOutline(dxf, dw, sheet.patterns[0], kDxfDiffuzorLayer);
  WriteOutline(dxf, dw, sheet.patterns[1], kDxfKonfuzorLayer);
  for (const TDxfText& text : DxfLabels(sheet, state.results)) WriteLabel(dxf, dw, text);
  dw.sectionEnd();
  dxf.writeObjects(dw);
  dxf.writeObjectsEnd(dw);
  dw.dxfEOF();
  // A reader takes a file without its end marker for a cut-short one.
  const std::string& bytes = dw.Bytes();
  if (!bytes.ends_with("\n  0\nEOF\n")) throw EDrawingError("the DXF for " + path.toStdString() + " is incomplete");
  WriteWhole(path, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

}  // namespace zelvanor
