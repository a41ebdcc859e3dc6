#pragma once

// The drawings and files a command line asks for, as plain data.

#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "drawing/paper_name.h"
#include "parts/workshop_options.h"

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

}  // namespace zelvanor
