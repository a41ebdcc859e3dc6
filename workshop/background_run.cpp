#include "workshop/background_run.h"

#include <QPointer>

#include <algorithm>
#include <vector>

namespace zelvanor {

namespace {

std::vector<QPointer<QThread>>& Runs() {
  static std::vector<QPointer<QThread>> runs;
  return runs;
}

}  // namespace

QThread* StartBackgroundRun(std::function<void()> work, QObject* receiver, std::function<void()> done) {
  QThread* thread = QThread::create(std::move(work));
  std::vector<QPointer<QThread>>& runs = Runs();
  runs.erase(std::remove(runs.begin(), runs.end(), nullptr), runs.end());
  runs.emplace_back(thread);
  QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
  QObject::connect(thread, &QThread::finished, receiver, std::move(done));
  thread->start();
  return thread;
}

void WaitForBackgroundRuns() {
  for (const QPointer<QThread>& run : Runs()) {
    if (run) run->wait();
  }
}

}  // namespace zelvanor
