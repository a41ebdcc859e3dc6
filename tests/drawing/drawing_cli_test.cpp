// zelvanor-cli's drawing options end to end: what is written, what is not,
// and the exit statuses.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <fstream>
#include <iterator>

#include "tests/cli/run_process.h"
#include "tests/drawing/dxf_contents.h"
#include "tests/drawing/report_lines.h"

namespace {

constexpr int kExitMessageShown = 1;
constexpr int kExitFault = 2;
constexpr int kExitFileError = 3;
constexpr int kExitUsage = 64;

ProcessResult Cli(std::vector<std::string> arguments) { return RunProcess(ZELVANOR_CLI, std::move(arguments)); }

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

struct TOutputs {
  QTemporaryDir dir;
  std::string pdf = dir.filePath("chamber.pdf").toStdString();
  std::string svg = dir.filePath("patterns.svg").toStdString();
  std::string dxf = dir.filePath("patterns.dxf").toStdString();
  std::vector<std::string> Options() const { return {"--pdf", pdf, "--svg", svg, "--dxf", dxf}; }
  bool NoneWritten() const { return QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty(); }
  std::string File(const char* name) const { return dir.filePath(name).toStdString(); }
};

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(DrawingCli, ValidDesignWritesAllThreeFiles) {
  const TOutputs out;
  const ProcessResult run = Cli(Join({"--separator", ","}, out.Options()));
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(ReadAll(out.pdf).rfind("%PDF-", 0), 0u);
  EXPECT_NE(ReadAll(out.svg).find("<svg"), std::string::npos);
  const TDxfContents dxf = ReadDxf(out.dxf);
  EXPECT_TRUE(dxf.read);
  EXPECT_EQ(dxf.arcs.size(), 4u);
  // The results table is printed as without drawing.
  EXPECT_NE(run.out.find("614,3"), std::string::npos);
}

struct TInvalidCase {
  const char* name;
  std::vector<std::string> texts;
  int exit_code;
};

void PrintTo(const TInvalidCase& c, std::ostream* os) { *os << c.name; }

class InvalidInputDrawsNothing : public testing::TestWithParam<TInvalidCase> {};

TEST_P(InvalidInputDrawsNothing, NoFileAndTheUsualStatus) {
  const TOutputs out;
  const ProcessResult run = Cli(Join(Join({"--separator", ","}, GetParam().texts), out.Options()));
  EXPECT_EQ(run.exit_code, GetParam().exit_code) << run.err;
  EXPECT_TRUE(out.NoneWritten());
  EXPECT_FALSE(run.err.empty());
}

const TInvalidCase kInvalid[] = {
    {"OutOfRange", {"ksz=90"}, kExitMessageShown},
    // On a fresh start the unreadable field still holds zero: the message, then a fault.
    {"Unreadable", {"d1=abc"}, kExitFault},
    {"DivisionByZero", {"ford=0"}, kExitFault},
    {"RangeThenFault", {"ksz=0"}, kExitFault},
};

INSTANTIATE_TEST_SUITE_P(Inputs, InvalidInputDrawsNothing, testing::ValuesIn(kInvalid),
                         [](const testing::TestParamInfo<TInvalidCase>& info) { return std::string(info.param.name); });

struct TUsageCase {
  const char* name;
  std::vector<std::string> arguments;  // "@" stands for a saved report
};

void PrintTo(const TUsageCase& c, std::ostream* os) { *os << c.name; }

class DrawingUsage : public testing::TestWithParam<TUsageCase> {};

TEST_P(DrawingUsage, IsRefusedBeforeAnythingIsDrawn) {
  const TOutputs out;
  const std::string report = out.File("saved.txt");
  ASSERT_EQ(Cli({"--separator", ",", "--report", report}).exit_code, 0);
  std::vector<std::string> arguments = GetParam().arguments;
  for (std::string& a : arguments) {
    if (a == "@") a = report;
    if (a == "PDF") a = out.pdf;
  }
  const ProcessResult run = Cli(arguments);
  EXPECT_EQ(run.exit_code, kExitUsage) << run.err;
  EXPECT_FALSE(QFile::exists(QString::fromStdString(out.pdf)));
}

const TUsageCase kUsage[] = {
    {"UnknownPaper", {"--paper", "B5", "--pdf", "PDF"}},
    {"EmptyFileName", {"--pdf", ""}},
    {"ReportWithoutOutput", {"--from-report", "@"}},
    {"ReportAndInputs", {"--from-report", "@", "ford=7000", "--pdf", "PDF"}},
    {"ReportAndJson", {"--from-report", "@", "--json", "--pdf", "PDF"}},
};

INSTANTIATE_TEST_SUITE_P(Options, DrawingUsage, testing::ValuesIn(kUsage),
                         [](const testing::TestParamInfo<TUsageCase>& info) { return std::string(info.param.name); });

TEST(DrawingCli, PaperNamesInAnyCase) {
  const TOutputs out;
  for (const char* paper : {"a3", "LETTER", "A4"}) {
    EXPECT_EQ(Cli({"--separator", ",", "--paper", paper, "--pdf", out.pdf}).exit_code, 0) << paper;
  }
}

TEST(DrawingCli, UnwritableFileIsAFileError) {
  const ProcessResult run = Cli({"--separator", ",", "--pdf", "/nonexistent-directory/chamber.pdf"});
  EXPECT_EQ(run.exit_code, kExitFileError);
  EXPECT_NE(run.err.find("/nonexistent-directory/chamber.pdf"), std::string::npos) << run.err;
}

// --- From a saved report --------------------------------------------------

std::string SavedReport(const TOutputs& out, const std::vector<std::string>& texts) {
  const std::string path = out.File("saved.txt");
  const ProcessResult run = Cli(Join({"--separator", ",", "--report", path}, texts));
  EXPECT_TRUE(QFile::exists(QString::fromStdString(path))) << run.err;
  return path;
}

std::string FirstLines(const std::string& report, int count) {
  std::size_t end = 0;
  for (int n = 0; n < count; ++n) end = report.find("\r\n", end) + 2;
  return report.substr(0, end);
}

struct TNotAReportCase {
  const char* name;
  std::string (*make)(const std::string& good_report);
  int line;
};

void PrintTo(const TNotAReportCase& c, std::ostream* os) { *os << c.name; }

class NotAReport : public testing::TestWithParam<TNotAReportCase> {};

TEST_P(NotAReport, NamesTheLineAndDrawsNothing) {
  const TOutputs out;
  const std::string bad = out.File("bad.txt");
  WriteAll(bad, GetParam().make(ReadAll(SavedReport(out, {}))));
  QFile::remove(QString::fromStdString(out.File("saved.txt")));
  const ProcessResult run = Cli(Join({"--from-report", bad}, out.Options()));
  EXPECT_EQ(run.exit_code, kExitFileError);
  EXPECT_NE(run.err.find("line " + std::to_string(GetParam().line) + " "), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(bad), std::string::npos) << run.err;
  EXPECT_EQ(QDir(out.dir.path()).entryList(QDir::Files).join(","), QString("bad.txt"));
}

const TNotAReportCase kNotReports[] = {
    {"Empty", [](const std::string&) { return std::string(); }, 1},
    {"SomeOtherText", [](const std::string&) { return std::string("Dear diary,\n"); }, 1},
    {"CutShort", [](const std::string& r) { return FirstLines(r, 24); }, 25},
    {"TitleMissing", [](const std::string& r) { return ReplaceLine(r, 20, " "); }, 20},
    {"InputLabelChanged", [](const std::string& r) { return ReplaceLine(r, 10, "      D2 =                      30.0 mm"); }, 10},
    // A report by its form whose cone values do not fit together.
    {"SectorAngleEdited", [](const std::string& r) { return ReplaceLine(r, 35, "      t          90.0          43.9"); }, 35},
};

INSTANTIATE_TEST_SUITE_P(Files, NotAReport, testing::ValuesIn(kNotReports),
                         [](const testing::TestParamInfo<TNotAReportCase>& info) { return std::string(info.param.name); });

TEST(FromReport, MissingFileIsAFileError) {
  const TOutputs out;
  const ProcessResult run = Cli(Join({"--from-report", out.File("none.txt")}, out.Options()));
  EXPECT_EQ(run.exit_code, kExitFileError);
  EXPECT_TRUE(out.NoneWritten());
}

// The window saves whatever the last Calculate left, valid or not.
TEST(FromReport, ReportOfAnInvalidCalculateDrawsNothing) {
  for (const std::vector<std::string>& texts : {std::vector<std::string>{"ksz=90"}, std::vector<std::string>{"d1=1e9"}}) {
    const TOutputs out;
    const std::string report = SavedReport(out, texts);
    const ProcessResult run = Cli(Join({"--from-report", report}, out.Options()));
    EXPECT_EQ(run.exit_code, kExitMessageShown) << run.err;
    EXPECT_EQ(QDir(out.dir.path()).entryList(QDir::Files).join(","), QString("saved.txt"));
  }
}

struct TRoundTripCase {
  const char* name;
  std::vector<std::string> texts;
};

void PrintTo(const TRoundTripCase& c, std::ostream* os) { *os << c.name; }

class SaveThenDraw : public testing::TestWithParam<TRoundTripCase> {};

// Save with --report, draw with --from-report: the same patterns within
// 0.1 mm as drawing straight from the inputs.
TEST_P(SaveThenDraw, SamePatternsAsDrawingDirectly) {
  const TOutputs out;
  const std::string direct = out.File("direct.dxf");
  const std::string report = out.File("saved.txt");
  ASSERT_EQ(Cli(Join({"--separator", ",", "--report", report, "--dxf", direct}, GetParam().texts)).exit_code, 0);
  // An editor may have turned the line ends into LF and left spaces behind.
  std::string edited;
  for (const char ch : ReadAll(report)) {
    if (ch == '\r') continue;
    if (ch == '\n') edited += "  ";
    edited += ch;
  }
  WriteAll(report, edited);
  const std::string drawn = out.File("drawn.dxf");
  const std::string pdf = out.File("drawn.pdf");
  const ProcessResult run = Cli({"--from-report", report, "--dxf", drawn, "--pdf", pdf});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(ReadAll(pdf).rfind("%PDF-", 0), 0u);

  const TDxfContents a = ReadDxf(direct);
  const TDxfContents b = ReadDxf(drawn);
  ASSERT_EQ(a.arcs.size(), 4u);
  ASSERT_EQ(b.arcs.size(), a.arcs.size());
  for (std::size_t i = 0; i < a.arcs.size(); ++i) {
    EXPECT_EQ(a.arcs[i].layer, b.arcs[i].layer);
    EXPECT_NEAR(a.arcs[i].radius, b.arcs[i].radius, 0.1);
    EXPECT_NEAR(a.arcs[i].cx, b.arcs[i].cx, 0.1);
    EXPECT_NEAR(a.arcs[i].cy, b.arcs[i].cy, 0.1);
    EXPECT_LE(std::abs(a.arcs[i].angle2 - b.arcs[i].angle2) * std::acos(-1) / 180 * a.arcs[i].radius, 0.1);
  }
}

const TRoundTripCase kRoundTrips[] = {
    {"Default", {}},
    {"Konfuzor60", {"ksz=60"}},
    {"Diffuser01", {"dsz=0,1"}},
    {"BothCones85", {"dsz=85", "ksz=85"}},
};

INSTANTIATE_TEST_SUITE_P(Designs, SaveThenDraw, testing::ValuesIn(kRoundTrips),
                         [](const testing::TestParamInfo<TRoundTripCase>& info) { return std::string(info.param.name); });

}  // namespace
