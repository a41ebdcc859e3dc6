// The DXF file as a whole: two runs of zelvanor-cli give the same bytes,
// readers other than dxflib find nothing to repair in it, and the SVG of
// the same run draws the same outlines.

#include <gtest/gtest.h>

#include <QTemporaryDir>


#include "tests/drawing/dxf_designs.h"
#include "tests/support/run_process.h"
#include "tests/support/whole_file.h"

using namespace zelvanor;

namespace {

class DxfWholeFile : public testing::TestWithParam<TDxfDesign> {
 protected:
  std::string Path(const char* name) const { return dir_.filePath(name).toStdString(); }

  // The design drawn by the driver, in a process of its own, with more
  // options where given.
  std::string Draw(const char* name, const std::vector<std::string>& more = {}) {
    const std::string path = Path(name);
    std::vector<std::string> arguments = CliArguments(GetParam());
    arguments.insert(arguments.end(), {"--dxf", path});
    arguments.insert(arguments.end(), more.begin(), more.end());
    const TProcessResult run = RunProcess(ZELVANOR_CLI, arguments);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    return path;
  }

 private:
  QTemporaryDir dir_;
};

// Separate processes, so that nothing left over in memory can make two
// files alike.
TEST_P(DxfWholeFile, TwoRunsGiveTheSameBytes) {
  const std::string first = ReadWholeFile(Draw("first.dxf"));
  const std::string second = ReadWholeFile(Draw("second.dxf"));
  ASSERT_GT(first.size(), 0u);
  EXPECT_TRUE(first == second);
}

// ezdxf recovers and audits the file, and the script follows every handle
// and every name the file refers to (tests/drawing/dxf_audit.py).
TEST_P(DxfWholeFile, AnotherReaderFindsNothingToRepair) {
  const TProcessResult audit = RunProcess(PYTHON_WITH_EZDXF, {DXF_AUDIT_SCRIPT, Draw("patterns.dxf")});
  EXPECT_EQ(audit.exit_code, 0) << audit.out << audit.err;
  EXPECT_EQ(audit.out, "");
}

// tests/drawing/svg_parts_check.py: one closed path per part, through the
// DXF's corners and arcs, the parts apart on the sheet.
TEST_P(DxfWholeFile, SvgDrawsTheSameOutlines) {
  const std::string svg = Path("patterns.svg");
  const std::string dxf = Draw("patterns.dxf", {"--svg", svg});
  const TProcessResult check = RunProcess(PYTHON_WITH_EZDXF, {SVG_PARTS_CHECK, svg, dxf});
  EXPECT_EQ(check.exit_code, 0) << check.out << check.err;
  EXPECT_EQ(check.out, "");
}

INSTANTIATE_TEST_SUITE_P(Designs, DxfWholeFile, testing::ValuesIn(kDxfDesigns), DxfDesignName);

}  // namespace
