#pragma once

// A dxflib writer that keeps the DXF in memory, so that the file is written
// in one checked piece and nothing reaches the disk unseen.

#include <dl_writer_ascii.h>

#include <map>
#include <string>

namespace zelvanor {

// dxflib's drawing calls take its file writer; this one derives from it but
// never opens a file (the name given to the base is empty) and formats every
// group as dxflib's own writer does. Non-finite numbers raise EDrawingError.
//
// dxflib writes the objects of the OBJECTS section without the owner that
// R2000 readers expect; the owner of each object is the dictionary that
// names it, always written before it, so this writer adds the owner (group
// 330) right after each object's handle.
class TDxfMemoryWriter final : public DL_WriterA {
 public:
  TDxfMemoryWriter();

  void dxfReal(int gc, double value) const override;
  void dxfInt(int gc, int value) const override;
  void dxfHex(int gc, int value) const override;
  void dxfString(int gc, const char* value) const override;
  void dxfString(int gc, const std::string& value) const override;

  const std::string& Bytes() const { return bytes_; }

 private:
  void Group(int gc, const std::string& value) const;
  void FollowObjects(int gc, const std::string& value) const;

  mutable std::string bytes_;
  // Where the writer stands, for the owners of the objects.
  mutable bool section_name_next_ = false;
  mutable bool in_objects_ = false;
  mutable int objects_ = 0;
  mutable std::string object_handle_;
  mutable std::map<std::string, std::string> owners_;
};

}  // namespace zelvanor
