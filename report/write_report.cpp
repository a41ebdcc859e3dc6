#include "report/write_report.h"

#include <array>
#include <string>

#include "report/format_fixed.h"

namespace {

struct TFieldShape {
  int width;
  int decimals;
};

constexpr TFieldShape kPhysicalField{7, 1};
constexpr TFieldShape kRatioField{1, 2};
constexpr TFieldShape kConeField{10, 1};

// One line of the upper part: a literal, at most one value, a literal.
struct TReportLine {
  std::string_view before{};
  long double TDesignInputs::*input = nullptr;
  long double TDesignResults::*result = nullptr;
  TFieldShape shape{};
  std::string_view after{};
};

// The literals are code page 1250 bytes: \xE1 á, \xE9 é, \xC9 É, \xF5 ő,
// \xF6 ö, \xFA ú. Blank lines hold one space.
constexpr std::array<TReportLine, 34> kUpperLines{{
    {.before = " "},
    {.before = " "},
    {.before = " "},
    {.before = " "},
    {.before = "      BEMENETI ADATOK :"},
    {.before = " "},
    {.before = "      Fordulatsz\xE1m =         ", .input = &TDesignInputs::ford, .shape = kPhysicalField, .after = " 1/min"},
    {.before = "      F\xF5tengely elfordul\xE1s = ", .input = &TDesignInputs::szog, .shape = kPhysicalField, .after = " fok"},
    {.before = "      G\xE1zsebess\xE9g =          ", .input = &TDesignInputs::seb, .shape = kPhysicalField, .after = " m/s"},
    {.before = "      D1 =                   ", .input = &TDesignInputs::d1, .shape = kPhysicalField, .after = " mm"},
    {.before = "      D3 = D1 * ", .input = &TDesignInputs::d3, .shape = kRatioField},
    {.before = "      D5 = D1 * ", .input = &TDesignInputs::d5, .shape = kRatioField},
    {.before = "      L1 = D1 * ", .input = &TDesignInputs::l1, .shape = kRatioField},
    {.before = "      L5 = D5 * ", .input = &TDesignInputs::l5, .shape = kRatioField},
    {.before = "      Diff\xFAzor f\xE9lk\xFApsz\xF6g =  ", .input = &TDesignInputs::dsz, .shape = kPhysicalField, .after = " fok"},
    {.before = "      Konf\xFAzor f\xE9lk\xFApsz\xF6g =  ", .input = &TDesignInputs::ksz, .shape = kPhysicalField, .after = " fok"},
    {.before = " "},
    {.before = " "},
    {.before = " "},
    {.before = "      EREDM\xC9NYEK :"},
    {.before = " "},
    {.before = "      D3 = ", .result = &TDesignResults::D3, .shape = kPhysicalField, .after = " mm"},
    {.before = "      D5 = ", .result = &TDesignResults::D5, .shape = kPhysicalField, .after = " mm"},
    {.before = "      L1 = ", .result = &TDesignResults::L1, .shape = kPhysicalField, .after = " mm"},
    {.before = "      L2 = ", .result = &TDesignResults::L2, .shape = kPhysicalField, .after = " mm"},
    {.before = "      L3 = ", .result = &TDesignResults::L3, .shape = kPhysicalField, .after = " mm"},
    {.before = "      L4 = ", .result = &TDesignResults::L4, .shape = kPhysicalField, .after = " mm"},
    {.before = "      L5 = ", .result = &TDesignResults::L5, .shape = kPhysicalField, .after = " mm"},
    {.before = "      L  = ", .result = &TDesignResults::L, .shape = kPhysicalField, .after = " mm"},
    {.before = "      Lr = ", .result = &TDesignResults::Lr, .shape = kPhysicalField, .after = " mm"},
    {.before = " "},
    {.before = " "},
    {.before = "                Diff\xFAzor      Konf\xFAzor"},
    {.before = " "},
}};

// The cone table: the diffuser's value, then the konfuzor's.
struct TConeRow {
  std::string_view label;
  long double TConePattern::*value;
};

constexpr std::array<TConeRow, 8> kConeRows{{
    {"      t    ", &TConePattern::t},
    {"      a    ", &TConePattern::a},
    {"      b    ", &TConePattern::b},
    {"      c    ", &TConePattern::c},
    {"      d    ", &TConePattern::d},
    {"      e    ", &TConePattern::e},
    {"      f    ", &TConePattern::f},
    {"      g    ", &TConePattern::g},
}};

constexpr std::string_view kConeSeparator = "    ";

void WriteField(TReportOutput& output, long double value, TFieldShape shape) {
  output.WriteBytes(FormatFixed(value, shape.width, shape.decimals));
}

}  // namespace

void WriteReport(TReportOutput& output, const TDesignInputs& inputs, const TDesignResults& results) {
  for (const TReportLine& line : kUpperLines) {
    output.WriteBytes(line.before);
    if (line.input != nullptr) WriteField(output, inputs.*line.input, line.shape);
    if (line.result != nullptr) WriteField(output, results.*line.result, line.shape);
    output.WriteBytes(line.after);
    output.EndLine();
  }
  for (const TConeRow& row : kConeRows) {
    output.WriteBytes(row.label);
    WriteField(output, results.diffuzor.*row.value, kConeField);
    output.WriteBytes(kConeSeparator);
    WriteField(output, results.konfuzor.*row.value, kConeField);
    output.EndLine();
  }
}
