// The command line of kavratrv --explore and --merge, and their help text:
//   kavratrv --explore [FILE.TRV] --samples N [--seed S] [--range VAR=LO:HI ...]
//            [--strategies NAME,...] [--rank-by rN[:min|max]] [--samples-out]
//            [--shard K/M] [--min-coverage C] [--charts rN,...|none] [--jobs N] [--out DIR]
//   kavratrv --merge DIR... --out DIR [--min-coverage C] [--charts rN,...|none] [--jobs N]
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace workbench {

struct ExploreOptions {
    bool merge = false;  // --merge: combine the parts in `mergeDirs`
    std::vector<std::string> mergeDirs;
    std::optional<std::string> input;  // none: the predefined objects
    std::uint64_t samples = 0;
    std::uint64_t seed = 1;
    struct Range {
        std::size_t variable = 0;
        double low = 0.0;
        double high = 0.0;
    };
    std::vector<Range> ranges;
    std::vector<std::string> strategies;                 // empty: all
    std::optional<std::pair<std::size_t, bool>> rankBy;  // result index, lower is better
    bool samplesOut = false;
    unsigned shard = 1;
    unsigned shards = 1;
    double minCoverage = 0.5;                        // of the discovery boxes
    std::optional<std::vector<std::size_t>> charts;  // empty: none; unset: the default
    std::optional<unsigned> jobs;
    std::string out = "explore";
};

struct ParsedExplore {
    std::optional<ExploreOptions> options;
    std::string error;
};

// True when the arguments ask for --explore or --merge (the first argument).
[[nodiscard]] bool AsksForExplore(const std::vector<std::string>& args);

// `args` without the program name, starting with --explore or --merge.
[[nodiscard]] ParsedExplore ParseExploreCommandLine(const std::vector<std::string>& args);

// The lines of --help for the two modes.
[[nodiscard]] std::string ExploreHelpText();

}  // namespace workbench
