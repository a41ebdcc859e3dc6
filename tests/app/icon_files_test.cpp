// The icon files the desktop is given, read back with Qt's PNG and SVG
// readers against the one picture, app/zelvanor.svg: the theme's SVG is the
// picture itself, each PNG is the picture drawn at its size, the window
// carries the same PNGs, and the drawing reads as an expansion chamber even at
// 16 px: a light steel silhouette on the dark tile, its belly far taller than
// its header and tailpipe.

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <algorithm>
#include <cstdlib>

#include "app/program_icon.h"

namespace {

QString IconPath(int size) {
  return QDir(QStringLiteral(ZELVANOR_ICON_DIR)).filePath(QStringLiteral("hicolor/%1x%1/apps/zelvanor.png").arg(size));
}

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage Drawn(int size) {
  QSvgRenderer picture(QStringLiteral(ZELVANOR_ICON_SOURCE));
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  picture.render(&painter, QRectF(0, 0, size, size));
  painter.end();
  return image.convertToFormat(QImage::Format_ARGB32);
}

// The largest difference of one channel between two images of one size.
int LargestDifference(const QImage& a, const QImage& b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      for (const int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q), qAlpha(p) - qAlpha(q)}) {
        largest = std::max(largest, std::abs(d));
      }
    }
  }
  return largest;
}

// Steel: light and grey, where the tile is dark red.
bool Steel(QRgb p) { return qAlpha(p) > 200 && qGray(p) > 140 && std::abs(qRed(p) - qBlue(p)) < 40; }

// How many pixels of steel a column holds, at `share` of the width.
int SteelHeight(const QImage& image, double share) {
  const int x = static_cast<int>(share * image.width());
  int count = 0;
  for (int y = 0; y < image.height(); ++y) count += Steel(image.pixel(x, y)) ? 1 : 0;
  return count;
}

// How far steel reaches along the chamber's axis, the middle row.
int SteelLength(const QImage& image) {
  int count = 0;
  for (int x = 0; x < image.width(); ++x) count += Steel(image.pixel(x, image.height() / 2)) ? 1 : 0;
  return count;
}

}  // namespace

class IconFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void scalableIconIsThePicture() {
    const QByteArray picture = Bytes(QStringLiteral(ZELVANOR_ICON_SOURCE));
    QVERIFY(!picture.isEmpty());
    QCOMPARE(Bytes(QDir(QStringLiteral(ZELVANOR_ICON_DIR)).filePath(QStringLiteral("hicolor/scalable/apps/zelvanor.svg"))),
             picture);
    QSvgRenderer svg(picture);
    QVERIFY(svg.isValid());
    QCOMPARE(svg.viewBox(), QRect(0, 0, 128, 128));
  }

  void pngAtEverySize_data() {
    QTest::addColumn<int>("size");
    for (const int size : {16, 22, 24, 32, 36, 48, 64, 72, 96, 128, 192, 256, 512}) {
      QTest::addRow("%dx%d", size, size) << size;
    }
  }

  // Each PNG is the picture drawn at its size, and at every size it still
  // shows the chamber: steel from the flange to the tailpipe along the
  // axis, the belly at least twice as tall as the header and the tailpipe.
  void pngAtEverySize() {
    QFETCH(int, size);
    const QImage image = QImage(IconPath(size)).convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!image.isNull(), qPrintable(IconPath(size)));
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY(LargestDifference(image, Drawn(size)) <= 1);
    QVERIFY2(SteelLength(image) >= size * 5 / 8, qPrintable(QString::number(SteelLength(image))));
    const int belly = SteelHeight(image, 73.0 / 128);
    const int header = SteelHeight(image, 26.0 / 128);
    const int tailpipe = SteelHeight(image, 110.0 / 128);
    QVERIFY2(header >= 1 && tailpipe >= 1 && belly >= 2 * header && belly >= 2 * tailpipe,
             qPrintable(QStringLiteral("belly %1, header %2, tailpipe %3").arg(belly).arg(header).arg(tailpipe)));
    // The corners stay clear: a rounded tile, not a square.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(size - 1, size - 1)), 0);
  }

  // The window's icon is made of the same PNGs: at each size the theme has,
  // the icon gives the theme's file.
  void windowIconIsTheThemesPngs() {
    const QIcon icon = zelvanor::ProgramIcon();
    for (const int size : {16, 32, 48, 64, 128, 256}) {
      const QImage from_icon = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
      const QImage from_theme = QImage(IconPath(size)).convertToFormat(QImage::Format_ARGB32);
      QCOMPARE(from_icon.size(), QSize(size, size));
      QVERIFY2(LargestDifference(from_icon, from_theme) <= 1, qPrintable(QString::number(size)));
    }
  }
};

QTEST_MAIN(IconFilesTest)
#include "icon_files_test.moc"
