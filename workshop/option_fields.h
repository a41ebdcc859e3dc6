#pragma once

// The builder's options as form fields, in the order they stand on their
// dock, and their check: the command line's own readers decide what is
// taken, so the window and zelvanor-cli accept the same values.

#include <QString>

#include <array>
#include <span>
#include <string_view>

#include "drawing/paper_name.h"
#include "parts/workshop_options.h"
#include "workshop/workshop_design.h"

namespace zelvanor {

struct TOptionChoice {
  std::string_view key;  // as the design file and the command line name it
  const char* caption;   // for tr() in the "OptionField" context
};

struct TOptionField {
  TOptionIndex index;
  std::string_view name;   // object name and settings key
  const char* caption;     // "OptionField" context
  const char* unit;        // "OptionField" context; empty for none
  std::span<const TOptionChoice> choices;  // empty: a text field
  std::string_view default_text;
  const char* hint;        // what the field takes, shown beside it when refused
};

std::span<const TOptionField> OptionFields();

struct TOptionsCheck {
  TWorkshopOptions options;  // without the route
  TPaper paper = TPaper::A4;
  double nest_seconds = kNestingSeconds;
  std::array<bool, kOptionCount> refused{};
  bool Ok() const;
};

TOptionsCheck CheckOptions(const std::array<QString, kOptionCount>& texts, char32_t separator);

// The texts that show `options`, `paper` and `nest_seconds`, numbers with
// `separator`.
std::array<QString, kOptionCount> OptionTexts(const TWorkshopOptions& options, TPaper paper, double nest_seconds,
                                              char32_t separator);

// A number as the fields show it: the shortest text that reads back to it.
QString NumberText(double value, char32_t separator);

}  // namespace zelvanor
