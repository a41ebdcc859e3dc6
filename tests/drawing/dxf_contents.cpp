#include "tests/drawing/dxf_contents.h"

#include <dl_creationadapter.h>
#include <dl_dxf.h>

namespace zelvanor {

namespace {

class TCollector : public DL_CreationAdapter {
 public:
  explicit TCollector(TDxfContents& out) : out_(out) {}
  void addArc(const DL_ArcData& a) override {
    out_.arcs.push_back({attributes.getLayer(), a.cx, a.cy, a.radius, a.angle1, a.angle2});
  }
  void addLine(const DL_LineData& l) override { out_.lines.push_back({attributes.getLayer(), l.x1, l.y1, l.x2, l.y2}); }
  void addPoint(const DL_PointData& p) override { out_.points.push_back({attributes.getLayer(), p.x, p.y}); }
  void addText(const DL_TextData& t) override {
    out_.texts.push_back({attributes.getLayer(), t.text, t.ipx, t.ipy, t.height, t.xScaleFactor, t.angle,
                          t.hJustification, t.vJustification});
  }
  void setVariableInt(const std::string& key, int value, int) override {
    if (key == "$INSUNITS") out_.insunits = value;
  }

 private:
  TDxfContents& out_;
};

}  // namespace

TDxfContents ReadDxf(const std::string& path) {
  TDxfContents contents;
  TCollector collector(contents);
  DL_Dxf dxf;
  contents.read = dxf.in(path, &collector);
  return contents;
}

}  // namespace zelvanor
