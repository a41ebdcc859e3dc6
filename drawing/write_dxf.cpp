#include "drawing/write_dxf.h"

#include <QFile>
#include <QTemporaryFile>

#include <dl_dxf.h>

#include <memory>
#include <string>

#include "drawing/drawing_error.h"
#include "drawing/number_text.h"
#include "drawing/output_file.h"
#include "drawing/sheet_layout.h"

namespace {

constexpr int kMillimetres = 4;  // $INSUNITS
constexpr double kLabelHeight = 5;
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
  dxf.writeStyle(dw, DL_StyleData("standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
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

void WritePattern(DL_Dxf& dxf, DL_WriterA& dw, const TSheetPattern& placed, const char* layer,
                  const TConePattern& values, const char* name) {
  const TPoint o = placed.apex;
  for (const TFigureArc& arc : placed.figure.arcs) {
    dxf.writeArc(dw, DL_ArcData(o.x, o.y, 0, arc.radius, arc.start, arc.start + arc.sweep), OnLayer(layer));
  }
  for (const TFigureLine& line : placed.figure.lines) {
    if (line.ink != TInk::FirstEdge && line.ink != TInk::SecondEdge) continue;
    dxf.writeLine(dw, DL_LineData(o.x + line.from.x, o.y + line.from.y, 0, o.x + line.to.x, o.y + line.to.y, 0),
                  OnLayer(layer));
  }
  for (const TPoint& mark : placed.figure.marks) {
    dxf.writePoint(dw, DL_PointData(o.x + mark.x, o.y + mark.y, 0), OnLayer(kDxfLabelLayer));
  }
  // Centred in the sheet, like the name on the paper pattern; plain ASCII,
  // which every reader decodes alike.
  const TPlacedSector& s = placed.figure.sector;
  const TPoint middle = Polar((s.inner + s.outer) / 2, s.start + s.sweep / 2);
  const std::string text = std::string(name) + " t=" + Tenths(values.t).toStdString() +
                           " a=" + Tenths(values.a).toStdString() + " b=" + Tenths(values.b).toStdString();
  dxf.writeText(dw,
                DL_TextData(o.x + middle.x, o.y + middle.y, 0, o.x + middle.x, o.y + middle.y, 0, kLabelHeight, 1.0,
                            0, 1, 2, text, "standard", 0.0),
                OnLayer(kDxfLabelLayer));
}

}  // namespace

void WriteDxf(const TDesignState& state, const QString& path) {
  const TSheet sheet = LayOutSheet(state.results);

  // dxflib writes to a named file only; it goes to a scratch file first and
  // reaches `path` whole.
  QTemporaryFile scratch;
  if (!scratch.open()) throw EDrawingError("cannot create a temporary file for " + path.toStdString());
  const QByteArray scratch_name = QFile::encodeName(scratch.fileName());
  {
    DL_Dxf dxf;
    const std::unique_ptr<DL_WriterA> dw(dxf.out(scratch_name.constData(), DL_Codes::AC1015));
    if (!dw) throw EDrawingError("cannot write a temporary file for " + path.toStdString());
    dxf.writeHeader(*dw);
    dw->dxfString(9, "$INSUNITS");
    dw->dxfInt(70, kMillimetres);
    dw->dxfString(9, "$MEASUREMENT");
    dw->dxfInt(70, 1);
    dw->sectionEnd();
    WriteTables(dxf, *dw);
    dw->sectionEntities();
    WritePattern(dxf, *dw, sheet.patterns[0], kDxfDiffuzorLayer, state.results.diffuzor, "DIFFUZOR");
    WritePattern(dxf, *dw, sheet.patterns[1], kDxfKonfuzorLayer, state.results.konfuzor, "KONFUZOR");
    dw->sectionEnd();
    dxf.writeObjects(*dw);
    dxf.writeObjectsEnd(*dw);
    dw->dxfEOF();
    dw->close();
  }
  QFile written(scratch.fileName());
  if (!written.open(QIODevice::ReadOnly)) throw EDrawingError("cannot read back the DXF for " + path.toStdString());
  // dxflib tells of no failed write: a scratch file without the end marker
  // was cut short and must not reach `path`.
  const QByteArray bytes = written.readAll();
  if (!bytes.endsWith("\nEOF\n")) throw EDrawingError("cannot write " + path.toStdString() + ": the DXF was cut short");
  WriteWhole(path, bytes);
}
