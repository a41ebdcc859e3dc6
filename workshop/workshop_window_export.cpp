#include <QByteArray>
#include <QFile>
#include <QMessageBox>
#include <QStatusBar>

#include <array>
#include <optional>

#include "drawing/output_file.h"
#include "drawing/path_text.h"
#include "drawing/write_dxf.h"
#include "drawing/write_pdf.h"
#include "drawing/write_svg.h"
#include "engine/errors.h"
#include "parts/cut_list.h"
#include "parts/route_outputs.h"
#include "qt_text/to_qstring.h"
#include "workshop/drawing_inputs.h"
#include "workshop/workshop_window.h"

namespace zelvanor {

namespace {

struct TExportFile {
  TModelOutput output;
  const char* title;   // "zelvanor::TWorkshopWindow" context
  const char* filter;  // "zelvanor::TWorkshopWindow" context
  const char* suffix;
};

constexpr std::array<TExportFile, 6> kExportFiles{{
    {TModelOutput::Pdf, QT_TRANSLATE_NOOP("zelvanor::TWorkshopWindow", "Export the PDF"),
     QT_TRANSLATE_NOOP("zelvanor::TWorkshopWindow", "PDF (*.pdf);;All files (*)"), "pdf"},
    {TModelOutput::Svg, QT_TRANSLATE_NOOP("zelvanor::TWorkshopWindow", "Export the SVG sheet"),
     QT_TRANSLATE_NOOP("zelvanor::TWorkshopWindow", "SVG (*.svg);;All files (*)"), "svg"},
    {TModelOutput::Dxf, QT_TRANSLATE_NOOP("zelvanor::TWorkshopWindow", "Export the DXF"),
     QT_TRANSLATE_NOOP("zelvanor::TWorkshopWindow", "DXF (*.dxf);;All files (*)"), "dxf"},
    {TModelOutput::CutList, QT_TRANSLATE_NOOP("zelvanor::TWorkshopWindow", "Export the cut list"),
     QT_TRANSLATE_NOOP("zelvanor::TWorkshopWindow", "CSV (*.csv);;All files (*)"), "csv"},
    {TModelOutput::Geometry, QT_TRANSLATE_NOOP("zelvanor::TWorkshopWindow", "Export the geometry"),
     QT_TRANSLATE_NOOP("zelvanor::TWorkshopWindow", "JSON (*.json);;All files (*)"), "json"},
    {TModelOutput::Mesh, QT_TRANSLATE_NOOP("zelvanor::TWorkshopWindow", "Export the mesh"),
     QT_TRANSLATE_NOOP("zelvanor::TWorkshopWindow", "STL (*.stl);;All files (*)"), "stl"},
}};

const TExportFile& FileOf(TModelOutput output) {
  for (const TExportFile& file : kExportFiles) {
    if (file.output == output) return file;
  }
  throw std::logic_error("an output with no export");
}

QByteArray Bytes(const std::string& text) { return {text.data(), static_cast<qsizetype>(text.size())}; }

// The writers zelvanor-cli runs for the output, into `path` (a PathText).
void WriteOutput(const TChamberModel& model, TModelOutput output, TPaper paper, const QString& path) {
  switch (output) {
    case TModelOutput::Pdf:
      WritePdf(model, paper, path);
      return;
    case TModelOutput::Svg:
      WriteSvg(model, path);
      return;
    case TModelOutput::Dxf:
      WriteDxf(model, path);
      return;
    case TModelOutput::CutList:
      WriteWhole(path, Bytes(CutListCsv(ModelCutList(model), model.options.units)));
      return;
    case TModelOutput::Geometry:
      WriteWhole(path, Bytes(GeometryJson(model)));
      return;
    case TModelOutput::Mesh:
      WriteWhole(path, Bytes(MeshStl(model)));
      return;
  }
}

}  // namespace

void TWorkshopWindow::AskExport(TModelOutput output) {
  const TExportFile& file = FileOf(output);
  const QString path = AskFile(true, tr(file.title), tr(file.filter), QLatin1String(file.suffix));
  if (!path.isEmpty()) Export(output, path);
}

bool TWorkshopWindow::Export(TModelOutput output, const QString& path) {
  const auto refuse = [&](const QString& reason) {
    QMessageBox box(QMessageBox::Warning, tr("Zelvanor Workshop"), tr("%1 was not written.").arg(path),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("ExportFailedBox"));
    box.setInformativeText(reason);
    box.exec();
    return false;
  };
  const TDrawingInputsCheck check = DrawingInputs(calculation_, design_, separator_);
  if (!check.inputs) return refuse(tr("The design is stale: %1.").arg(check.problem));
  const std::array<TModelOutput, 1> outputs{output};
  const TModelContents needed = ContentsFor(outputs);
  if (needed.nesting && drawn_ && !DrawingsStale() && drawn_->NestingPending()) {
    if (!WaitForNesting(tr("Export"))) {
      if (DrawingsStale()) return refuse(drawings_problem_);
      ShowFileMessage(tr("Nothing was exported: the wait for the nesting was cancelled."));
      return false;
    }
  }
  try {
    // The views' model serves when it is of these texts and has what the
    // output needs; otherwise the output gets the model zelvanor-cli would
    // build for it alone, and meets only the refusals it would meet.
    std::optional<TChamberModel> own;
    if (!drawn_ || DrawingsStale() || !Covers(drawn_->model.contents, needed)) {
      TNestControl nesting;
      nesting.seconds = check.inputs->nest_seconds;
      own = BuildChamberModel(check.inputs->state, check.inputs->options, needed, nesting);
    }
    WriteOutput(own ? *own : drawn_->model, output, check.inputs->paper,
                PathText(QFile::encodeName(path).toStdString()));
  } catch (const Exception& failure) {
    return refuse(ToQString(failure.Message()));
  }
  statusBar()->showMessage(tr("Exported %1.").arg(path), 10000);
  return true;
}

}  // namespace zelvanor
