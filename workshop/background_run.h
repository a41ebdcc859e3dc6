#pragma once

// Work that takes seconds, run on a thread of its own so that the window
// never waits for it: the work holds only its own copies, and `done` runs
// on the receiver's thread once it ends. A run that the window no longer
// wants goes on to its end and is dropped; the program waits for the runs
// still going only when a view that starts them goes.

#include <QObject>
#include <QThread>

#include <functional>

namespace zelvanor {

QThread* StartBackgroundRun(std::function<void()> work, QObject* receiver, std::function<void()> done);

// Waits for every run still going.
void WaitForBackgroundRuns();

}  // namespace zelvanor
