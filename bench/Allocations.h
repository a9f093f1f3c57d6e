#pragma once
// Every allocation the benchmark process makes through operator new is counted, so a benchmark can
// report (or refuse) those made inside its loop.

namespace velmo::bench {

// Allocations since the process started, on every thread.
long AllocationsSoFar();

}  // namespace velmo::bench
