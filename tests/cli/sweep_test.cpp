// --sweep against arithmetic of the test's own and against separate runs of
// the same designs, and every command line that it refuses.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "tests/support/cli_process.h"
#include "tests/support/run_process.h"
#include "tests/support/temporary_directory.h"
#include "tests/support/text_lines.h"

using namespace zelvanor;

namespace {

constexpr int kExitUsage = 64;

QJsonObject JsonObject(const std::string& text) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << text;
  return document.object();
}

std::vector<QJsonObject> JsonLines(const TProcessResult& run) {
  std::vector<QJsonObject> objects;
  for (const std::string& line : TextLines(run.out)) objects.push_back(JsonObject(line));
  return objects;
}

// A number text of the output, with either separator.
long double Number(const QJsonValue& value) {
  std::string text = value.toString().toStdString();
  for (char& c : text) c = c == ',' ? '.' : c;
  return std::strtold(text.c_str(), nullptr);
}

// The values of a CSV line, quoted ones unquoted.
std::vector<std::string> CsvValues(const std::string& line) {
  std::vector<std::string> values(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"') {
      values.back() += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      values.emplace_back();
    } else {
      values.back() += c;
    }
  }
  return values;
}

long double Tenths(long double value) { return std::round(value * 10) / 10; }

QString InputText(const QJsonObject& line, const char* name) {
  // The CSV holds the texts; the JSON the values the window read from them.
  return line["state"]["inputs"][name].toString();
}

// Each design's Lr from its own ford, szog and seb: the tuned length
// seb*szog/(12*ford) m in mm, shown to tenths.
TEST(CliSweep, TunedLengthFollowsTheEngineSpeed) {
  const TProcessResult run = Cli({"--json", "--separator", ".", "--sweep", "ford=5000:20000:250", "szog=150"});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  const std::vector<QJsonObject> lines = JsonLines(run);
  ASSERT_EQ(lines.size(), 61u);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const QJsonObject& line = lines[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(line["line"].toInt(), static_cast<int>(i) + 1);
    const QJsonObject inputs = line["state"]["inputs"].toObject();
    const long double ford = Number(inputs["ford"]);
    EXPECT_EQ(ford, 5000 + 250 * static_cast<long double>(i));
    const long double lr = Number(inputs["seb"]) * Number(inputs["szog"]) / (12 * ford) * 1000;
    EXPECT_EQ(Number(line["results"]["er"]), Tenths(lr)) << line["results"]["er"].toString().toStdString();
  }
}

// L2 from the diffuser half-angle: the cone climbs (D3 - D1)/2 over its
// length.
TEST(CliSweep, DiffuserLengthFollowsItsHalfAngle) {
  const TProcessResult run = Cli({"--json", "--separator", ",", "--sweep", "dsz=1:10:0,25"});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  const std::vector<QJsonObject> lines = JsonLines(run);
  ASSERT_EQ(lines.size(), 37u);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(i);
    const QJsonObject inputs = lines[i]["state"]["inputs"].toObject();
    const long double dsz = Number(inputs["dsz"]);
    EXPECT_NEAR(static_cast<double>(dsz), 1 + 0.25 * static_cast<double>(i), 1e-15);
    const long double d1 = Number(inputs["d1"]);
    const long double d3 = d1 * Number(inputs["d3"]);
    const long double l2 = (d3 - d1) / (2 * std::tan(dsz * std::numbers::pi_v<long double> / 180));
    EXPECT_EQ(Number(lines[i]["results"]["el2"]), Tenths(l2)) << lines[i]["results"]["el2"].toString().toStdString();
  }
}

// The swept texts: FROM + i*STEP with the decimals of FROM and STEP, up to
// the last at or below TO.
TEST(CliSweep, WritesTheValuesAsTheWindowReadsThem) {
  struct TCase {
    const char* name;
    std::vector<std::string> options;
    const char* column;
    std::vector<std::string> texts;
  };
  const std::vector<TCase> cases = {
      {"StepLandsOnTo", {"--sweep", "ford=5000:6000:500"}, "ford", {"5000", "5500", "6000"}},
      {"StepPassesTo", {"--sweep", "ford=5000:6000:300"}, "ford", {"5000", "5300", "5600", "5900"}},
      {"OnePoint", {"--sweep", "dsz=3:3:1"}, "dsz", {"3"}},
      {"TenthsThatAdditionWouldMiss",
       {"--sweep", "dsz=0.1:1:0.1"},
       "dsz",
       {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0"}},
      {"DecimalsOfTheStep", {"--sweep", "d3=2:2.5:0.25"}, "d3", {"2.00", "2.25", "2.50"}},
      {"DecimalsOfFrom", {"--sweep", "d3=2.15:2.5:1"}, "d3", {"2.15"}},
      {"Negative", {"--sweep", "ksz=-1:1:1"}, "ksz", {"-1", "0", "1"}},
      {"DecimalComma", {"--separator", ",", "--sweep", "d5=0,5:0,7:0,1"}, "d5", {"0,5", "0,6", "0,7"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A decimal point unless the case gives its own separator.
    std::vector<std::string> arguments;
    if (std::find(c.options.begin(), c.options.end(), "--separator") == c.options.end()) {
      arguments = {"--separator", "."};
    }
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const TProcessResult run = Cli(arguments);
    const std::vector<std::string> lines = TextLines(run.out);
    ASSERT_EQ(lines.size(), c.texts.size() + 1) << run.out << run.err;
    const std::vector<std::string> header = CsvValues(lines[0]);
    const auto place = std::find(header.begin(), header.end(), c.column) - header.begin();
    for (std::size_t i = 0; i < c.texts.size(); ++i) {
      const std::vector<std::string> values = CsvValues(lines[i + 1]);
      ASSERT_EQ(values.size(), header.size()) << lines[i + 1];
      EXPECT_EQ(values[static_cast<std::size_t>(place)], c.texts[i]) << lines[i + 1];
    }
  }
}

// A grid: the first name outer, the second inner, one line each.
TEST(CliSweep, GridRunsTheSecondNameInsideTheFirst) {
  const TProcessResult run =
      Cli({"--json", "--separator", ".", "--sweep", "d3=2:3:0.5", "--sweep", "dsz=3:4:0.25", "ksz=8"});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  const std::vector<QJsonObject> lines = JsonLines(run);
  ASSERT_EQ(lines.size(), 15u);
  const std::vector<const char*> d3 = {"2", "2.5", "3"};
  const std::vector<const char*> dsz = {"3", "3.25", "3.5", "3.75", "4"};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(lines[i]["line"].toInt(), static_cast<int>(i) + 1);
    EXPECT_EQ(InputText(lines[i], "d3"), d3[i / dsz.size()]);
    EXPECT_EQ(InputText(lines[i], "dsz"), dsz[i % dsz.size()]);
    EXPECT_EQ(InputText(lines[i], "ksz"), "8");
  }
}

// Each line of a sweep is what a run of its own with the value gives:
// valid, past the input's range, and faulting.
TEST(CliSweep, LinesEqualSeparateRuns) {
  struct TCase {
    const char* name;
    std::vector<std::string> options;  // besides the sweep
    std::string sweep;                 // NAME=FROM:TO:STEP
    std::vector<std::string> values;   // the texts it takes
    int status;
  };
  const std::vector<TCase> cases = {
      {"EngineSpeedToAFaultAndPastItsRange",
       {"--separator", ".", "szog=150"},
       "ford=0:40000:10000",
       {"0", "10000", "20000", "30000", "40000"},
       2},
      {"ExhaustTemperatureAndDecimalComma",
       {"--separator", ",", "--egt", "600"},
       "dsz=2,5:3,5:0,5",
       {"2,5", "3,0", "3,5"},
       0},
      {"KonfuzorAnglePastItsRange", {"--separator", "."}, "ksz=80:100:10", {"80", "90", "100"}, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> arguments = c.options;
    arguments.insert(arguments.end(), {"--json", "--sweep", c.sweep});
    const TProcessResult run = Cli(arguments);
    EXPECT_EQ(run.exit_code, c.status) << run.err;
    const std::vector<QJsonObject> lines = JsonLines(run);
    ASSERT_EQ(lines.size(), c.values.size());
    const std::string name = c.sweep.substr(0, c.sweep.find('='));
    for (std::size_t i = 0; i < lines.size(); ++i) {
      SCOPED_TRACE(c.values[i]);
      std::vector<std::string> separate = c.options;
      separate.insert(separate.end(), {"--json", name + "=" + c.values[i]});
      QJsonObject line = lines[i];
      line.remove("line");
      EXPECT_EQ(line, JsonObject(Cli(separate).out));
    }
  }
}

TEST(CliSweep, RefusesWhatItCannotRun) {
  TTemporaryDirectory dir;
  const std::string plot = dir.File("plot.svg");
  struct TCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* problem;
  };
  const std::vector<TCase> cases = {
      {"StepZero", {"--sweep", "ford=5000:6000:0"}, "--sweep ford=5000:6000:0: the STEP must be greater than 0"},
      {"StepNegative", {"--sweep", "ford=5000:6000:-100"}, "the STEP must be greater than 0"},
      {"FromAboveTo", {"--sweep", "ford=6000:5000:100"}, "--sweep ford=6000:5000:100: FROM is greater than TO"},
      {"TooManyPoints", {"--sweep", "ford=0:1000000:1"}, "--sweep ford=0:1000000:1 makes more than 1000000 designs"},
      {"TooManyInAGrid",
       {"--sweep", "ford=1:2000:1", "--sweep", "dsz=1:1000:1"},
       "the sweep makes more than 1000000 designs"},
      {"UnknownName", {"--sweep", "rpm=1:2:1"}, "--sweep needs an input field or egt, not rpm"},
      {"NoRange", {"--sweep", "ford"}, "--sweep needs NAME=FROM:TO:STEP, not ford"},
      {"TwoNumbers", {"--sweep", "ford=1:2"}, "--sweep needs NAME=FROM:TO:STEP, not ford=1:2"},
      {"NotANumber", {"--sweep", "ford=1:x:1"}, "--sweep ford=1:x:1: x is not a number read as the window reads it"},
      {"NameTwice", {"--sweep", "ford=1:2:1", "--sweep", "ford=3:4:1"}, "ford is swept twice"},
      {"ThreeNames",
       {"--sweep", "ford=1:2:1", "--sweep", "dsz=3:4:1", "--sweep", "ksz=5:6:1"},
       "--sweep is given at most twice"},
      {"AlsoAssigned", {"ford=6000", "--sweep", "ford=1:2:1"}, "ford is swept and takes no text: not with ford=6000"},
      {"SebWithEgt", {"--egt", "600", "--sweep", "seb=400:500:50"}, "--egt sets seb, so seb is not swept"},
      {"ColonSeparator",
       {"--separator", ":", "--sweep", "ford=1:2:1"},
       "--separator \":\" does not go with --sweep, which parts its values by \":\""},
      {"WithBatch", {"--batch", dir.File("designs.csv"), "--sweep", "ford=1:2:1"}, "--sweep does not go with --batch"},
      {"WithSolve",
       {"--solve", "ford", "--for", "er=1000", "--sweep", "dsz=1:2:1"},
       "--sweep does not go with --solve"},
      {"WithFromReport",
       {"--from-report", dir.File("r.txt"), "--pdf", dir.File("c.pdf"), "--sweep", "dsz=1:2:1"},
       "--sweep does not go with --from-report"},
      {"WithReport", {"--report", dir.File("r.txt"), "--sweep", "dsz=1:2:1"}, "--sweep does not go with --report"},
      {"WithDrawing", {"--svg", dir.File("p.svg"), "--sweep", "dsz=1:2:1"}, "--sweep does not go with --svg"},
      {"WithCarry", {"--carry", "--sweep", "dsz=1:2:1"}, "--carry goes with --batch"},
      {"PlotWithoutSweep", {"--plot", plot}, "--plot goes with --sweep"},
      {"PlotValuesWithoutPlot", {"--sweep", "dsz=1:2:1", "--plot-values", "er"}, "--plot-values goes with --plot"},
      {"PlotOfAGrid",
       {"--sweep", "dsz=1:2:1", "--sweep", "ksz=5:6:1", "--plot", plot},
       "--plot of a grid draws one result for each value of the outer input"},
      {"PlotOfAGridWithTwoValues",
       {"--sweep", "dsz=1:2:1", "--sweep", "ksz=5:6:1", "--plot", plot, "--plot-values", "er,el"},
       "--plot of a grid draws one result for each value of the outer input"},
      {"PlotOfAGridOfTooManyCurves",
       {"--sweep", "dsz=1:4:0.1", "--sweep", "ksz=5:6:1", "--plot", plot, "--plot-values", "el2"},
       "--plot of a grid draws a curve for each value of dsz, at most 30, not 31"},
      {"MapOfOneInput", {"--sweep", "dsz=1:2:1", "--map", dir.File("map.png")}, "--map draws one result over a grid"},
      {"MapOfTwoResults",
       {"--sweep", "dsz=1:2:1", "--sweep", "ksz=5:6:1", "--map", dir.File("map.png"), "--plot-values", "er,el"},
       "--map draws one result: give --plot-values with one"},
      {"MapAsPdf",
       {"--sweep", "dsz=1:2:1", "--sweep", "ksz=5:6:1", "--map", dir.File("map.pdf")},
       "--map needs a file name ending in .png or .svg"},
      {"MapWithoutSweep", {"--map", dir.File("map.png")}, "--map goes with --sweep"},
      {"EgtSweptWithEgt", {"--egt", "600", "--sweep", "egt=400:500:50"}, "egt is swept, so not with --egt"},
      {"EgtSweptWithSeb", {"seb=500", "--sweep", "egt=400:500:50"}, "egt sets seb, so not with seb=500"},
      {"EgtAndSebSwept",
       {"--sweep", "egt=400:500:50", "--sweep", "seb=400:500:50"},
       "egt sets seb, so seb and egt are not both swept"},
      {"GasWithoutEgt",
       {"--sweep", "ford=5000:6000:500", "--gamma", "1.3"},
       "--gamma and --gas-constant act on an exhaust gas temperature"},
      {"EgtBelowAbsoluteZero", {"--sweep", "egt=-300:500:50"}, "egt must be above absolute zero"},
      {"PlotFormatUnknown",
       {"--sweep", "dsz=1:2:1", "--plot", dir.File("plot.jpg")},
       "--plot needs a file name ending in .svg, .pdf or .png"},
      {"PlotToStandardOutput", {"--sweep", "dsz=1:2:1", "--plot", "-"}, "--plot needs a file name ending in"},
      {"PlotValueUnknown",
       {"--sweep", "dsz=1:2:1", "--plot", plot, "--plot-values", "el2,L3"},
       "--plot-values needs result fields such as el2, er or ebetad, not L3"},
      {"PlotValueTwice", {"--sweep", "dsz=1:2:1", "--plot", plot, "--plot-values", "el2,el2"}, "names el2 twice"},
      {"PlotMixesUnits",
       {"--sweep", "dsz=1:2:1", "--plot", plot, "--plot-values", "el2,ebetad"},
       "--plot-values mixes lengths in mm with angles in degrees"},
      {"PlotSizeTooSmall",
       {"--sweep", "dsz=1:2:1", "--plot", plot, "--plot-size", "100x800"},
       "--plot-size needs WIDTHxHEIGHT in pixels, each from 200 to 10000, not 100x800"},
      {"PlotSizeNotASize", {"--sweep", "dsz=1:2:1", "--plot", plot, "--plot-size", "1200"}, "--plot-size needs"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TProcessResult run = Cli(c.arguments);
    EXPECT_EQ(run.exit_code, kExitUsage);
    const std::string first_line = run.err.substr(0, run.err.find('\n'));
    EXPECT_TRUE(first_line.starts_with("zelvanor-cli: ")) << run.err;
    EXPECT_NE(first_line.find(c.problem), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(dir.Empty());
  }
}

}  // namespace
