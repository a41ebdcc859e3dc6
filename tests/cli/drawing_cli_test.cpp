// zelvanor-cli's drawing options end to end: what is written, what is not,
// and the exit statuses.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/messages.h"
#include "report/report_layout.h"
#include "tests/support/cli_process.h"
#include "tests/support/dxf_contents.h"
#include "tests/support/report_lines.h"
#include "tests/support/run_process.h"
#include "tests/support/whole_file.h"

using namespace zelvanor;

namespace {

// Runs the command-line program as a child process and judges it by its exit status, its standard
// error and the files it leaves in a scratch folder. One group of tests draws straight from inputs
// given on the command line. The other first runs the program to save a report, may edit or
// replace that text, then feeds it back through --from-report. The parameterized suites keep
// inputs and expected outcomes in tables, so a new case is usually one more row. Every scratch
// folder belongs to a single TOutputs, which must outlive the runs that use its paths.
constexpr int kExitMessageShown = 1;
// When a run both shows a message and faults, this status wins: an angle of ksz=0 prints the range
// message, then the division by zero, and ends with 2, not 1.
constexpr int kExitFault = 2;
constexpr int kExitFileError = 3;
constexpr int kExitUsage = 64;

// The temporary stream is destroyed at the end of the statement, so the bytes are flushed and the
// file closed before a child process reads it. Binary mode keeps CR LF pairs as given. An existing
// file is replaced.
void WriteAll(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// The folder must stay the first member: members are initialized in order of declaration, and the
// paths below are built from it. QTemporaryDir deletes the folder with its contents on
// destruction, so each test starts empty and leaves nothing behind.
struct TOutputs {
  QTemporaryDir dir;
  std::string pdf = dir.filePath("chamber.pdf").toStdString();
  std::string svg = dir.filePath("patterns.svg").toStdString();
  std::string dxf = dir.filePath("patterns.dxf").toStdString();
  std::vector<std::string> Options() const { return {"--pdf", pdf, "--svg", svg, "--dxf", dxf}; }
  // Counts any regular file in the folder, not just the three drawings. A test that has saved a
  // report there has to use AnyDrawn or compare the listing instead.
  bool NoneWritten() const { return QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty(); }
  std::string File(const char* name) const { return dir.filePath(name).toStdString(); }
};

// The cut outlines with arcs: the cones.
std::size_t ConeOutlines(const TDxfContents& dxf) {
  // All three conditions are needed: closed outlines on the cut layer that have no arcs are left
  // out, so a default design counts 2 however many straight-edged parts are drawn beside the
  // cones.
  return static_cast<std::size_t>(std::count_if(dxf.polylines.begin(), dxf.polylines.end(), [](const TDxfPolyline& p) {
    return p.layer == "CUT" && p.closed && !PolylineArcs(p).empty();
  }));
}

// The first list is taken by value, so the caller's copy stays as it was and calls can be nested
// to build a longer command line.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(DrawingCli, ValidDesignWritesAllThreeFiles) {
  const TOutputs out;
  // The separator sets the decimal mark, which is why the table below is searched for 614,3 and
  // not 614.3. Fixing it keeps the expectation from resting on the machine's locale.
  const TProcessResult run = Cli(Join({"--separator", ","}, out.Options()));
  ASSERT_EQ(run.exit_code, 0) << run.err;
  // Searching backwards from position 0 can match only at the very start, so this checks the
  // file's signature and not a mention further in.
  EXPECT_EQ(ReadWholeFile(out.pdf).rfind("%PDF-", 0), 0u);
  EXPECT_NE(ReadWholeFile(out.svg).find("<svg"), std::string::npos);
  const TDxfContents dxf = ReadDxf(out.dxf);
  EXPECT_TRUE(dxf.read);
  EXPECT_EQ(ConeOutlines(dxf), 2u);
  // The results table is printed as without drawing.
  EXPECT_NE(run.out.find("614,3"), std::string::npos);
}

// The workshop options reach the PDF: its pages name the design, say the
// sheet, list the cut and lay out the stock sheets.
TEST(DrawingCli, WorkshopOptionsReachThePdf) {
  const TOutputs out;
  // Sizes are given in millimetres even though the pages show inches: 1.5 / 25.4 = 0.059 for the
  // sheet and 5 / 25.4 = 0.197 for the seam. The default header of 30 mm by 150 mm becomes 1.181
  // in by 5.906 in.
  const TProcessResult run = Cli({"--pdf", out.pdf, "--sheet", "1.5", "--seam", "5", "--name", "Left pipe", "--stock",
                                  "1250x2500", "--max-part", "250x250", "--units", "in"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  // The final "-" sends the text to standard output, and UTF-8 is requested because the expected
  // strings hold a dash, an accented letter and a diameter sign outside ASCII.
  const TProcessResult text = RunProcess(PDFTOTEXT, {"-enc", "UTF-8", out.pdf, "-"});
  ASSERT_EQ(text.exit_code, 0) << text.err;
  for (const char* expected :
       {"Left pipe \u2014 expansion chamber", "Sheet thickness 0.059 in", "seam allowance of 0.197 in",
        "Left pipe \u2014 cut list", "Left pipe \u2014 stock sheet 1 of", "Diff\u00FAzor 1/2 \u2014 true scale 1:1",
        "Left pipe \u2014 Header 1/2: inside \u00D8 1.181 in, length 5.906 in"}) {
    EXPECT_NE(text.out.find(expected), std::string::npos) << expected;
  }
}

struct TInvalidCase {
  const char* name;
  std::vector<std::string> texts;
  int exit_code;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name in
// failures instead of the raw bytes of the struct. The other case types below have one for the
// same reason.
void PrintTo(const TInvalidCase& c, std::ostream* os) { *os << c.name; }

class InvalidInputDrawsNothing : public testing::TestWithParam<TInvalidCase> {};

TEST_P(InvalidInputDrawsNothing, NoFileAndTheUsualStatus) {
  const TOutputs out;
  // All three outputs are requested in each case, so an empty folder afterwards shows that none of
  // the writers ran to a file.
  const TProcessResult run = Cli(Join(Join({"--separator", ","}, GetParam().texts), out.Options()));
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

// The last argument turns the case name into the test's suffix. GoogleTest accepts only letters,
// digits and underscores there, and names must be unique within a suite.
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
  // The report must be a good one, otherwise the run below could fail over the file's contents and
  // not over the combination of options.
  ASSERT_EQ(Cli({"--separator", ",", "--report", report}).exit_code, 0);
  // The parameter is const and shared, so the placeholders are filled in on a copy. The real paths
  // exist only once this test has its own folder.
  std::vector<std::string> arguments = GetParam().arguments;
  for (std::string& a : arguments) {
    if (a == "@") a = report;
    // "PDF" is a second placeholder, matched only as a whole argument, so the option "--pdf"
    // itself is left alone.
    if (a == "PDF") a = out.pdf;
  }
  const TProcessResult run = Cli(arguments);
  EXPECT_EQ(run.exit_code, kExitUsage) << run.err;
  EXPECT_FALSE(QFile::exists(QString::fromStdString(out.pdf)));
}

// A report brings its own inputs and number format, so giving inputs, --separator or --json beside
// it is a usage error, as is a report with no output to draw.
const TUsageCase kUsage[] = {
    {"UnknownPaper", {"--paper", "B5", "--pdf", "PDF"}},
    {"EmptyFileName", {"--pdf", ""}},
    {"ReportWithoutOutput", {"--from-report", "@"}},
    {"ReportAndInputs", {"--from-report", "@", "ford=7000", "--pdf", "PDF"}},
    {"ReportAndJson", {"--from-report", "@", "--json", "--pdf", "PDF"}},
    {"ReportAndSeparator", {"--from-report", "@", "--separator", ",", "--pdf", "PDF"}},
};

INSTANTIATE_TEST_SUITE_P(Options, DrawingUsage, testing::ValuesIn(kUsage),
                         [](const testing::TestParamInfo<TUsageCase>& info) { return std::string(info.param.name); });

TEST(DrawingCli, PaperNamesInAnyCase) {
  const TOutputs out;
  for (const char* paper : {"a3", "LETTER", "A4", "tabloid"}) {
    // The same PDF path serves all four runs, so from the second on the program also has to
    // replace a file that already exists.
    EXPECT_EQ(Cli({"--separator", ",", "--paper", paper, "--pdf", out.pdf}).exit_code, 0) << paper;
  }
}

TEST(DrawingCli, UnknownPaperNamesThePapers) {
  const TOutputs out;
  const TProcessResult run = Cli({"--paper", "B5", "--pdf", out.pdf});
  EXPECT_EQ(run.exit_code, kExitUsage);
  // The message has to repeat the rejected name as well as list the accepted ones, hence B5 among
  // the four papers.
  for (const char* paper : {"B5", "A4", "A3", "Letter", "Tabloid"}) {
    EXPECT_NE(run.err.find(paper), std::string::npos) << paper << " in " << run.err;
  }
}

TEST(DrawingCli, UnwritableFileIsAFileError) {
  const TProcessResult run = Cli({"--separator", ",", "--pdf", "/nonexistent-directory/chamber.pdf"});
  EXPECT_EQ(run.exit_code, kExitFileError);
  EXPECT_NE(run.err.find("/nonexistent-directory/chamber.pdf"), std::string::npos) << run.err;
}

// --- From a saved report --------------------------------------------------

std::string SavedReport(const TOutputs& out, const std::vector<std::string>& texts) {
  const std::string path = out.File("saved.txt");
  const TProcessResult run = Cli(Join({"--separator", ",", "--report", path}, texts));
  // Checks that the file exists and not the exit status, because a design with invalid inputs ends
  // with a nonzero status and still saves its report. ASSERT macros cannot be used in a function
  // that returns a value.
  EXPECT_TRUE(QFile::exists(QString::fromStdString(path))) << run.err;
  return path;
}

// Keeps the first `count` lines with their line ends; a count of 0 gives an empty string. The
// report must hold at least `count` CR LF pairs, since adding 2 to npos would wrap round to 1.
std::string FirstLines(const std::string& report, int count) {
  std::size_t end = 0;
  for (int n = 0; n < count; ++n) end = report.find("\r\n", end) + 2;
  return report.substr(0, end);
}

// `make` derives the bad text from a good report, or ignores it. `line` is the number, counted
// from 1, that the message must name. The lambdas in the table capture nothing, which lets them
// convert to a plain function pointer.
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
  WriteAll(bad, GetParam().make(ReadWholeFile(SavedReport(out, {}))));
  // The good report was needed only as raw material. Removing it leaves bad.txt as the sole file,
  // which the listing at the end relies on.
  QFile::remove(QString::fromStdString(out.File("saved.txt")));
  const TProcessResult run = Cli(Join({"--from-report", bad}, out.Options()));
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
    {"InputLabelChanged",
     [](const std::string& r) { return ReplaceLine(r, 10, "      D2 =                      30.0 mm"); }, 10},
};

INSTANTIATE_TEST_SUITE_P(Files, NotAReport, testing::ValuesIn(kNotReports),
                         [](const testing::TestParamInfo<TNotAReportCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(FromReport, MissingFileIsAFileError) {
  const TOutputs out;
  const TProcessResult run = Cli(Join({"--from-report", out.File("none.txt")}, out.Options()));
  EXPECT_EQ(run.exit_code, kExitFileError);
  EXPECT_TRUE(out.NoneWritten());
}

// The window saves whatever the last Calculate left, valid or not.
TEST(FromReport, ReportOfAnInvalidCalculateDrawsNothing) {
  for (const std::vector<std::string>& texts :
       {std::vector<std::string>{"ksz=90"}, std::vector<std::string>{"d1=1e9"}}) {
    // A fresh folder for each design keeps the first one's files out of the second one's listing.
    const TOutputs out;
    const std::string report = SavedReport(out, texts);
    const TProcessResult run = Cli(Join({"--from-report", report}, out.Options()));
    EXPECT_EQ(run.exit_code, kExitMessageShown) << run.err;
    EXPECT_EQ(QDir(out.dir.path()).entryList(QDir::Files).join(","), QString("saved.txt"));
  }
}

// Standard error without Qt's note on its runtime folder, which the
// offscreen platform gives when XDG_RUNTIME_DIR is not set.
std::string ProgramMessages(const std::string& err) {
  std::string out;
  std::size_t from = 0;
  while (from < err.size()) {
    // Without a further line end, find gives npos and the minimum falls back to the last
    // character, so an unterminated last line is kept. For "ab\ncd" the ends are 3 and then 5. The
    // loop condition keeps empty text away from the subtraction.
    const std::size_t end = std::min(err.find('\n', from), err.size() - 1) + 1;
    const std::string line = err.substr(from, end - from);
    if (line.rfind("QStandardPaths: ", 0) != 0) out += line;
    from = end;
  }
  return out;
}

std::string WithPath(std::string text, const std::string& path) {
  // The search resumes after the inserted path, so an "@" within the path itself is not replaced
  // again.
  for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + path.size())) {
    text.replace(at, 1, path);
  }
  return text;
}

// Looks only for the three drawing names, so reports, FIFOs and padded files in the same folder do
// not count.
bool AnyDrawn(const TOutputs& out) {
  return QFile::exists(QString::fromStdString(out.pdf)) || QFile::exists(QString::fromStdString(out.svg)) ||
         QFile::exists(QString::fromStdString(out.dxf));
}

struct TCheckCase {
  const char* name;
  std::vector<std::string> texts;  // of the design saved
  std::string (*edit)(const std::string& report);
  int exit_code;
  std::string err;  // exactly; "@" stands for the report's path
};

void PrintTo(const TCheckCase& c, std::ostream* os) { *os << c.name; }

class FromReportCheck : public testing::TestWithParam<TCheckCase> {};

// A saved report, edited or not, is drawn only when its results are those
// its inputs give.
TEST_P(FromReportCheck, DrawsOnlyAnAgreeingReport) {
  const TOutputs out;
  const std::string report = SavedReport(out, GetParam().texts);
  // The old text is read in full while the argument is evaluated, before WriteAll opens the same
  // path and truncates it.
  WriteAll(report, GetParam().edit(ReadWholeFile(report)));
  const TProcessResult run = Cli(Join({"--from-report", report}, out.Options()));
  EXPECT_EQ(run.exit_code, GetParam().exit_code);
  // The whole text is compared, so an extra or reordered message fails too, and a successful run
  // must print nothing of its own.
  EXPECT_EQ(ProgramMessages(run.err), WithPath(GetParam().err, report));
  if (GetParam().exit_code == 0) {
    EXPECT_EQ(ReadWholeFile(out.pdf).rfind("%PDF-", 0), 0u);
    EXPECT_NE(ReadWholeFile(out.svg).find("<svg"), std::string::npos);
    EXPECT_EQ(ConeOutlines(ReadDxf(out.dxf)), 2u);
  } else {
    EXPECT_FALSE(AnyDrawn(out));
  }
}

// The report with every result shown as zero.
std::string NoResults(const std::string& report) {
  std::string out = report;
  const std::vector<TReportLine>& layout = ReportLayout();
  for (std::size_t i = 0; i < layout.size(); ++i) {
    const TReportLine& line = layout[i];
    // Skips lines without a number and lines that show an input. The inputs have to survive,
    // because the case is about a report whose inputs can be read but whose results are all zero.
    if (!line.first.Any() || line.first.input != nullptr) continue;
    // Some result lines hold two numbers, and both must be zeroed with the layout's own text kept
    // between them.
    const std::string zeroes = "0.0" + (line.second.Any() ? line.between + "0.0" : "");
    // The layout is indexed from 0 and report lines are numbered from 1. Replacing a line leaves
    // the line count alone, so later indexes still fit.
    out = ReplaceLine(out, static_cast<int>(i) + 1, line.before_cp1250 + zeroes + line.after_cp1250);
  }
  return out;
}

const TCheckCase kChecks[] = {
    {"Unedited", {}, [](const std::string& r) { return r; }, 0, ""},
    {"InputEdited",
     {},
     [](const std::string& r) { return ReplaceLine(r, 10, "      D1 =                      45.0 mm"); },
     kExitFileError,
     "zelvanor-cli: @: D3 is 75.0 in the report, its inputs give 112.5; nothing is drawn\n"},
    {"ResultEdited",
     {},
     [](const std::string& r) { return ReplaceLine(r, 22, "      D3 =    80.0 mm"); },
     kExitFileError,
     "zelvanor-cli: @: D3 is 80.0 in the report, its inputs give 75.0; nothing is drawn\n"},
    {"ResultBeyondAnyNumberDrawn",
     {},
     [](const std::string& r) { return ReplaceLine(r, 25, "      L2 = 1.0E+4000 mm"); },
     kExitFileError,
     "zelvanor-cli: @: L2 is 1.0E+4000 in the report, its inputs give 367.9; nothing is drawn\n"},
    {"BellyNegative",
     {},
     [](const std::string& r) { return ReplaceLine(r, 22, "      D3 =   -75.0 mm"); },
     kExitFileError,
     "zelvanor-cli: @: D3 is -75.0 in the report, its inputs give 75.0; nothing is drawn\n"},
    {"InputsOutOfRange",
     {},
     [](const std::string& r) { return ReplaceLine(r, 16, "      Konfúzor félkúpszög =     90.0 fok"); },
     kExitMessageShown,
     std::string(kRangeMessage) + "\n"},
    {"InputsThatFault",
     {},
     [](const std::string& r) { return ReplaceLine(r, 16, "      Konfúzor félkúpszög =      0.0 fok"); },
     kExitFault,
     std::string(kRangeMessage) + "\nFloating point division by zero.\n"},
    {"NoResults",
     {},
     NoResults,
     kExitMessageShown,
     "zelvanor-cli: @ holds no results: the Calculate before its Save had unreadable input; nothing is drawn\n"},
    // Shown as 3.8 degrees, the diffuser's angle leaves c some 8 mm of room,
    // but not off the arc that a and e fix.
    {"CornerOffItsArc",
     {"dsz=3,75"},
     [](const std::string& r) { return ReplaceLine(r, 38, "      c         520.0         221.8"); },
     kExitFileError,
     "zelvanor-cli: @: line 38 does not fit a report: the diffuser pattern's (c, e) does not lie on the outer arc a\n"},
};

INSTANTIATE_TEST_SUITE_P(Reports, FromReportCheck, testing::ValuesIn(kChecks),
                         [](const testing::TestParamInfo<TCheckCase>& info) { return std::string(info.param.name); });

// The default report with blank lines after it, `size` bytes in all.
std::string PaddedTo(const std::string& report, std::size_t size) {
  // Blank lines go in two bytes at a time, and a single space fills an odd remainder. A report of
  // 1000 bytes padded to 65537 gets 32268 line ends, reaching 65536, then one space. A report
  // already longer than `size` comes back unchanged.
  std::string out = report;
  while (out.size() + 2 <= size) out += "\r\n";
  if (out.size() < size) out += " ";
  return out;
}

// Each case sets either `source` or `feeder` and leaves the other null; the test calls `source`
// only when there is no feeder.
struct TSourceCase {
  const char* name;
  // The path to read, made in the scratch folder from a good report there.
  std::string (*source)(const TOutputs& out, const std::string& report);
  // When set, a shell command whose output the program reads as /dev/stdin
  // ($1 is the good report).
  const char* feeder;
  int exit_code;
  std::string err;  // exactly; "@" stands for the path read
};

void PrintTo(const TSourceCase& c, std::ostream* os) { *os << c.name; }

class FromReportSource : public testing::TestWithParam<TSourceCase> {};

// Whatever the source, no more than a report's worth is read, a FIFO's
// writer is waited for, and nothing is drawn from what is refused.
TEST_P(FromReportSource, ReadsAReportsWorthAtMost) {
  const TOutputs out;
  const std::string report = SavedReport(out, {});
  const TSourceCase& c = GetParam();
  std::string path = "/dev/stdin";
  TProcessResult run;
  if (c.feeder) {
    // With sh -c, the first argument after the script becomes $0, here the program, $1 is the
    // report and $2 to $5 are the output options. A pipeline's status is that of its last command,
    // so the exit code seen is the program's own.
    const std::string script = std::string(c.feeder) + " | \"$0\" --from-report /dev/stdin \"$2\" \"$3\" \"$4\" \"$5\"";
    run = RunProcess("/bin/sh", {"-c", script, ZELVANOR_CLI, report, "--pdf", out.pdf, "--svg", out.svg});
  } else {
    path = c.source(out, report);
    run = Cli({"--from-report", path, "--pdf", out.pdf, "--svg", out.svg});
  }
  EXPECT_EQ(run.exit_code, c.exit_code);
  EXPECT_EQ(ProgramMessages(run.err), WithPath(c.err, path));
  // Works both ways: a refused source must leave no drawing, and an accepted one must leave at
  // least one.
  EXPECT_EQ(AnyDrawn(out), c.exit_code == 0);
}

// The expected texts differ by source: a regular file is refused with its exact size, while a
// device or pipe, which has no size to ask for, is only said to exceed the limit. /dev/zero and
// `yes` never end, so a program reading to the end would not return.
const TSourceCase kSources[] = {
    {"DevZero", [](const TOutputs&, const std::string&) { return std::string("/dev/zero"); }, nullptr, kExitFileError,
     "zelvanor-cli: @ is too large for a report: more than 65536 bytes, and a report is read only up to 65536 bytes\n"},
    {"SparseGigabyte",
     [](const TOutputs& out, const std::string&) {
       const std::string path = out.File("huge.txt");
       QFile file(QString::fromStdString(path));
       // Resizing sets the length without writing data, so the file claims 1 << 30 = 1073741824
       // bytes, the figure expected in the message, at almost no cost in disk space or time.
       EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(qint64{1} << 30));
       return path;
     },
     nullptr, kExitFileError,
     "zelvanor-cli: @ is too large for a report: 1073741824 bytes, and a report is read only up to 65536 bytes\n"},
    {"OneByteBeyondTheLimit",
     [](const TOutputs& out, const std::string& report) {
       const std::string path = out.File("padded.txt");
       WriteAll(path, PaddedTo(ReadWholeFile(report), 65537));
       return path;
     },
     nullptr, kExitFileError,
     "zelvanor-cli: @ is too large for a report: 65537 bytes, and a report is read only up to 65536 bytes\n"},
    {"AtTheLimit",
     [](const TOutputs& out, const std::string& report) {
       const std::string path = out.File("padded.txt");
       // Exactly 65536 bytes is still accepted, which with the case above pins the limit to the
       // byte. It also shows that trailing blank lines do no harm.
       WriteAll(path, PaddedTo(ReadWholeFile(report), 65536));
       return path;
     },
     nullptr, 0, ""},
    // The writer opens the FIFO a second after the run started waiting.
    {"FifoWithALateWriter",
     [](const TOutputs& out, const std::string& report) {
       const std::string path = out.File("fifo");
       EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
       // The path and the report's bytes are captured by value because the thread outlives this
       // function. It has to be detached: opening a FIFO for writing blocks until a reader opens
       // it, and the program starts only after this function returns, so joining here would hang.
       std::thread([path, bytes = ReadWholeFile(report)] {
         std::this_thread::sleep_for(std::chrono::seconds(1));
         // Destroying the stream closes the writing end, which is how the reader learns that the
         // report is complete.
         std::ofstream(path, std::ios::binary) << bytes;
       }).detach();
       return path;
     },
     nullptr, 0, ""},
    {"Folder", [](const TOutputs& out, const std::string&) { return out.dir.path().toStdString(); }, nullptr,
     kExitFileError, "zelvanor-cli: cannot read @: Is a directory\n"},
    {"ReportThroughAPipe", nullptr, "cat \"$1\"", 0, ""},
    {"EndlessPipe", nullptr, "yes", kExitFileError,
     "zelvanor-cli: @ is too large for a report: more than 65536 bytes, and a report is read only up to 65536 bytes\n"},
};

INSTANTIATE_TEST_SUITE_P(Sources, FromReportSource, testing::ValuesIn(kSources),
                         [](const testing::TestParamInfo<TSourceCase>& info) { return std::string(info.param.name); });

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
  // One run both saves the report and draws the reference, so the two come from the same
  // calculation.
  ASSERT_EQ(Cli(Join({"--separator", ",", "--report", report, "--dxf", direct}, GetParam().texts)).exit_code, 0);
  // An editor may have turned the line ends into LF and left spaces behind.
  std::string edited;
  for (const char ch : ReadWholeFile(report)) {
    if (ch == '\r') continue;
    // The spaces go in just before the line feed and the carriage return is dropped, so "ab\r\n"
    // becomes "ab", two spaces and "\n".
    if (ch == '\n') edited += "  ";
    edited += ch;
  }
  WriteAll(report, edited);
  const std::string drawn = out.File("drawn.dxf");
  const std::string pdf = out.File("drawn.pdf");
  const TProcessResult run = Cli({"--from-report", report, "--dxf", drawn, "--pdf", pdf});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(ReadWholeFile(pdf).rfind("%PDF-", 0), 0u);

  const TDxfContents a = ReadDxf(direct);
  const TDxfContents b = ReadDxf(drawn);
  ASSERT_EQ(ConeOutlines(a), 2u);
  // Outlines and vertices are paired by index, so both drawings must list them in the same order.
  // These equal-size assertions also keep the indexing into the second drawing within bounds.
  ASSERT_EQ(b.polylines.size(), a.polylines.size());
  for (std::size_t i = 0; i < a.polylines.size(); ++i) {
    const std::vector<TDxfVertex>& va = a.polylines[i].vertices;
    const std::vector<TDxfVertex>& vb = b.polylines[i].vertices;
    ASSERT_EQ(va.size(), vb.size());
    // The limit is on the distance, not on each axis: an offset of 0.07 both ways is 0.099 and
    // passes, 0.08 both ways is 0.113 and fails. Some slack is needed because the report shows
    // rounded numbers, such as 3.8 for an angle of 3.75.
    for (std::size_t j = 0; j < va.size(); ++j) EXPECT_LE(std::hypot(va[j].x - vb[j].x, va[j].y - vb[j].y), 0.1);
  }
}

// The angles go close to values that fail elsewhere in these tests: 85 is accepted where 90 is out
// of range, and 0,1 lies just above zero. The comma fits the separator the saving run is given.
const TRoundTripCase kRoundTrips[] = {
    {"Default", {}},
    {"Konfuzor60", {"ksz=60"}},
    {"Diffuser01", {"dsz=0,1"}},
    {"BothCones85", {"dsz=85", "ksz=85"}},
};

INSTANTIATE_TEST_SUITE_P(Designs, SaveThenDraw, testing::ValuesIn(kRoundTrips),
                         [](const testing::TestParamInfo<TRoundTripCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
