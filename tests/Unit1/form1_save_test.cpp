// Save through the real file dialog: the bytes written, the dialog's
// settings, cancelling, the path proposed again, overwriting without a
// question, and a file error in the error box.

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <functional>
#include <memory>
#include <vector>

#include "Unit1/form1.h"
#include "Unit1/save_dialog.h"
#include "tests/Unit1/ui_environment.h"
#include "tests/support/design_for.h"
#include "tests/support/modal_boxes.h"
#include "tests/support/report_bytes.h"
#include "tests/support/working_directory.h"

using namespace zelvanor;

namespace {

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// What the dialog offered when it opened.
struct TOffered {
  QString name_field;
  QStringList selected;
  QString directory;
};

// Types a name into the dialog's file name field, as the user would, and
// confirms it with Return; an empty name keeps what the dialog offers. The
// first dialog opens in the documents or home folder, so the name is typed
// as a path into the test's working directory.
std::function<void(QFileDialog&)> TypeAndConfirm(const QString& name, TOffered* offered = nullptr) {
  return [name, offered](QFileDialog& dialog) {
    QLineEdit* field = FileNameField(dialog);
    QVERIFY(field != nullptr);
    if (offered != nullptr) {
      *offered = {field->text(), dialog.selectedFiles(), dialog.directory().absolutePath()};
    }
    if (!name.isEmpty()) {
      field->selectAll();
      TypeText(field, QDir::current().filePath(name));
    }
    // Return belongs to the dialog, not to a list of completions.
    if (field->completer() != nullptr) field->completer()->popup()->hide();
    QTest::keyClick(field, Qt::Key_Return);
  };
}

// While it lives, no file may grow beyond `bytes`: a write past that fails
// with EFBIG (SIGXFSZ is ignored), as on a full disk, for this process.
class TFileSizeLimit {
 public:
  explicit TFileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    saved_signal_ = signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = saved_;
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~TFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, saved_signal_);
  }
  TFileSizeLimit(const TFileSizeLimit&) = delete;
  TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  sighandler_t saved_signal_ = SIG_DFL;
};

std::function<void(QFileDialog&)> Cancel(TOffered* offered = nullptr) {
  return [offered](QFileDialog& dialog) {
    if (offered != nullptr) {
      QLineEdit* field = FileNameField(dialog);
      *offered = {field != nullptr ? field->text() : QString(), dialog.selectedFiles(),
                  dialog.directory().absolutePath()};
    }
    QTest::keyClick(&dialog, Qt::Key_Escape);
  };
}

}  // namespace

class Form1SaveTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(environment_.IsValid());
    QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
  }

  void init() {
    work_ = std::make_unique<TWorkingDirectory>();
    QVERIFY(work_->IsValid());
    form_ = OpenMainWindow();
    QVERIFY(form_ != nullptr);
  }

  void cleanup() {
    form_.reset();
    work_.reset();
    QVERIFY_NO_LEFTOVER_BOXES(boxes_);
  }

  // Inputs as typed, one Calculate, Save: the file holds what the engine
  // and the report make of the same texts.
  void savedBytesMatchTheHeadlessReport_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("boxes");
    QTest::newRow("defaults") << ""
                              << "" << 0;
    QTest::newRow("negative belly") << "ford"
                                    << "12000" << 0;
    QTest::newRow("out of range") << "ford"
                                  << "50" << 1;
    QTest::newRow("unreadable, then 0/0") << "ford"
                                          << "abc" << 2;
    QTest::newRow("zero diffuser angle") << "dsz"
                                         << "0" << 2;
    QTest::newRow("other angles") << "ksz"
                                  << "4,25" << 0;
  }

  void savedBytesMatchTheHeadlessReport() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(int, boxes);
    TInputTexts texts;
    if (!field.isEmpty()) {
      qobject_cast<QLineEdit*>(form_->Member(field))->setText(text);
      texts[field.toStdString()] = text.toStdString();
    }
    PressKey(Qt::Key_Return);
    QCOMPARE(static_cast<int>(boxes_.TakeSeen().size()), boxes);

    boxes_.OnNextFileDialog(TypeAndConfirm("jelentes"));
    form_->Button2->click();
    QCOMPARE(boxes_.TakeSeen(), std::vector<TSeenBox>{});
    const QByteArray saved = FileBytes(work_->FilePath("jelentes.txt"));
    QVERIFY(!saved.isEmpty());
    QCOMPARE(saved, ReportBytes(CalculateHeadless(texts, U',')));

    // The command-line driver, given the same texts, saves the same bytes.
    QStringList arguments{"--separator", ",", "--report", work_->FilePath("cli.txt")};
    if (!field.isEmpty()) arguments << field + "=" + text;
    QProcess cli;
    cli.start(QStringLiteral(ZELVANOR_CLI_EXECUTABLE), arguments);
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
    QCOMPARE(FileBytes(work_->FilePath("cli.txt")), saved);
  }

  void dialogSettings() {
    bool checked = false;
    boxes_.OnNextFileDialog([&checked](QFileDialog& dialog) {
      checked = true;
      QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
      QCOMPARE(dialog.fileMode(), QFileDialog::AnyFile);
      QCOMPARE(dialog.nameFilters(), QStringList{QString::fromUtf8("Rezonátor adatok (*.txt)")});
      QCOMPARE(dialog.selectedNameFilter(), QString::fromUtf8("Rezonátor adatok (*.txt)"));
      QVERIFY(dialog.testOption(QFileDialog::DontConfirmOverwrite));
      QCOMPARE(dialog.defaultSuffix(), QStringLiteral("txt"));
      QVERIFY(dialog.isModal());
      QVERIFY(dialog.isSizeGripEnabled());
      QVERIFY(FileNameField(dialog) != nullptr);
      QVERIFY(FileNameField(dialog)->text().isEmpty());
      // Centred across the monitor, a third of the free height above.
      const QRect area = dialog.screen()->availableGeometry();
      const QRect frame = dialog.frameGeometry();
      QVERIFY(qAbs((frame.left() - area.left()) - (area.right() - frame.right())) <= 2);
      QVERIFY(qAbs(2 * (frame.top() - area.top()) - (area.bottom() - frame.bottom())) <= 3);
      dialog.reject();
    });
    form_->Button2->click();
    QVERIFY(checked);
  }

  // The first Save proposes the documents folder, or home where there is
  // none; never the folder the program was started from.
  void firstSaveStartsInDocumentsElseHome_data() {
    QTest::addColumn<bool>("documents_exists");
    QTest::addColumn<QString>("expected");
    const QString home = QFile::decodeName(qgetenv("HOME"));
    QTest::newRow("documents folder") << true << home + "/Documents";
    QTest::newRow("no documents folder") << false << home;
  }

  void firstSaveStartsInDocumentsElseHome() {
    QFETCH(bool, documents_exists);
    QFETCH(QString, expected);
    QDir home(QFile::decodeName(qgetenv("HOME")));
    if (documents_exists) {
      QVERIFY(home.mkpath(QStringLiteral("Documents")));
    } else {
      QVERIFY(QDir(home.filePath(QStringLiteral("Documents"))).removeRecursively());
    }
    TOffered offered;
    boxes_.OnNextFileDialog(Cancel(&offered));
    form_->Button2->click();
    QCOMPARE(offered.directory, expected);
    QVERIFY(offered.name_field.isEmpty());
    QVERIFY(QDir(home.filePath(QStringLiteral("Documents"))).removeRecursively());
  }

  void nameWithoutExtensionGetsTxt_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("no extension") << "kipufogo"
                                  << "kipufogo.txt";
    QTest::newRow("txt already") << "kipufogo.txt"
                                 << "kipufogo.txt";
    QTest::newRow("another extension") << "kipufogo.dat"
                                       << "kipufogo.dat";
    QTest::newRow("accented name") << QString::fromUtf8("rezonátor") << QString::fromUtf8("rezonátor.txt");
  }

  void nameWithoutExtensionGetsTxt() {
    QFETCH(QString, typed);
    QFETCH(QString, written);
    boxes_.OnNextFileDialog(TypeAndConfirm(typed));
    form_->Button2->click();
    QCOMPARE(QDir(work_->Path()).entryList(QDir::Files), QStringList{written});
    // The dialog keeps the path with its extension, and offers it next time.
    TOffered offered;
    boxes_.OnNextFileDialog(Cancel(&offered));
    form_->Button2->click();
    QCOMPARE(offered.selected, QStringList{work_->FilePath(written)});
  }

  void saveBeforeAnyCalculateWritesTheZeroReport() {
    boxes_.OnNextFileDialog(TypeAndConfirm("ures"));
    form_->Button2->click();
    const QByteArray bytes = FileBytes(work_->FilePath("ures.txt"));
    QCOMPARE(bytes.size(), 965);
    QCOMPARE(bytes, ReportBytes(TDesignState{}));
  }

  void textsEditedAfterCalculateDoNotReachTheReport() {
    PressKey(Qt::Key_Return);
    form_->ford->setText("12000");
    form_->er->setText("kézzel");
    boxes_.OnNextFileDialog(TypeAndConfirm("utolso"));
    form_->Button2->click();
    QCOMPARE(FileBytes(work_->FilePath("utolso.txt")), ReportBytes(CalculateHeadless({}, U',')));
  }

  void cancelWritesNothing() {
    PressKey(Qt::Key_Return);
    TOffered first;
    TOffered second;
    boxes_.OnNextFileDialog([](QFileDialog& dialog) {
      TypeText(FileNameField(dialog), QDir::current().filePath("elvetett"));
      QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    boxes_.OnNextFileDialog(Cancel(&second));
    form_->Button2->click();
    form_->Button2->click();
    QCOMPARE(QDir(work_->Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
    QCOMPARE(boxes_.TakeSeen(), std::vector<TSeenBox>{});
    // Nothing typed into a cancelled dialog is offered again: the next one
    // starts where the first Save does.
    QCOMPARE(second.directory, FirstSaveFolder());
    QVERIFY(second.name_field.isEmpty());
    Q_UNUSED(first);
  }

  void secondSaveProposesTheFirstPathAndReplacesItsFile() {
    PressKey(Qt::Key_Return);
    boxes_.OnNextFileDialog(TypeAndConfirm("elso"));
    form_->Button2->click();
    const QString first_path = work_->FilePath("elso.txt");
    QCOMPARE(FileBytes(first_path), ReportBytes(CalculateHeadless({}, U',')));

    form_->ford->setText("12000");
    PressKey(Qt::Key_Return);
    TOffered offered;
    boxes_.OnNextFileDialog(TypeAndConfirm(QString(), &offered));
    form_->Button2->click();
    QCOMPARE(offered.selected, QStringList{first_path});
    QCOMPARE(offered.name_field, QStringLiteral("elso.txt"));
    QCOMPARE(offered.directory, work_->Path());
    // Replaced without a question.
    QCOMPARE(boxes_.TakeSeen(), std::vector<TSeenBox>{});
    QCOMPARE(FileBytes(first_path), ReportBytes(CalculateHeadless({{"ford", "12000"}}, U',')));
  }

  void cancelKeepsThePathProposed() {
    boxes_.OnNextFileDialog(TypeAndConfirm("megtartott"));
    boxes_.OnNextFileDialog(Cancel());
    TOffered offered;
    boxes_.OnNextFileDialog(Cancel(&offered));
    form_->Button2->click();
    form_->Button2->click();
    form_->Button2->click();
    QCOMPARE(offered.selected, QStringList{work_->FilePath("megtartott.txt")});
  }

  void existingLongerFileIsReplacedWhole() {
    const QString path = work_->FilePath("regi.txt");
    {
      QFile old(path);
      QVERIFY(old.open(QIODevice::WriteOnly));
      old.write(QByteArray(5000, 'x'));
    }
    PressKey(Qt::Key_Return);
    boxes_.OnNextFileDialog(TypeAndConfirm("regi.txt"));
    form_->Button2->click();
    QCOMPARE(boxes_.TakeSeen(), std::vector<TSeenBox>{});
    QCOMPARE(FileBytes(path), ReportBytes(CalculateHeadless({}, U',')));
  }

  // A Save that fails part-way leaves the earlier report as it was, and no
  // file of its own beside it.
  void failedWriteKeepsTheEarlierReport() {
    PressKey(Qt::Key_Return);
    boxes_.OnNextFileDialog(TypeAndConfirm("regi"));
    form_->Button2->click();
    const QString path = work_->FilePath("regi.txt");
    const QByteArray earlier = FileBytes(path);
    QCOMPARE(earlier, ReportBytes(CalculateHeadless({}, U',')));

    form_->ford->setText("12000");
    PressKey(Qt::Key_Return);
    boxes_.OnNextFileDialog(TypeAndConfirm(QString()));
    {
      // The report is 967 bytes: the third block fails.
      const TFileSizeLimit limit(300);
      form_->Button2->click();
    }
    const std::vector<TSeenBox> seen = boxes_.TakeSeen();
    QCOMPARE(seen.size(), std::size_t{1});
    QCOMPARE(seen[0].kind, QStringLiteral("ErrorBox"));
    QCOMPARE(seen[0].text, QStringLiteral("I/O error 27."));
    QCOMPARE(FileBytes(path), earlier);
    QCOMPARE(QDir(work_->Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"regi.txt"});
  }

  // A FIFO that nobody reads is an error at once: the window never waits
  // for a reader.
  void fifoWithoutReaderEndsInTheErrorBox() {
    const QString path = work_->FilePath("cso.txt");
    QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
    boxes_.OnNextFileDialog(TypeAndConfirm("cso.txt"));
    form_->Button2->click();
    const std::vector<TSeenBox> seen = boxes_.TakeSeen();
    QCOMPARE(seen.size(), std::size_t{1});
    QCOMPARE(seen[0].kind, QStringLiteral("ErrorBox"));
    QCOMPARE(seen[0].text, QStringLiteral("I/O error 6."));
    struct stat info {};
    QVERIFY(stat(QFile::encodeName(path).constData(), &info) == 0);
    QVERIFY(S_ISFIFO(info.st_mode));
    PressKey(Qt::Key_Return);
    QCOMPARE(form_->ed3->text(), QStringLiteral("75"));
  }

  // The dialog is not asked to check the folder; the open fails and the
  // error box tells why.
  void missingFolderEndsInTheErrorBox() {
    boxes_.OnNextFileDialog(TypeAndConfirm("nincs/jelentes.txt"));
    form_->Button2->click();
    const std::vector<TSeenBox> seen = boxes_.TakeSeen();
    QCOMPARE(seen.size(), std::size_t{1});
    QCOMPARE(seen[0].kind, QStringLiteral("ErrorBox"));
    QVERIFY(seen[0].text.endsWith(u'.'));
    QVERIFY(!QFileInfo::exists(work_->FilePath("nincs")));
    // The window goes on.
    PressKey(Qt::Key_Return);
    QCOMPARE(form_->ed3->text(), QStringLiteral("75"));
  }

 private:
  TUiEnvironment environment_;
  TModalBoxes boxes_;
  std::unique_ptr<TWorkingDirectory> work_;
  std::unique_ptr<TForm1> form_;
};

QTEST_MAIN(Form1SaveTest)
#include "form1_save_test.moc"
