// A part of a sharded exploration (--shard, read by --merge): an accepted part writes
// back to a text that reads again to the same part, and merges with itself refused or
// into a whole run whose text reads again; the same for its body under lines that
// announce it rightly (a new checksum), so that the search gets past the checksum.
// What the merge's outputs rely on holds for the whole run: it is the whole of its
// samples, its figures agree with each other, and every figure summary.csv shows is a
// number (a part whose values are not finite is refused, as a run writes none).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "planning/engine/exploration/exploration_part.h"

namespace {

void CheckValues(const engine::ValueTally& v, std::uint64_t samples) {
    const engine::QuantileSketch& q = v.sketch;
    fuzz::Check(q.Count() == samples && q.NanCount() == 0, "one number per sample");
    if (samples == 0)
        return;
    const double shown[] = {q.Min(),          q.Quantile(0.05), q.Quantile(0.5),
                            q.Quantile(0.95), q.Max(),          v.Mean()};
    for (const double x : shown)
        fuzz::Check(std::isfinite(x), "the figures shown are finite");
    fuzz::Check(shown[0] <= shown[1] && shown[1] <= shown[2] && shown[2] <= shown[3] &&
                    shown[3] <= shown[4],
                "the percentiles rise from the minimum to the maximum");
}

void CheckWhole(const engine::ExplorationPart& whole) {
    fuzz::Check(
        whole.first == 0 && whole.last == whole.samples && whole.shard == 1 && whole.shards == 1,
        "the whole run holds all its samples");
    fuzz::Check(engine::CheckPart(whole).empty(), "the whole run's figures agree");
    const engine::ExplorationTally& t = whole.tally;
    const bool ranked = !whole.ranking.empty();
    double shares = 0.0;
    for (std::size_t s = 0; s < whole.strategies.size(); ++s) {
        for (std::size_t i = 0; i < planning::kCaseResultCount; ++i)
            CheckValues(t.Result(s, i), whole.samples);
        if (!ranked)
            continue;
        CheckValues(t.Score(s), whole.samples);
        const double share = t.FirstShare(s);
        fuzz::Check(share >= 0.0 && share <= 1.0 && t.FirstCount(s) <= t.RankedSamples(),
                    "a share of first places is a share");
        shares += share;
        if (whole.samples > 0)
            fuzz::Check(std::isfinite(t.Regret(s)) && t.Regret(s) >= 0.0, "a regret is a gap");
    }
    fuzz::Check(shares <= 1.0 + 1e-9, "the shares of first places add up to at most 1");
}

void Check(std::string_view text) {
    std::string error;
    const auto part = engine::ParsePart(text, error);
    if (!part)
        return;
    const std::string written = engine::PartText(*part);
    const auto again = engine::ParsePart(written, error);
    if (!again || engine::PartText(*again) != written)
        std::abort();
    const auto whole = engine::MergeParts({*part}, error);
    if (!whole)
        return;
    fuzz::Check(static_cast<bool>(engine::ParsePart(engine::PartText(*whole), error)),
                "the whole run reads again");
    CheckWhole(*whole);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Check(text);
    // The body under lines that announce it rightly, so that the search gets past the
    // checksum to the body's reader.
    const std::size_t second = text.find('\n', text.find('\n') + 1);
    if (second != std::string_view::npos)
        Check(engine::PartFromBody(text.substr(second + 1)));
    return 0;
}
