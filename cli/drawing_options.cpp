#include "cli/drawing_options.h"

#include <QGuiApplication>

#include <cstdio>
#include <string_view>

#include "drawing/cone_sector.h"
#include "drawing/path_text.h"
#include "drawing/write_dxf.h"
#include "drawing/write_pdf.h"
#include "drawing/write_svg.h"
#include "engine/error_box_text.h"
#include "engine/errors.h"
#include "engine/messages.h"
#include "report/check_report_values.h"
#include "report/read_report.h"
#include "report/read_report_file.h"

namespace {

// The statuses zelvanor-cli already gives for bad input, faults and file errors.
constexpr int kExitMessageShown = 1;
constexpr int kExitFault = 2;
constexpr int kExitFileError = 3;

constexpr const char* kPdf = "pdf";
constexpr const char* kSvg = "svg";
constexpr const char* kDxf = "dxf";
constexpr const char* kPaper = "paper";
constexpr const char* kFromReport = "from-report";

bool AsksForDrawing(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--") break;
    for (const std::string_view name : {"--pdf", "--svg", "--dxf", "--from-report"}) {
      if (argument == name || argument.substr(0, name.size() + 1) == std::string(name) + "=") return true;
    }
  }
  return false;
}

QtMessageHandler qt_messages = nullptr;

// Qt asks for the runtime folder while it starts, only to learn whether it
// runs in a Flatpak sandbox; a terminal program that never uses the folder
// need not warn that the environment names none.
void WithoutRuntimeFolderWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
  qt_messages(type, context, message);
}

void Fail(const std::string& text) { std::fprintf(stderr, "zelvanor-cli: %s\n", text.c_str()); }

}  // namespace

std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv) {
  if (!AsksForDrawing(argc, argv)) return std::make_unique<QCoreApplication>(argc, argv);
  // A terminal program shows no window; fonts and paint devices are all it
  // needs of the GUI.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qt_messages = qInstallMessageHandler(WithoutRuntimeFolderWarning);
  auto app = std::make_unique<QGuiApplication>(argc, argv);
  qInstallMessageHandler(qt_messages);
  return app;
}

void AddDrawingOptions(QCommandLineParser& parser) {
  parser.addOption({kPdf, "After a valid Calculate, write the chamber drawing and the true-scale cone templates, "
                          "tiled over pages, into FILE as PDF (- for standard output).", "FILE"});
  parser.addOption({kSvg, "Write both cone patterns at true scale on one SVG sheet (mm) into FILE (- for standard output).",
                    "FILE"});
  parser.addOption({kDxf, "Write both cone patterns as DXF lines and arcs in mm into FILE (- for standard output).",
                    "FILE"});
  parser.addOption({kPaper, "Paper of the PDF: A4 (default), A3 or Letter.", "NAME", "A4"});
  parser.addOption({kFromReport, "Draw from the values of a report saved by the window instead of calculating, "
                                 "once its results are those its inputs give.", "FILE"});
}

TDrawingRequest ReadDrawingOptions(const QCommandLineParser& parser, QString& problem) {
  TDrawingRequest request;
  const auto file = [&](const char* name) -> std::optional<QString> {
    if (!parser.isSet(name)) return std::nullopt;
    const QString value = parser.value(name);
    if (value.isEmpty()) problem = QStringLiteral("--%1 needs a file name").arg(name);
    return value;
  };
  request.pdf = file(kPdf);
  request.svg = file(kSvg);
  request.dxf = file(kDxf);
  request.from_report = file(kFromReport);
  const std::optional<TPaper> paper = PaperNamed(parser.value(kPaper));
  if (!paper) problem = "unknown paper " + parser.value(kPaper) + ": use A4, A3 or Letter";
  if (paper) request.paper = *paper;
  if (request.from_report) {
    if (!request.Any()) problem = "--from-report needs --pdf, --svg or --dxf";
    if (!parser.positionalArguments().isEmpty() || parser.isSet("json") || parser.isSet("report")) {
      problem = "--from-report draws from the report alone: no NAME=TEXT, --json or --report";
    }
  }
  return request;
}

int WriteDrawings(const TDrawingRequest& request, const TDesignState& state) {
  try {
    if (request.pdf) WritePdf(state, request.paper, *request.pdf);
    if (request.svg) WriteSvg(state, *request.svg);
    if (request.dxf) WriteDxf(state, *request.dxf);
  } catch (const Exception& failure) {
    Fail(failure.Message());
    return kExitFileError;
  }
  return 0;
}

int DrawFromReport(const TDrawingRequest& request) {
  const std::string name = PathBytes(*request.from_report);
  TDesignState state;
  try {
    state = ReadReport(ReadReportFile(name));
  } catch (const EReportFile& failure) {
    Fail(failure.Message());
    return kExitFileError;
  } catch (const EReportFormat& mismatch) {
    Fail(name + ": " + mismatch.Message());
    return kExitFileError;
  }

  // The report does not say whether its Calculate was valid; its inputs do,
  // and they give the results it must hold.
  const TReportCheck check = CheckReportValues(state);
  if (check.inputs_out_of_range) std::fprintf(stderr, "%s\n", kRangeMessage);
  if (check.fault) {
    std::fprintf(stderr, "%s\n", ErrorBoxText(*check.fault).c_str());
    return kExitFault;
  }
  if (check.inputs_out_of_range) return kExitMessageShown;
  if (check.no_results) {
    Fail(name + " holds no results: the Calculate before its Save had unreadable input; nothing is drawn");
    return kExitMessageShown;
  }
  if (check.disagreement) {
    Fail(name + ": " + *check.disagreement + "; nothing is drawn");
    return kExitFileError;
  }
  // Results that each lie within what the rounded inputs allow may still
  // not fit together as one pattern.
  for (const auto& [pattern, cone] : {std::pair{&state.results.diffuzor, "diffuser"},
                                      std::pair{&state.results.konfuzor, "konfuzor"}}) {
    const TConeSectorCheck sector = CheckConeSector(*pattern);
    if (!sector.sector) {
      Fail(name + ": line " + std::to_string(ConeTableLine(sector.field)) + " does not fit a report: the " + cone +
           " pattern's " + sector.problem);
      return kExitFileError;
    }
  }
  return WriteDrawings(request, state);
}
