// The result of an exploration, whole or one part of it (a shard): what it sampled, the
// strategies and ranking it used, its tally and its samples' first places. A shard
// writes its part as text; parts are merged into the whole run exactly (tallies and
// winners merge without loss, and the samples themselves follow from seed and space).
//
// Text form (lines; numbers in decimal, reals in hexadecimal floating point; a text is
// its length in bytes, ':' and its bytes):
//   kavratrv exploration part 2
//   body BYTES CRC                        (the bytes after this line, and their CRC-32C
//                                          in 8 hexadecimal digits)
//   seed S / samples N / shard K M / first F / last L
//   range INDEX interval LOW HIGH        or  range INDEX levels COUNT V1 ... (six lines)
//   strategies COUNT, then COUNT lines "strategy TEXT"
//   ranking TEXT                          (how the samples were ranked; empty: not ranked)
//   unranked TEXT                         (why not, when not ranked)
//   tally BYTES, then the tally's own text (exploration_tally.h) of that many bytes
//   winners WORDS_PER_SAMPLE (0 when not ranked), then one line of hexadecimal words per
//     sample
//   end
// A part travels between machines, so it is not trusted: besides its checksum, a part is
// refused when its figures contradict each other (CheckPart).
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
// Nullopt with the reason in `error` when the text is not a part as PartText writes it,
// its checksum does not match or CheckPart refuses it.
[[nodiscard]] std::optional<ExplorationPart> ParsePart(std::string_view text, std::string& error);

// A part's text from its body (the lines from "seed" to "end"): the body under the two
// lines that announce its size and checksum.
[[nodiscard]] std::string PartFromBody(std::string_view body);

// The first two lines of a part fit in this many bytes.
inline constexpr std::size_t kPartHeadBytes = 96;
// The size of a part's whole text as its first lines (`head`: the text's first
// kPartHeadBytes bytes, or all of a shorter one) announce it, so that a reader reads no
// more than that; nullopt with the reason in `error` when the head is damaged or the
// text's `size` is another.
[[nodiscard]] std::optional<std::uint64_t> AnnouncedPartSize(std::string_view head,
                                                             std::uint64_t size,
                                                             std::string& error);

// Why the figures of a part do not agree with each other (empty when they do): every
// sketch holds one value per sample of the shard, each sum lies within its values' range
// (NaN exactly when a value was), the first places per tie are those of the winners,
// each strategy's regret is 0 exactly where it ranks first in every sample and within
// the scores' spread.
[[nodiscard]] std::string CheckPart(const ExplorationPart& part);

// The whole run from its parts: they must be the M shards of one run (same seed, samples,
// space, strategies and ranking), each once, in any order.
[[nodiscard]] std::optional<ExplorationPart> MergeParts(std::vector<ExplorationPart> parts,
                                                        std::string& error);

}  // namespace engine
