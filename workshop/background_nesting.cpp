#include "workshop/background_nesting.h"

#include <algorithm>
#include <exception>

#include "engine/errors.h"
#include "qt_text/to_qstring.h"
#include "workshop/background_run.h"

namespace zelvanor {

TBackgroundNesting::TBackgroundNesting(QObject* parent) : QObject(parent) {}

TBackgroundNesting::~TBackgroundNesting() {
  Cancel();
  WaitForThreads();
}

void TBackgroundNesting::WaitForThreads() {
  // Cancelled ones too: they end at their next placement.
  for (const QPointer<QThread>& thread : threads_) {
    if (thread) thread->wait();
  }
}

void TBackgroundNesting::Start(const std::shared_ptr<const TDrawnDesign>& pending, double seconds) {
  Cancel();
  auto run = std::make_shared<TRun>();
  run->pending = pending;
  run_ = run;
  clock_.start();
  threads_.erase(std::remove(threads_.begin(), threads_.end(), nullptr), threads_.end());
  threads_.emplace_back(StartBackgroundRun(
      [run, seconds] {
        TNestControl control;
        control.seconds = seconds;
        control.finish = &run->finish;
        control.cancel = &run->cancel;
        control.progress = [&run](const TNestProgress& progress) {
          const std::lock_guard<std::mutex> lock(run->mutex);
          run->progress = progress;
        };
        try {
          const TDrawnDesign& pending = *run->pending;
          std::vector<TStockSheet> sheets =
              NestParts(pending.model.parts, *pending.nesting_stock, pending.model.options.gap, control);
          auto nested = std::make_shared<TDrawnDesign>(NestedDesign(pending, std::move(sheets)));
          try {
            // Planned here, so that showing the nested pages costs the
            // window nothing; a refusal is met again when they are shown.
            nested->Book();
          } catch (const Exception&) {
          }
          run->nested = std::move(nested);
        } catch (const ENestingCancelled&) {
        } catch (const Exception& refusal) {
          run->refusal = ToQString(refusal.Message());
        } catch (const std::exception& failure) {
          run->refusal = QString::fromLocal8Bit(failure.what());
        }
      },
      this, [this, run] { Ended(run); }));
}

void TBackgroundNesting::Ended(const std::shared_ptr<TRun>& run) {
  if (run != run_) return;  // cancelled, or superseded
  run_.reset();
  if (run->nested) {
    emit Nested(run->nested);
  } else if (!run->cancel.load()) {
    emit Refused(run->refusal);
  }
}

void TBackgroundNesting::Cancel() {
  if (!run_) return;
  // Looked at between two placements: the thread ends soon, alone.
  run_->cancel.store(true);
  run_.reset();
}

void TBackgroundNesting::Finish() {
  if (run_) run_->finish.store(true);
}

std::optional<TNestProgress> TBackgroundNesting::Progress() const {
  if (!run_) return std::nullopt;
  const std::lock_guard<std::mutex> lock(run_->mutex);
  return run_->progress;
}

}  // namespace zelvanor
