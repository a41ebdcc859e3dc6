// The options that shape the workshop templates: their values as read from
// the texts given, and what reaches the drawing request.

#include <gtest/gtest.h>

#include <QCommandLineParser>

#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/workshop_arguments.h"

using namespace zelvanor;

namespace {

enum class TReader { Thickness, Seam, RollingLines, MaxPart, Units, Name };

struct TValueCase {
  const char* name;
  TReader reader;
  std::string text;
  char32_t separator;
  double value;         // the length, degrees or width taken
  double height;        // of a size
  std::string problem;  // empty when taken
};

void PrintTo(const TValueCase& c, std::ostream* os) { *os << c.name; }

class WorkshopValue : public testing::TestWithParam<TValueCase> {};

TEST_P(WorkshopValue, IsTakenOrRefusedWithItsReason) {
  const TValueCase& c = GetParam();
  double value = -1;
  TFlatSize size{-1, -1};
  TUnits units = TUnits::Millimetres;
  std::string name;
  std::string problem;
  switch (c.reader) {
    case TReader::Thickness:
      problem = ReadThickness(c.text, c.separator, value);
      break;
    case TReader::Seam:
      problem = ReadSeamWidth(c.text, c.separator, value);
      break;
    case TReader::RollingLines:
      problem = ReadRollingLines(c.text, c.separator, value);
      break;
    case TReader::MaxPart:
      problem = ReadFlatSize("--max-part", c.text, c.separator, size);
      value = size.width;
      break;
    case TReader::Units:
      problem = ReadUnits(c.text, units);
      value = units == TUnits::Inches ? 1 : 0;
      break;
    case TReader::Name:
      problem = ReadDesignName(c.text, name);
      value = static_cast<double>(name.size());
      break;
  }
  EXPECT_EQ(problem, c.problem);
  if (c.problem.empty()) {
    EXPECT_EQ(value, c.value);
    if (c.reader == TReader::MaxPart) {
      EXPECT_EQ(size.height, c.height);
    }
  } else {
    // A refused text leaves the value as it was.
    const double untouched = c.reader == TReader::Units || c.reader == TReader::Name ? 0 : -1;
    EXPECT_EQ(value, untouched);
  }
}

const std::string k81Characters = std::string(80, 'a') + "\u00E9";

INSTANTIATE_TEST_SUITE_P(
    Texts, WorkshopValue,
    testing::Values(
        TValueCase{"SheetWithPoint", TReader::Thickness, "1.5", U',', 1.5, 0, ""},
        TValueCase{"SheetWithTheRunsComma", TReader::Thickness, "1,5", U',', 1.5, 0, ""},
        TValueCase{"SheetCommaWithoutThatSeparator", TReader::Thickness, "1,5", U'.', 0, 0,
                   "--sheet needs a thickness in mm, such as 1.5, not \"1,5\""},
        TValueCase{"SheetWhole", TReader::Thickness, "2", U'.', 2, 0, ""},
        TValueCase{"SheetLeadingPoint", TReader::Thickness, ".8", U'.', 0.8, 0, ""},
        TValueCase{"SheetTrailingPoint", TReader::Thickness, "3.", U'.', 3, 0, ""},
        TValueCase{"SheetZero", TReader::Thickness, "0", U'.', 0, 0, ""},
        TValueCase{"SheetThickest", TReader::Thickness, "20", U'.', 20, 0, ""},
        TValueCase{"SheetNegative", TReader::Thickness, "-1", U'.', 0, 0, "--sheet cannot be negative: -1"},
        TValueCase{"SheetWord", TReader::Thickness, "thin", U'.', 0, 0,
                   "--sheet needs a thickness in mm, such as 1.5, not \"thin\""},
        TValueCase{"SheetEmpty", TReader::Thickness, "", U'.', 0, 0,
                   "--sheet needs a thickness in mm, such as 1.5, not \"\""},
        TValueCase{"SheetTwoPoints", TReader::Thickness, "1.5.2", U'.', 0, 0,
                   "--sheet needs a thickness in mm, such as 1.5, not \"1.5.2\""},
        TValueCase{"SheetExponent", TReader::Thickness, "1e1", U'.', 0, 0,
                   "--sheet needs a thickness in mm, such as 1.5, not \"1e1\""},
        TValueCase{"SheetWithUnit", TReader::Thickness, "1.5mm", U'.', 0, 0,
                   "--sheet needs a thickness in mm, such as 1.5, not \"1.5mm\""},
        TValueCase{"SheetTooThick", TReader::Thickness, "25", U'.', 0, 0,
                   "--sheet of 25 mm is thicker than any sheet a chamber is rolled from (at most 20 mm)"},
        TValueCase{"SeamButtWeld", TReader::Seam, "0", U'.', 0, 0, ""},
        TValueCase{"SeamFive", TReader::Seam, "5", U'.', 5, 0, ""},
        TValueCase{"SeamTooWide", TReader::Seam, "80", U'.', 0, 0,
                   "--seam of 80 mm is wider than any seam strip needs (at most 50 mm)"},
        TValueCase{"SeamNegative", TReader::Seam, "-5", U'.', 0, 0, "--seam cannot be negative: -5"},
        TValueCase{"RollingNone", TReader::RollingLines, "0", U'.', 0, 0, ""},
        TValueCase{"RollingTen", TReader::RollingLines, "10", U'.', 10, 0, ""},
        TValueCase{"RollingHalfTurn", TReader::RollingLines, "180", U'.', 180, 0, ""},
        TValueCase{"RollingTooFine", TReader::RollingLines, "0.5", U'.', 0, 0,
                   "--rolling-lines needs 0 (none) or the degrees between two lines, from 1 to 180, not \"0.5\""},
        TValueCase{"RollingTooWide", TReader::RollingLines, "200", U'.', 0, 0,
                   "--rolling-lines needs 0 (none) or the degrees between two lines, from 1 to 180, not \"200\""},
        TValueCase{"SizeWhole", TReader::MaxPart, "1250x2500", U'.', 1250, 2500, ""},
        TValueCase{"SizeCapitalX", TReader::MaxPart, "1000X2000.5", U'.', 1000, 2000.5, ""},
        TValueCase{"SizeWithTheRunsComma", TReader::MaxPart, "999,5x500", U',', 999.5, 500, ""},
        TValueCase{"SizeNoHeight", TReader::MaxPart, "100x", U'.', 0, 0,
                   "--max-part needs WIDTHxHEIGHT in mm, both above 0, such as 1250x2500, not \"100x\""},
        TValueCase{"SizeNoWidth", TReader::MaxPart, "x100", U'.', 0, 0,
                   "--max-part needs WIDTHxHEIGHT in mm, both above 0, such as 1250x2500, not \"x100\""},
        TValueCase{"SizeOneNumber", TReader::MaxPart, "1000", U'.', 0, 0,
                   "--max-part needs WIDTHxHEIGHT in mm, both above 0, such as 1250x2500, not \"1000\""},
        TValueCase{"SizeZero", TReader::MaxPart, "0x500", U'.', 0, 0,
                   "--max-part needs WIDTHxHEIGHT in mm, both above 0, such as 1250x2500, not \"0x500\""},
        TValueCase{"SizeNegative", TReader::MaxPart, "-100x500", U'.', 0, 0,
                   "--max-part needs WIDTHxHEIGHT in mm, both above 0, such as 1250x2500, not \"-100x500\""},
        TValueCase{"SizeThreeSides", TReader::MaxPart, "1x2x3", U'.', 0, 0,
                   "--max-part needs WIDTHxHEIGHT in mm, both above 0, such as 1250x2500, not \"1x2x3\""},
        TValueCase{"SizeBeyondAnyDrawing", TReader::MaxPart, "20000000x5", U'.', 0, 0,
                   "--max-part of 20000000x5 mm is larger than any drawing (at most 10000000 mm a side)"},
        TValueCase{"UnitsInches", TReader::Units, "in", U'.', 1, 0, ""},
        TValueCase{"UnitsMillimetres", TReader::Units, "mm", U'.', 0, 0, ""},
        TValueCase{"UnitsCentimetres", TReader::Units, "cm", U'.', 0, 0, "--units needs mm or in, not \"cm\""},
        TValueCase{"NameAccented", TReader::Name, "Kipufog\u00F3 125", U'.', 13, 0, ""},
        TValueCase{"NameEmpty", TReader::Name, "", U'.', 0, 0, "--name needs a text"},
        TValueCase{"NameTwoLines", TReader::Name, "a\nb", U'.', 0, 0,
                   "--name takes one line of printable text, without control characters"},
        TValueCase{"NameTooLong", TReader::Name, k81Characters, U'.', 0, 0,
                   "--name takes at most 80 characters, not 81"}),
    [](const testing::TestParamInfo<TValueCase>& info) { return std::string(info.param.name); });

TEST(DesignNameOfFile, IsTheBaseNameWithoutItsExtension) {
  const std::pair<const char*, const char*> cases[] = {
      {"runs/tuned.txt", "tuned"}, {"tuned", "tuned"},       {"/a/b.c/tuned.v2.txt", "tuned.v2"},
      {".hidden", ".hidden"},      {"dir.d/plain", "plain"},
  };
  for (const auto& [path, name] : cases) EXPECT_EQ(DesignNameOfFile(path), name) << path;
}

// The command line as zelvanor-cli parses it.
TCommandLine Parse(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "zelvanor-cli");
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  QCommandLineParser parser;
  return ParseCommandLine(parser, static_cast<int>(arguments.size()), argv.data());
}

TEST(WorkshopCommandLine, EveryOptionReachesTheDrawingRequest) {
  const TCommandLine command =
      Parse({"--separator",     ",",  "--pdf",      "out.pdf",   "--sheet", "1,5",       "--seam", "5",
             "--rolling-lines", "10", "--max-part", "1250x2500", "--stock", "1000x2000", "--name", "Tuned 125",
             "--units",         "in", "--cut-list", "parts.csv"});
  ASSERT_TRUE(command.problem.isEmpty()) << command.problem.toStdString();
  const TWorkshopOptions& w = command.drawing.workshop;
  EXPECT_EQ(w.thickness, 1.5);
  EXPECT_EQ(w.seam, 5);
  EXPECT_EQ(w.rolling_lines, 10);
  ASSERT_TRUE(w.max_part);
  EXPECT_EQ(w.max_part->width, 1250);
  EXPECT_EQ(w.max_part->height, 2500);
  ASSERT_TRUE(w.stock);
  EXPECT_EQ(w.stock->width, 1000);
  EXPECT_EQ(w.stock->height, 2000);
  EXPECT_EQ(w.name, "Tuned 125");
  EXPECT_EQ(w.units, TUnits::Inches);
  EXPECT_EQ(command.drawing.cut_list, "parts.csv");
}

TEST(WorkshopCommandLine, DefaultsAreTheBareDesign) {
  const TCommandLine command = Parse({"--cut-list", "-"});
  ASSERT_TRUE(command.problem.isEmpty()) << command.problem.toStdString();
  EXPECT_TRUE(command.drawing.Any());
  EXPECT_EQ(command.drawing.cut_list, "/dev/stdout");
  const TWorkshopOptions& w = command.drawing.workshop;
  EXPECT_EQ(w.thickness, 0);
  EXPECT_EQ(w.seam, 0);
  EXPECT_EQ(w.rolling_lines, 15);
  EXPECT_FALSE(w.max_part);
  EXPECT_FALSE(w.stock);
  EXPECT_EQ(w.name, "Zelvanor design");
  EXPECT_EQ(w.units, TUnits::Millimetres);
}

TEST(WorkshopCommandLine, ADrawingFromAReportIsNamedAfterItsFile) {
  const struct {
    std::vector<std::string> arguments;
    std::string name;
  } cases[] = {
      {{"--from-report", "runs/tuned 125.txt", "--pdf", "out.pdf"}, "tuned 125"},
      {{"--from-report", "runs/tuned.txt", "--pdf", "out.pdf", "--name", "Mine"}, "Mine"},
      {{"--from-report", "runs/\x01.txt", "--pdf", "out.pdf"}, "Zelvanor design"},
  };
  for (const auto& c : cases) {
    const TCommandLine command = Parse(c.arguments);
    ASSERT_TRUE(command.problem.isEmpty()) << command.problem.toStdString();
    EXPECT_EQ(command.drawing.workshop.name, c.name);
  }
}

}  // namespace
