#pragma once

namespace dravo::bench {

// Keeps every freed block in the process's heap instead of handing it back to
// the kernel. A baseline that builds and drops a large message each iteration
// otherwise pays the page faults of fresh memory every time, while the path it
// is compared with keeps its memory: the comparison then measured glibc's
// trimming, and passed or failed with the order the benchmarks ran in.
// Call it once, before the first benchmark runs.
void keepFreedMemoryInTheHeap();

} // namespace dravo::bench
