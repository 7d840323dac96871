// kavratrv --rank [FILE.TRV] [--class-weights W1,W2,W3,W4,W5] [--out FILE.csv]
// Scores the alternatives of the file's MCA state as MCA step 5 does and prints
// "row,case,scenario,strategy,score,rank", one row per alternative in list order. Nothing
// is placed or calculated, so no model values or year files are needed. Class weights
// are not stored in the file: the initial ones, or the five given, divided by their sum.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "planning/mca/mca_model.h"

namespace workbench {

struct RankOptions {
    std::optional<std::string> input;                   // none: the predefined objects
    std::optional<std::array<double, 5>> classWeights;  // as entered, not normalised
    std::optional<std::string> out;
};

struct ParsedRank {
    std::optional<RankOptions> options;
    std::string error;  // one line for the user when options is empty
};

// `args` without the program name, starting with "--rank".
[[nodiscard]] ParsedRank ParseRankCommandLine(const std::vector<std::string>& args);

// The exit status of the run.
[[nodiscard]] int RunRank(const RankOptions& options);

// What is ranked: the MCA state of the options' file (or the predefined one) and the
// class weights to score it with.
struct RankInput {
    mca::McaModel model;
    mca::ClassWeights weights{};
};

// Nullopt after the one-line complaint of a file that cannot be read.
[[nodiscard]] std::optional<RankInput> LoadRankInput(const RankOptions& options);

}  // namespace workbench
