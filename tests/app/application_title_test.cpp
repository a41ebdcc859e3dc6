#include <QTest>

#include "app/application_title.h"

using namespace zelvanor;

class ApplicationTitleTest : public QObject {
  Q_OBJECT

 private slots:
  void DerivesTheTitleFromTheExecutablePath_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");

    QTest::newRow("two extensions") << "/x/ALPHA.BETA.EXE"
                                    << "Alpha";
    QTest::newRow("one extension") << "/x/ALPHA.BETA"
                                   << "Alpha";
    QTest::newRow("installed name keeps its small first letter") << "/usr/bin/zelvanor"
                                                                 << "zelvanor";
    QTest::newRow("bare name") << "ZELVANOR"
                               << "Zelvanor";
    QTest::newRow("no full stop, mixed case") << "/opt/ZelVANor"
                                              << "Zelvanor";
    QTest::newRow("lower-case first letter stays") << "/x/alpha.BETA"
                                                   << "alpha";
    QTest::newRow("digit first") << "/x/2STROKE.EXE"
                                 << "2stroke";
    QTest::newRow("dotfile") << "/home/u/.zelvanor"
                             << "";
    QTest::newRow("full stop in a directory name") << "/opt/v1.2/RESO"
                                                   << "Reso";
    QTest::newRow("directory only") << "/x/"
                                    << "";
    QTest::newRow("empty path") << ""
                                << "";
    QTest::newRow("one letter") << "/x/Z.EXE"
                                << "Z";
    QTest::newRow("accented capitals") << QString::fromUtf8("/x/ÁRVÍZTŰRŐ.EXE") << QString::fromUtf8("Árvíztűrő");
    QTest::newRow("accented lower-case first letter") << QString::fromUtf8("/x/éVA") << QString::fromUtf8("éva");
    QTest::newRow("first character outside the basic plane")
        << QString::fromUtf8("/x/\U0001D400BC.EXE") << QString::fromUtf8("\U0001D400bc");
    QTest::newRow("backslash is no separator here") << "/x/DIR\\PROG.EXE"
                                                    << "Dir\\prog";
    QTest::newRow("spaces kept") << "/x/MY CHAMBER.BIN"
                                 << "My chamber";
  }
  void DerivesTheTitleFromTheExecutablePath() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(DeriveApplicationTitle(path), title);
  }

  void KeepsTheTitleThatWasSet_data() {
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "Alpha";
    QTest::newRow("accented") << QString::fromUtf8("Rezonátor");
    QTest::newRow("empty") << "";
  }
  void KeepsTheTitleThatWasSet() {
    QFETCH(QString, title);
    SetApplicationTitle(QStringLiteral("previous"));
    SetApplicationTitle(title);
    QCOMPARE(ApplicationTitle(), title);
  }
};

QTEST_GUILESS_MAIN(ApplicationTitleTest)
#include "application_title_test.moc"
