#include <QEventLoop>
#include <QLabel>
#include <QLocale>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include "workshop/background_nesting.h"
#include "workshop/chamber_view.h"
#include "workshop/workshop_window.h"

namespace zelvanor {

namespace {

// A nesting that ends sooner than this is not worth a word.
constexpr qint64 kQuietNestingMs = 1000;
constexpr int kNestingTickMs = 200;

}  // namespace

void TWorkshopWindow::BuildNesting() {
  nesting_ = new TBackgroundNesting(this);
  nesting_status_ = new QLabel(this);
  nesting_status_->setObjectName(QStringLiteral("nestingStatus"));
  nesting_status_->setAccessibleName(tr("Nesting"));
  nesting_status_->hide();
  stop_nesting_ = new QPushButton(tr("Stop &nesting"), this);
  stop_nesting_->setObjectName(QStringLiteral("stopNesting"));
  stop_nesting_->setAccessibleName(tr("Stop the nesting"));
  stop_nesting_->setToolTip(tr("Ends the nesting now with the best layout it has found"));
  stop_nesting_->hide();
  nesting_ticker_ = new QTimer(this);
  nesting_ticker_->setInterval(kNestingTickMs);
  connect(nesting_ticker_, &QTimer::timeout, this, [this] { ShowNestingProgress(); });
  connect(stop_nesting_, &QPushButton::clicked, this, [this] {
    nesting_->Finish();
    ShowNestingProgress();
  });
  connect(nesting_, &TBackgroundNesting::Nested, this, &TWorkshopWindow::TakeNesting);
  connect(nesting_, &TBackgroundNesting::Refused, this, &TWorkshopWindow::RefuseNesting);
}

void TWorkshopWindow::StartNesting(double seconds) {
  nesting_->Start(drawn_, seconds);
  nesting_ticker_->start();
  ShowNestingProgress();
}

QString TWorkshopWindow::NestingProgressText() const {
  const std::optional<TNestProgress> progress = nesting_->Progress();
  const QString seconds = QLocale().toString(nesting_->Elapsed() / 1000.0, 'f', 1);
  if (!progress) return tr("Nesting the parts: %1 s").arg(seconds);
  QString text = tr("Nesting the parts: pass %1 of %2, %3 of %4 placed")
                     .arg(progress->pass)
                     .arg(progress->passes)
                     .arg(progress->placed)
                     .arg(progress->parts);
  if (progress->best_sheets == 1) {
    text += tr(", best so far 1 stock sheet");
  } else if (progress->best_sheets > 1) {
    text += tr(", best so far %1 stock sheets").arg(progress->best_sheets);
  }
  text += tr(", %1 s").arg(seconds);
  if (nesting_->Finishing()) text += tr(" (ending with the best layout)");
  return text;
}

void TWorkshopWindow::ShowNestingProgress() {
  const bool shown = nesting_->Running() && nesting_->Elapsed() >= kQuietNestingMs;
  if (!nesting_->Running()) nesting_ticker_->stop();
  if (shown && !statusBar()->isAncestorOf(stop_nesting_)) {
    // Joined to the status bar only when first needed: the button makes it
    // taller, and a window that never nests for long keeps its layout.
    statusBar()->addPermanentWidget(nesting_status_);
    statusBar()->addPermanentWidget(stop_nesting_);
  }
  if (shown) nesting_status_->setText(NestingProgressText());
  nesting_status_->setVisible(shown);
  stop_nesting_->setVisible(shown);
  stop_nesting_->setEnabled(shown && !nesting_->Finishing());
}

void TWorkshopWindow::TakeNesting(const std::shared_ptr<const TDrawnDesign>& nested) {
  drawn_ = nested;
  ShowNestingProgress();
  chamber_view_->Show(drawn_, DrawingsStale());
  ShowPagedViews();
}

void TWorkshopWindow::RefuseNesting(const QString& reason) {
  drawings_problem_ = reason;
  drawings_refusal_ = reason;
  ShowNestingProgress();
  chamber_view_->Show(drawn_, true);
  ShowStale();
  ShowPagedViews();
}

bool TWorkshopWindow::WaitForNesting(const QString& what) {
  if (nesting_->Running()) {
    QProgressDialog dialog(this);
    dialog.setObjectName(QStringLiteral("NestingWaitDialog"));
    dialog.setWindowTitle(what);
    dialog.setLabelText(NestingProgressText());
    dialog.setRange(0, 0);
    dialog.setAutoReset(false);
    dialog.setAutoClose(false);
    dialog.setWindowModality(Qt::WindowModal);
    QEventLoop loop;
    // Connected after the window's own handlers, which run first.
    connect(nesting_, &TBackgroundNesting::Nested, &loop, &QEventLoop::quit);
    connect(nesting_, &TBackgroundNesting::Refused, &loop, &QEventLoop::quit);
    // Its button, or Escape, which closes it without the button's signal.
    bool cancelled = false;
    const auto cancel = [&] {
      cancelled = true;
      loop.quit();
    };
    connect(&dialog, &QProgressDialog::canceled, &loop, cancel);
    connect(&dialog, &QDialog::rejected, &loop, cancel);
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, &dialog, [this, &dialog] { dialog.setLabelText(NestingProgressText()); });
    ticker.start(kNestingTickMs);
    dialog.show();
    loop.exec();
    dialog.hide();
    if (cancelled) return false;
  }
  return drawn_ && !drawn_->NestingPending() && !DrawingsStale();
}

}  // namespace zelvanor
