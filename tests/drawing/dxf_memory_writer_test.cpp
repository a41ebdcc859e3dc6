// The in-memory DXF writer against dxflib's own file writer: the same groups
// give the same bytes, and the objects get the owners dxflib leaves out.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>
#include <limits>

#include "parts/drawing_error.h"
#include "drawing/dxf_memory_writer.h"
#include "tests/support/whole_file.h"

using namespace zelvanor;

namespace {

// Every kind of group, with numbers that show the rounding, the cut zeros
// and a sign on zero; dxflib's own writer formats into 256 bytes, which
// overflow from about 1e239 on, so the sample stays below that.
void WriteSample(const DL_Writer& w) {
  w.dxfString(999, "comment");
  w.sectionHeader();
  w.dxfString(9, "$ACADVER");
  w.dxfString(1, std::string("AC1015"));
  for (const double value : {0.0, -0.0, 1.0, 0.1, 286.3055555555555, 1.92798353909465, -217.84147721838454,
                             21485.92822571757, 1e20, -1e-20, -1.2345678901234567e200}) {
    w.dxfReal(40, value);
  }
  for (const int value : {0, 7, -1, 1712, std::numeric_limits<int>::min()}) w.dxfInt(70, value);
  for (const int value : {0xF, 0x1F, 0x3289E1C8}) w.dxfHex(5, value);
  w.dxfString(1000, "");
  w.sectionEnd();
  w.dxfEOF();
}

TEST(DxfMemoryWriter, FormatsEveryGroupAsDxflibsFileWriter) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("dxflib.dxf").toStdString();
  {
    DL_WriterA file(path.c_str(), DL_Codes::AC1015);
    ASSERT_FALSE(file.openFailed());
    WriteSample(file);
    file.close();
  }
  TDxfMemoryWriter memory;
  WriteSample(memory);
  EXPECT_EQ(memory.Bytes(), ReadWholeFile(path));
}

TEST(DxfMemoryWriter, WritesTheLargestNumberWhole) {
  TDxfMemoryWriter w;
  w.dxfReal(10, -std::numeric_limits<double>::max());
  const std::string& bytes = w.Bytes();
  ASSERT_TRUE(bytes.starts_with(" 10\n-17976931348623157") && bytes.ends_with(".0\n")) << bytes;
  EXPECT_EQ(bytes.size(), std::string(" 10\n-").size() + 309 + std::string(".0\n").size());
}

TEST(DxfMemoryWriter, RefusesNumbersThatAreNotFinite) {
  for (const double value : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()}) {
    TDxfMemoryWriter w;
    EXPECT_THROW(w.dxfReal(10, value), EDrawingError) << value;
  }
}

// Each object is owned by the dictionary that names it; the first, the
// root, by none. Handles and owners elsewhere stay as written.
TEST(DxfMemoryWriter, GivesEachObjectTheDictionaryThatNamesItAsOwner) {
  TDxfMemoryWriter w;
  w.sectionEntities();
  w.dxfString(0, "LINE");
  w.dxfHex(5, 0x30);
  w.sectionEnd();
  w.sectionObjects();
  w.dxfString(0, "DICTIONARY");
  w.dxfHex(5, 0xC);
  w.dxfString(3, "ACAD_GROUP");
  w.dxfHex(350, 0xD);
  w.dxfString(0, "DICTIONARY");
  w.dxfHex(5, 0xD);
  w.dxfHex(360, 0x40);
  w.dxfString(0, "XRECORD");
  w.dxfHex(5, 0x40);
  w.sectionEnd();
  EXPECT_EQ(w.Bytes(),
            "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  5\n30\n  0\nENDSEC\n"
            "  0\nSECTION\n  2\nOBJECTS\n"
            "  0\nDICTIONARY\n  5\nC\n330\n0\n  3\nACAD_GROUP\n350\nD\n"
            "  0\nDICTIONARY\n  5\nD\n330\nC\n360\n40\n"
            "  0\nXRECORD\n  5\n40\n330\nD\n"
            "  0\nENDSEC\n");
}

TEST(DxfMemoryWriter, RefusesAnObjectThatNoDictionaryNames) {
  TDxfMemoryWriter w;
  w.sectionObjects();
  w.dxfString(0, "DICTIONARY");
  w.dxfHex(5, 0xC);
  w.dxfString(0, "DICTIONARY");
  EXPECT_THROW(w.dxfHex(5, 0xD), EDrawingError);
}

}  // namespace
