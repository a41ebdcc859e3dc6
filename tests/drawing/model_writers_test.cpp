// The writers draw the model they are given, not the parts its design and
// options would give again: a model changed after it was built is drawn as
// it now stands, in the cutting sheet, the SVG and the PDF alike.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <string>

#include "drawing/cutting_sheet.h"
#include "drawing/write_pdf.h"
#include "drawing/write_svg.h"
#include "tests/support/design_for.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/text_lines.h"

using namespace zelvanor;

namespace {

// The default design's model, its header taken out and renamed after it was
// built from options that name it otherwise.
TChamberModel EditedModel() {
  TWorkshopOptions options;
  options.seam = 5;
  options.name = "Built";
  TChamberModel model = BuildChamberModel(DesignFor({}), options);
  EXPECT_EQ(PartName(model.parts.front()), "Header");
  model.parts.erase(model.parts.begin());
  model.cut_list.rows.erase(model.cut_list.rows.begin());
  model.options.name = "Edited";
  return model;
}

TEST(WritersDrawTheirModel, PartSheetHoldsTheModelsPartsAndName) {
  const TChamberModel model = EditedModel();
  const TCuttingSheet cutting_sheet = LayOutParts(model);
  ASSERT_EQ(cutting_sheet.parts.size(), model.parts.size());
  for (std::size_t i = 0; i < cutting_sheet.parts.size(); ++i) {
    EXPECT_EQ(PartName(cutting_sheet.parts[i]), PartName(model.parts[i]));
    const TBox placed = OutlineBounds(cutting_sheet.parts[i].cut);
    const TBox own = OutlineBounds(model.parts[i].cut);
    EXPECT_NEAR(placed.Width(), own.Width(), 1e-9) << PartName(model.parts[i]);
    EXPECT_NEAR(placed.Height(), own.Height(), 1e-9) << PartName(model.parts[i]);
  }
  bool edited = false;
  for (const TCuttingSheetText& text : cutting_sheet.texts) {
    EXPECT_FALSE(Contains(text.text, "Built")) << text.text;
    edited = edited || Contains(text.text, "Edited");
  }
  EXPECT_TRUE(edited);
}

TEST(WritersDrawTheirModel, SvgCutsTheModelsParts) {
  const TChamberModel model = EditedModel();
  QTemporaryDir dir;
  const QString path = dir.filePath("parts.svg");
  WriteSvg(model, path);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString svg = QString::fromUtf8(file.readAll());
  const qsizetype cut = svg.indexOf(QStringLiteral("id=\"CUT\""));
  ASSERT_GE(cut, 0);
  const QString cuts = svg.mid(cut, svg.indexOf(QStringLiteral("</g>"), cut) - cut);
  EXPECT_EQ(cuts.count(QRegularExpression(QStringLiteral("<path\\b"))), static_cast<qsizetype>(model.parts.size()));
  EXPECT_FALSE(svg.contains(QStringLiteral("Built")));
  EXPECT_TRUE(svg.contains(QStringLiteral("Edited")));
}

TEST(WritersDrawTheirModel, PdfPagesShowTheModelsParts) {
  const TChamberModel model = EditedModel();
  QTemporaryDir dir;
  const std::string pdf = dir.filePath("chamber.pdf").toStdString();
  WritePdf(model, TPaper::A4, QString::fromStdString(pdf));
  std::string all;
  for (const std::string& page : PageTexts(pdf)) all += OneLine(page) + "\n";
  EXPECT_FALSE(Contains(all, "Built"));
  EXPECT_FALSE(Contains(all, "Edited \u2014 Header")) << "the header was taken out of the model";
  for (const TFlatPart& part : model.parts) EXPECT_TRUE(Contains(all, "Edited \u2014 " + PartName(part))) << PartName(part);
}

}  // namespace
