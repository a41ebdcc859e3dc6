#include "tests/support/pdf_tools.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "tests/support/run_process.h"

namespace zelvanor {

namespace {

TImage ReadPpm(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
  const QByteArray bytes = file.readAll();
  // P6, width, height, maxval, each followed by one whitespace byte; a
  // comment (ghostscript writes one) runs from # to the end of its line.
  qsizetype at = 0;
  const auto token = [&] {
    while (at < bytes.size() && (QChar(bytes[at]).isSpace() || bytes[at] == '#')) {
      if (bytes[at] == '#') {
        while (at < bytes.size() && bytes[at] != '\n') ++at;
      } else {
        ++at;
      }
    }
    const qsizetype from = at;
    while (at < bytes.size() && !QChar(bytes[at]).isSpace()) ++at;
    return bytes.mid(from, at - from);
  };
  if (token() != "P6") throw std::runtime_error("not a PPM: " + path.toStdString());
  TImage image;
  bool width_ok = false;
  bool height_ok = false;
  image.width = token().toInt(&width_ok);
  image.height = token().toInt(&height_ok);
  if (!width_ok || !height_ok || image.width <= 0 || image.height <= 0) {
    throw std::runtime_error("a PPM without a size: " + path.toStdString());
  }
  token();
  ++at;
  const auto size = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3;
  if (bytes.size() - at < static_cast<qsizetype>(size)) throw std::runtime_error("short PPM: " + path.toStdString());
  image.rgb.assign(bytes.begin() + at, bytes.begin() + at + static_cast<qsizetype>(size));
  return image;
}

void Run(const std::string& program, const std::vector<std::string>& arguments) {
  const TProcessResult run = RunProcess(program, arguments);
  if (run.exit_code != 0) throw std::runtime_error(program + " failed: " + run.err);
}

}  // namespace

std::vector<TImage> RenderPages(const std::string& pdf, int first, int last, int dpi) {
  QTemporaryDir dir;
  const std::string prefix = dir.filePath("page").toStdString();
  Run(PDFTOPPM, {"-r", std::to_string(dpi), "-aa", "no", "-aaVector", "no", "-f", std::to_string(first), "-l",
                 std::to_string(last), pdf, prefix});
  // pdftoppm numbers its files with as many digits as the last page needs.
  QStringList names = QDir(dir.path()).entryList({"page-*.ppm"}, QDir::Files);
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    return a.section('-', 1).section('.', 0, 0).toInt() < b.section('-', 1).section('.', 0, 0).toInt();
  });
  std::vector<TImage> images;
  for (const QString& name : names) images.push_back(ReadPpm(dir.filePath(name)));
  if (static_cast<int>(images.size()) != last - first + 1) throw std::runtime_error("pdftoppm gave too few pages");
  return images;
}

TImage RenderCrop(const std::string& pdf, int page, int dpi, int x, int y, int width, int height) {
  QTemporaryDir dir;
  const std::string prefix = dir.filePath("crop").toStdString();
  Run(PDFTOPPM, {"-r",          std::to_string(dpi),
                 "-aa",         "no",
                 "-aaVector",   "no",
                 "-f",          std::to_string(page),
                 "-l",          std::to_string(page),
                 "-x",          std::to_string(x),
                 "-y",          std::to_string(y),
                 "-W",          std::to_string(width),
                 "-H",          std::to_string(height),
                 "-singlefile", pdf,
                 prefix});
  return ReadPpm(QString::fromStdString(prefix + ".ppm"));
}

std::vector<std::string> PageTexts(const std::string& pdf) {
  const TProcessResult run = RunProcess(PDFTOTEXT, {"-enc", "UTF-8", pdf, "-"});
  if (run.exit_code != 0) throw std::runtime_error("pdftotext failed: " + run.err);
  std::vector<std::string> pages;
  std::string page;
  for (const char ch : run.out) {
    if (ch == '\f') {
      pages.push_back(page);
      page.clear();
    } else {
      page += ch;
    }
  }
  return pages;
}

std::vector<TTextPage> TextLayout(const std::string& pdf) {
  const TProcessResult run = RunProcess(PDFTOTEXT, {"-enc", "UTF-8", "-bbox-layout", pdf, "-"});
  if (run.exit_code != 0) throw std::runtime_error("pdftotext failed: " + run.err);
  constexpr double kMmPerPoint = 25.4 / 72;
  const auto mm = [&](const QXmlStreamAttributes& attributes, const char* name) {
    bool ok = false;
    const double value = attributes.value(QLatin1String(name)).toDouble(&ok);
    if (!ok) throw std::runtime_error(std::string("pdftotext gave no ") + name);
    return value * kMmPerPoint;
  };
  const auto box = [&](const QXmlStreamAttributes& a) {
    return TTextBox{mm(a, "xMin"), mm(a, "yMin"), mm(a, "xMax"), mm(a, "yMax")};
  };
  std::vector<TTextPage> pages;
  QXmlStreamReader xml(QByteArray::fromStdString(run.out));
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QXmlStreamAttributes attributes = xml.attributes();
    if (xml.name() == QLatin1String("page")) {
      pages.push_back({mm(attributes, "width"), mm(attributes, "height"), {}});
    } else if (xml.name() == QLatin1String("line")) {
      if (pages.empty()) throw std::runtime_error("pdftotext gave a line outside a page");
      pages.back().lines.push_back({{}, box(attributes), {}});
    } else if (xml.name() == QLatin1String("word")) {
      if (pages.empty() || pages.back().lines.empty()) throw std::runtime_error("pdftotext gave a word outside a line");
      TTextLine& line = pages.back().lines.back();
      const TTextBox word_box = box(attributes);
      const std::string text = xml.readElementText().toStdString();
      line.text += (line.text.empty() ? "" : " ") + text;
      line.words.push_back({text, word_box});
    }
  }
  if (xml.hasError()) throw std::runtime_error("pdftotext gave unreadable XML: " + xml.errorString().toStdString());
  return pages;
}

std::vector<TImage> RenderPagesWithoutText(const std::string& pdf, int first, int last, int dpi) {
  QTemporaryDir dir;
  const std::string out = dir.filePath("lines-%04d.ppm").toStdString();
  Run(GHOSTSCRIPT, {"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-dFILTERTEXT", "-sDEVICE=ppmraw",
                    "-r" + std::to_string(dpi), "-dGraphicsAlphaBits=1", "-dFirstPage=" + std::to_string(first),
                    "-dLastPage=" + std::to_string(last), "-sOutputFile=" + out, pdf});
  std::vector<TImage> images;
  for (int i = 1; i <= last - first + 1; ++i) {
    images.push_back(ReadPpm(dir.filePath(QStringLiteral("lines-%1.ppm").arg(i, 4, 10, QChar('0')))));
  }
  return images;
}

TImage RenderWithoutText(const std::string& pdf, int page, int dpi) {
  return RenderPagesWithoutText(pdf, page, page, dpi).at(0);
}

std::string PdfSource(const std::string& pdf) {
  QTemporaryDir dir;
  const std::string out = dir.filePath("source.pdf").toStdString();
  Run(QPDF, {"--qdf", "--object-streams=disable", pdf, out});
  QFile file(QString::fromStdString(out));
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + out);
  return file.readAll().toStdString();
}

std::vector<TPageCubic> PageCubics(const std::string& pdf, int page) {
  const std::string source = PdfSource(pdf);
  const auto section = [&](const std::string& heading, const std::string& end) {
    const std::size_t from = source.find(heading);
    if (from == std::string::npos) throw std::runtime_error("qpdf wrote no \"" + heading + "\"");
    return source.substr(from, source.find(end, from) - from);
  };
  const std::string number = std::to_string(page);
  // The page's height in points turns PDF space (y up) into the page's mm.
  const QRegularExpressionMatch box =
      QRegularExpression(QStringLiteral("/MediaBox \\[\\s*(\\S+)\\s+(\\S+)\\s+(\\S+)\\s+(\\S+)\\s*\\]"))
          .match(QString::fromStdString(section("%% Page " + number + "\n", "endobj")));
  if (!box.hasMatch()) throw std::runtime_error("page " + number + " has no MediaBox");
  const double height = box.captured(4).toDouble();
  const std::string content = section("%% Contents for page " + number + "\n", "endstream");

  struct TMatrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
  };
  TMatrix ctm;
  std::vector<TMatrix> saved;
  std::vector<double> operands;
  TPagePoint current;
  std::vector<TPageCubic> cubics;
  constexpr double kMmPerPoint = 25.4 / 72;
  const auto at = [&](std::size_t i) {
    const double x = operands[i];
    const double y = operands[i + 1];
    return TPagePoint{(ctm.a * x + ctm.c * y + ctm.e) * kMmPerPoint,
                      (height - (ctm.b * x + ctm.d * y + ctm.f)) * kMmPerPoint};
  };
  std::istringstream tokens(content.substr(content.find("stream\n") + 7));
  for (std::string token; tokens >> token;) {
    char* end = nullptr;
    const double value = std::strtod(token.c_str(), &end);
    if (end != token.c_str() && *end == '\0') {
      operands.push_back(value);
      continue;
    }
    if (token == "q") saved.push_back(ctm);
    if (token == "Q" && !saved.empty()) {
      ctm = saved.back();
      saved.pop_back();
    }
    if (token == "cm" && operands.size() == 6) {
      const TMatrix m{operands[0], operands[1], operands[2], operands[3], operands[4], operands[5]};
      ctm = {m.a * ctm.a + m.b * ctm.c, m.a * ctm.b + m.b * ctm.d,         m.c * ctm.a + m.d * ctm.c,
             m.c * ctm.b + m.d * ctm.d, m.e * ctm.a + m.f * ctm.c + ctm.e, m.e * ctm.b + m.f * ctm.d + ctm.f};
    }
    if ((token == "m" || token == "l") && operands.size() == 2) current = at(0);
    if (token == "c" && operands.size() == 6) {
      cubics.push_back({current, at(0), at(2), at(4)});
      current = cubics.back().to;
    }
    operands.clear();
  }
  return cubics;
}

std::string OneLine(const std::string& text) {
  std::string out;
  for (const char ch : text) {
    const bool space = ch == ' ' || ch == '\n' || ch == '\t';
    if (space && (out.empty() || out.back() == ' ')) continue;
    out += space ? ' ' : ch;
  }
  return out;
}

int InkUnder(const TImage& lines, const TTextBox& box, int dpi) {
  const double px_per_mm = dpi / 25.4;
  const int x0 = static_cast<int>(std::ceil(box.x0 * px_per_mm - 0.5));
  const int x1 = static_cast<int>(std::floor(box.x1 * px_per_mm - 0.5));
  const int y0 = static_cast<int>(std::ceil(box.y0 * px_per_mm - 0.5));
  const int y1 = static_cast<int>(std::floor(box.y1 * px_per_mm - 0.5));
  int ink = 0;
  for (int y = std::max(0, y0); y <= std::min(lines.height - 1, y1); ++y) {
    for (int x = std::max(0, x0); x <= std::min(lines.width - 1, x1); ++x) {
      if (!(lines.At(x, y) == TRgb{255, 255, 255})) ++ink;
    }
  }
  return ink;
}

}  // namespace zelvanor
