// Build step: writes the program icon for the desktop's icon theme, from the
// same picture the executable carries, so the two cannot drift apart:
//   write_icons OUTPUT_DIR
// gives OUTPUT_DIR/hicolor/NxN/apps/zelvanor.png for every size of the
// hicolor theme's application folders, and hicolor/scalable/apps/zelvanor.svg
// with each pixel of the picture as a square of the SVG.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QSaveFile>
#include <QString>

#include <cstdio>
#include <numeric>

#include "app/zelvanor.xpm"

namespace {

constexpr int kSizes[] = {16, 22, 24, 32, 36, 48, 64, 72, 96, 128, 192, 256, 512};

// Whole or not at all: QSaveFile replaces the file only once every byte is
// written, and leaves nothing behind otherwise.
bool WriteFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool WritePng(const QString& path, const QImage& image) {
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
}

QByteArray Svg(const QImage& picture) {
  QByteArray svg = QStringLiteral(
                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                       "viewBox=\"0 0 %1 %2\" shape-rendering=\"crispEdges\">\n")
                       .arg(picture.width())
                       .arg(picture.height())
                       .toUtf8();
  for (int y = 0; y < picture.height(); ++y) {
    int x = 0;
    while (x < picture.width()) {
      const QRgb colour = picture.pixel(x, y);
      int end = x + 1;
      while (end < picture.width() && picture.pixel(end, y) == colour) ++end;
      if (qAlpha(colour) != 0) {
        svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"1\" fill=\"%4\"/>\n")
                   .arg(x)
                   .arg(y)
                   .arg(end - x)
                   .arg(QColor(colour).name())
                   .toUtf8();
      }
      x = end;
    }
  }
  svg += "</svg>\n";
  return svg;
}

// Each pixel of the picture is a square of the icon, and an icon pixel
// takes the average of what covers it. Drawn at a size where the squares'
// edges fall on whole pixels (size x oversampling is a multiple of the
// picture's width) and then averaged in blocks, the icon has exact
// coverage and no seams where two colours meet.
QImage Rendered(const QImage& picture, int size) {
  const int oversampling = picture.width() / std::gcd(size, picture.width());
  const int fine = size * oversampling;
  const QImage big = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                         .scaled(fine, fine, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
  const int block = oversampling * oversampling;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      int sum[4] = {0, 0, 0, 0};
      for (int dy = 0; dy < oversampling; ++dy) {
        for (int dx = 0; dx < oversampling; ++dx) {
          const QRgb p = big.pixel(x * oversampling + dx, y * oversampling + dy);
          sum[0] += qRed(p);
          sum[1] += qGreen(p);
          sum[2] += qBlue(p);
          sum[3] += qAlpha(p);
        }
      }
      const auto average = [block](int total) { return (total + block / 2) / block; };
      icon.setPixel(x, y, qRgba(average(sum[0]), average(sum[1]), average(sum[2]), average(sum[3])));
    }
  }
  return icon.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
    return 2;
  }
  const QImage picture = QImage(zelvanor_xpm).convertToFormat(QImage::Format_ARGB32);
  if (picture.isNull()) {
    std::fprintf(stderr, "%s: the icon picture does not read\n", argv[0]);
    return 1;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  for (const int size : kSizes) {
    const QString folder = QStringLiteral("hicolor/%1x%1/apps").arg(size);
    const QString path = out.filePath(folder + QStringLiteral("/zelvanor.png"));
    if (!out.mkpath(folder) || !WritePng(path, Rendered(picture, size))) {
      std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(path));
      return 1;
    }
  }
  const QString svg_path = out.filePath(QStringLiteral("hicolor/scalable/apps/zelvanor.svg"));
  if (!out.mkpath(QStringLiteral("hicolor/scalable/apps")) || !WriteFile(svg_path, Svg(picture))) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(svg_path));
    return 1;
  }
  return 0;
}
