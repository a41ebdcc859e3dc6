// Hostile batch files: what the driver says of each, its exit status, and
// the design lines it still writes. Each file is made by the shell as it is
// read, so that a line of 100 MB never stands on the disk, and an endless
// one never ends.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <string>
#include <vector>

#include "tests/support/run_process.h"
#include "tests/support/temporary_directory.h"
#include "tests/support/text_lines.h"
#include "tests/support/whole_file.h"

using namespace zelvanor;

namespace {

// The line numbers and statuses of the CSV's design lines.
std::vector<std::string> Statuses(const std::string& csv) {
  std::vector<std::string> statuses;
  const std::vector<std::string> lines = TextLines(csv);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::size_t second = lines[i].find(',', lines[i].find(',') + 1);
    statuses.push_back(lines[i].substr(0, second));
  }
  return statuses;
}

// A limit of the address space that the driver runs in, far below what
// reading a whole long line would take; AddressSanitizer reserves more
// address space than any such limit allows, so its builds run unlimited.
#ifdef __SANITIZE_ADDRESS__
constexpr const char* kMemoryLimit = "";
#else
constexpr const char* kMemoryLimit = "ulimit -v 400000; ";
#endif

struct THostileFile {
  const char* name;
  // Shell commands whose output is the batch file, piped into the driver.
  std::string make;
  int status;
  std::string message;                // a part of the message on standard error
  std::vector<std::string> statuses;  // "line,status" of every output line
};

TEST(CliBatchHostileInput, SaysWhatEachFileIsAndGoesOn) {
  const std::string long_line = "head -c 100000000 /dev/zero | tr '\\000' 1";
  const std::vector<THostileFile> files = {
      {"LineOf100MB",
       "printf 'ford\\n6000\\n'; " + long_line + "; printf '\\n7000\\n'",
       3,
       "standard input: line 3: longer than 64 KiB",
       {"2,valid", "3,unreadable", "4,valid"}},
      {"LongestLineIsRead",
       "printf 'ford\\n'; head -c 65536 /dev/zero | tr '\\000' 1; printf '\\r\\n'; head -c 65537 /dev/zero | "
       "tr '\\000' 1; printf '\\n6000'",
       3,
       "standard input: line 3: longer than 64 KiB",
       {"2,fault", "3,unreadable", "4,valid"}},
      {"EndlessHeader",
       "yes ford | tr -d '\\n'",
       3,
       "standard input: line 1 is longer than 64 KiB, so there is no header line",
       {}},
      {"NulInTheHeader",
       "printf 'fo\\000rd\\n6000\\n'",
       3,
       "standard input: line 1: the column \"fo\\x00rd\" is not an input field",
       {}},
      {"ControlBytesInTheHeader",
       "printf 'ford,\\033[2Jd1\\n6000,30\\n'",
       3,
       "the column \"\\x1B[2Jd1\" is not an input field",
       {}},
      {"LinesEndInCrAlone",
       "printf 'ford\\r6000\\r7000\\r'",
       3,
       "line 1: a carriage return inside the line: lines end in LF or CR LF, not in CR alone",
       {}},
      {"CrLfLineEnds", "printf 'ford,d1\\r\\n6000,30\\r\\n\\r\\n7000,31\\r\\n'", 0, "", {"2,valid", "4,valid"}},
      {"Utf16WithByteOrderMark",
       "printf '\\377\\376f\\000o\\000r\\000d\\000\\n\\000'",
       3,
       "standard input: the file is UTF-16LE text, by its byte order mark, not UTF-8",
       {}},
      {"Utf16BigEndianWithoutMark",
       "printf '\\000f\\000o\\000r\\000d\\000\\n'",
       3,
       "the file is UTF-16BE text, by its NUL bytes",
       {}},
      {"Utf32WithByteOrderMark",
       "printf '\\377\\376\\000\\000f\\000\\000\\000'",
       3,
       "the file is UTF-32LE text, by its byte order mark",
       {}},
      {"DevZero", "cat /dev/zero", 3, "standard input: the file starts with a NUL byte: it is no text", {}},
      {"Empty", "true", 3, "standard input: no header line naming the input columns", {}},
  };
  for (const THostileFile& file : files) {
    SCOPED_TRACE(file.name);
    const std::string script =
        std::string(kMemoryLimit) + "(" + file.make + ") | " + ZELVANOR_CLI + " --separator . --batch -";
    const TProcessResult run = RunProcess("/bin/sh", {"-c", script});
    EXPECT_EQ(run.exit_code, file.status) << run.err;
    if (file.message.empty()) {
      EXPECT_EQ(run.err, "");
    } else {
      EXPECT_NE(run.err.find(file.message), std::string::npos) << run.err;
      // One line of printable text per problem: no NUL, no CR, no escape.
      for (const char c : run.err) EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << run.err;
    }
    EXPECT_EQ(Statuses(run.out), file.statuses);
  }
}

// A folder opens but cannot be read: a read error, not an empty file.
TEST(CliBatchHostileInput, ReadErrorIsNoEndOfFile) {
  TTemporaryDirectory dir;
  const std::string folder = dir.File("designs.csv");
  ASSERT_EQ(RunProcess("/bin/mkdir", {folder}).exit_code, 0);
  const TProcessResult run = RunProcess(ZELVANOR_CLI, {"--batch", folder});
  EXPECT_EQ(run.exit_code, 3);
  EXPECT_EQ(run.err, "zelvanor-cli: cannot read " + folder + ": Is a directory\n");
}

// The values of a CSV line; quoted values may hold commas.
std::vector<std::string> Values(const std::string& line) {
  std::vector<std::string> values(1);
  bool quoted = false;
  for (const char c : line) {
    if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      values.emplace_back();
    } else {
      values.back() += c;
    }
  }
  return values;
}

// The value of a column of the CSV line numbered `line`.
std::string Cell(const std::string& csv, std::size_t line, const std::string& column) {
  const std::vector<std::string> lines = TextLines(csv);
  if (line >= lines.size()) return "(no line " + std::to_string(line) + ")";
  const std::vector<std::string> names = Values(lines[0]);
  const std::vector<std::string> values = Values(lines[line]);
  for (std::size_t i = 0; i < names.size() && i < values.size(); ++i) {
    if (names[i] == column) return values[i];
  }
  return "(no " + column + ")";
}

// What an empty cell, a NAME=TEXT and the gas columns give each row, against
// a separate run of the texts the row should have.
struct TRowCase {
  const char* name;
  std::vector<std::string> options;
  std::string file;
  std::size_t row;                    // the output line looked at
  std::vector<std::string> separate;  // the arguments of the run it must equal
};

TEST(CliBatchRows, TakeTheTextsTheyShould) {
  TTemporaryDirectory dir;
  const std::vector<TRowCase> cases = {
      {"EmptyCellKeepsTheCarriedText", {"--carry"}, "ford,d1\n7000,40\n,\n8000,\n", 2, {"ford=7000", "d1=40"}},
      {"EmptyCellKeepsTheCarriedTextThen", {"--carry"}, "ford,d1\n7000,40\n,\n8000,\n", 3, {"ford=8000", "d1=40"}},
      {"EmptyCellWithoutCarryIsEmpty", {}, "ford,d1\n7000,40\n8000,\n", 2, {"ford=8000", "d1="}},
      {"EmptyCellWithCarryIsNoMessage", {"--carry"}, "ford,d1\n7000,40\n8000,\n", 2, {"ford=8000", "d1=40"}},
      {"EmptyCellOfTheFirstRowKeepsTheDefault", {"--carry"}, "ford,d1\n,35\n", 1, {"d1=35"}},
      {"AssignmentFillsTheRowsWithoutItsColumn", {"d3=2.2"}, "ford\n7000\n", 1, {"ford=7000", "d3=2.2"}},
      {"ColumnWinsOverTheAssignment", {"ford=9000"}, "ford\n7000\n", 1, {"ford=7000"}},
      {"EgtColumnSetsSeb", {}, "ford,egt\n7000,600\n", 1, {"ford=7000", "--egt", "600"}},
      {"GasColumns",
       {},
       "egt,gamma,gas_constant\n500,1.3,290\n",
       1,
       {"--egt", "500", "--gamma", "1.3", "--gas-constant", "290"}},
      {"GasOptionsForEveryRow", {"--gamma", "1.4"}, "egt\n500\n", 1, {"--egt", "500", "--gamma", "1.4"}},
      {"EmptyEgtKeepsTheCarriedOne", {"--carry"}, "ford,egt\n7000,450\n8000,\n", 2, {"ford=8000", "--egt", "450"}},
  };
  for (const TRowCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.File(std::string(c.name) + ".csv");
    WriteWholeFile(path, c.file);
    std::vector<std::string> arguments{"--separator", ".", "--batch", path};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const TProcessResult batch = RunProcess(ZELVANOR_CLI, arguments);
    std::vector<std::string> single{"--separator", ".", "--json"};
    single.insert(single.end(), c.separate.begin(), c.separate.end());
    const TProcessResult run = RunProcess(ZELVANOR_CLI, single);
    ASSERT_NE(run.exit_code, 64) << run.err;
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
    const auto text_in = [&](const QJsonObject& member, const char* field) {
      return member[field].toString().toStdString();
    };
    const QJsonObject inputs = json["state"].toObject()["inputs"].toObject();
    const QJsonObject results = json["results"].toObject();
    std::string messages;
    for (const QJsonValue message : json["messages"].toArray()) {
      messages += (messages.empty() ? "" : " | ") + message.toString().toStdString();
    }
    EXPECT_EQ(Cell(batch.out, c.row, "messages"), messages);
    // A text that cannot be read leaves the stored values after it as they
    // were; the texts of a valid design are its stored values.
    for (const char* field : {"ford", "szog", "seb", "d1", "d3", "d5", "l1", "l5", "dsz", "ksz"}) {
      if (!messages.empty()) break;
      EXPECT_EQ(Cell(batch.out, c.row, field), text_in(inputs, field)) << field << " in " << batch.out;
    }
    for (const char* field : {"er", "el", "ed3"}) {
      EXPECT_EQ(Cell(batch.out, c.row, field), text_in(results, field)) << field << " in " << batch.out;
    }
  }
}

// Header lines that cannot go, each refused before any design.
TEST(CliBatchRows, RefusesGasColumnsThatCannotGo) {
  TTemporaryDirectory dir;
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"egt,seb\n600,540\n", "line 1: egt sets seb, so not with a seb column"},
      {"ford,gamma\n6000,1.3\n", "line 1: the gamma and gas_constant columns go with an egt column"},
      {"egt,egt\n600,600\n", "line 1: the column egt is named twice"},
  };
  for (const auto& [file, problem] : cases) {
    SCOPED_TRACE(file);
    WriteWholeFile(dir.File("b.csv"), file);
    const TProcessResult run = RunProcess(ZELVANOR_CLI, {"--batch", dir.File("b.csv")});
    EXPECT_EQ(run.exit_code, 3);
    EXPECT_EQ(run.err, "zelvanor-cli: " + dir.File("b.csv") + ": " + problem + "\n");
    EXPECT_EQ(run.out, "");
  }
  WriteWholeFile(dir.File("b.csv"), "egt\n600\n");
  const TProcessResult seb = RunProcess(ZELVANOR_CLI, {"--batch", dir.File("b.csv"), "seb=500"});
  EXPECT_EQ(seb.exit_code, 3);
  EXPECT_NE(seb.err.find("egt sets seb, so not with seb=500"), std::string::npos) << seb.err;
  WriteWholeFile(dir.File("b.csv"), "ford\n6000\n");
  const TProcessResult gas = RunProcess(ZELVANOR_CLI, {"--batch", dir.File("b.csv"), "--gamma", "1.3"});
  EXPECT_EQ(gas.exit_code, 3);
  EXPECT_NE(gas.err.find("--gamma and --gas-constant act on an egt column, and there is none"), std::string::npos)
      << gas.err;
  // A row whose gas makes no wave speed is that row's problem alone.
  WriteWholeFile(dir.File("b.csv"), "egt\n-300\nx\n600\n");
  const TProcessResult rows = RunProcess(ZELVANOR_CLI, {"--separator", ".", "--batch", dir.File("b.csv")});
  EXPECT_EQ(rows.exit_code, 3);
  EXPECT_EQ(Statuses(rows.out), (std::vector<std::string>{"2,unreadable", "3,unreadable", "4,valid"}));
  EXPECT_NE(rows.err.find("line 2: --egt must be above absolute zero"), std::string::npos) << rows.err;
  EXPECT_NE(rows.err.find("line 3: egt needs a number, not \"x\""), std::string::npos) << rows.err;
}

}  // namespace
