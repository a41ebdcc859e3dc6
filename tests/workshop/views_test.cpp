// The workshop window's drawings as a builder uses them: one model behind
// every view, refusals shown where they belong with the last drawings kept,
// the pages as the PDF prints them, printing at true scale and exports that
// are zelvanor-cli's own bytes.

#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPrinter>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <regex>

#include "drawing/pdf_book.h"
#include "tests/support/calibration_measure.h"
#include "tests/support/contrast.h"
#include "tests/support/modal_boxes.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/run_process.h"
#include "tests/support/whole_file.h"
#include "tests/workshop/window_fixture.h"
#include "workshop/chamber_view.h"
#include "workshop/options_dock.h"
#include "workshop/pages_view.h"
#include "workshop/part_names.h"
#include "workshop/parts_view.h"
#include "workshop/route_dock.h"
#include "workshop/zoom_view.h"

using namespace zelvanor;

Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {

struct TDesignSetup {
  std::vector<std::pair<TOptionIndex, QString>> options;  // texts with the window's decimal comma
  std::vector<TRouteRowTexts> route;
  bool report = false;
};

}  // namespace

Q_DECLARE_METATYPE(TDesignSetup)

namespace {


QString Fixture(const char* name) { return QStringLiteral(ZELVANOR_REPORT_FIXTURES "/") + QLatin1String(name); }

// The creation date, and the identifier made from it, are the only bytes
// that differ between two writes of one PDF.
std::string WithoutPdfDates(std::string pdf) {
  pdf = std::regex_replace(pdf, std::regex("/CreationDate \\([^)]*\\)"), "/CreationDate ()");
  return std::regex_replace(pdf, std::regex("/ID \\[<[0-9a-f]*><[0-9a-f]*>\\]"), "/ID []");
}

struct TOutputFlag {
  TModelOutput output;
  const char* flag;
  const char* file;
};

constexpr TOutputFlag kOutputs[] = {
    {TModelOutput::Pdf, "--pdf", "chamber.pdf"},      {TModelOutput::Svg, "--svg", "parts.svg"},
    {TModelOutput::Dxf, "--dxf", "parts.dxf"},        {TModelOutput::CutList, "--cut-list", "cut-list.csv"},
    {TModelOutput::Geometry, "--geometry", "g.json"}, {TModelOutput::Mesh, "--mesh", "chamber.stl"},
};

// "2–4: Header, map and 2 tiles" → "2–4", in the order of the first page's list.
std::vector<QString> ListedPageRanges(const std::string& first_page_text) {
  std::vector<QString> ranges;
  const QString text = QString::fromStdString(first_page_text);
  static const QRegularExpression line(
      QStringLiteral("^\\s*(\\d+(?:\u2013\\d+)?): .*(?:one page|tiles?|print|egy oldalon|lap|nyomtatáshoz)\\s*$"),
      QRegularExpression::MultilineOption);
  for (auto match = line.globalMatch(text); match.hasNext();) ranges.push_back(match.next().captured(1));
  return ranges;
}

// How far apart the ink of two pictures of a page lies, compared in
// blocks so that the rasterisers' edges and letter shapes count for little:
// 0 for the same ink in the same places, 1 for ink in none of the same.
double InkDifference(const QImage& a, const QImage& b) {
  constexpr int kBlock = 5;
  const QImage one = a.convertToFormat(QImage::Format_Grayscale8);
  const QImage two =
      b.scaled(a.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_Grayscale8);
  double apart = 0, ink = 0;
  for (int y = 0; y + kBlock <= one.height(); y += kBlock) {
    for (int x = 0; x + kBlock <= one.width(); x += kBlock) {
      double ink_one = 0, ink_two = 0;
      for (int dy = 0; dy < kBlock; ++dy) {
        for (int dx = 0; dx < kBlock; ++dx) {
          ink_one += 255 - qGray(one.pixel(x + dx, y + dy));
          ink_two += 255 - qGray(two.pixel(x + dx, y + dy));
        }
      }
      apart += std::abs(ink_one - ink_two);
      ink += ink_one + ink_two;
    }
  }
  return ink > 0 ? apart / ink : 1;
}

QImage ImageOf(const TImage& image) {
  QImage picture(image.width, image.height, QImage::Format_RGB888);
  for (int y = 0; y < image.height; ++y) {
    std::memcpy(picture.scanLine(y), image.rgb.data() + 3 * static_cast<std::size_t>(y) * image.width,
                3 * static_cast<std::size_t>(image.width));
  }
  return picture;
}

// Writes beyond `bytes` fail with EFBIG for as long as it lives.
class TFileSizeLimit {
 public:
  explicit TFileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &before_);
    signal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = before_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~TFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, signal_);
  }

 private:
  rlimit before_{};
  void (*signal_)(int) = nullptr;
};

}  // namespace

class WorkshopViewsTest : public TWorkshopWindowTest {
  Q_OBJECT

 private:
  void SetUp(const TDesignSetup& setup);
  QString File(const char* name) const { return QString::fromStdString(files_->File(name)); }

 private slots:
  void exportsAreTheCommandLinesBytes_data();
  void exportsAreTheCommandLinesBytes();
  void failedExportShowsItsReasonAndKeepsTheOldFile();
  void everyViewDrawsFromOneModelAndKeepsItWhenRefused();
  void partsListGivesThePagesOfThePdf();
  void pagesTabDrawsThePdfsPagesWhenSeen();
  void printsEveryPageAtTrueScale();
  void printedTextsCrossNoLineAndStayOnThePage_data();
  void printedTextsCrossNoLineAndStayOnThePage();
  void chamberViewZoomsAndPans();
};

void WorkshopViewsTest::SetUp(const TDesignSetup& setup) {
  if (setup.report) QVERIFY(window_->OpenReport(Fixture("worked_report.txt")));
  EditDesign(setup.options, setup.route);
}

void WorkshopViewsTest::exportsAreTheCommandLinesBytes_data() {
  QTest::addColumn<TDesignSetup>("setup");
  QTest::addColumn<std::vector<std::string>>("arguments");
  // The window's texts are read with its decimal comma, the command line's with a point.
  QTest::newRow("straight default") << TDesignSetup{} << std::vector<std::string>{"--separator", "."};
  QTest::newRow("bent") << TDesignSetup{{}, kFiveBends}
                        << std::vector<std::string>{"--separator", ".",          "--bend", "150:30",
                                                    "--bend",      "450:13:90",  "--bend", "800:25",
                                                    "--bend",      "1050:20:45", "--bend", "1280:15"};
  QTest::newRow("every builder option") << TDesignSetup{EveryBuilderOption(), {}}
                                        << std::vector<std::string>{"--separator", ".",       "--sheet",    "1.5",
                                                                    "--seam",      "5",       "--max-part", "300x300",
                                                                    "--stock",     "1250x625"};
  QTest::newRow("inches") << TDesignSetup{{{kUnitsOption, "in"}}, {}}
                          << std::vector<std::string>{"--separator", ".", "--units", "in"};
  // Both name the design after the report's file.
  QTest::newRow("report") << TDesignSetup{{}, {}, true}
                          << std::vector<std::string>{"--from-report", Fixture("worked_report.txt").toStdString()};
}

void WorkshopViewsTest::exportsAreTheCommandLinesBytes() {
  QFETCH(TDesignSetup, setup);
  QFETCH(std::vector<std::string>, arguments);
  SetUp(setup);
  for (const TOutputFlag& output : kOutputs) {
    const std::string ours = files_->File(std::string("window-") + output.file);
    const std::string theirs = files_->File(std::string("cli-") + output.file);
    QVERIFY(window_->Export(output.output, QString::fromStdString(ours)));
    std::vector<std::string> run = arguments;
    run.insert(run.end(), {output.flag, theirs});
    const TProcessResult cli = RunProcess(ZELVANOR_CLI, run);
    QVERIFY2(cli.exit_code == 0, cli.err.c_str());
    std::string a = ReadWholeFile(ours);
    std::string b = ReadWholeFile(theirs);
    if (output.output == TModelOutput::Pdf) {
      a = WithoutPdfDates(a);
      b = WithoutPdfDates(b);
    }
    QVERIFY2(!b.empty(), output.file);
    QVERIFY2(a == b, output.file);
  }
  QVERIFY(boxes_->TakeSeen().empty());
}

void WorkshopViewsTest::failedExportShowsItsReasonAndKeepsTheOldFile() {
  const QString path = File("chamber.pdf");
  QVERIFY(window_->Export(TModelOutput::Pdf, path));
  const std::string old = ReadWholeFile(path.toStdString());
  Retype(InputField("ford"), QStringLiteral("7000"));
  {
    const TFileSizeLimit limit(old.size() / 4);
    QVERIFY(!window_->Export(TModelOutput::Pdf, path));
  }
  std::vector<TSeenBox> seen = boxes_->TakeSeen();
  QCOMPARE(seen.size(), std::size_t{1});
  QCOMPARE(seen[0].kind, QStringLiteral("ExportFailedBox"));
  QVERIFY2(seen[0].text.contains(path), qPrintable(seen[0].text));
  QVERIFY(ReadWholeFile(path.toStdString()) == old);
  QCOMPARE(std::distance(std::filesystem::directory_iterator(files_->path()), {}), 1);

  // A stale design is not exported: the file would not be of the texts on show.
  Retype(InputField("ford"), QStringLiteral("x"));
  QVERIFY(!window_->Export(TModelOutput::Svg, File("parts.svg")));
  seen = boxes_->TakeSeen();
  QCOMPARE(seen.size(), std::size_t{1});
  QVERIFY(!QFile::exists(File("parts.svg")));
}

void WorkshopViewsTest::everyViewDrawsFromOneModelAndKeepsItWhenRefused() {
  const std::shared_ptr<const TDrawnDesign> first = window_->Drawn();
  QVERIFY(first && !window_->DrawingsStale());
  const std::size_t parts = ModelParts(first->model).size();
  // The chamber's tab needs no pages; they are planned when a tab shows them.
  QVERIFY(!first->Planned());
  window_->Views()->setCurrentWidget(window_->PartsView());
  QVERIFY(first->Planned());
  QCOMPARE(window_->PartsView()->List()->rowCount(), static_cast<int>(parts));
  window_->Views()->setCurrentWidget(window_->PagesView());
  QCOMPARE(window_->PagesView()->List()->count(), static_cast<int>(first->Book().pages.size()));
  window_->Views()->setCurrentWidget(window_->PartsView());
  // The window names the parts in its own language.
  QCOMPARE(window_->PartsView()->List()->item(1, 0)->text(), QStringLiteral("Diffúzor"));

  Retype(InputField("d1"), QStringLiteral("34"));
  const std::shared_ptr<const TDrawnDesign> second = window_->Drawn();
  QVERIFY(second != first);
  QCOMPARE(static_cast<double>(second->model.state.inputs.d1), 34.0);

  struct TRefusal {
    const char* name;
    TDesignSetup setup;
    bool beside_the_bend;
  };
  const TRefusal refusals[] = {
      {"a bend that cannot be cut", {{}, {{"2", "30", ""}}}, true},
      {"a part larger than the stock", {{{kStockOption, "100x100"}}, {}}, false},
  };
  for (const TRefusal& refusal : refusals) {
    const std::shared_ptr<const TDrawnDesign> good = window_->Drawn();
    TWorkshopDesign next = window_->Design();
    for (const auto& [option, text] : refusal.setup.options) next.options[option] = text;
    next.route = refusal.setup.route;
    window_->Edit(next, QString::fromLatin1(refusal.name), -1);
    QVERIFY2(window_->DrawingsStale(), refusal.name);
    QCOMPARE(window_->Drawn(), good);
    QVERIFY(window_->ChamberView()->View()->Stale());
    QVERIFY(window_->PartsView()->View()->Stale());
    QVERIFY(window_->PagesView()->View()->Stale());
    QLabel* route_message = window_->RouteDock()->Message();
    if (refusal.beside_the_bend) {
      // The message names the bend; the dock says which row it is about.
      const QString reason = window_->DrawingsProblem().section(QStringLiteral("): "), 1);
      QVERIFY2(window_->DrawingsProblem().startsWith(QStringLiteral("bend 1 (")),
               qPrintable(window_->DrawingsProblem()));
      QVERIFY(!reason.isEmpty());
      QVERIFY(route_message->isVisibleTo(window_.get()));
      QVERIFY2(route_message->text().contains(QStringLiteral("1")) && route_message->text().endsWith(reason),
               qPrintable(route_message->text()));
      QVERIFY(!window_->StaleBanner()->isVisibleTo(window_.get()));
      // The row itself is marked in colours that read, and gives the reason.
      QTableWidget* table = window_->RouteDock()->Table();
      for (int column = 0; column < table->columnCount(); ++column) {
        const QTableWidgetItem* item = table->item(0, column);
        const QVariant background = item->data(Qt::BackgroundRole);
        const QVariant text = item->data(Qt::ForegroundRole);
        QVERIFY(background.canConvert<QBrush>() && text.canConvert<QBrush>());
        QVERIFY(Contrast(background.value<QBrush>().color(), text.value<QBrush>().color()) >= 4.5);
        QVERIFY(Contrast(background.value<QBrush>().color(), table->palette().color(QPalette::Base)) > 1.05);
        QVERIFY2(item->toolTip().endsWith(reason), qPrintable(item->toolTip()));
      }
    } else {
      QVERIFY(window_->StaleBanner()->isVisibleTo(window_.get()));
      QVERIFY2(window_->StaleBanner()->text().contains(window_->DrawingsProblem()),
               qPrintable(window_->StaleBanner()->text()));
    }
    window_->UndoStack().undo();
    QVERIFY(!window_->DrawingsStale());
    QVERIFY(window_->Drawn() != good);
    QVERIFY(!window_->StaleBanner()->isVisibleTo(window_.get()));
    QVERIFY(!route_message->isVisibleTo(window_.get()));
    for (int row = 0; row < window_->RouteDock()->Table()->rowCount(); ++row) {
      QVERIFY(window_->RouteDock()->Table()->item(row, 0)->toolTip().isEmpty());
      QVERIFY(!window_->RouteDock()->Table()->item(row, 0)->data(Qt::BackgroundRole).isValid());
    }
  }
}

// The list gives the pages the window shows and prints, which are in its
// language and so may be laid out otherwise than the exported PDF's.
void WorkshopViewsTest::partsListGivesThePagesOfThePdf() {
  SetUp({EveryBuilderOption(), kFiveBends});
  const QString pdf = File("printed.pdf");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  QVERIFY(window_->Print(printer));
  const std::vector<std::string> texts = PageTexts(pdf.toStdString());
  QVERIFY(!texts.empty());
  const std::vector<QString> ranges = ListedPageRanges(texts.front());
  window_->Views()->setCurrentWidget(window_->PartsView());
  QTableWidget* list = window_->PartsView()->List();
  // The first page shortens a long list; every line it shows must agree.
  QVERIFY(ranges.size() >= 5);
  QVERIFY(static_cast<int>(ranges.size()) <= list->rowCount());
  for (std::size_t row = 0; row < ranges.size(); ++row) {
    QCOMPARE(list->item(static_cast<int>(row), 3)->text(), ranges[row]);
  }
  // And each part's first page carries its name.
  const std::vector<TFlatPart>& parts = ModelParts(window_->Drawn()->model);
  for (int row = 0; row < list->rowCount(); ++row) {
    const int first = list->item(row, 3)->text().section(QChar(0x2013), 0, 0).toInt();
    QVERIFY(first >= 2 && first <= static_cast<int>(texts.size()));
    QVERIFY2(texts[static_cast<std::size_t>(first - 1)].find(
                 WindowPartName(parts[static_cast<std::size_t>(row)]).toStdString()) != std::string::npos,
             qPrintable(list->item(row, 0)->text()));
  }
}

void WorkshopViewsTest::pagesTabDrawsThePdfsPagesWhenSeen() {
  SetUp({EveryBuilderOption(), {}});
  TPagesView* pages = window_->PagesView();
  QCOMPARE(pages->DrawnThumbnails(), 0);
  window_->Views()->setCurrentWidget(pages);
  QTest::qWait(50);
  const int count = pages->List()->count();
  QVERIFY(pages->DrawnThumbnails() > 0);
  QVERIFY2(pages->DrawnThumbnails() < count, "only the pages in sight are drawn");

  const QString pdf = File("chamber.pdf");
  QVERIFY(window_->Export(TModelOutput::Pdf, pdf));
  const std::vector<TImage> rendered = RenderPages(pdf.toStdString(), 1, count, 100);
  QCOMPARE(static_cast<int>(rendered.size()), count);
  // Each page is the PDF's page of its number, nearer to it than to the
  // page after it, and the chamber page is like none of the others.
  for (int page = 0; page < count; ++page) {
    const QImage& ours = pages->Thumbnail(page);
    const double same = InkDifference(ours, ImageOf(rendered[static_cast<std::size_t>(page)]));
    const double next = InkDifference(ours, ImageOf(rendered[static_cast<std::size_t>((page + 1) % count)]));
    QVERIFY2(
        same < 0.4 && same < next,
        qPrintable(QStringLiteral("page %1: %2 from its own, %3 from the next").arg(page + 1).arg(same).arg(next)));
    if (page > 0) QVERIFY(InkDifference(pages->Thumbnail(0), ImageOf(rendered[static_cast<std::size_t>(page)])) > 0.5);
  }
}

void WorkshopViewsTest::printsEveryPageAtTrueScale() {
  SetUp({{}, kFiveBends});
  const QString path = File("printed.pdf");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  QVERIFY(window_->Print(printer));

  QCOMPARE(PageTexts(path.toStdString()).size(), window_->Drawn()->Book().pages.size());
  int measured = 0;
  // Printed in the window's language.
  for (const TMeasuredBars& bars : MeasureTrueScalePages(path.toStdString(), 2, "valódi méret 1:1")) {
    QVERIFY(bars.across && bars.along);
    for (const TMeasuredRuler* ruler : {&*bars.across, &*bars.along}) {
      QCOMPARE(ruler->reaching_1.size(), std::size_t{101});
      const double length = ruler->reaching_1.back() - ruler->reaching_1.front();
      QVERIFY2(std::abs(length - 100) <= 0.15, qPrintable(QString::number(length)));
      QCOMPARE(ruler->reaching_3.size(), std::size_t{11});
    }
    ++measured;
  }
  QCOMPARE(measured, 2);
  QVERIFY(window_->FileMessage().isEmpty());
}

void WorkshopViewsTest::printedTextsCrossNoLineAndStayOnThePage_data() {
  QTest::addColumn<TDesignSetup>("setup");
  QTest::newRow("straight default") << TDesignSetup{};
  QTest::newRow("bent, every builder option") << TDesignSetup{EveryBuilderOption(), kFiveBends};
}

// The window's Hungarian texts are longer than the files' English ones; on
// the pages it prints they still stay on the paper, and on the first page,
// its side view or route views, and on the true-scale pages they stand clear
// of every line, as the files' do.
void WorkshopViewsTest::printedTextsCrossNoLineAndStayOnThePage() {
  QFETCH(TDesignSetup, setup);
  SetUp(setup);
  constexpr int kDpi = 200;          // a pixel is an eighth of a millimetre
  constexpr double kUnprinted = 4;  // mm at each edge that printers leave blank
  const QString path = File("printed.pdf");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  QVERIFY(window_->Print(printer));
  const std::vector<TTextPage> pages = TextLayout(path.toStdString());
  const int last = static_cast<int>(pages.size());
  for (int number = 1; number <= last; ++number) {
    const TTextPage& page = pages.at(static_cast<std::size_t>(number - 1));
    for (const TTextLine& line : page.lines) {
      const TTextBox& box = line.box;
      QVERIFY2(box.x0 >= kUnprinted && box.y0 >= kUnprinted && box.x1 <= page.width - kUnprinted &&
                   box.y1 <= page.height - kUnprinted,
               qPrintable(QStringLiteral("page %1: \"%2\" leaves the paper").arg(number).arg(
                   QString::fromStdString(line.text))));
    }
  }
  const std::vector<TImage> lines = RenderPagesWithoutText(path.toStdString(), 1, last, kDpi);
  int checked = 0;
  for (int number = 1; number <= last; ++number) {
    const TTextPage& page = pages.at(static_cast<std::size_t>(number - 1));
    const bool true_scale = std::any_of(page.lines.begin(), page.lines.end(), [](const TTextLine& line) {
      return line.text.find(" \u2014 valódi méret 1:1 \u2014 ") != std::string::npos;
    });
    if (number > 1 && !true_scale) continue;
    ++checked;
    const TImage& image = lines.at(static_cast<std::size_t>(number - 1));
    for (const TTextLine& line : page.lines) {
      for (const TTextWord& word : line.words) {
        QVERIFY2(InkUnder(image, word.box, kDpi) == 0,
                 qPrintable(QStringLiteral("page %1: a line runs through \"%2\" of \"%3\"")
                                .arg(number)
                                .arg(QString::fromStdString(word.text), QString::fromStdString(line.text))));
      }
    }
  }
  QVERIFY(checked > 1);
}

void WorkshopViewsTest::chamberViewZoomsAndPans() {
  TZoomView* view = window_->ChamberView()->View();
  window_->Views()->setCurrentWidget(window_->ChamberView());
  QTest::qWait(20);
  const QRectF scene = view->Scene();
  QVERIFY(!scene.isEmpty());
  // Fitted: the whole scene in sight, filling the view one way.
  const QPointF top_left = view->SceneAt({0, 0});
  const QPointF bottom_right = view->SceneAt(QPointF(view->width(), view->height()));
  QVERIFY(top_left.x() <= scene.left() && top_left.y() <= scene.top());
  QVERIFY(bottom_right.x() >= scene.right() && bottom_right.y() >= scene.bottom());
  const double fitted = view->PixelsPerMm();
  const double fill = std::max(scene.width() * fitted / view->width(), scene.height() * fitted / view->height());
  QVERIFY2(fill > 0.9 && fill <= 1, qPrintable(QString::number(fill)));

  // The wheel zooms about the point under the pointer.
  const QPointF pointer(view->width() * 0.3, view->height() * 0.6);
  const QPointF under = view->SceneAt(pointer);
  QWheelEvent wheel(pointer, view->mapToGlobal(pointer), {}, {0, 240}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                    false);
  QCoreApplication::sendEvent(view, &wheel);
  QVERIFY(view->PixelsPerMm() > fitted * 1.5);
  QVERIFY((view->SceneAt(pointer) - under).manhattanLength() < 1e-6 * scene.width());
  // The zoom is told in the window's numbers.
  auto* zoom = window_->findChild<QLabel*>(QStringLiteral("chamberViewZoom"));
  QVERIFY(zoom != nullptr);
  const QString decimals = zoom->text().section(QLatin1Char(' '), 0, 0);
  QVERIFY2(decimals.contains(QLocale().decimalPoint()), qPrintable(zoom->text()));
  bool read = false;
  QVERIFY(std::abs(QLocale().toDouble(decimals, &read) - view->PixelsPerMm()) < 0.06 && read);

  // Dragging moves the drawing with the pointer.
  const double zoomed = view->PixelsPerMm();
  const QPoint from(view->width() / 2, view->height() / 2);
  const QPointF before = view->SceneAt(from);
  QTest::mousePress(view, Qt::LeftButton, {}, from);
  QTest::mouseMove(view, from + QPoint(40, -30));
  QTest::mouseRelease(view, Qt::LeftButton, {}, from + QPoint(40, -30));
  const QPointF moved = view->SceneAt(from) - before;
  QVERIFY(std::abs(moved.x() + 40 / zoomed) < 1e-6 && std::abs(moved.y() - 30 / zoomed) < 1e-6);

  // The keys zoom out and fit again.
  view->setFocus();
  QTest::keyClick(view, Qt::Key_Minus);
  QVERIFY(std::abs(view->PixelsPerMm() * 1.25 - zoomed) < 1e-9 * zoomed);
  QTest::keyClick(view, Qt::Key_0);
  QCOMPARE(view->PixelsPerMm(), fitted);
}

QTEST_MAIN(WorkshopViewsTest)
#include "views_test.moc"
