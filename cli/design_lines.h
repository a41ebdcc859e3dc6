#pragma once

// The result lines of many designs in one run, as --batch and --sweep write
// them to standard output: a CSV line per design after a header, or with
// --json one JSON object per line.

#include <optional>
#include <string>

#include "cli/design_line.h"
#include "cli/exhaust_temperature.h"
#include "output/output_target.h"

namespace zelvanor {

class TDesignLines {
 public:
  // `exhaust`, when given, is where every design's seb came from; it must
  // outlive the lines.
  TDesignLines(bool json, char32_t separator, const TExhaustGas* exhaust = nullptr);

  // Opens standard output and starts the CSV with its header; false after
  // saying why.
  bool Open();
  // Runs the Calculate of `design` as the window does and appends its line,
  // numbered `line`; the design's status (cli/exit_codes.h). `exhaust`,
  // when given, is where this design's seb came from, in place of the one
  // of every design.
  int Calculate(TDesign& design, long long line, const TExhaustGas* exhaust = nullptr);
  // The line of a design that could not be read: `error` in place of its
  // results.
  void Unreadable(long long line, const std::string& error);
  // Writes what has gathered once it fills a block; false when it could not,
  // which Close tells.
  bool FlushWhenFull();
  // Writes the rest and closes standard output; false after saying why.
  bool Close();

 private:
  bool Flush();

  bool json_;
  char32_t separator_;
  const TExhaustGas* exhaust_;
  TOutputTarget target_;
  std::string buffer_;
  int error_ = 0;
};

}  // namespace zelvanor
