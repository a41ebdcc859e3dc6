// zelvanor-cli --design: a design file written by the workshop's own writer
// draws what the same design given as plain options draws, byte for byte;
// a file that is not such a design is refused with the window's reasons,
// before anything is written.

#include <gtest/gtest.h>

#include <QByteArray>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "design_file/design_file.h"
#include "engine/input_fields.h"
#include "tests/support/run_process.h"
#include "tests/support/temporary_directory.h"
#include "tests/support/usage_message.h"
#include "tests/support/whole_file.h"

using namespace zelvanor;

namespace {

// A design file that is refused counts as a file error, even when the cause is a value inside it.
// A clash between --design and another argument is a usage error, although the file itself is in
// order.
constexpr int kExitFileError = 3;
constexpr int kExitUsage = 64;

// The window's default texts, with a decimal comma.
const std::array<std::string, kInputFields.size()> kDefaultTexts = {"6000", "142", "540", "30",  "2,5",
                                                                    "0,62", "10",  "10",  "3,5", "7"};

struct TDesignCase {
  const char* name;
  TDesignFile design;
  // The same design and options as plain options, besides NAME=TEXT.
  std::vector<std::string> options;
  // The file is then fed to the driver's standard input, and --design is given "-" in place of its
  // name.
  bool from_standard_input;
};

void PrintTo(const TDesignCase& c, std::ostream* os) { *os << c.name; }

// The texts must stand in the order of kInputFields, since the test below pairs them with the
// field names by index.
TDesignFile Design(std::array<std::string, kInputFields.size()> inputs, TWorkshopOptions options, TPaper paper) {
  TDesignFile design;
  design.inputs = std::move(inputs);
  design.options = std::move(options);
  design.paper = paper;
  return design;
}

// The nesting time is a member of the design itself and not of its workshop options, so Options()
// cannot set it.
TDesignFile WithNestSeconds(TDesignFile design, double seconds) {
  design.nest_seconds = seconds;
  return design;
}

TWorkshopOptions Options(const std::function<void(TWorkshopOptions&)>& set) {
  TWorkshopOptions options;
  // The default name goes in before the case's own changes, so a case can still replace it. A
  // plain run without --name has to end up with the same name, or the drawings would differ.
  options.name = kDefaultDesignName;
  set(options);
  return options;
}

// Every output that takes a design: the report and all the drawings.
const std::vector<std::string> kOutputs = {"r.txt", "c.pdf", "s.svg", "d.dxf", "cut.csv", "g.json", "m.stl"};

std::vector<std::string> OutputOptions(const TTemporaryDirectory& folder, const std::string& prefix) {
  // Paired with kOutputs by index: the two lists must keep the same order and length.
  const char* options[] = {"--report", "--pdf", "--svg", "--dxf", "--cut-list", "--geometry", "--mesh"};
  std::vector<std::string> arguments;
  for (std::size_t i = 0; i < kOutputs.size(); ++i) {
    arguments.insert(arguments.end(), {options[i], folder.File(prefix + kOutputs[i])});
  }
  return arguments;
}

// A PDF carries the second it was made and an ID drawn from it; the rest
// of its bytes are the drawing's.
std::string WithoutPdfDate(std::string bytes) {
  // The text between `start` and the next `end`, emptied.
  const auto blank = [&bytes](const std::string& start, char end) {
    // The markers stay and the text between them goes: "/CreationDate (abc)" becomes
    // "/CreationDate ()". Bytes without the marker pass unchanged, so the function can be applied
    // to the other kinds of output as well.
    const std::size_t from = bytes.find(start);
    if (from == std::string::npos) return;
    const std::size_t to = bytes.find(end, from + start.size());
    if (to != std::string::npos) bytes.erase(from + start.size(), to - from - start.size());
  };
  blank("/CreationDate (", ')');
  blank("/ID [", ']');
  return bytes;
}

class DesignOption : public testing::TestWithParam<TDesignCase> {};

TEST_P(DesignOption, DrawsWhatTheSamePlainOptionsDraw) {
  const TDesignCase& c = GetParam();
  const TTemporaryDirectory folder;
  const std::string file = folder.File("design.json");
  // The writer returns an empty text on success and a reason otherwise, which the assertion then
  // shows.
  ASSERT_EQ(WriteDesignFile(file, c.design), "");

  std::vector<std::string> plain = {"--separator", ","};
  // All input texts are spelled out, defaults included, so the plain run depends on no default
  // text of the driver.
  for (std::size_t i = 0; i < kInputFields.size(); ++i) {
    plain.push_back(std::string(kInputFields[i].name) + "=" + c.design.inputs[i]);
  }
  plain.insert(plain.end(), c.options.begin(), c.options.end());
  const std::vector<std::string> outputs = OutputOptions(folder, "plain-");
  plain.insert(plain.end(), outputs.begin(), outputs.end());
  const TProcessResult by_options = RunProcess(ZELVANOR_CLI, plain);
  ASSERT_EQ(by_options.exit_code, 0) << by_options.err;

  // Nothing of the design is repeated here: the inputs, paper, route and workshop options can
  // reach the drawings through the file alone. The separator is still given, as the texts in the
  // file use a decimal comma.
  std::vector<std::string> designed = {"--separator", ",", "--design", c.from_standard_input ? "-" : file};
  const std::vector<std::string> design_outputs = OutputOptions(folder, "design-");
  designed.insert(designed.end(), design_outputs.begin(), design_outputs.end());
  TChildSetup setup;
  if (c.from_standard_input) setup.input_file = file;
  const TProcessResult by_design = RunProcess(ZELVANOR_CLI, designed, setup);
  ASSERT_EQ(by_design.exit_code, 0) << by_design.err;
  EXPECT_EQ(by_design.err, "");
  EXPECT_EQ(by_design.out, by_options.out);
  for (const std::string& output : kOutputs) {
    const std::string bytes = WithoutPdfDate(ReadWholeFile(folder.File("design-" + output)));
    // Two empty files would compare equal, so emptiness is ruled out first. The comparison itself
    // is wrapped in EXPECT_TRUE to keep a failure from printing whole PDF or mesh files.
    EXPECT_FALSE(bytes.empty()) << output;
    EXPECT_TRUE(bytes == WithoutPdfDate(ReadWholeFile(folder.File("plain-" + output)))) << output << " differs";
  }
}

// Each entry states one design twice, as the file's values and as plain options, and both must be
// changed together. Numbers in the options are typed with the run's decimal comma, so a thickness
// of 1.5 appears as "1,5".
const TDesignCase kDesigns[] = {
    {"DefaultsStraight", Design(kDefaultTexts, Options([](TWorkshopOptions&) {}), TPaper::A4), {}, false},
    {"EveryOptionAndABentRoute",
     Design({"7500", "150", "520", "32", "2,4", "0,6", "12", "8", "3", "6"}, Options([](TWorkshopOptions& o) {
              o.thickness = 1.5;
              o.seam = 4;
              o.seam_side = TSeamSide::Top;
              o.rolling_lines = 10;
              o.max_part = TFlatSize{600, 400};
              o.units = TUnits::Inches;
              o.name = "Rennpfeife 2";
              // These match the two --bend options below. The first bend's third number is 0 and
              // is left out there, which also checks that an omitted one counts as 0.
              o.route = {{200, 30, 0}, {520, 25.5, -40}};
            }),
            TPaper::A3),
     {"--sheet", "1,5",        "--seam",  "4",       "--seam-side", "top",         "--rolling-lines",
      "10",      "--max-part", "600x400", "--units", "in",          "--name",      "Rennpfeife 2",
      "--paper", "A3",         "--bend",  "200:30",  "--bend",      "520:25,5:-40"},
     false},
    // The file's gap lays the sheets out otherwise than the default one.
    {"StockWithItsGapAndTime",
     WithNestSeconds(Design(kDefaultTexts, Options([](TWorkshopOptions& o) {
                              o.stock = TFlatSize{1250, 625};
                              o.gap = 3.5;
                            }),
                            TPaper::A4),
                     30),
     {"--stock", "1250x625", "--gap", "3,5", "--nest-seconds", "30"},
     false},
    {"FromStandardInput",
     Design(kDefaultTexts, Options([](TWorkshopOptions& o) {
              o.route = {{250, 45, 0}};
            }),
            TPaper::Letter),
     {"--paper", "Letter", "--bend", "250:45"},
     true},
};

INSTANTIATE_TEST_SUITE_P(Designs, DesignOption, testing::ValuesIn(kDesigns),
                         [](const testing::TestParamInfo<TDesignCase>& info) { return std::string(info.param.name); });

// --- Files that are not taken -----------------------------------------------

struct TRefusalCase {
  const char* name;
  // Null where no file is to be written, as in the Missing case.
  std::function<void(const std::string& path)> make;  // writes the file at `path`
  // It may stop before the end of the message, as only the start is compared. An "@" stands for
  // the path of the file, which is not known until the test has its folder.
  const char* reason;                                 // after "was not opened: "
};

void PrintTo(const TRefusalCase& c, std::ostream* os) { *os << c.name; }

// A design the workshop wrote, with one member of its JSON replaced.
void WriteWithMember(const std::string& path, const std::string& member, const std::string& json) {
  // The writer produces a well-formed design, so the bad value is put into its text afterwards:
  // for "version", the value after the key is exchanged for 2.
  TDesignFile design = Design(kDefaultTexts, Options([](TWorkshopOptions&) {}), TPaper::A4);
  std::string text = DesignJson(design).toStdString();
  const std::string key = "\"" + member + "\": ";
  const std::size_t at = text.find(key);
  ASSERT_NE(at, std::string::npos) << member;
  // The value is taken to end at the next comma or line break. That suits numbers and simple
  // strings, but not a list, an object or a string that holds a comma.
  const std::size_t end = text.find_first_of(",\n", at + key.size());
  text.replace(at + key.size(), end - at - key.size(), json);
  WriteWholeFile(path, text);
}

// The writer has to accept values that the command line refuses, such as a 25 mm sheet, since
// these cases need them in the file.
void WriteWithOptions(const std::string& path, const std::function<void(TWorkshopOptions&)>& set) {
  ASSERT_EQ(WriteDesignFile(path, Design(kDefaultTexts, Options(set), TPaper::A4)), "");
}

class DesignRefusal : public testing::TestWithParam<TRefusalCase> {};

TEST_P(DesignRefusal, NamesTheFileAndTheWindowsReasonAndWritesNothing) {
  const TRefusalCase& c = GetParam();
  const TTemporaryDirectory folder;
  const std::string file = folder.File("design.json");
  if (c.make) c.make(file);
  // A fatal assertion inside make leaves just that function. Without this return the driver would
  // run on a file that was not prepared, and its error would hide the cause.
  if (HasFatalFailure()) return;
  const TProcessResult run =
      RunProcess(ZELVANOR_CLI, {"--design", file, "--svg", folder.File("s.svg"), "--report", folder.File("r.txt")});
  EXPECT_EQ(run.exit_code, kExitFileError) << run.err;
  std::string reason = c.reason;
  if (const std::size_t at = reason.find('@'); at != std::string::npos) reason.replace(at, 1, file);
  // One line, which begins with the whole reason.
  const std::string expected = "zelvanor-cli: the design " + file + " was not opened: " + reason;
  EXPECT_EQ(run.err.substr(0, expected.size()), expected) << run.err;
  // The sole line break must be the last character, so the message is one line and no usage hint
  // follows it.
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_FALSE(std::filesystem::exists(folder.File("s.svg")));
  EXPECT_FALSE(std::filesystem::exists(folder.File("r.txt")));
}

// Several values sit just past their limit: one byte more than the 1048576 of 1 MiB, and 3601
// seconds where 3600 are allowed. The sheet thickness "1.5" in quotes is a string where a number
// is needed. The text that is no JSON fails at its very first letter, hence byte 1.
const TRefusalCase kRefusals[] = {
    {"OtherVersion", [](const std::string& path) { WriteWithMember(path, "version", "2"); },
     "it is a design file of version 2, and this program reads version 1"},
    {"NotADesignFile", [](const std::string& path) { WriteWithMember(path, "format", "\"zelvanor-route\""); },
     "it is not a Zelvanor design file"},
    {"AReport", [](const std::string& path) { WriteWholeFile(path, "Zelvanor\r\n"); },
     "it is not a JSON object (illegal value at byte 1)"},
    {"TooLarge", [](const std::string& path) { WriteWholeFile(path, std::string(kDesignFileLimit + 1, ' ')); },
     "it is larger than a design file can be (1048577 bytes; at most 1 MiB)"},
    {"ValueOfTheWrongKind", [](const std::string& path) { WriteWithMember(path, "sheet_mm", "\"1.5\""); },
     "its value options.sheet_mm is missing or of the wrong kind"},
    {"Missing", nullptr, "cannot read @: No such file or directory"},
    // What the command line refuses of an option, it refuses of the file.
    {"SheetTooThick",
     [](const std::string& path) { WriteWithOptions(path, [](TWorkshopOptions& o) { o.thickness = 25; }); },
     "--sheet of 25 mm is thicker than"},
    {"GapTooWide",
     [](const std::string& path) { WriteWithOptions(path, [](TWorkshopOptions& o) { o.gap = 150; }); },
     "--gap of 150 mm is wider than any kerf and clamp need (at most 100 mm)"},
    {"NestingTimeTooLong",
     [](const std::string& path) {
       // Written directly, because WriteWithOptions has no way to set the nesting time. The
       // assertion is allowed in this lambda since it returns nothing.
       ASSERT_EQ(WriteDesignFile(path, WithNestSeconds(Design(kDefaultTexts, Options([](TWorkshopOptions&) {}),
                                                              TPaper::A4),
                                                       3601)),
                 "");
     },
     "--nest-seconds needs the seconds the nesting may take, above 0 and at most 3600, not \"3601\""},
    {"BendAngleOutOfRange",
     [](const std::string& path) { WriteWithOptions(path, [](TWorkshopOptions& o) {
                                     o.route = {{200, 190, 0}};
                                   }); },
     "bend 1: a bend's ANGLE lies between 0 and 180 degrees"},
};

INSTANTIATE_TEST_SUITE_P(Files, DesignRefusal, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<TRefusalCase>& info) { return std::string(info.param.name); });

// --- The command line beside it ---------------------------------------------

TEST(DesignOptionUsage, TheFilesOwnValuesAreNotGivenBesideIt) {
  const TTemporaryDirectory folder;
  const std::string file = folder.File("design.json");
  ASSERT_EQ(WriteDesignFile(file, Design(kDefaultTexts, Options([](TWorkshopOptions&) {}), TPaper::A4)), "");
  // The design file is valid, so each refusal is owed to the argument given beside it.
  const struct {
    std::vector<std::string> arguments;
    std::string problem;
  } cases[] = {
      {{"--design", file, "ford=7000"}, "--design holds the input texts: no NAME=TEXT"},
      {{"--design", file, "--sheet", "1", "--svg", folder.File("s.svg")},
       "--design does not go with --sheet: the design file holds the design, its options and its route"},
      {{"--design", file, "--gap", "5", "--svg", folder.File("s.svg")},
       "--design does not go with --gap: the design file holds the design, its options and its route"},
      {{"--design", file, "--svg", file}, "--design and --svg name the same file " + file},
  };
  for (const auto& c : cases) {
    const TProcessResult run = RunProcess(ZELVANOR_CLI, c.arguments);
    EXPECT_EQ(run.exit_code, kExitUsage) << run.err;
    EXPECT_EQ(run.err, UsageMessage(c.problem));
  }
  // The last case names the design file as the drawing's target, which would overwrite it.
  // Comparing with freshly made JSON after the loop shows that none of the runs changed the file.
  EXPECT_EQ(ReadWholeFile(file),
            DesignJson(Design(kDefaultTexts, Options([](TWorkshopOptions&) {}), TPaper::A4)).toStdString())
      << "the design file is untouched";
}

}  // namespace
