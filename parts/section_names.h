#pragma once

// The chamber's sections and every name they go by: one row each, which
// every part, message, view and file walks.

#include <array>
#include <string>

namespace zelvanor {

// From the port on.
enum class TSection { Header, Diffuzor, Belly, Konfuzor, Tailpipe };

struct TSectionNames {
  TSection section;
  const char* name;  // on the parts and in the geometry file, UTF-8: "Diffúzor"
  const char* text;  // in running English, in messages and on the side view: "diffuser"
};

inline constexpr std::array<TSectionNames, 5> kSectionNames{{
    {TSection::Header, "Header", "header"},
    {TSection::Diffuzor, "Diff\u00FAzor", "diffuser"},
    {TSection::Belly, "Belly", "belly"},
    {TSection::Konfuzor, "Konf\u00FAzor", "konfuzor"},
    {TSection::Tailpipe, "Tailpipe", "tailpipe"},
}};

// The section's row; a value outside the table is a fault and throws.
const TSectionNames& NamesOf(TSection section);

std::string SectionName(TSection section);
std::string SectionText(TSection section);
// "Diffúzor", or "Diffúzor 2/3" for a segment of several.
std::string SegmentName(TSection section, int segment, int segments);

}  // namespace zelvanor
