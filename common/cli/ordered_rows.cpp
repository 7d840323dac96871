#include "common/cli/ordered_rows.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "common/cli/interrupt_watch.h"
#include "common/cli/row_file.h"

namespace cli {

OrderedRowsOutcome WriteRowsInOrder(
    std::size_t count, std::string header,
    const std::function<void(std::size_t index, std::string& out)>& row, unsigned jobs,
    InterruptWatch& watch, std::size_t block) {
    block = std::max<std::size_t>(1, block);
    std::vector<std::string> blocks((count + block - 1) / block);
    RowFile rows(nullptr, std::move(header), blocks);
    OrderedRowsOutcome outcome;
    outcome.complete = RunUntilInterrupted(
        blocks.size(),
        [&](std::size_t b) {
            // Made in a buffer of the worker's own that keeps its room, then copied to a
            // block of exactly its size: a block grown row by row would hold up to twice
            // its text until written.
            thread_local std::string made;
            made.clear();
            const std::size_t last = std::min(count, (b + 1) * block);
            for (std::size_t i = b * block; i < last; ++i)
                row(i, made);
            blocks[b] = made;
            rows.RowDone(b);
        },
        jobs, watch, 1, [&rows] { return rows.WriteReady(); }, kRowWriteInterval);
    outcome.output = rows.Status();
    if (outcome.complete && outcome.output)
        outcome.output = rows.Finish();
    return outcome;
}

}  // namespace cli
