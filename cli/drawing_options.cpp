#include "cli/drawing_options.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <string_view>

#include "drawing/cone_sector.h"
#include "drawing/write_dxf.h"
#include "drawing/write_pdf.h"
#include "drawing/write_svg.h"
#include "engine/errors.h"
#include "engine/messages.h"
#include "engine/validate_inputs.h"
#include "report/read_report.h"

namespace {

// The statuses zelvanor-cli already gives for bad input and file errors.
constexpr int kExitMessageShown = 1;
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

bool AllResultsZero(const TDesignResults& r) {
  return r.Lr == 0 && r.D3 == 0 && r.D5 == 0 && r.L == 0 && r.diffuzor.a == 0 && r.konfuzor.a == 0;
}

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
  parser.addOption({kFromReport, "Draw from the values of a report saved by the window instead of calculating.",
                    "FILE"});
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
  const QString& path = *request.from_report;
  const std::string name = path.toStdString();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    Fail("cannot read " + name + ": " + file.errorString().toStdString());
    return kExitFileError;
  }
  const QByteArray bytes = file.readAll();
  TDesignState state;
  try {
    state = ReadReport(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  } catch (const EReportFormat& mismatch) {
    Fail(name + ": " + mismatch.Message());
    return kExitFileError;
  }

  // The report does not say whether its Calculate was valid; its inputs do.
  if (InputsOutOfRange(state.inputs)) {
    std::fprintf(stderr, "%s\n", kRangeMessage);
    return kExitMessageShown;
  }
  if (AllResultsZero(state.results)) {
    Fail(name + " holds no results: the Calculate before its Save had unreadable input; nothing is drawn");
    return kExitMessageShown;
  }
  for (const auto& [pattern, cone] : {std::pair{&state.results.diffuzor, "diffuser"},
                                      std::pair{&state.results.konfuzor, "konfuzor"}}) {
    const TConeSectorCheck check = CheckConeSector(*pattern);
    if (!check.sector) {
      Fail(name + ": line " + std::to_string(ConeTableLine(check.field)) + " does not fit a report: the " + cone +
           " pattern's " + check.problem);
      return kExitFileError;
    }
  }
  return WriteDrawings(request, state);
}
