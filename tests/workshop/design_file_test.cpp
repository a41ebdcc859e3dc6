// The design file: what is written reads back the same, and what is not a
// design of this version is refused with the reason.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <fstream>
#include <string>

#include "design_file/design_file.h"
#include "tests/support/temporary_directory.h"

using namespace zelvanor;

namespace {

TDesignFile DefaultDesign() {
  TDesignFile design;
  for (std::size_t i = 0; i < kInputFields.size(); ++i) design.inputs[i] = std::string(kInputFields[i].default_text);
  return design;
}

// Every member away from its default, numbers that do not print short,
// texts that need escaping.
TDesignFile EveryMemberSet() {
  TDesignFile design = DefaultDesign();
  design.inputs[0] = "6500";
  design.inputs[4] = "2,75";
  design.inputs[9] = "not a number \"quoted\" é";
  TWorkshopOptions& o = design.options;
  o.thickness = 1.5;
  o.seam = 0.1 + 0.2;
  o.rolling_lines = 7.5;
  o.max_part = TFlatSize{1250, 2500.25};
  o.stock = TFlatSize{1000, 2000};
  o.gap = 2.5;
  design.nest_seconds = 0.1 + 0.7;
  o.name = "Tuned \u00e9\u0151 pipe \\ 1";
  o.units = TUnits::Inches;
  o.seam_side = TSeamSide::Top;
  o.route = {{300, 30, 0}, {612.125, 13.3, 90}, {900, 40, -45}};
  design.paper = TPaper::Tabloid;
  return design;
}

TEST(DesignFileTest, WhatIsWrittenReadsBackTheSame) {
  for (const TDesignFile& design : {DefaultDesign(), EveryMemberSet()}) {
    const TDesignRead read = ReadDesignJson(DesignJson(design));
    ASSERT_TRUE(read.Ok()) << read.detail;
    EXPECT_TRUE(read.design == design);
  }
}

// A file written before the nesting's gap and time were kept opens with
// the defaults the command line has always used.
TEST(DesignFileTest, AFileWithoutTheNestingsMembersTakesTheDefaults) {
  QJsonObject root = QJsonDocument::fromJson(DesignJson(EveryMemberSet())).object();
  QJsonObject options = root["options"].toObject();
  ASSERT_TRUE(options.contains("gap_mm") && options.contains("nest_seconds"));
  EXPECT_EQ(options["gap_mm"].toDouble(), 2.5);
  options.remove("gap_mm");
  options.remove("nest_seconds");
  root["options"] = options;
  const TDesignRead read = ReadDesignJson(QJsonDocument(root).toJson());
  ASSERT_TRUE(read.Ok()) << read.detail;
  EXPECT_EQ(read.design.options.gap, 10.0);
  EXPECT_EQ(read.design.nest_seconds, 10.0);
  TDesignFile expected = EveryMemberSet();
  expected.options.gap = 10;
  expected.nest_seconds = 10;
  EXPECT_TRUE(read.design == expected);
}

TEST(DesignFileTest, HoldsItsFormatAndVersion) {
  const QJsonObject root = QJsonDocument::fromJson(DesignJson(DefaultDesign())).object();
  EXPECT_EQ(root.value("format").toString(), "zelvanor-design");
  EXPECT_EQ(root.value("version").toInt(), 1);
  EXPECT_EQ(root.value("inputs").toObject().value("d3").toString(), "2,5");
}

TEST(DesignFileTest, RoundTripThroughTheCheckedOutputPath) {
  const TTemporaryDirectory folder;
  const std::string path = folder.File("tuned.json");
  ASSERT_EQ(WriteDesignFile(path, EveryMemberSet()), "");
  const TDesignRead read = ReadDesignFile(path);
  ASSERT_TRUE(read.Ok()) << read.detail;
  EXPECT_TRUE(read.design == EveryMemberSet());
}

TEST(DesignFileTest, AFailedWriteNamesTheFileAndLeavesNothing) {
  const TTemporaryDirectory folder;
  const std::string path = folder.File("missing/tuned.json");
  const std::string problem = WriteDesignFile(path, DefaultDesign());
  EXPECT_NE(problem.find(path), std::string::npos) << problem;
  EXPECT_TRUE(folder.Empty());
}

// One member of a good design replaced (or removed, with an empty value).
QByteArray WithMember(const QString& path, const QJsonValue& value) {
  QJsonObject root = QJsonDocument::fromJson(DesignJson(EveryMemberSet())).object();
  const QStringList keys = path.split('.');
  if (keys.size() == 1) {
    if (value.isUndefined()) {
      root.remove(keys[0]);
    } else {
      root[keys[0]] = value;
    }
  } else {
    QJsonObject inner = root[keys[0]].toObject();
    if (value.isUndefined()) {
      inner.remove(keys[1]);
    } else {
      inner[keys[1]] = value;
    }
    root[keys[0]] = inner;
  }
  return QJsonDocument(root).toJson();
}

struct TRefusal {
  const char* name;
  QByteArray bytes;
  TDesignProblem problem;
  const char* detail;  // part of the detail, or empty
};

class DesignFileRefusalTest : public testing::TestWithParam<TRefusal> {};

TEST_P(DesignFileRefusalTest, IsRefusedWithTheReason) {
  const TRefusal& refusal = GetParam();
  const TDesignRead read = ReadDesignJson(refusal.bytes);
  EXPECT_EQ(read.problem, refusal.problem);
  EXPECT_NE(read.detail.find(refusal.detail), std::string::npos) << read.detail;
  EXPECT_FALSE(read.Ok());
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, DesignFileRefusalTest,
    testing::Values(
        TRefusal{"empty", "", TDesignProblem::kNotJson, ""},
        TRefusal{"report_text", "Zelvanor\r\n      Fordulatsz\xe1m = 6000", TDesignProblem::kNotJson, ""},
        TRefusal{"array", "[1, 2]", TDesignProblem::kNotJson, "not an object"},
        TRefusal{"other_format", WithMember("format", "zelvanor-route"), TDesignProblem::kNotDesign, ""},
        TRefusal{"no_format", WithMember("format", QJsonValue::Undefined), TDesignProblem::kNotDesign, ""},
        TRefusal{"version_2", WithMember("version", 2), TDesignProblem::kOtherVersion, "2"},
        TRefusal{"version_text", WithMember("version", "1"), TDesignProblem::kOtherVersion, "\"1\""},
        TRefusal{"input_missing", WithMember("inputs.ksz", QJsonValue::Undefined), TDesignProblem::kBadValue,
                 "inputs.ksz"},
        TRefusal{"input_number", WithMember("inputs.ford", 6000), TDesignProblem::kBadValue, "inputs.ford"},
        TRefusal{"sheet_text", WithMember("options.sheet_mm", "1.5"), TDesignProblem::kBadValue, "options.sheet_mm"},
        TRefusal{"seam_side", WithMember("options.seam_side", "left"), TDesignProblem::kBadValue, "seam_side"},
        TRefusal{"paper", WithMember("options.paper", "B5"), TDesignProblem::kBadValue, "options.paper"},
        TRefusal{"gap_text", WithMember("options.gap_mm", "10"), TDesignProblem::kBadValue, "options.gap_mm"},
        TRefusal{"nest_seconds_null", WithMember("options.nest_seconds", QJsonValue::Null), TDesignProblem::kBadValue,
                 "options.nest_seconds"},
        TRefusal{"units", WithMember("options.units", "cm"), TDesignProblem::kBadValue, "options.units"},
        TRefusal{"route_object", WithMember("route", QJsonObject{}), TDesignProblem::kBadValue, "route"},
        TRefusal{"bend_without_angle",
                 WithMember("route", QJsonArray{QJsonObject{{"position_mm", 300}, {"roll_deg", 0}}}),
                 TDesignProblem::kBadValue, "route[0].angle_deg"},
        TRefusal{"over_a_mebibyte", QByteArray(kDesignFileLimit + 1, ' '), TDesignProblem::kTooLarge, ""}),
    [](const testing::TestParamInfo<TRefusal>& info) { return std::string(info.param.name); });

TEST(DesignFileTest, ALargerFileIsRefusedBeforeItIsRead) {
  const TTemporaryDirectory folder;
  const std::string path = folder.File("huge.json");
  {
    std::ofstream file(path, std::ios::binary);
    file << DesignJson(DefaultDesign()).toStdString() << std::string(kDesignFileLimit, ' ');
  }
  const TDesignRead read = ReadDesignFile(path);
  EXPECT_EQ(read.problem, TDesignProblem::kTooLarge);
  EXPECT_NE(read.detail.find("bytes"), std::string::npos);
}

TEST(DesignFileTest, AMissingFileIsUnreadableWithTheSystemsReason) {
  const TTemporaryDirectory folder;
  const TDesignRead read = ReadDesignFile(folder.File("none.json"));
  EXPECT_EQ(read.problem, TDesignProblem::kUnreadable);
  EXPECT_NE(read.detail.find("No such file"), std::string::npos) << read.detail;
}

}  // namespace
