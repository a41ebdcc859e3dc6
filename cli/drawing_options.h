#pragma once

// The drawing options of zelvanor-cli: --pdf, --svg and --dxf write the
// chamber drawing and the cone templates after a valid Calculate, or from a
// saved report with --from-report; --paper picks the PDF's paper.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>

#include <memory>
#include <optional>

#include "drawing/paper.h"
#include "engine/design_state.h"

struct TDrawingRequest {
  std::optional<QString> pdf;
  std::optional<QString> svg;
  std::optional<QString> dxf;
  std::optional<QString> from_report;
  TPaper paper = TPaper::A4;
  bool Any() const { return pdf || svg || dxf; }
};

// Drawing sets type, which needs the GUI application on the offscreen
// platform; the other runs keep the plain core application.
std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv);

void AddDrawingOptions(QCommandLineParser& parser);
// Empty `problem` when the options make sense together.
TDrawingRequest ReadDrawingOptions(const QCommandLineParser& parser, QString& problem);

// Writes the requested files from a valid design; returns the exit status,
// 0 or the file error's.
int WriteDrawings(const TDrawingRequest& request, const TDesignState& state);

// Draws from the report named by --from-report, once its results are those
// its inputs give. A file that cannot be read, is larger than a report, is
// not a report, or holds a result its inputs do not give exits 3, naming the
// line or the value; a report of an invalid Calculate draws nothing and
// exits 1 after the window's message, or 2 after the fault its inputs meet.
int DrawFromReport(const TDrawingRequest& request);
