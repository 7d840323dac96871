// kavratrv --explore and --merge (see explore_command_line.h): the run over sampled
// futures, a shard's part or the merge of parts, and the files they write.
#pragma once

#include "planning/headless/explore_command_line.h"

namespace workbench {

// Runs a parsed command line, or reports why it was refused; returns the exit status.
int RunExploreCommand(const ParsedExplore& parsed);

}  // namespace workbench
