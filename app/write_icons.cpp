// Build step: writes the program icon for the desktop's icon theme from the
// one vector picture, app/zelvanor.svg:
//   write_icons PICTURE.svg OUTPUT_DIR
// gives OUTPUT_DIR/hicolor/NxN/apps/zelvanor.png for every size of the
// hicolor theme's application folders, rendered by Qt's SVG renderer, and
// hicolor/scalable/apps/zelvanor.svg, the picture itself. The window's icon
// is made from the same PNGs, so the two cannot drift apart.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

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

QImage Rendered(QSvgRenderer& picture, int size) {
  QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing);
  picture.render(&painter, QRectF(0, 0, size, size));
  painter.end();
  return icon.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s PICTURE.svg OUTPUT_DIR\n", argv[0]);
    return 2;
  }
  QFile source(QString::fromLocal8Bit(argv[1]));
  if (!source.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
    return 1;
  }
  const QByteArray svg = source.readAll();
  QSvgRenderer picture(svg);
  if (!picture.isValid()) {
    std::fprintf(stderr, "%s: %s is no SVG picture Qt can draw\n", argv[0], argv[1]);
    return 1;
  }
  const QDir out(QString::fromLocal8Bit(argv[2]));
  for (const int size : kSizes) {
    const QString folder = QStringLiteral("hicolor/%1x%1/apps").arg(size);
    const QString path = out.filePath(folder + QStringLiteral("/zelvanor.png"));
    if (!out.mkpath(folder) || !WritePng(path, Rendered(picture, size))) {
      std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(path));
      return 1;
    }
  }
  const QString svg_path = out.filePath(QStringLiteral("hicolor/scalable/apps/zelvanor.svg"));
  if (!out.mkpath(QStringLiteral("hicolor/scalable/apps")) || !WriteFile(svg_path, svg)) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(svg_path));
    return 1;
  }
  return 0;
}
