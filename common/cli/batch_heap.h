// The C library's heap set up for a batch run (the headless modes): the heaps of the
// worker threads grow in large steps rather than a page or two at a time (each step is a
// system call that also holds up the page faults of the other threads, and a run that
// keeps thousands of result rows would otherwise take thousands of them), and the main
// heap, where the file is read and parsed, is reserved in one piece and asked for large
// pages (a page fault per 4 KB of the file and its objects cost more than the parse).
// Memory that is reserved but never written is not resident, so the run's footprint
// hardly changes.
#pragma once

namespace cli {

// Call once, before the worker threads start.
void PrepareHeapForBatchRun();

}  // namespace cli
