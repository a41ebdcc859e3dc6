#pragma once

// The outputs of one run besides its printed results: the report that the
// window's Save writes, and the drawings asked for (cli/write_drawings.h
// writes them). Each reports its own failure on standard error and gives the
// exit status that goes with it.

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/paper_name.h"
#include "parts/workshop_options.h"
#include "engine/design_state.h"
#include "output/prepared_outputs.h"

namespace zelvanor {

// What "-" stands for as a file name.
inline constexpr const char* kStandardOutput = "/dev/stdout";

// The files the drawing options ask for, as texts that keep the bytes of
// their names (drawing/path_text.h).
struct TDrawingRequest {
  std::optional<QString> pdf;
  std::optional<QString> svg;
  std::optional<QString> dxf;
  TPaper paper = TPaper::A4;
  TWorkshopOptions workshop;
  double nest_seconds = kNestingSeconds;  // what the nesting onto the stock may take
  std::optional<std::string> cut_list;  // the bytes of the CSV's name; /dev/stdout for "-"
  // Where seb came from, for the chamber page, when from the exhaust gas
  // temperature (cli/exhaust_temperature.h).
  std::vector<std::string> wave_speed_note;
  // A sweep's plot: SVG, PDF or PNG by the name's ending.
  std::optional<QString> plot;
  std::vector<std::string> plot_values;  // result fields, as the JSON names them
  int plot_width = 1200;                 // pixels of an SVG or PNG plot
  int plot_height = 800;
  // A grid's map of one result: PNG or SVG by the name's ending.
  std::optional<QString> map;
  // The bent chamber's parts for other programs, and its surface.
  std::optional<QString> geometry;
  std::optional<QString> mesh;
  std::optional<QString> step;  // the parts as solids, for CAD programs
  // The file --route names, read into workshop.route by the drawing program
  // (the bytes of its name, "-" for standard input).
  std::optional<std::string> route_file;
  bool Any() const { return pdf || svg || dxf || cut_list || plot || map || geometry || mesh || step; }
};

// "zelvanor-cli: " and `text` on standard error.
void PrintFailure(const std::string& text);

// Every byte checked: results that did not arrive are a failure.
bool WriteStandardOutput(std::string_view text);

// The report of `state` as the window's Save writes it, made ready to go
// into `path` ("-" for standard output) with the command's other outputs;
// 0 or the file error's status after the message why.
int PrepareReport(const std::string& path, const TDesignState& state, TPreparedOutputs& outputs);

// A prepared output that failed, said; the file error's status.
int OutputFailed(const std::string& failure);

// Puts every prepared output in place (output/prepared_outputs.h); 0 or
// the file error's status after the message why.
int PutOutputsInPlace(TPreparedOutputs& outputs);

}  // namespace zelvanor
