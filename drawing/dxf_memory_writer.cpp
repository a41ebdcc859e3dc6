#include "drawing/dxf_memory_writer.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/number_text.h"
#include "parts/drawing_error.h"

namespace zelvanor {

TDxfMemoryWriter::TDxfMemoryWriter() : DL_WriterA("", DL_Codes::AC1015) {}

// As dxflib: sixteen decimals, then the zeros at the end cut down to one
// after the point.
void TDxfMemoryWriter::dxfReal(int gc, double value) const {
  if (!std::isfinite(value)) throw EDrawingError("the DXF would hold a number that is not finite");
  std::string digits = ExactFixed(value, 16);
  const std::size_t point = digits.find('.');
  if (point != std::string::npos) {
    const std::size_t last = digits.find_last_not_of('0');
    digits.erase(std::max(last, point + 1) + 1);
  }
  Group(gc, digits);
}

void TDxfMemoryWriter::dxfInt(int gc, int value) const { Group(gc, std::to_string(value)); }

void TDxfMemoryWriter::dxfHex(int gc, int value) const {
  char text[16];
  const std::to_chars_result end = std::to_chars(text, text + sizeof text, static_cast<unsigned>(value), 16);
  std::string digits(text, end.ptr);
  for (char& c : digits) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  Group(gc, digits);
}

void TDxfMemoryWriter::dxfString(int gc, const char* value) const {
  if (!value) throw EDrawingError("the DXF would hold a missing text");
  Group(gc, value);
}

void TDxfMemoryWriter::dxfString(int gc, const std::string& value) const { Group(gc, value); }

// A group is its code right-aligned in three columns, then its value, each
// on a line of its own.
void TDxfMemoryWriter::Group(int gc, const std::string& value) const {
  const std::string code = std::to_string(gc);
  if (code.size() < 3) bytes_.append(3 - code.size(), ' ');
  bytes_ += code;
  bytes_ += '\n';
  bytes_ += value;
  bytes_ += '\n';
  FollowObjects(gc, value);
}

void TDxfMemoryWriter::FollowObjects(int gc, const std::string& value) const {
  if (gc == 0) {
    section_name_next_ = value == "SECTION";
    if (value == "ENDSEC") in_objects_ = false;
    object_handle_.clear();
    return;
  }
  if (section_name_next_) {
    section_name_next_ = false;
    in_objects_ = gc == 2 && value == "OBJECTS";
    objects_ = 0;
    owners_.clear();
    return;
  }
  if (!in_objects_) return;
  if (gc == 5 && object_handle_.empty()) {
    object_handle_ = value;
    // The first object is the root dictionary, which nothing owns.
    const auto owner = owners_.find(value);
    if (objects_++ == 0) {
      Group(330, "0");
    } else if (owner != owners_.end()) {
      Group(330, owner->second);
    } else {
      throw EDrawingError("the DXF object " + value + " has no owner");
    }
    return;
  }
  if ((gc == 350 || gc == 360) && !object_handle_.empty()) owners_.emplace(value, object_handle_);
}

}  // namespace zelvanor
