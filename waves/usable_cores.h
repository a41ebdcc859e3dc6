#pragma once

// How many threads a parallel run should start: one per core this process
// may run on, as its CPU affinity mask says (taskset, cpusets and container
// limits set it), else one per core of the machine.

namespace zelvanor {

// At least 1.
unsigned UsableCores();

}  // namespace zelvanor
