// The result of an exploration, whole or one part of it (a shard): what it sampled, the
// strategies and ranking it used, its tally and its samples' first places. A shard
// writes its part as text; parts are merged into the whole run exactly (tallies and
// winners merge without loss, and the samples themselves follow from seed and space).
//
// Text form (lines; numbers in decimal, reals in hexadecimal floating point; a text is
// its length in bytes, ':' and its bytes):
//   kavratrv exploration part 1
//   seed S / samples N / shard K M / first F / last L
//   range INDEX interval LOW HIGH        or  range INDEX levels COUNT V1 ... (six lines)
//   strategies COUNT, then COUNT lines "strategy TEXT"
//   ranking TEXT                          (how the samples were ranked; empty: not ranked)
//   unranked TEXT                         (why not, when not ranked)
//   tally BYTES, then the tally's own text (exploration_tally.h) of that many bytes
//   winners WORDS_PER_SAMPLE, then one line of hexadecimal words per sample
//   end
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "planning/engine/exploration/exploration_tally.h"
#include "planning/engine/exploration/scenario_space.h"

namespace engine {

inline constexpr std::uint64_t kMaxSamples = std::uint64_t{1} << 40;

struct ExplorationPart {
    std::uint64_t seed = 0;
    std::uint64_t samples = 0;
    unsigned shard = 1;   // K of M, from 1
    unsigned shards = 1;  // M
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    ScenarioSpace space;
    std::vector<std::string> strategies;
    std::string ranking;
    std::string unranked;
    ExplorationTally tally;
    std::vector<std::uint64_t> winners;  // (last - first) x WinnerWords(strategies)
};

// The samples [first, last) of shard K of M: the K-th of M nearly equal consecutive parts.
struct SampleRange {
    std::uint64_t first = 0;
    std::uint64_t last = 0;
};
[[nodiscard]] SampleRange ShardRange(std::uint64_t samples, unsigned shard, unsigned shards);

[[nodiscard]] std::string PartText(const ExplorationPart& part);
// Nullopt with the reason in `error` when the text is not a part as PartText writes it.
[[nodiscard]] std::optional<ExplorationPart> ParsePart(std::string_view text, std::string& error);

// The whole run from its parts: they must be the M shards of one run (same seed, samples,
// space, strategies and ranking), each once, in any order.
[[nodiscard]] std::optional<ExplorationPart> MergeParts(std::vector<ExplorationPart> parts,
                                                        std::string& error);

}  // namespace engine
