#pragma once

// The 25 result fields in the order the Calculate command fills them: the
// chamber's lengths, then each cone's pattern. Each has the value it shows
// and its row and unit labels on the window; all come from the chamber and
// cone tables.

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/chamber_fields.h"
#include "engine/cone_fields.h"
#include "engine/design_state.h"

namespace zelvanor {

// Where a result is stored: one of the chamber's lengths, or one value of a
// cone's pattern.
struct TResultPlace {
  long double TDesignResults::*chamber = nullptr;
  TConePattern TDesignResults::*cone = nullptr;
  long double TConePattern::*cone_value = nullptr;

  constexpr long double& operator()(TDesignResults& r) const { return chamber ? r.*chamber : r.*cone.*cone_value; }
  constexpr const long double& operator()(const TDesignResults& r) const {
    return chamber ? r.*chamber : r.*cone.*cone_value;
  }
};

struct TResultField {
  std::string_view name;
  TResultPlace value;
  std::string_view caption;
  std::string_view unit;
  std::string_view symbol;      // D3, or the cone value's letter
  const TCone* cone = nullptr;  // the cone a pattern value belongs to
};

namespace result_fields_detail {

constexpr std::array<TResultField, kChamberFields.size() + kCones.size() * kConeFields.size()> ResultFields() {
  std::array<TResultField, kChamberFields.size() + kCones.size() * kConeFields.size()> fields{};
  std::size_t i = 0;
  for (const TChamberField& f : kChamberFields) {
    fields[i++] = {f.field, {.chamber = f.value}, f.caption, kChamberUnit, f.symbol, nullptr};
  }
  for (std::size_t c = 0; c < kCones.size(); ++c) {
    for (const TConeField& f : kConeFields) {
      fields[i++] = {f.fields[c], {.cone = kCones[c].pattern, .cone_value = f.value}, f.caption, f.unit, LetterOf(f),
                     &kCones[c]};
    }
  }
  return fields;
}

constexpr std::size_t IndexOf(long double TDesignResults::*chamber) {
  std::size_t i = 0;
  while (kChamberFields[i].value != chamber) ++i;
  return i;
}

}  // namespace result_fields_detail

inline constexpr auto kResultFields = result_fields_detail::ResultFields();

// Index of the total L: it is formed from the rounded sections just before
// its field is filled.
inline constexpr std::size_t kTotalLengthField = result_fields_detail::IndexOf(&TDesignResults::L);

// The labels of the L3 and L rows that turn yellow when L3 is negative.
inline constexpr std::array<std::string_view, 4> kWarningLabels{"irat01", "irat02", "irat03", "irat04"};

}  // namespace zelvanor
