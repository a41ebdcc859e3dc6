#pragma once

// The nesting of a drawn design onto its stock, on a thread of its own: an
// edit shows the chamber and its parts at once, and the nested sheets join
// the drawings when the nesting ends. One nesting at a time; a newer one
// cancels the older, whose layout is dropped.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "parts/nesting.h"
#include "workshop/drawn_design.h"

namespace zelvanor {

class TBackgroundNesting : public QObject {
  Q_OBJECT

 public:
  explicit TBackgroundNesting(QObject* parent = nullptr);
  // Cancels a nesting still going and waits for its thread, and for those
  // it cancelled before.
  ~TBackgroundNesting() override;

  // Nests `pending`'s parts onto its stock, for at most `seconds`.
  void Start(const std::shared_ptr<const TDrawnDesign>& pending, double seconds);
  // Drops the nesting under way: nothing is told of it.
  void Cancel();
  // Ends the nesting under way with the best layout found so far, as its
  // time running out does; the first pass always finishes.
  void Finish();

  bool Running() const { return static_cast<bool>(run_); }
  // How far it has come, as it last told; none before its first part.
  std::optional<TNestProgress> Progress() const;
  // Since Start, ms.
  qint64 Elapsed() const { return clock_.elapsed(); }
  bool Finishing() const { return run_ && run_->finish.load(); }

 signals:
  // The pending design with its stock sheets, its pages planned.
  void Nested(const std::shared_ptr<const TDrawnDesign>& nested);
  // Why the parts could not be nested.
  void Refused(const QString& reason);

 private:
  struct TRun {
    std::shared_ptr<const TDrawnDesign> pending;
    std::atomic<bool> finish{false};
    std::atomic<bool> cancel{false};
    mutable std::mutex mutex;
    std::optional<TNestProgress> progress;  // under `mutex`
    std::shared_ptr<const TDrawnDesign> nested;
    QString refusal;
  };
  void Ended(const std::shared_ptr<TRun>& run);
  void WaitForThreads();

  std::shared_ptr<TRun> run_;
  std::vector<QPointer<QThread>> threads_;
  QElapsedTimer clock_;
};

}  // namespace zelvanor
