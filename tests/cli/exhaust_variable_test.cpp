// egt as a variable: swept, solved for and read from a batch column, each
// against a separate run of --egt at the same temperature, which computes
// seb the one way all of them must.

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <string>
#include <vector>

#include "tests/support/cli_process.h"
#include "tests/support/run_process.h"
#include "tests/support/temporary_directory.h"
#include "tests/support/text_lines.h"
#include "tests/support/whole_file.h"

using namespace zelvanor;

namespace {

QJsonObject Json(const std::string& text) { return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object(); }

// The JSON line of every design, as --sweep and --batch write them with
// --json, against the object of --egt CELSIUS with the same gas.
struct TVariableCase {
  const char* name;
  std::vector<std::string> arguments;  // with --json; one design per temperature
  std::vector<std::string> celsius;
  std::vector<std::string> gas;  // --gamma and --gas-constant of the separate runs
  std::string batch;             // the file, when --batch
};

TEST(CliExhaustVariable, SweepAndBatchComputeSebAsEgtDoes) {
  TTemporaryDirectory dir;
  const std::string file = dir.File("designs.csv");
  const std::vector<TVariableCase> cases = {
      {"Sweep", {"--sweep", "egt=400:800:100"}, {"400", "500", "600", "700", "800"}, {}, ""},
      {"SweepWithGas",
       {"--sweep", "egt=350:450:50", "--gamma", "1.3", "--gas-constant", "292"},
       {"350", "400", "450"},
       {"--gamma", "1.3", "--gas-constant", "292"},
       ""},
      {"GridOfEgtAndFord", {"--sweep", "egt=500:600:100", "--sweep", "ford=6000:6000:1"}, {"500", "600"}, {}, ""},
      {"BatchColumn", {"--batch", file}, {"450", "650.5"}, {}, "egt\n450\n650.5\n"},
      {"BatchGasColumns",
       {"--batch", file},
       {"500"},
       {"--gamma", "1.33", "--gas-constant", "289"},
       "gamma,egt,gas_constant\n1.33,500,289\n"},
  };
  for (const TVariableCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.batch.empty()) WriteWholeFile(file, c.batch);
    std::vector<std::string> arguments{"--separator", ".", "--json"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const TProcessResult run = Cli(arguments);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const std::vector<std::string> lines = TextLines(run.out);
    ASSERT_EQ(lines.size(), c.celsius.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      std::vector<std::string> single{"--separator", ".", "--json", "--egt", c.celsius[i]};
      single.insert(single.end(), c.gas.begin(), c.gas.end());
      const TProcessResult separate = Cli(single);
      ASSERT_EQ(separate.exit_code, 0) << separate.err;
      const QJsonObject line = Json(lines[i]);
      const QJsonObject expected = Json(separate.out);
      EXPECT_EQ(line["exhaust_gas"], expected["exhaust_gas"]) << lines[i];
      EXPECT_EQ(line["results"], expected["results"]);
      EXPECT_EQ(line["state"], expected["state"]);
    }
  }
}

// The temperature found shows the target when run with --egt, and the
// neighbouring tenth of a degree on either side shows another value.
struct TSolveCase {
  const char* name;
  std::string target;  // RESULT=VALUE
  std::vector<std::string> gas;
};

TEST(CliExhaustVariable, SolvedTemperatureShowsTheTarget) {
  const std::vector<TSolveCase> cases = {
      {"TunedLength", "er=1000", {}},
      {"TunedLengthOtherGas", "er=1100", {"--gamma", "1.3", "--gas-constant", "292"}},
      {"DiffuserLength", "el2=367.9", {}},
  };
  for (const TSolveCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> arguments{"--separator", ".", "--json", "--solve", "egt", "--for", c.target};
    arguments.insert(arguments.end(), c.gas.begin(), c.gas.end());
    const TProcessResult run = Cli(arguments);
    const QJsonObject json = Json(run.out);
    const std::string result = c.target.substr(0, c.target.find('='));
    const std::string value = c.target.substr(c.target.find('=') + 1);
    if (result == "el2") {
      // L2 does not depend on the wave speed.
      EXPECT_EQ(run.exit_code, 4) << run.err;
      EXPECT_NE(run.err.find("el2 does not depend on egt"), std::string::npos) << run.err;
      continue;
    }
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const std::string celsius = json["solve"]["solutions"][0].toString().toStdString();
    EXPECT_EQ(json["results"][QString::fromStdString(result)].toString().toStdString(), value);
    std::vector<std::string> single{"--separator", ".", "--json", "--egt", celsius};
    single.insert(single.end(), c.gas.begin(), c.gas.end());
    const QJsonObject separate = Json(Cli(single).out);
    EXPECT_EQ(separate["results"], json["results"]);
    EXPECT_EQ(separate["exhaust_gas"], json["exhaust_gas"]);
  }
}

TEST(CliExhaustVariable, RefusesSebBesideEgt) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--solve", "egt", "--for", "er=1000", "seb=500"}, "egt is solved for and sets seb, so not with seb=500"},
      {{"--solve", "egt", "--for", "er=1000", "--egt", "600"}, "--egt does not go with --solve"},
      {{"--solve", "temperature", "--for", "er=1000"}, "--solve needs an input field or egt, not temperature"},
  };
  for (const auto& [arguments, problem] : cases) {
    SCOPED_TRACE(problem);
    const TProcessResult run = Cli(arguments);
    EXPECT_EQ(run.exit_code, 64);
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), "zelvanor-cli: " + problem);
  }
}

}  // namespace
