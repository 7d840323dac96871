/*
 * Writes, reads, checks and merges the results of one shard of an exploration run as text.
 * PartText lays out the body and PartFromBody puts a head with its size and checksum in front.
 * ParsePart goes the other way: head, size, checksum, then the fields through Reader in exactly
 * the order PartText wrote them, and finally CheckPart, which compares the tally with the winners
 * of each sample. MergeParts joins a complete set of shards into a part that stands for the whole
 * run. Any change of the layout has to be made in PartText and ParsePart together.
 */
#include "planning/engine/exploration/exploration_part.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "common/core/crc32c.h"
#include "planning/engine/exploration/exploration_run.h"

namespace engine {
namespace {

// Has no line break of its own, because the tag that ParseHead expects next begins with one.
constexpr std::string_view kMagic = "kavratrv exploration part 2";
constexpr std::string_view kEarlierMagic = "kavratrv exploration part 1\n";
// Limits the count read from a part before any name is read.
constexpr std::size_t kMaxStrategies = 1u << 16;

// The shortest hexadecimal form reads back to the same double. Ranges therefore survive writing
// and reading bit for bit, which the exact comparisons in SameSpace and the search among the
// levels in ParsePart need.
void AppendHex(std::string& out, double x) {
    char text[40];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, x, std::chars_format::hex);
    out.append(text, ec == std::errc() ? end : text);
}

// The length in front lets the text itself hold blanks, colons or line breaks: the name "a b"
// under the tag "strategy" becomes "strategy 3:a b" and a line break.
void AppendText(std::string& out, std::string_view tag, std::string_view text) {
    out += tag;
    out += ' ';
    out += std::to_string(text.size());
    out += ':';
    out += text;
    out += '\n';
}

// A bounded reader of the text form: the first failure sticks.
class Reader {
  public:
    // Keeps only a view, so the text must outlive the reader and the views that Bytes returns.
    explicit Reader(std::string_view text) : text_(text) {}

    // Several items can be read in a row and tested once here. A value read after a failure means
    // nothing, so test before using one as a size, an index or a loop limit.
    [[nodiscard]] bool Ok() const { return ok_; }
    [[nodiscard]] bool AtEnd() const { return text_.empty(); }

    // Expects `word` and then a blank (or the end of the line when `lineEnd`).
    void Word(std::string_view word) {
        // The separator after the word is taken when present, but its absence is no failure by
        // itself.
        if (!ok_ || text_.substr(0, word.size()) != word)
            return Fail();
        text_.remove_prefix(word.size());
        Blank();
    }
    template <typename T>
    T Number() {
        // Zero is what the caller gets when the reader has already failed or the number does not
        // parse.
        T value{};
        if (!ok_)
            return value;
        std::from_chars_result r{};
        if constexpr (std::is_floating_point_v<T>)
            r = std::from_chars(text_.data(), text_.data() + text_.size(), value,
                                std::chars_format::hex);
        else
            r = std::from_chars(text_.data(), text_.data() + text_.size(), value);
        // from_chars skips no leading blanks, so a second separator in a row makes the next number
        // fail.
        if (r.ec != std::errc())
            Fail();
        else
            text_.remove_prefix(static_cast<std::size_t>(r.ptr - text_.data()));
        Blank();
        return value;
    }
    std::uint64_t Hex() {
        std::uint64_t value = 0;
        const auto r = std::from_chars(text_.data(), text_.data() + text_.size(), value, 16);
        if (!ok_ || r.ec != std::errc())
            Fail();
        else
            text_.remove_prefix(static_cast<std::size_t>(r.ptr - text_.data()));
        Blank();
        return value;
    }
    std::string Text() {
        const auto size = Number<std::size_t>();
        // Number stops at the colon. The size + 2 covers the colon, the text and at least one
        // character after it, the line break that AppendText writes.
        if (!ok_ || text_.empty() || text_.front() != ':' || text_.size() < size + 2)
            return Fail(), std::string();
        std::string value(text_.substr(1, size));
        text_.remove_prefix(size + 1);
        Blank();
        return value;
    }
    // Takes no separator after the bytes, since PartText writes the next tag directly behind the
    // tally.
    std::string_view Bytes(std::size_t size) {
        if (!ok_ || text_.size() < size)
            return Fail(), std::string_view();
        const std::string_view bytes = text_.substr(0, size);
        text_.remove_prefix(size);
        return bytes;
    }
    void Fail() { ok_ = false; }

  private:
    // One blank between items, one line break at the end of a line.
    void Blank() {
        if (!text_.empty() && (text_.front() == ' ' || text_.front() == '\n'))
            text_.remove_prefix(1);
    }

    std::string_view text_;
    bool ok_ = true;
};

// The first two lines: the magic and "body BYTES CRC".
struct PartHead {
    // Length of both lines with their line breaks, and so the offset at which the body starts.
    std::size_t headBytes = 0;
    std::uint64_t bodyBytes = 0;
    std::uint32_t crc = 0;
};

std::optional<PartHead> ParseHead(std::string_view text, std::string& error) {
    if (text.starts_with(kEarlierMagic)) {
        error = "it was written by an earlier version of kavratrv; run its shard again";
        return std::nullopt;
    }
    // Set in advance for all the returns below and cleared on success.
    error = "its header is damaged";
    const std::string_view bodyTag = "\nbody ";
    if (!text.starts_with(kMagic) || text.substr(kMagic.size(), bodyTag.size()) != bodyTag)
        return std::nullopt;
    PartHead head;
    const char* at = text.data() + kMagic.size() + bodyTag.size();
    const char* end = text.data() + text.size();
    const auto bytes = std::from_chars(at, end, head.bodyBytes);
    // After the size come a blank, eight hexadecimal digits and a line break, 10 characters in
    // all. The length is tested first, so that places 0 and 9 can be read.
    if (bytes.ec != std::errc() || end - bytes.ptr < 10 || bytes.ptr[0] != ' ' ||
        bytes.ptr[9] != '\n') {
        return std::nullopt;
    }
    const auto crc = std::from_chars(bytes.ptr + 1, bytes.ptr + 9, head.crc, 16);
    // The number must end right at the line break, so fewer than eight digits are refused. The
    // limit on bodyBytes keeps the sum of head and body in AnnouncedPartSize from overflowing.
    if (crc.ec != std::errc() || crc.ptr != bytes.ptr + 9 ||
        head.bodyBytes > std::numeric_limits<std::uint64_t>::max() / 2) {
        return std::nullopt;
    }
    head.headBytes = static_cast<std::size_t>(bytes.ptr + 10 - text.data());
    error.clear();
    return head;
}

std::string StrategyName(const ExplorationPart& p, std::size_t s) {
    return "strategy \"" + p.strategies[s] + "\"";
}

// Why the values a tally kept do not fit the samples (empty when they do).
std::string CheckValues(const ValueTally& v, std::uint64_t samples) {
    // The sketch and the sum are kept separately, so each can be held against the other.
    const QuantileSketch& q = v.sketch;
    if (q.Count() + q.NanCount() != samples) {
        return "holds " + std::to_string(q.Count() + q.NanCount()) + " values for " +
               std::to_string(samples) + " samples";
    }
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const double sum = v.sum.Value();
    const double low = q.Min();
    const double high = q.Max();
    // A sum is expected to be NaN exactly when a value was NaN or when both infinities were added.
    const bool nan = q.NanCount() > 0 || (q.Count() > 0 && low == -kInfinity && high == kInfinity);
    bool fits = std::isnan(sum) == nan;
    // When NaN is expected and found, nothing more can be compared.
    if (fits && !nan) {
        if (q.Count() == 0) {
            fits = sum == 0.0;
        } else if (high == kInfinity || low == -kInfinity) {
            fits = sum == (high == kInfinity ? kInfinity : -kInfinity);
        } else if (std::isinf(sum)) {
            // Only a sum beyond the largest double rounds to infinity.
            fits = static_cast<double>(q.Count()) * std::max(-low, high) >=
                   std::numeric_limits<double>::max();
        } else {
            // The exact sum, rounded once and divided: within a few units in the last place.
            const double mean = sum / static_cast<double>(q.Count());
            // Allows for rounding: three values of 0.1 have low = high = 0.1, and their mean may
            // miss it by a unit in the last place, about 1.4e-17, while the slack is about
            // 8.9e-17.
            const double slack = 4 * std::numeric_limits<double>::epsilon() *
                                 std::max(std::fabs(low), std::fabs(high));
            fits = mean >= low - slack && mean <= high + slack;
        }
    }
    return fits ? std::string() : "has a sum that does not fit its values";
}

// Compares doubles exactly, without a tolerance: shards of one run carry identical ranges.
bool SameSpace(const ScenarioSpace& a, const ScenarioSpace& b) {
    for (std::size_t v = 0; v < kSpaceVariables; ++v) {
        const VariableRange& x = a.ranges[v];
        const VariableRange& y = b.ranges[v];
        if (x.levels != y.levels || x.low != y.low || x.high != y.high ||
            x.levelValues != y.levelValues) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Shards count from 1, and each begins where the one before ends. 10 samples in 3 shards give 0 to
// 3, 3 to 6 and 6 to 10, the end not included. With more shards than samples some are empty.
SampleRange ShardRange(std::uint64_t samples, unsigned shard, unsigned shards) {
    // Bounded counts (kMaxSamples, shards < 2^20): the products cannot overflow.
    return {samples * (shard - 1) / shards, samples * shard / shards};
}

std::string PartText(const ExplorationPart& p) {
    std::string out;
    out += "seed " + std::to_string(p.seed) + "\nsamples " + std::to_string(p.samples) +
           "\nshard " + std::to_string(p.shard) + ' ' + std::to_string(p.shards) + "\nfirst " +
           std::to_string(p.first) + "\nlast " + std::to_string(p.last) + '\n';
    for (std::size_t v = 0; v < kSpaceVariables; ++v) {
        const VariableRange& r = p.space.ranges[v];
        out += "range " + std::to_string(v);
        if (r.levels) {
            out += " levels " + std::to_string(r.levelValues.size());
            for (double x : r.levelValues) {
                out += ' ';
                AppendHex(out, x);
            }
        } else {
            out += " interval ";
            AppendHex(out, r.low);
            out += ' ';
            AppendHex(out, r.high);
        }
        out += '\n';
    }
    out += "strategies " + std::to_string(p.strategies.size()) + '\n';
    for (const std::string& name : p.strategies)
        AppendText(out, "strategy", name);
    AppendText(out, "ranking", p.ranking);
    AppendText(out, "unranked", p.unranked);
    // Made first because its length is written ahead of it; ParsePart cuts out that many bytes and
    // leaves them to the tally's own parser.
    const std::string tally = p.tally.Text();
    out += "tally " + std::to_string(tally.size()) + '\n';
    out += tally;
    const std::size_t words = WinnerWords(p.strategies.size());
    // A ranked part has its words per sample even when its shard holds no sample.
    out += "winners " + std::to_string(p.ranking.empty() ? 0 : words) + '\n';
    char hex[20];
    for (std::size_t i = 0; i < p.winners.size(); ++i) {
        const auto r = std::to_chars(hex, hex + sizeof hex, p.winners[i], 16);
        out.append(hex, r.ptr);
        // One line per sample: the break comes after the last of its words.
        out += (i + 1) % words == 0 ? '\n' : ' ';
    }
    out += "end\n";
    return PartFromBody(out);
}

std::string PartFromBody(std::string_view body) {
    // Eight digits and the closing zero. The padding to eight matters, as ParseHead looks for the
    // line break at a fixed place.
    char crc[9];
    std::snprintf(crc, sizeof crc, "%08x", static_cast<unsigned>(core::Crc32c(body)));
    std::string out(kMagic);
    out += "\nbody " + std::to_string(body.size()) + ' ' + crc + '\n';
    out += body;
    return out;
}

std::optional<std::uint64_t> AnnouncedPartSize(std::string_view head, std::uint64_t size,
                                               std::string& error) {
    // Only the first two lines are needed here, so `head` may be just the start of the text while
    // `size` is the length of all of it.
    const auto h = ParseHead(head, error);
    if (!h)
        return std::nullopt;
    const std::uint64_t announced = h->headBytes + h->bodyBytes;
    if (size != announced) {
        error = "it holds " + std::to_string(size) + " bytes where its header announces " +
                std::to_string(announced) + " (cut short or added to)";
        return std::nullopt;
    }
    return announced;
}

std::optional<ExplorationPart> ParsePart(std::string_view whole, std::string& error) {
    const auto head = ParseHead(whole, error);
    // From here on the text behind the head is exactly as long as announced.
    if (!head || !AnnouncedPartSize(whole, whole.size(), error))
        return std::nullopt;
    const std::string_view text = whole.substr(head->headBytes);
    // The checksum covers the body only, not the two lines in front of it.
    if (core::Crc32c(text) != head->crc) {
        error =
            "its checksum does not match its contents: it was changed or damaged after it "
            "was written";
        return std::nullopt;
    }
    ExplorationPart p;
    Reader r(text);
    r.Word("seed");
    p.seed = r.Number<std::uint64_t>();
    r.Word("samples");
    p.samples = r.Number<std::uint64_t>();
    r.Word("shard");
    p.shard = r.Number<unsigned>();
    p.shards = r.Number<unsigned>();
    r.Word("first");
    p.first = r.Number<std::uint64_t>();
    r.Word("last");
    p.last = r.Number<std::uint64_t>();
    // Must come before ShardRange, which divides by shards, subtracts 1 from shard and relies on
    // these limits for its products.
    if (!r.Ok() || p.samples == 0 || p.samples > kMaxSamples || p.shards == 0 ||
        p.shards > (1u << 20) || p.shard == 0 || p.shard > p.shards) {
        error = "its header is damaged";
        return std::nullopt;
    }
    const SampleRange range = ShardRange(p.samples, p.shard, p.shards);
    // The range is written out but also follows from the shard number, and the two must agree.
    if (p.first != range.first || p.last != range.last) {
        error = "its samples are not those of its shard";
        return std::nullopt;
    }
    for (std::size_t v = 0; v < kSpaceVariables && r.Ok(); ++v) {
        VariableRange& range_ = p.space.ranges[v];
        r.Word("range");
        if (r.Number<std::size_t>() != v)
            r.Fail();
        // The program's own levels decide whether a variable has levels; the text has to follow
        // with the matching tag.
        const std::vector<double> levels = LevelsOf(v);
        range_.levels = !levels.empty();
        if (range_.levels) {
            r.Word("levels");
            const auto count = r.Number<std::size_t>();
            if (count == 0 || count > levels.size())
                r.Fail();
            for (std::size_t k = 0; k < count && r.Ok(); ++k) {
                const auto x = r.Number<double>();
                // Each value must be one of the known levels and greater than the one before,
                // which rules out duplicates and gives one order that SameSpace can compare.
                if (std::find(levels.begin(), levels.end(), x) == levels.end() ||
                    (!range_.levelValues.empty() && x <= range_.levelValues.back())) {
                    r.Fail();
                }
                range_.levelValues.push_back(x);
            }
            // After a failure the list may be empty, and then has no front or back.
            if (r.Ok()) {
                range_.low = range_.levelValues.front();
                range_.high = range_.levelValues.back();
            }
        } else {
            r.Word("interval");
            range_.low = r.Number<double>();
            range_.high = r.Number<double>();
            // from_chars also accepts infinities and NaN, so they are refused here. Equal bounds
            // are allowed.
            if (!std::isfinite(range_.low) || !std::isfinite(range_.high) ||
                range_.low > range_.high) {
                r.Fail();
            }
        }
    }
    r.Word("strategies");
    const auto strategies = r.Number<std::size_t>();
    // Also catches a failure in the ranges above, whose loop merely stops.
    if (!r.Ok() || strategies == 0 || strategies > kMaxStrategies) {
        error = "its scenario ranges or strategies are damaged";
        return std::nullopt;
    }
    for (std::size_t j = 0; j < strategies && r.Ok(); ++j) {
        r.Word("strategy");
        p.strategies.push_back(r.Text());
    }
    r.Word("ranking");
    p.ranking = r.Text();
    r.Word("unranked");
    p.unranked = r.Text();
    r.Word("tally");
    const auto tallyBytes = r.Number<std::size_t>();
    const std::string_view tally = r.Bytes(tallyBytes);
    // A failure while reading the names or the ranking texts ends here as well.
    if (!r.Ok() || !p.tally.Parse(tally) || p.tally.Strategies() != strategies) {
        error = "its tally is damaged";
        return std::nullopt;
    }
    r.Word("winners");
    const auto words = r.Number<std::size_t>();
    const std::size_t expected = WinnerWords(strategies);
    // Zero words go with an empty ranking and with nothing else; a ranked part without samples
    // still states its words.
    if (!r.Ok() || (words != 0 && words != expected) || (words == 0) != p.ranking.empty()) {
        error = "its first places are damaged";
        return std::nullopt;
    }
    const std::uint64_t count = p.last - p.first;
    // Each word takes at least two bytes of text: the count is checked before allocating.
    if (words != 0 && count * words * 2 > text.size()) {
        error = "its first places are damaged";
        return std::nullopt;
    }
    p.winners.reserve(static_cast<std::size_t>(count * words));
    for (std::uint64_t i = 0; words != 0 && i < count * words && r.Ok(); ++i)
        p.winners.push_back(r.Hex());
    r.Word("end");
    // Nothing may follow the end tag and its line break.
    if (!r.Ok() || !r.AtEnd()) {
        error = "its first places are damaged";
        return std::nullopt;
    }
    // The text is well formed by now; this compares the figures with each other.
    if (std::string why = CheckPart(p); !why.empty()) {
        error = std::move(why);
        return std::nullopt;
    }
    return p;
}

// Returns an empty string when everything agrees, otherwise the first contradiction found. Later
// steps build on earlier ones, so their order matters.
std::string CheckPart(const ExplorationPart& p) {
    const std::uint64_t samples = p.last - p.first;
    const bool ranked = !p.ranking.empty();
    const ExplorationTally& t = p.tally;
    const std::size_t strategies = p.strategies.size();
    const std::size_t words = WinnerWords(strategies);
    if (t.Strategies() != strategies)
        return "its tally is not of its strategies";
    for (std::size_t s = 0; s < strategies; ++s) {
        for (std::size_t i = 0; i < planning::kCaseResultCount; ++i) {
            if (const std::string why = CheckValues(t.Result(s, i), samples); !why.empty())
                return "its tally of r" + std::to_string(i) + " for " + StrategyName(p, s) + ' ' +
                       why;
        }
        // A part without a ranking must have no scores at all.
        if (const std::string why = CheckValues(t.Score(s), ranked ? samples : 0); !why.empty())
            return "its tally of scores for " + StrategyName(p, s) + ' ' + why;
    }
    if (t.RankedSamples() != (ranked ? samples : 0))
        return "its ranked samples are not the samples of its shard";
    // The loop over the samples below reads `words` entries for each, so the length has to be
    // settled first.
    if (p.winners.size() != (ranked ? samples * words : 0))
        return "its first places are not one set per sample";

    // The first places per tie, counted again from the winners of each sample.
    std::vector<std::vector<std::uint64_t>> firsts(strategies);
    std::uint64_t withWinner = 0;
    // Number of bits in a sample's last word that stand for no strategy. If 70 strategies take 2
    // words, spare is 58 and the shift by 6 leaves just those bits, which must be 0. With spare 0
    // the shift would be by 64, which is undefined, hence the test in front of it.
    const std::size_t spare = words * 64 - strategies;
    for (std::uint64_t k = 0; ranked && k < samples; ++k) {
        const std::uint64_t* bits = p.winners.data() + k * words;
        if (spare != 0 && (bits[words - 1] >> (64 - spare)) != 0)
            return "a first place of its sample " + std::to_string(p.first + k) +
                   " names no strategy";
        // If strategies 0 and 2 share first place in a sample, tie is 2 and both firsts[0][1] and
        // firsts[2][1] go up by one.
        std::size_t tie = 0;
        for (std::size_t w = 0; w < words; ++w)
            tie += static_cast<std::size_t>(std::popcount(bits[w]));
        // A sample may have no winner; it then counts in no tie.
        withWinner += tie > 0;
        for (std::size_t w = 0; w < words; ++w) {
            // Clears the lowest set bit each time, so the loop runs once per winner.
            for (std::uint64_t b = bits[w]; b != 0; b &= b - 1) {
                std::vector<std::uint64_t>& f = firsts[w * 64 + std::countr_zero(b)];
                // Grows only as far as the largest tie met: the comparison with the tally includes
                // the length, so zeros at the end would count as a difference.
                if (f.size() < tie)
                    f.resize(tie, 0);
                ++f[tie - 1];
            }
        }
    }
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (std::size_t s = 0; s < strategies; ++s) {
        if (!std::ranges::equal(firsts[s], t.Firsts(s)))
            return "its first places of " + StrategyName(p, s) +
                   " are not those of its samples' winners";
        if (t.Score(s).sketch.Count() > 0) {
            low = std::min(low, t.Score(s).sketch.Min());
            high = std::max(high, t.Score(s).sketch.Max());
        }
    }
    // A regret is the largest gap between the best score and the strategy's own: 0 exactly
    // where it ranks first in every sample, never wider than all the scores.
    for (std::size_t s = 0; s < strategies; ++s) {
        const double regret = t.Regret(s);
        // Without any winner the regret has to be NaN. Otherwise, with scores from 2 to 5, it may
        // be at most 3, and an infinite one needs a NaN among the strategy's scores.
        bool fits = std::isnan(regret);
        if (withWinner > 0) {
            fits = regret >= 0 && (regret == 0) == (t.FirstCount(s) == withWinner) &&
                   (std::isinf(regret) ? t.Score(s).sketch.NanCount() > 0 : !(regret > high - low));
        }
        if (!fits)
            return "its regret of " + StrategyName(p, s) + " does not fit its scores";
    }
    if (withWinner > 0) {
        double shares = 0.0;
        for (std::size_t s = 0; s < strategies; ++s)
            shares += t.FirstShare(s);
        // The shares must add up to the part of the samples that has a winner: 3 of 4 samples give
        // 0.75. The tolerance takes up rounding, and the negated test also refuses NaN.
        const double expected = static_cast<double>(withWinner) / static_cast<double>(samples);
        if (!(std::fabs(shares - expected) <= 1e-9))
            return "its shares of first places do not add up";
    }
    return {};
}

std::optional<ExplorationPart> MergeParts(std::vector<ExplorationPart> parts, std::string& error) {
    if (parts.empty()) {
        error = "there are no parts to merge";
        return std::nullopt;
    }
    // Sorted by shard, the parts are in sample order, which the joining of the winners below
    // needs.
    std::sort(parts.begin(), parts.end(),
              [](const ExplorationPart& a, const ExplorationPart& b) { return a.shard < b.shard; });
    const ExplorationPart& one = parts.front();
    for (const ExplorationPart& p : parts) {
        if (p.seed != one.seed || p.samples != one.samples || p.shards != one.shards ||
            !SameSpace(p.space, one.space) || p.strategies != one.strategies ||
            p.ranking != one.ranking || p.unranked != one.unranked) {
            error =
                "the parts are not shards of one run (seed, samples, ranges, strategies "
                "and ranking must agree)";
            return std::nullopt;
        }
    }
    for (std::size_t k = 0; k < parts.size(); ++k) {
        // With sorted parts this finds gaps and duplicates alike: shards 1, 2, 2 of 3 fail at k =
        // 2, where 3 is expected.
        if (parts[k].shard != k + 1 || parts.size() != one.shards) {
            error = "the parts are not the shards 1 to " + std::to_string(one.shards) +
                    " of the run, each once";
            return std::nullopt;
        }
    }
    // `one` refers to this element and must not be used after the move.
    ExplorationPart whole = std::move(parts.front());
    // The same range that ShardRange gives for shard 1 of 1, so the merged part can be written and
    // read like any other.
    whole.shard = whole.shards = 1;
    whole.first = 0;
    whole.last = whole.samples;
    for (std::size_t k = 1; k < parts.size(); ++k) {
        whole.tally.Merge(parts[k].tally);
        // Appending in shard order keeps the words of sample i at i times the words per sample.
        whole.winners.insert(whole.winners.end(), parts[k].winners.begin(), parts[k].winners.end());
    }
    // A run writes no part whose figures are not finite, and what is written of a merged
    // run are numbers: a value that is not one, or sums beyond the largest double, refuse it.
    if (whole.samples > 0) {
        const ExplorationTally& t = whole.tally;
        // The mean is tested besides the smallest and largest value, because finite values can
        // still add up to an infinite sum.
        const auto finite = [](const ValueTally& v) {
            return v.sketch.NanCount() == 0 && std::isfinite(v.sketch.Min()) &&
                   std::isfinite(v.sketch.Max()) && std::isfinite(v.Mean());
        };
        for (std::size_t s = 0; s < whole.strategies.size(); ++s) {
            for (std::size_t i = 0; i < planning::kCaseResultCount; ++i) {
                if (!finite(t.Result(s, i))) {
                    error = "the results r" + std::to_string(i) + " of " + StrategyName(whole, s) +
                            " are not finite in the parts";
                    return std::nullopt;
                }
            }
            if (!whole.ranking.empty() && (!finite(t.Score(s)) || !std::isfinite(t.Regret(s)))) {
                error = "the scores of " + StrategyName(whole, s) + " are not finite in the parts";
                return std::nullopt;
            }
        }
    }
    return whole;
}

}  // namespace engine
