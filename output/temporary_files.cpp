#include "output/temporary_files.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>

namespace zelvanor {

namespace {

enum TSlotState : int { kFree, kClaimed, kListed };

// Read by the signal handler, so fixed in size and free of allocation.
struct TSlot {
  std::atomic<int> state{kFree};
  int folder = -1;
  char name[64] = {};
};

std::array<TSlot, kMostTemporaryFiles> slots;

constexpr int kTerminationSignals[] = {SIGTERM, SIGINT, SIGHUP};

sigset_t TerminationSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : kTerminationSignals) sigaddset(&set, signal);
  return set;
}

// Async-signal-safe calls only.
void RemoveTemporaryFilesAndEnd(int signal) {
  const int saved_errno = errno;
  for (TSlot& slot : slots) {
    if (slot.state.load(std::memory_order_acquire) == kListed) ::unlinkat(slot.folder, slot.name, 0);
  }
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  ::sigaction(signal, &default_action, nullptr);
  // Held back until the handler returns, and then the default action ends
  // the program.
  ::raise(signal);
  errno = saved_errno;
}

void InstallHandlers() {
  for (const int signal : kTerminationSignals) {
    struct sigaction current {};
    if (::sigaction(signal, nullptr, &current) != 0) continue;
    if ((current.sa_flags & SA_SIGINFO) != 0 || current.sa_handler != SIG_DFL) continue;
    struct sigaction removal {};
    removal.sa_handler = RemoveTemporaryFilesAndEnd;
    removal.sa_mask = TerminationSignals();
    ::sigaction(signal, &removal, nullptr);
  }
}

}  // namespace

int ClaimTemporaryFileSlot() {
  static std::once_flag installed;
  std::call_once(installed, InstallHandlers);
  for (int i = 0; i < kMostTemporaryFiles; ++i) {
    int expected = kFree;
    if (slots[i].state.compare_exchange_strong(expected, kClaimed, std::memory_order_acq_rel)) return i;
  }
  return -1;
}

void ListTemporaryFile(int slot, int folder, const std::string& name) {
  TSlot& listed = slots[static_cast<std::size_t>(slot)];
  listed.folder = folder;
  const std::size_t length = std::min(name.size(), sizeof listed.name - 1);
  std::memcpy(listed.name, name.data(), length);
  listed.name[length] = '\0';
  listed.state.store(kListed, std::memory_order_release);
}

void ReleaseTemporaryFileSlot(int slot) {
  if (slot >= 0) slots[static_cast<std::size_t>(slot)].state.store(kFree, std::memory_order_release);
}

TTerminationSignalsHeld::TTerminationSignalsHeld() {
  const sigset_t set = TerminationSignals();
  pthread_sigmask(SIG_BLOCK, &set, &old_);
}

TTerminationSignalsHeld::~TTerminationSignalsHeld() { pthread_sigmask(SIG_SETMASK, &old_, nullptr); }

}  // namespace zelvanor
