#include "waves/usable_cores.h"

#include <sched.h>

#include <algorithm>
#include <thread>

namespace zelvanor {

unsigned UsableCores() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
    const int count = CPU_COUNT(&allowed);
    if (count > 0) return static_cast<unsigned>(count);
  }
  // A mask larger than cpu_set_t (more than 1024 CPUs) or none to read.
  return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace zelvanor
