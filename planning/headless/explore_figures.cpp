/*
 * Gathers the figures of an exploration either from a run in memory or from the CSV files of a
 * saved one, in the same structure. Reading back is strict: a file must start with the expected
 * header, and its rows must follow in the expected order and agree with each other. The summary is
 * read first because it fixes the strategies, their order, the sample count and the first places,
 * against which the trajectory's rows are then checked and completed. The first mismatch ends the
 * reading with a reason that names the line and, at the outermost level, the file.
 */
#include "planning/headless/explore_figures.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "common/core/file_io.h"

namespace workbench {
namespace {

namespace fs = std::filesystem;

// A saved file is a table of a few rows per strategy and box: far below this.
constexpr std::size_t kMaxSavedFileBytes = std::size_t{64} << 20;

// ReadSummary addresses the columns by position: 3 is the label, 4 the count, 5 to 10 run from min
// to mean, 11 and 12 are the first places. A column added or moved here shifts those numbers, and
// kSummaryFields with them.
constexpr const char* kSummaryHeader =
    "strategy,value,criterion,label,count,min,p5,p50,p95,max,mean,ranks_first,"
    "ranks_first_samples,regret";
constexpr std::size_t kSummaryFields = 14;
// Nine fixed columns, a low and a high per variable, and the chosen mark; with six variables that
// is 9 + 12 + 1 = 22.
constexpr std::size_t kTrajectoryFields = 9 + 2 * engine::kSpaceVariables + 1;
// Starts the label of a score row when the run has no ranking; the text after it is the reason.
constexpr const char* kNotRanked = "not ranked: ";

// The line is kept beside the fields because a quoted field may hold line breaks, so a record's
// place in the list does not tell its line.
struct Record {
    std::size_t line = 0;  // where it starts, from 1
    std::vector<std::string> fields;
};

// The records of a CSV text as the outputs write it: fields quoted with doubled quotes
// when they hold a separator, a quote or a line break; every record ends in a line
// break. Nullopt (why set) when a quote is left open or a record is not ended.
std::optional<std::vector<Record>> ParseCsv(std::string_view text, std::string& why) {
    // An empty text gives an empty list and no error; ReadCsv refuses that case.
    std::vector<Record> records;
    std::size_t line = 1;
    std::size_t i = 0;
    while (i < text.size()) {
        Record r;
        r.line = line;
        r.fields.emplace_back();
        bool ended = false;
        while (i < text.size() && !ended) {
            const char c = text[i++];
            // A quote opens a quoted field only at the field's start; later in an unquoted field
            // it is an ordinary character.
            if (c == '"' && r.fields.back().empty()) {
                // A quoted field, to its closing quote.
                for (;;) {
                    if (i >= text.size()) {
                        why = "line " + std::to_string(r.line) + ": a quote is not closed";
                        return std::nullopt;
                    }
                    const char q = text[i++];
                    // Two quotes in a row stand for one, so "a""b" in quotes reads as a"b. This
                    // must be tested before the closing quote, or the field would end at the first
                    // of the pair.
                    if (q == '"' && i < text.size() && text[i] == '"') {
                        r.fields.back() += '"';
                        ++i;
                    } else if (q == '"') {
                        break;
                    } else {
                        line += q == '\n' ? 1 : 0;
                        r.fields.back() += q;
                    }
                }
                // Without this test, characters after the closing quote would be joined to the
                // field. The end of the text passes here and is reported below as a record that
                // does not end.
                if (i < text.size() && text[i] != ',' && text[i] != '\n') {
                    why = "line " + std::to_string(line) + ": text follows a quoted field";
                    return std::nullopt;
                }
            } else if (c == ',') {
                r.fields.emplace_back();
            } else if (c == '\n') {
                ++line;
                ended = true;
            } else {
                r.fields.back() += c;
            }
        }
        // A file cut off within a row lacks its last line break, so it is refused rather than read
        // with a shortened figure.
        if (!ended) {
            why = "line " + std::to_string(r.line) + " does not end";
            return std::nullopt;
        }
        records.push_back(std::move(r));
    }
    return records;
}

// The whole text as one number; nullopt otherwise.
std::optional<double> Number(const std::string& text) {
    // strtod would skip a leading space, so it is refused beforehand. errno is cleared because
    // strtod sets it on a range error but does not reset it on success.
    if (text.empty() || text.front() == ' ')
        return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || errno == ERANGE)
        return std::nullopt;
    return v;
}

std::optional<std::uint64_t> Count(const std::string& text) {
    // Nineteen digits stay below 10^19, which fits 64 bits, so stoull cannot throw for range; the
    // digit test excludes signs and spaces.
    if (text.empty() || text.size() > 19 || text.find_first_not_of("0123456789") != text.npos)
        return std::nullopt;
    return std::stoull(text);
}

std::optional<std::vector<Record>> ReadCsv(const fs::path& file, std::string_view header,
                                           std::string& why) {
    const auto bytes = core::ReadFileBytes(file, kMaxSavedFileBytes, why);
    if (!bytes)
        return std::nullopt;
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    auto records = ParseCsv(text, why);
    if (!records)
        return std::nullopt;
    // The raw text is compared, so the header must match character for character and end in a
    // plain line feed. The comparison of the first part comes first: for a text shorter than the
    // header, the second substr would throw.
    if (records->empty() || text.substr(0, header.size()) != header ||
        text.substr(header.size(), 1) != "\n") {
        why = "its first line is not the header of that file";
        return std::nullopt;
    }
    records->erase(records->begin());
    return records;
}

// The trajectory's header: its fixed columns, the bounds of each variable, chosen.
std::string TrajectoryHeader() {
    // The bounds follow the order of kSpaceVariableNames, which lets ReadTrajectory find variable
    // v at columns 9 + 2v and 10 + 2v.
    std::string out = "strategy,step,move,bound,coverage,density,mass,box_samples,restricted";
    for (std::string_view name : engine::kSpaceVariableNames) {
        out += ',';
        out += name;
        out += "_low,";
        out += name;
        out += "_high";
    }
    return out + ",chosen";
}

std::string At(const Record& r, const std::string& what) {
    return "line " + std::to_string(r.line) + ": " + what;
}

// Fills the vectors with one entry per strategy, all in the file's order, so that one index serves
// them all.
bool ReadSummary(const fs::path& dir, ExploreFigures& f, std::string& why) {
    const auto records = ReadCsv(dir / "summary.csv", kSummaryHeader, why);
    if (!records)
        return false;
    std::size_t k = 0;
    while (k < records->size()) {
        // Each round takes the whole block of one strategy: a row per result, then the score row.
        // Field 0 can be read before the field count is checked, because ParseCsv gives every
        // record at least one field.
        const std::string& name = (*records)[k].fields[0];
        if (name.empty() ||
            std::find(f.strategies.begin(), f.strategies.end(), name) != f.strategies.end()) {
            why = At((*records)[k], "the strategy \"" + name + "\" is empty or named again");
            return false;
        }
        std::array<ResultSpread, planning::kCaseResultCount> spreads{};
        // One turn more than there are results; the last is the score row. `k` moves along with
        // `i`, so after a full block it stands on the next strategy's first row.
        for (std::size_t i = 0; i <= planning::kCaseResultCount; ++i, ++k) {
            const bool score = i == planning::kCaseResultCount;
            if (k >= records->size()) {
                why = "the rows of " + name + " end early";
                return false;
            }
            const Record& r = (*records)[k];
            const std::string value = score ? "score" : "r" + std::to_string(i);
            if (r.fields.size() != kSummaryFields || r.fields[0] != name || r.fields[1] != value) {
                why = At(r, "not the row " + value + " of " + name);
                return false;
            }
            if (score && r.fields[3].starts_with(kNotRanked)) {
                // Refuses an unranked strategy after a ranked one. The opposite order fails
                // further down, where the still empty ranking differs from the label.
                if (!f.strategies.empty() && !f.ranking.empty()) {
                    why = At(r, "one strategy is ranked, another is not");
                    return false;
                }
                f.unranked = r.fields[3].substr(std::string_view(kNotRanked).size());
                // The zeros keep both vectors as long as the list of strategies.
                f.firstShares.push_back(0.0);
                f.firstCounts.push_back(0);
                // The break skips the loop's own increment, and without this step the score row
                // would be taken for the start of another strategy.
                ++k;
                break;
            }
            const auto count = Count(r.fields[4]);
            std::array<std::optional<double>, 6> numbers;
            for (std::size_t n = 0; n < numbers.size(); ++n)
                numbers[n] = Number(r.fields[5 + n]);
            const bool numbersRead = std::all_of(numbers.begin(), numbers.end(),
                                                 [](const auto& x) { return x.has_value(); });
            // A sample count of 0 means that no row has set it yet; from then on the rows have to
            // repeat the same count.
            if (!count || !numbersRead || (f.samples != 0 && *count != f.samples)) {
                why = At(r, "its count or figures are not numbers, or another count");
                return false;
            }
            f.samples = *count;
            if (!score) {
                // The sixth number, the mean, has to be readable but is not kept.
                for (std::size_t n = 0; n < 5; ++n)
                    spreads[i][n] = *numbers[n];
                continue;
            }
            const auto share = Number(r.fields[11]);
            const auto firsts = Count(r.fields[12]);
            if (r.fields[3].empty() || !share || !firsts || *firsts > f.samples ||
                (!f.strategies.empty() && f.ranking != r.fields[3])) {
                why = At(r, "its ranking or first places are not those of an exploration");
                return false;
            }
            f.ranking = r.fields[3];
            f.firstShares.push_back(*share);
            f.firstCounts.push_back(*firsts);
        }
        // Added only after its block is complete: inside the block an empty list means the first
        // strategy, and the test for a repeated name sees only earlier ones.
        f.strategies.push_back(name);
        f.spreads.push_back(spreads);
    }
    if (f.strategies.empty()) {
        why = "it holds no strategy";
        return false;
    }
    return true;
}

// Relies on ReadSummary having filled the strategies, the sample count and the first places.
bool ReadTrajectory(const fs::path& dir, ExploreFigures& f, std::string& why) {
    const auto records = ReadCsv(dir / "discovery-trajectory.csv", TrajectoryHeader(), why);
    if (!records)
        return false;
    f.discoveries.resize(f.strategies.size());
    std::size_t j = 0;
    bool chosenSeen = false;
    for (const Record& r : *records) {
        if (r.fields.size() != kTrajectoryFields) {
            why = At(r, "not a box of the trajectory");
            return false;
        }
        // The boxes of a strategy follow each other, the strategies in the summary's order.
        if (j < f.strategies.size() && r.fields[0] != f.strategies[j] &&
            !f.discoveries[j].trajectory.empty()) {
            // Moves on by one strategy at most, and only when the current one has a box. A
            // strategy left out, or one that comes back later, therefore fails the next test.
            ++j;
            chosenSeen = false;
        }
        if (j >= f.strategies.size() || r.fields[0] != f.strategies[j]) {
            why = At(r, "the strategy \"" + r.fields[0] + "\" is not the summary's next");
            return false;
        }
        engine::Discovery& d = f.discoveries[j];
        engine::DiscoveryBox b;
        const auto step = Count(r.fields[1]);
        const auto coverage = Number(r.fields[4]);
        const auto density = Number(r.fields[5]);
        const auto mass = Number(r.fields[6]);
        const auto inBox = Count(r.fields[7]);
        const auto restricted = Count(r.fields[8]);
        // The step has to equal the number of boxes already read, so steps run from 0 without gaps
        // and serve as positions in the trajectory.
        if (!step || *step != d.trajectory.size() || !coverage || !density || !mass || !inBox ||
            *inBox > f.samples || !restricted) {
            why = At(r, "its step or figures are not those of a box");
            return false;
        }
        const std::string& move = r.fields[2];
        const std::string& bound = r.fields[3];
        const bool start = d.trajectory.empty();
        // The first box, and no other, is a "start", and it alone has no bound; peels and pastes
        // must name the bound they moved.
        if (start != (move == "start") || (move == "start") != bound.empty() ||
            (!start && move != "peel" && move != "paste")) {
            why = At(r, "its move is not one of the discovery");
            return false;
        }
        b.move = start            ? engine::DiscoveryMove::kStart
                 : move == "peel" ? engine::DiscoveryMove::kPeel
                                  : engine::DiscoveryMove::kPaste;
        if (!start) {
            // Cut at the last underscore: "Rainfall_low" gives the variable Rainfall and the side
            // "low".
            const std::size_t cut = bound.rfind('_');
            const auto v = cut == bound.npos
                               ? std::nullopt
                               : engine::SpaceVariableIndex(std::string_view(bound).substr(0, cut));
            const std::string side = cut == bound.npos ? "" : bound.substr(cut + 1);
            if (!v || (side != "low" && side != "high")) {
                why = At(r, "its bound is not a variable's low or high");
                return false;
            }
            b.variable = *v;
            b.lowBound = side == "low";
        }
        std::size_t restrictedCount = 0;
        for (std::size_t v = 0; v < engine::kSpaceVariables; ++v) {
            const std::string& low = r.fields[9 + 2 * v];
            const std::string& high = r.fields[10 + 2 * v];
            // NaN in both ends stands for a variable the box does not restrict, written as two
            // empty fields. One empty end is not a number and is refused below.
            b.low[v] = b.high[v] = std::numeric_limits<double>::quiet_NaN();
            if (low.empty() && high.empty())
                continue;
            const auto lo = Number(low);
            const auto hi = Number(high);
            // Equal ends are allowed, as for a single level; the negated comparison also refuses
            // NaN.
            if (!lo || !hi || !(*lo <= *hi)) {
                why = At(r, "the bounds of " + std::string(engine::kSpaceVariableNames[v]) +
                                " are not a range");
                return false;
            }
            b.low[v] = *lo;
            b.high[v] = *hi;
            b.restricted[v] = true;
            ++restrictedCount;
        }
        const std::string& chosen = r.fields[9 + 2 * engine::kSpaceVariables];
        // The restricted column repeats what the bounds show and is used only as a check. A
        // strategy may have at most one chosen box.
        if (restrictedCount != *restricted || (chosen != "0" && chosen != "1") ||
            (chosen == "1" && chosenSeen)) {
            why = At(r, "its restricted count or its chosen mark does not agree");
            return false;
        }
        if (chosen == "1") {
            // Taken before the box is appended, so the current size is the position it will get.
            d.chosen = d.trajectory.size();
            chosenSeen = true;
        }
        // These two totals are not in the row: the strategy's first places and the run's samples
        // come from the summary and are the same for each of its boxes.
        b.hits = f.firstCounts[j];
        b.samples = *inBox;
        b.allSamples = f.samples;
        b.coverage = *coverage;
        b.density = *density;
        b.mass = *mass;
        d.trajectory.push_back(b);
    }
    // The loop over the rows does not notice a file that stops before the last strategies, so this
    // is tested at the end.
    for (std::size_t s = 0; s < f.strategies.size(); ++s) {
        if (f.discoveries[s].trajectory.empty()) {
            why = "it holds no box of " + f.strategies[s];
            return false;
        }
    }
    return true;
}

}  // namespace

// `boxes` must belong to the same run, with its strategies in the same order, since both are
// addressed by one index.
ExploreFigures FiguresOf(const engine::ExplorationPart& run, const DiscoveredBoxes& boxes) {
    ExploreFigures f;
    f.samples = run.samples;
    f.strategies = run.strategies;
    f.ranking = run.ranking;
    f.unranked = run.unranked;
    for (std::size_t j = 0; j < run.strategies.size(); ++j) {
        std::array<ResultSpread, planning::kCaseResultCount>& spreads = f.spreads.emplace_back();
        for (std::size_t i = 0; i < planning::kCaseResultCount; ++i) {
            const engine::QuantileSketch& q = run.tally.Result(j, i).sketch;
            // The order is that of the summary's columns min to max, with the quantiles 0 and 1 as
            // the two ends.
            spreads[i] = {q.Quantile(0.0), q.Quantile(0.05), q.Quantile(0.5), q.Quantile(0.95),
                          q.Quantile(1.0)};
        }
        // A run without a ranking gets zeros, as it does when read back from the summary.
        f.firstShares.push_back(run.ranking.empty() ? 0.0 : run.tally.FirstShare(j));
        f.firstCounts.push_back(run.ranking.empty() ? 0 : run.tally.FirstCount(j));
    }
    f.discoveries = boxes.strategies;
    return f;
}

std::optional<ExploreFigures> ReadSavedExploration(const fs::path& dir, std::string& why) {
    ExploreFigures f;
    if (!ReadSummary(dir, f, why)) {
        why = (dir / "summary.csv").string() + ": " + why;
        return std::nullopt;
    }
    // For an unranked run the trajectory file is not opened, and the discoveries stay empty.
    if (!f.ranking.empty() && !ReadTrajectory(dir, f, why)) {
        why = (dir / "discovery-trajectory.csv").string() + ": " + why;
        return std::nullopt;
    }
    return f;
}

}  // namespace workbench
