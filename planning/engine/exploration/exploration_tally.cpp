/*
 * Gathers the value tallies, first places and regret of each strategy over many samples, and turns
 * them into text and back. RankScores turns one sample's scores into ranks, which AddRanking
 * counts, while AddCase and AddCases take the result values themselves. Tallies filled separately
 * are joined by Merge, which adds counts and keeps the larger regret. Parse reads the lines in
 * exactly the order Text writes them, so the two must change together. NaN stands for "no value
 * yet" in the regrets and in the best score, so comparisons test for it first.
 */
#include "planning/engine/exploration/exploration_tally.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numeric>

namespace engine {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Hexadecimal without a precision is the shortest form that reads back to the same double, so a
// regret survives the text exactly. NaN and infinity are written as words that std::from_chars
// also accepts.
void AppendHex(std::string& out, double x) {
    char text[40];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, x, std::chars_format::hex);
    out.append(text, ec == std::errc() ? end : text);
}

// The lines of the text form, one at a time.
class Lines {
  public:
    // Keeps only a view, so the text must outlive this object and the `rest` views that Next hands
    // out.
    explicit Lines(std::string_view text) : text_(text) {}
    // The next line, which must start with `tag` and a blank; the rest of it.
    bool Next(std::string_view tag, std::string_view& rest) {
        if (text_.empty())
            return false;
        const std::size_t end = text_.find('\n');
        std::string_view line = text_.substr(0, end);
        // The line is consumed before its tag is checked, so a failed Next can't be retried with
        // another tag. A last line without a line feed is taken whole.
        text_.remove_prefix(end == std::string_view::npos ? text_.size() : end + 1);
        if (line.size() <= tag.size() || line.substr(0, tag.size()) != tag ||
            line[tag.size()] != ' ') {
            return false;
        }
        rest = line.substr(tag.size() + 1);
        return true;
    }
    [[nodiscard]] bool AtEnd() const { return text_.empty(); }

  private:
    std::string_view text_;
};

// Takes one number and at most one blank after it from the front of `text`: "3 0 2" gives 3 and
// leaves "0 2". Other characters after the number stay in `text`, so callers that expect a single
// number must also check that nothing is left.
template <typename T>
bool TakeNumber(std::string_view& text, T& value) {
    const char* begin = text.data();
    std::from_chars_result r{};
    if constexpr (std::is_floating_point_v<T>)
        r = std::from_chars(begin, begin + text.size(), value, std::chars_format::hex);
    else
        r = std::from_chars(begin, begin + text.size(), value);
    if (r.ec != std::errc())
        return false;
    text.remove_prefix(static_cast<std::size_t>(r.ptr - begin));
    if (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    return true;
}

// "SKETCH|SUM" of one value tally.
void AppendValueTally(std::string& out, const ValueTally& t) {
    out += t.sketch.Text();
    out += '|';
    out += t.sum.Text();
}

// Splits at the first '|', so the sketch's own text must not contain that character.
bool ParseValueTally(std::string_view text, ValueTally& t) {
    const std::size_t bar = text.find('|');
    return bar != std::string_view::npos && t.sketch.Parse(text.substr(0, bar)) &&
           t.sum.Parse(text.substr(bar + 1));
}

}  // namespace

// One NaN among the values makes the whole mean NaN, as does an empty tally, which also avoids
// dividing by zero.
double ValueTally::Mean() const {
    if (sketch.Count() == 0 || sketch.NanCount() != 0)
        return kNaN;
    return sum.Value() / static_cast<double>(sketch.Count());
}

// Higher scores rank better, so a caller for whom lower is better passes them negated. Ties share
// a rank and the next one is skipped: scores 5, NaN, 5, 3 give ranks 1, 4, 1, 3 with best 5 and
// two firsts. A NaN score gets the last rank and is not counted in `firsts`; if all are NaN,
// `best` stays NaN.
SampleRanking RankScores(std::span<const double> scores) {
    SampleRanking r;
    r.rank.assign(scores.size(), static_cast<std::uint32_t>(scores.size()));
    r.best = kNaN;
    for (double s : scores) {
        if (!std::isnan(s) && (std::isnan(r.best) || s > r.best))
            r.best = s;
    }
    for (std::size_t j = 0; j < scores.size(); ++j) {
        if (std::isnan(scores[j]))
            continue;
        std::uint32_t better = 0;
        for (double s : scores)
            better += !std::isnan(s) && s > scores[j];
        r.rank[j] = better + 1;
        r.firsts += better == 0;
    }
    return r;
}

// A regret starts as NaN rather than 0, because 0 would say that the strategy had already matched
// the best score.
ExplorationTally::ExplorationTally(std::size_t strategies)
    : results_(strategies), scores_(strategies), firsts_(strategies), regret_(strategies, kNaN) {}

// The prefetches run as a pass of their own so that the memory reads for the different sketches
// can overlap before the first Add needs one.
void ExplorationTally::AddCase(std::size_t strategy, const planning::CaseResults& results) {
    auto& tallies = results_[strategy];
    for (std::size_t i = 0; i < results.size(); ++i)
        tallies[i].sketch.Prefetch(results[i]);
    for (std::size_t i = 0; i < results.size(); ++i)
        tallies[i].Add(results[i]);
}

// Goes value by value rather than case by case, staying with one tally for the whole block. With
// 20 cases, the first loop fetches for cases 0 to 15 and the steps k = 0 to 3 fetch for 16 to 19.
// An empty span changes nothing, so a worker may flush an empty block.
void ExplorationTally::AddCases(std::size_t strategy,
                                std::span<const planning::CaseResults> cases) {
    // The buckets of the values a few cases ahead are fetched meanwhile.
    constexpr std::size_t kAhead = 16;
    auto& tallies = results_[strategy];
    const std::size_t n = cases.size();
    for (std::size_t i = 0; i < tallies.size(); ++i) {
        ValueTally& tally = tallies[i];
        for (std::size_t k = 0; k < std::min(kAhead, n); ++k)
            tally.sketch.Prefetch(cases[k][i]);
        for (std::size_t k = 0; k < n; ++k) {
            if (k + kAhead < n)
                tally.sketch.Prefetch(cases[k + kAhead][i]);
            tally.Add(cases[k][i]);
        }
    }
}

// `scores` are the values RankScores saw, higher being better, and `shown` the same values with
// their original sign. Only `shown` enters the score tally; the regret is measured on `scores`.
void ExplorationTally::AddRanking(std::span<const double> scores, std::span<const double> shown,
                                  const SampleRanking& ranking) {
    ++rankedSamples_;
    for (std::size_t j = 0; j < scores.size(); ++j) {
        scores_[j].Add(shown[j]);
        // The test of `firsts` matters for a single strategy: its NaN score has rank 1, the last
        // of one, yet it is no first place.
        if (ranking.firsts > 0 && ranking.rank[j] == 1) {
            std::vector<std::uint64_t>& f = firsts_[j];
            // Slot k counts the samples in which k + 1 strategies tied for first, so a two-way tie
            // goes to slot 1. The list grows only to count in its new last slot, which keeps
            // trailing zeros out and lets equal tallies have equal lists.
            if (f.size() < ranking.firsts)
                f.resize(ranking.firsts, 0);
            ++f[ranking.firsts - 1];
        }
        double gap = 0.0;
        // Without a best score there is nothing to fall short of, so the regret stays as it was,
        // though the sample still counts as ranked.
        if (std::isnan(ranking.best))
            continue;
        // A strategy without a score where another has one gets an infinite gap, which then
        // remains its regret.
        gap = std::isnan(scores[j]) ? std::numeric_limits<double>::infinity()
                                    : ranking.best - scores[j];
        if (std::isnan(regret_[j]) || gap > regret_[j])
            regret_[j] = gap;
    }
}

// Both tallies must hold the same strategies in the same order, since `other` is indexed by this
// tally's size.
void ExplorationTally::Merge(const ExplorationTally& other) {
    for (std::size_t s = 0; s < results_.size(); ++s) {
        for (std::size_t i = 0; i < planning::kCaseResultCount; ++i)
            results_[s][i].Merge(other.results_[s][i]);
        scores_[s].Merge(other.scores_[s]);
        std::vector<std::uint64_t>& f = firsts_[s];
        const std::vector<std::uint64_t>& g = other.firsts_[s];
        if (f.size() < g.size())
            f.resize(g.size(), 0);
        for (std::size_t k = 0; k < g.size(); ++k)
            f[k] += g[k];
        if (!std::isnan(other.regret_[s]) &&
            (std::isnan(regret_[s]) || other.regret_[s] > regret_[s])) {
            regret_[s] = other.regret_[s];
        }
    }
    rankedSamples_ += other.rankedSamples_;
}

// A tie splits the first place evenly: with 10 ranked samples, 3 sole firsts and 2 two-way ties
// give (3 + 2/2) / 10 = 0.4. Samples without any first place still count in the divisor.
double ExplorationTally::FirstShare(std::size_t strategy) const {
    if (rankedSamples_ == 0)
        return kNaN;
    double shared = 0.0;
    for (std::size_t k = 0; k < firsts_[strategy].size(); ++k)
        shared += static_cast<double>(firsts_[strategy][k]) / static_cast<double>(k + 1);
    return shared / static_cast<double>(rankedSamples_);
}

// Counts a shared first place in full, unlike FirstShare: 3 sole firsts and 2 ties give 5.
std::uint64_t ExplorationTally::FirstCount(std::size_t strategy) const {
    return std::accumulate(firsts_[strategy].begin(), firsts_[strategy].end(), std::uint64_t{0});
}

double ExplorationTally::Regret(std::size_t strategy) const {
    return regret_[strategy];
}

std::string ExplorationTally::Text() const {
    std::string out = "strategies " + std::to_string(results_.size()) + "\nranked " +
                      std::to_string(rankedSamples_) + "\n";
    for (std::size_t s = 0; s < results_.size(); ++s) {
        for (std::size_t i = 0; i < planning::kCaseResultCount; ++i) {
            out += "value ";
            AppendValueTally(out, results_[s][i]);
            out += '\n';
        }
        out += "score ";
        AppendValueTally(out, scores_[s]);
        // The blank after the tag is written even when the list is empty, because Lines::Next
        // refuses a line without it.
        out += "\nfirsts ";
        for (std::size_t k = 0; k < firsts_[s].size(); ++k)
            out += (k == 0 ? "" : " ") + std::to_string(firsts_[s][k]);
        out += "\nregret ";
        AppendHex(out, regret_[s]);
        out += '\n';
    }
    return out;
}

bool ExplorationTally::Parse(std::string_view text) {
    Lines lines(text);
    std::string_view rest;
    std::size_t strategies = 0;
    // Each strategy takes 43 lines of at least 14 bytes: the count is checked against the
    // text before anything is allocated for it.
    if (!lines.Next("strategies", rest) || !TakeNumber(rest, strategies) || !rest.empty() ||
        strategies > text.size() / (14 * (planning::kCaseResultCount + 1))) {
        return false;
    }
    // Everything is read into a local tally that replaces this one only after the last check, so a
    // refused text leaves this tally unchanged.
    ExplorationTally t(strategies);
    if (!lines.Next("ranked", rest) || !TakeNumber(rest, t.rankedSamples_) || !rest.empty())
        return false;
    for (std::size_t s = 0; s < strategies; ++s) {
        for (std::size_t i = 0; i < planning::kCaseResultCount; ++i) {
            if (!lines.Next("value", rest) || !ParseValueTally(rest, t.results_[s][i]))
                return false;
        }
        if (!lines.Next("score", rest) || !ParseValueTally(rest, t.scores_[s]))
            return false;
        if (!lines.Next("firsts", rest))
            return false;
        while (!rest.empty()) {
            std::uint64_t n = 0;
            // No more strategies can tie than there are, which bounds the list's length.
            if (t.firsts_[s].size() >= strategies || !TakeNumber(rest, n))
                return false;
            t.firsts_[s].push_back(n);
        }
        if (!rest.empty() || !lines.Next("regret", rest) || !TakeNumber(rest, t.regret_[s]) ||
            !rest.empty()) {
            return false;
        }
    }
    if (!lines.AtEnd())
        return false;
    *this = std::move(t);
    return true;
}

bool ExplorationTally::operator==(const ExplorationTally& other) const {
    if (results_.size() != other.results_.size() || rankedSamples_ != other.rankedSamples_ ||
        firsts_ != other.firsts_)
        return false;
    for (std::size_t s = 0; s < results_.size(); ++s) {
        for (std::size_t i = 0; i < planning::kCaseResultCount; ++i) {
            if (!(results_[s][i].sketch == other.results_[s][i].sketch) ||
                !(results_[s][i].sum == other.results_[s][i].sum))
                return false;
        }
        if (!(scores_[s].sketch == other.scores_[s].sketch) ||
            !(scores_[s].sum == other.scores_[s].sum))
            return false;
        // NaN differs from itself, so two regrets that are both still unset need their own test to
        // compare equal.
        const double a = regret_[s];
        const double b = other.regret_[s];
        if (!(a == b || (std::isnan(a) && std::isnan(b))))
            return false;
    }
    return true;
}

}  // namespace engine
