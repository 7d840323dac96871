// The rows of a batch of independent items, made on worker threads and written in item
// order to standard output while the run goes on: the same bytes whatever the number of
// jobs.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "common/core/file_io.h"

namespace cli {

class InterruptWatch;

struct OrderedRowsOutcome {
    bool complete = false;                              // every row was made and no interrupt came
    core::IoStatus output = core::IoStatus::Success();  // how the writing went
};

// Makes the row of every item in [0, count) with `row(index, out)` (which appends the
// row's line to `out`) on `jobs` workers (0: the default) and writes them after `header`
// to standard output as they come. The items are taken `block` at a time and a block's
// rows are made into one buffer, so a row costs no allocation of its own and the
// writing thread releases one buffer a block. The run stops after the blocks in hand on
// an interrupt of `watch` (constructed before, on this thread) or a failed write; only a
// complete run flushes the output.
OrderedRowsOutcome WriteRowsInOrder(
    std::size_t count, std::string header,
    const std::function<void(std::size_t index, std::string& out)>& row, unsigned jobs,
    InterruptWatch& watch, std::size_t block = 8);

}  // namespace cli
