// The driver's batch against separate runs of the same designs, one process
// each: fresh, and carried over as the window carries what it shows.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>
#include <string>
#include <vector>

#include "engine/messages.h"
#include "tests/support/cli_process.h"
#include "tests/support/run_process.h"
#include "tests/support/temporary_directory.h"
#include "tests/support/text_lines.h"
#include "tests/support/whole_file.h"

using namespace zelvanor;

namespace {

QJsonObject JsonObject(const std::string& text) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << text;
  return document.object();
}

// The designs' columns; the other input fields keep their default texts.
const std::vector<std::string> kColumns = {"ford", "szog", "d1", "d3", "dsz", "ksz"};

struct TBatchRow {
  const char* name;
  std::string line;                // as it stands in the file
  std::vector<std::string> texts;  // the texts it gives the columns; empty when unreadable
};

// Decimal commas (the separator of these runs) make quoted values.
const std::vector<TBatchRow> kRows = {
    // First, where carrying starts from a fresh state: d3 cannot be read.
    {"QuotedQuote", R"(6000,142,30,"2""5",3,7)", {"6000", "142", "30", "2\"5", "3", "7"}},
    {"Valid", R"(6000,142,30,"2,5","3,5",7)", {"6000", "142", "30", "2,5", "3,5", "7"}},
    {"NegativeBelly", R"(12000,142,30,"2,5","3,5",7)", {"12000", "142", "30", "2,5", "3,5", "7"}},
    {"WrongCount", "6000,142,30", {}},
    {"OutOfRange", R"(6000,142,30,"2,5","3,5",95)", {"6000", "142", "30", "2,5", "3,5", "95"}},
    {"Fault", R"(7000,150,32,"2,5","3,5",0)", {"7000", "150", "32", "2,5", "3,5", "0"}},
    {"UnclosedQuote", R"(6000,"142,30,2,3,7)", {}},
    {"QuoteInsideValue", R"(6000,1"42,30,2,3,7)", {}},
    {"Valid2", R"(8000,160,35,"2,4","3,5",7)", {"8000", "160", "35", "2,4", "3,5", "7"}},
    // d3 fails, so the window keeps the earlier values of d3 and after it.
    {"MixedAfterFailedConversion", R"(9000,170,36,abc,"3,5",7)", {"9000", "170", "36", "abc", "3,5", "7"}},
    {"ValidAfterMixed", R"(6500,145,31,"2,5","3,6","7,5")", {"6500", "145", "31", "2,5", "3,6", "7,5"}},
};

// The line number of row i: the header is line 1.
int LineOf(std::size_t i) { return static_cast<int>(i) + 2; }

class CliBatch : public testing::Test {
 protected:
  void SetUp() override {
    std::string file;
    for (std::size_t i = 0; i < kColumns.size(); ++i) file += (i ? "," : "") + kColumns[i];
    file += "\n";
    for (const TBatchRow& row : kRows) file += row.line + "\r\n";
    WriteWholeFile(designs_, file);
  }

  // One separate run with the texts given.
  static QJsonObject Separate(const std::map<std::string, std::string>& texts) {
    std::vector<std::string> arguments = {"--json", "--separator", ","};
    for (const auto& [name, text] : texts) arguments.push_back(name + "=" + text);
    return JsonObject(Cli(arguments).out);
  }

  // The batch's objects, without the line each names, which is checked.
  static std::vector<QJsonObject> Objects(const TProcessResult& run) {
    std::vector<QJsonObject> objects;
    const std::vector<std::string> lines = TextLines(run.out);
    EXPECT_EQ(lines.size(), kRows.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      QJsonObject object = JsonObject(lines[i]);
      EXPECT_EQ(object["line"].toInt(), LineOf(i)) << lines[i];
      object.remove("line");
      objects.push_back(object);
    }
    return objects;
  }

  static void ExpectUnreadable(const QJsonObject& object, const TProcessResult& run, std::size_t i) {
    const std::string where = "line " + std::to_string(LineOf(i)) + ": ";
    EXPECT_TRUE(object["error"].toString().startsWith(QString::fromStdString(where))) << object["error"].toString().toStdString();
    EXPECT_TRUE(object["messages"].toArray().isEmpty());
    EXPECT_TRUE(object["results"].isNull());
    EXPECT_TRUE(object["state"].isNull());
    EXPECT_NE(run.err.find(where), std::string::npos) << run.err;
  }

  TTemporaryDirectory dir_;
  std::string designs_ = dir_.File("designs.csv");
};

TEST_F(CliBatch, FreshDesignsEqualSeparateRuns) {
  const TProcessResult run = Cli({"--batch", designs_, "--json", "--separator", ","});
  EXPECT_EQ(run.exit_code, 3) << "a line could not be read";
  const std::vector<QJsonObject> objects = Objects(run);
  for (std::size_t i = 0; i < objects.size(); ++i) {
    SCOPED_TRACE(kRows[i].name);
    if (kRows[i].texts.empty()) {
      ExpectUnreadable(objects[i], run, i);
      continue;
    }
    std::map<std::string, std::string> texts;
    for (std::size_t c = 0; c < kColumns.size(); ++c) texts[kColumns[c]] = kRows[i].texts[c];
    EXPECT_EQ(objects[i], Separate(texts));
  }
}

// What the window would show and keep when the rows are typed in one after
// another, from separate runs of the texts typed so far.
TEST_F(CliBatch, CarriedDesignsFollowTheWindow) {
  const TProcessResult run = Cli({"--batch", designs_, "--json", "--carry", "--separator", ","});
  EXPECT_EQ(run.exit_code, 3);
  const std::vector<QJsonObject> objects = Objects(run);
  std::map<std::string, std::string> typed;
  QJsonObject last;  // the last readable row's object
  const QJsonObject& previous = last;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    SCOPED_TRACE(kRows[i].name);
    const TBatchRow& row = kRows[i];
    if (row.texts.empty()) {
      ExpectUnreadable(objects[i], run, i);
      continue;
    }
    for (std::size_t c = 0; c < kColumns.size(); ++c) typed[kColumns[c]] = row.texts[c];
    const QJsonObject separate = Separate(typed);
    const QJsonObject& carried = objects[i];
    const std::string name = row.name;
    if (name == "Fault") {
      // Nothing is shown: the window keeps the last results and colours.
      EXPECT_EQ(carried["error"], separate["error"]);
      EXPECT_EQ(carried["messages"], separate["messages"]);
      EXPECT_EQ(carried["results"], previous["results"]);
      EXPECT_EQ(carried["warning"], previous["warning"]);
      EXPECT_EQ(carried["state"]["inputs"], separate["state"]["inputs"]);
      // The lengths computed before the fault are this design's (a fresh
      // run has them non-zero); the rest are still the last design's.
      const QJsonObject results = carried["state"]["results"].toObject();
      for (auto it = results.begin(); it != results.end(); ++it) {
        const QJsonValue fresh = separate["state"]["results"][it.key()];
        const bool computed = fresh.isString() && fresh.toString() != "0";
        EXPECT_EQ(it.value(), computed ? fresh : previous["state"]["results"][it.key()]) << it.key().toStdString();
      }
    } else if (name == "MixedAfterFailedConversion") {
      EXPECT_EQ(carried["messages"], QJsonArray{QString::fromUtf8(kConversionMessage)});
      EXPECT_TRUE(carried["error"].isNull());
      for (const QJsonValue text : carried["results"].toObject()) EXPECT_EQ(text.toString(), "0");
      EXPECT_TRUE(carried["state"]["ParseFailed"].toBool());
      // The fields before d3 took this row's texts, the rest kept theirs.
      const QJsonObject inputs = carried["state"]["inputs"].toObject();
      for (const char* field : {"ford", "szog", "seb", "d1"}) {
        EXPECT_EQ(inputs[field], separate["state"]["inputs"][field]) << field;
      }
      for (const char* field : {"d3", "d5", "l1", "l5", "dsz", "ksz"}) {
        EXPECT_EQ(inputs[field], previous["state"]["inputs"][field]) << field;
      }
    } else {
      EXPECT_EQ(carried, separate);
    }
    last = carried;
  }
}

// The CSV line of a design holds the texts of a separate run.
TEST_F(CliBatch, CsvRowsHoldTheTextsOfSeparateRuns) {
  const TProcessResult run = Cli({"--batch", designs_, "--separator", ","});
  EXPECT_EQ(run.exit_code, 3);
  const std::vector<std::string> lines = TextLines(run.out);
  ASSERT_EQ(lines.size(), kRows.size() + 1);
  EXPECT_EQ(lines[0],
            "line,status,messages,error,warning,ford,szog,seb,d1,d3,d5,l1,l5,dsz,ksz,ed3,ed5,el1,el2,el3,el4,el5,el,er,"
            "ebetad,ead,ebd,ecd,edd,eed,efd,egd,ebetak,eak,ebk,eck,edk,eek,efk,egk");
  const std::vector<std::string> inputs = {"ford", "szog", "seb", "d1", "d3", "d5", "l1", "l5", "dsz", "ksz"};
  const std::vector<std::string> results = {"ed3",    "ed5", "el1", "el2", "el3", "el4", "el5", "el",  "er",
                                            "ebetad", "ead", "ebd", "ecd", "edd", "eed", "efd", "egd", "ebetak",
                                            "eak",    "ebk", "eck", "edk", "eek", "efk", "egk"};
  const auto quoted = [](const std::string& text) {
    if (text.find_first_of(",\"") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
  };
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    SCOPED_TRACE(kRows[i].name);
    const std::string line = std::to_string(LineOf(i)) + ",";
    if (kRows[i].texts.empty()) {
      const std::string where = "line " + std::to_string(LineOf(i)) + ": ";
      EXPECT_TRUE(lines[i + 1].starts_with(line + "unreadable,,\"" + where) ||
                  lines[i + 1].starts_with(line + "unreadable,," + where))
          << lines[i + 1];
      continue;
    }
    std::map<std::string, std::string> texts = {{"seb", "540"}, {"d5", "0,62"}, {"l1", "10"}, {"l5", "10"}};
    for (std::size_t c = 0; c < kColumns.size(); ++c) texts[kColumns[c]] = kRows[i].texts[c];
    const QJsonObject separate = Separate(texts);
    const bool fault = !separate["error"].isNull();
    const bool message = !separate["messages"].toArray().isEmpty();
    std::string messages;
    for (const QJsonValue m : separate["messages"].toArray()) {
      messages += (messages.empty() ? "" : " | ") + m.toString().toStdString();
    }
    std::string expected = line + (fault ? "fault" : message ? "message" : "valid") + "," + quoted(messages) + "," +
                           quoted(separate["error"].toString().toStdString()) + "," +
                           (separate["warning"].toBool() ? "true" : "false");
    for (const std::string& name : inputs) expected += "," + quoted(texts[name]);
    for (const std::string& name : results) {
      expected += "," + quoted(separate["results"][QString::fromStdString(name)].toString().toStdString());
    }
    EXPECT_EQ(lines[i + 1], expected);
  }
}

TEST(CliBatchStatus, WorstDesignGivesTheExitStatus) {
  struct TCase {
    const char* name;
    std::string file;
    int status;
  };
  const std::vector<TCase> cases = {
      {"AllValid", "ford\n6000\n7000\n", 0},
      {"HeaderOnly", "ford,ksz\n", 0},
      {"BlankLinesHoldNoDesign", "ford\n\n6000\n\n", 0},
      {"Message", "ksz\n7\n95\n", 1},
      {"Fault", "ksz\n0\n7\n", 2},
      {"UnreadableLine", "ford,ksz\n6000\n", 3},
      {"UnknownColumn", "ford,speed\n6000,1\n", 3},
      {"ColumnTwice", "ford,ford\n6000,6000\n", 3},
      {"NoHeader", "", 3},
  };
  TTemporaryDirectory dir;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    WriteWholeFile(dir.File("b.csv"), c.file);
    const TProcessResult run = Cli({"--batch", dir.File("b.csv")});
    EXPECT_EQ(run.exit_code, c.status) << run.err;
    if (c.status == 3) {
      EXPECT_NE(run.err.find("zelvanor-cli: "), std::string::npos);
    }
  }
}

TEST(CliBatchStatus, ReadsStandardInputAndRefusesWhatCannotGo) {
  TTemporaryDirectory dir;
  WriteWholeFile(dir.File("b.csv"), "\xEF\xBB\xBF" "ford\n6000\n");
  const TProcessResult piped =
      RunProcess("/bin/sh", {"-c", std::string(ZELVANOR_CLI) + " --batch - --json < " + dir.File("b.csv")});
  EXPECT_EQ(piped.exit_code, 0) << piped.err;
  const QJsonObject piped_json = JsonObject(piped.out);
  EXPECT_EQ(piped_json["results"]["er"].toString(), "1065");

  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"--carry"},
           {"--batch", dir.File("b.csv"), "--report", dir.File("r.txt")},
           {"--batch", dir.File("b.csv"), "--pdf", dir.File("c.pdf")},
           {"--batch", dir.File("b.csv"), "--egt", "600"},
           {"--batch", ""},
           {"--batch", dir.File("missing.csv")}}) {
    const TProcessResult run = Cli(arguments);
    EXPECT_EQ(run.exit_code, arguments.back() == dir.File("missing.csv") ? 3 : 64) << run.err;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.File("r.txt")));
}

}  // namespace
