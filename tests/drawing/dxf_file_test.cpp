// The DXF file as a whole: two runs of zelvanor-cli give the same bytes,
// and readers other than dxflib find nothing to repair in it.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>
#include <iterator>

#include "tests/drawing/dxf_designs.h"
#include "tests/support/run_process.h"

using namespace zelvanor;

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DxfWholeFile : public testing::TestWithParam<TDxfDesign> {
 protected:
  // The design drawn by the driver, in a process of its own.
  std::string Draw(const char* name) {
    const std::string path = dir_.filePath(name).toStdString();
    std::vector<std::string> arguments = CliArguments(GetParam());
    arguments.insert(arguments.end(), {"--dxf", path});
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
  const std::string first = ReadAll(Draw("first.dxf"));
  const std::string second = ReadAll(Draw("second.dxf"));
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

INSTANTIATE_TEST_SUITE_P(Designs, DxfWholeFile, testing::ValuesIn(kDxfDesigns), DxfDesignName);

}  // namespace
