// The icon files the desktop is given, read back with Qt's PNG and SVG
// readers and compared with the picture the program carries: where a size
// is a whole multiple of 32, every square of the picture lands on whole
// pixels and its middle pixel has the picture's colour; at the other sizes
// the drawing fills the same share of the image.

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include "app/zelvanor.xpm"

namespace {

QImage Picture() { return QImage(zelvanor_xpm).convertToFormat(QImage::Format_ARGB32); }

QString IconPath(int size) {
  return QDir(QStringLiteral(ZELVANOR_ICON_DIR)).filePath(QStringLiteral("hicolor/%1x%1/apps/zelvanor.png").arg(size));
}

// The mismatches between the picture and the image sampled at the middle of
// each of the picture's squares; a transparent square must come out clear.
QStringList Mismatches(const QImage& picture, const QImage& image) {
  QStringList found;
  const int scale = image.width() / picture.width();
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb want = picture.pixel(x, y);
      const QRgb got = image.pixel(x * scale + scale / 2, y * scale + scale / 2);
      const bool same = qAlpha(want) == 0 ? qAlpha(got) == 0 : got == want;
      if (!same) found << QStringLiteral("(%1,%2)").arg(x).arg(y);
    }
  }
  return found;
}

// The share of the image's area that is drawn (alpha-weighted).
double Coverage(const QImage& image) {
  double sum = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) sum += qAlpha(image.pixel(x, y)) / 255.0;
  }
  return sum / (image.width() * image.height());
}

}  // namespace

class IconFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void pngAtEverySize_data() {
    QTest::addColumn<int>("size");
    for (const int size : {16, 22, 24, 32, 36, 48, 64, 72, 96, 128, 192, 256, 512}) {
      QTest::addRow("%dx%d", size, size) << size;
    }
  }

  void pngAtEverySize() {
    QFETCH(int, size);
    const QImage image = QImage(IconPath(size)).convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!image.isNull(), qPrintable(IconPath(size)));
    QCOMPARE(image.size(), QSize(size, size));
    const QImage picture = Picture();
    if (size % picture.width() == 0) {
      QCOMPARE(Mismatches(picture, image), QStringList{});
    }
    QVERIFY2(qAbs(Coverage(image) - Coverage(picture)) < 0.01,
             qPrintable(QStringLiteral("%1 drawn against %2").arg(Coverage(image)).arg(Coverage(picture))));
  }

  void svgDrawsThePicture() {
    QSvgRenderer svg(
        QDir(QStringLiteral(ZELVANOR_ICON_DIR)).filePath(QStringLiteral("hicolor/scalable/apps/zelvanor.svg")));
    QVERIFY(svg.isValid());
    QCOMPARE(svg.viewBox(), QRect(0, 0, 32, 32));
    QImage image(128, 128, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    painter.end();
    QCOMPARE(Mismatches(Picture(), image), QStringList{});
  }
};

QTEST_GUILESS_MAIN(IconFilesTest)
#include "icon_files_test.moc"
