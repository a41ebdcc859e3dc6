#pragma once

// A design as a builder keeps it between sessions: the ten input texts as
// typed, the builder's options and the route. One JSON file,
//   {"format": "zelvanor-design", "version": 1, "inputs": {...},
//    "options": {...}, "route": [...]}
// A member added to the options since the first files has a default that a
// file without it takes, so the version stays.
// read and written by Qt Core alone, so that the command line can take one
// as well as the workshop window.

#include <QByteArray>
#include <QString>

#include <array>
#include <cstddef>
#include <string>

#include "drawing/paper_name.h"
#include "engine/input_fields.h"
#include "parts/workshop_options.h"

namespace zelvanor {

inline constexpr const char* kDesignFormat = "zelvanor-design";
inline constexpr int kDesignVersion = 1;
// A design is a few kilobytes even with a long route.
inline constexpr std::size_t kDesignFileLimit = 1024 * 1024;

struct TDesignFile {
  // In the order of kInputFields, UTF-8, exactly as the fields held them.
  std::array<std::string, kInputFields.size()> inputs;
  // The route travels inside the options.
  TWorkshopOptions options;
  TPaper paper = TPaper::A4;
  // How long the nesting onto the stock may look for fewer sheets, s.
  double nest_seconds = kNestingSeconds;
  friend bool operator==(const TDesignFile&, const TDesignFile&);
};

// Why a file was not taken as a design; `detail` says which part of it.
enum class TDesignProblem {
  kNone,
  kUnreadable,    // the system refused to read it
  kTooLarge,      // larger than kDesignFileLimit
  kNotJson,       // not a JSON object
  kNotDesign,     // JSON, but no "format": "zelvanor-design"
  kOtherVersion,  // a design of a version this program does not read
  kBadValue,      // a member missing or of the wrong kind
};

struct TDesignRead {
  TDesignFile design;
  TDesignProblem problem = TDesignProblem::kNone;
  std::string detail;
  bool Ok() const { return problem == TDesignProblem::kNone; }
};

QByteArray DesignJson(const TDesignFile& design);
TDesignRead ReadDesignJson(const QByteArray& bytes);

// Reads the file at `path`, refusing one larger than kDesignFileLimit
// before reading it.
TDesignRead ReadDesignFile(const std::string& path);

// Writes through the checked output path; the system's reason, naming the
// file, or an empty text.
std::string WriteDesignFile(const std::string& path, const TDesignFile& design);

}  // namespace zelvanor
