/*
 * Runs shards of one small exploration for real, writes them as text, reads them back and merges
 * them, expecting the same text as a run in one piece. The fixture supplies the model and runs
 * whichever shard a test asks for. Other tests damage the text or change a number in it and expect
 * a refusal with a stated reason. For that, helpers split a part's text into lines, edit one word
 * and join the lines again with the checksum either kept or made anew, so that the checksum and
 * the checks on the content are tested apart.
 */
#include "planning/engine/exploration/exploration_part.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

#include "planning/data/planning_objects.h"
#include "planning/engine/calculator.h"
#include "planning/engine/exploration/exploration_run.h"
#include "planning/engine/model_values.h"
#include "planning/engine/year_file.h"

namespace engine {
namespace {

// Members are constructed in the order of their declaration, so values and objects must stay above
// the calculator, whose constructor takes them both. The objects are filled, and the calculator
// attached to them, in the constructor's body, once all three exist.
class ExplorationPartTest : public testing::Test {
  protected:
    ExplorationPartTest()
        : calculator(
              values, objects,
              HydrologyYearFiles::LoadFrom(std::filesystem::path(KAVRA_SOURCE_DIR) / "data")) {
        objects.BuildPredefined();
        objects.SetCalculator(&calculator);
    }

    // Runs shard `shard` of `shards`, counted from 1, and gathers the outcome together with the
    // settings that produced it. Seed, samples, space and ranking are the same in every call, so
    // parts made with the same `shards` belong to one run and can merge.
    ExplorationPart Part(unsigned shard, unsigned shards) {
        ExplorationSetup setup;
        for (const planning::Strategy& s : objects.Strategies().Items())
            setup.strategies.push_back(&s);
        setup.space = DefaultSpace(objects);
        EXPECT_EQ(SetRange(setup.space, 4, 0.5, 1.0), "");
        setup.seed = 3;
        setup.samples = 30;
        // `first` is inclusive and `last` exclusive, counted from 0: shard 2 of 3 runs samples 10
        // to 19 of the 30. The tests on edited text rely on these numbers.
        const SampleRange range = ShardRange(setup.samples, shard, shards);
        setup.first = range.first;
        setup.last = range.last;
        setup.ranking = RankByResult(21, false);
        ExplorationOptions options;
        options.jobs = 2;
        ExplorationOutcome outcome = RunExploration(objects, calculator, setup, options);
        ExplorationPart p;
        p.seed = setup.seed;
        p.samples = setup.samples;
        p.shard = shard;
        p.shards = shards;
        p.first = setup.first;
        p.last = setup.last;
        p.space = setup.space;
        for (const planning::Strategy* s : setup.strategies)
            p.strategies.push_back(s->Name());
        // This text is written by hand to describe the RankByResult(21, false) above, so the two
        // have to be changed together.
        p.ranking = "r21 highest first";
        p.tally = std::move(outcome.tally);
        p.winners = std::move(outcome.winners);
        return p;
    }

    ModelValues values;
    planning::PlanningObjects objects;
    Calculator calculator;
};

TEST_F(ExplorationPartTest, ShardsCoverTheSamplesOnce) {
    // 30 shards get one sample each and 31 leave one shard with none; 8 does not divide 30, so the
    // sizes differ.
    for (const unsigned shards : {1u, 3u, 8u, 30u, 31u}) {
        std::uint64_t next = 0;
        for (unsigned k = 1; k <= shards; ++k) {
            const SampleRange r = ShardRange(30, k, shards);
            EXPECT_EQ(r.first, next);
            // The division is a whole one: for 8 shards the limit is 30 / 8 + 1 = 4 samples, which
            // keeps the shards nearly even.
            EXPECT_LE(r.last - r.first, 30 / shards + 1);
            next = r.last;
        }
        EXPECT_EQ(next, 30u);
    }
}

// Four shards through their text form, in any order, merge into the whole run.
TEST_F(ExplorationPartTest, MergedShardsAreTheWholeRun) {
    const ExplorationPart whole = Part(1, 1);
    std::vector<ExplorationPart> parts;
    for (const unsigned k : {3u, 1u, 4u, 2u}) {
        std::string error;
        auto p = ParsePart(PartText(Part(k, 4)), error);
        ASSERT_TRUE(p) << error;
        parts.push_back(std::move(*p));
    }
    std::string error;
    const auto merged = MergeParts(parts, error);
    ASSERT_TRUE(merged) << error;
    // Equal texts mean that everything a part writes agrees, the settings as well as the tally and
    // the winners.
    EXPECT_EQ(PartText(*merged), PartText(whole));

    // The last part added was shard 2, so a gap is left in the middle of 1 to 4.
    parts.pop_back();
    EXPECT_FALSE(MergeParts(parts, error));
    EXPECT_NE(error.find("shards 1 to 4"), std::string::npos);
    // This brings the number of parts back to four, but the new one says it is shard 1 of 1, so it
    // does not belong with shards of 4.
    parts.push_back(Part(1, 1));
    EXPECT_FALSE(MergeParts(parts, error));
}

// A ranked shard that got no sample (2 samples in 3 shards) is read back and merges.
TEST_F(ExplorationPartTest, ShardWithoutSamplesRoundTrips) {
    // Here 30 samples go to 31 shards and shard 1 is one that gets none. The assertion below makes
    // sure of that, since otherwise the test would pass without trying the empty case.
    const ExplorationPart empty = Part(1, 31);
    ASSERT_EQ(empty.first, empty.last);
    std::string error;
    const auto again = ParsePart(PartText(empty), error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(PartText(*again), PartText(empty));
}

// A merged run's figures are numbers, or it is refused: a value that is not one (which
// no run writes), or values whose sum is beyond the largest double.
TEST(MergeParts, FiguresThatAreNotFiniteAreRefused) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // Makes one of two shards holding a single sample of strategy "A", with every result 0 except
    // r7. Without a run, a test can put in a value the model would not give, and r7 is then the
    // one result the error can name.
    const auto part = [](unsigned shard, double value) {
        ExplorationPart p;
        p.samples = 2;
        p.shard = shard;
        p.shards = 2;
        const SampleRange range = ShardRange(2, shard, 2);
        p.first = range.first;
        p.last = range.last;
        p.strategies = {"A"};
        p.tally = ExplorationTally(1);
        planning::CaseResults results{};
        results[7] = value;
        p.tally.AddCase(0, results);
        return p;
    };
    // In the last case both values are finite, so neither part is at fault alone: 1.7e308 twice is
    // 3.4e308, beyond the largest double of about 1.8e308, and shows up when the two are added.
    const struct {
        const char* what;
        double first;
        double second;
        bool merges;
    } cases[] = {
        {"numbers", 1.5, -2.0, true},
        {"a value that is not a number", 1.5, std::nan(""), false},
        {"an infinite value", -kInf, 2.0, false},
        {"a sum beyond the largest double", 1.7e308, 1.7e308, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        const auto whole = MergeParts({part(1, c.first), part(2, c.second)}, error);
        EXPECT_EQ(whole.has_value(), c.merges);
        if (!c.merges) {
            EXPECT_EQ(error, "the results r7 of strategy \"A\" are not finite in the parts");
        }
    }
}

// The lines of a part's text, and the part again from edited lines: with the sizes it
// states made to fit, and its checksum made anew when `resign` (as by someone who edits
// a part with care) or else kept.
std::vector<std::string> TextLines(const std::string& text) {
    // The text has to end with a newline. Without one, `end` would be npos, `end + 1` would wrap
    // to 0 and the loop would start over.
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

std::string Joined(std::vector<std::string> lines, bool resign) {
    std::size_t tally = 0;
    std::size_t tallyBytes = 0;
    // Adds up the bytes between the "tally " line and the "winners " line, with one more per line
    // for the newline that TextLines removed. Index 0 is never visited here, so `tally` being 0
    // means that its line has not been met yet.
    for (std::size_t k = 2; k < lines.size() && !lines[k].starts_with("winners "); ++k) {
        if (lines[k].starts_with("tally "))
            tally = k;
        else if (tally != 0)
            tallyBytes += lines[k].size() + 1;
    }
    lines[tally] = "tally " + std::to_string(tallyBytes);
    std::string body;
    for (std::size_t k = 2; k < lines.size(); ++k)
        body += lines[k] + '\n';
    if (resign)
        return PartFromBody(body);
    // The old checksum is the last word of the second line. It is put back beside the new body
    // size, which leaves it as the one thing in the header that does not fit.
    const std::string crc = lines[1].substr(lines[1].rfind(' ') + 1);
    return lines[0] + "\nbody " + std::to_string(body.size()) + ' ' + crc + '\n' + body;
}

// The index of the first line starting with `tag` for which `also` holds.
std::size_t LineOf(const std::vector<std::string>& lines, const std::string& tag,
                   const std::function<bool(const std::string&)>& also = {}) {
    // An empty `also` lets the tag decide alone. When nothing matches, the failure is recorded and
    // 0 returned, so the caller still has a valid index to work with.
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (lines[k].starts_with(tag) && (!also || also(lines[k])))
            return k;
    }
    ADD_FAILURE() << "no line " << tag;
    return 0;
}

// The blank-separated word `index` of a line, replaced through `change`.
void EditWord(std::string& line, std::size_t index,
              const std::function<std::string(const std::string&)>& change) {
    // Words count from 0, the tag itself being word 0, so index 1 is the first value after it.
    std::size_t begin = 0;
    for (std::size_t k = 0; k < index; ++k)
        begin = line.find(' ', begin) + 1;
    // A word ends at a blank or a '|', whichever comes first. For the last word both searches give
    // npos, and substr and replace then stop at the end of the line.
    const std::size_t end = std::min(line.find(' ', begin), line.find('|', begin));
    line.replace(begin, end - begin, change(line.substr(begin, end - begin)));
}

std::string PlusOne(const std::string& word) {
    return std::to_string(std::stoull(word) + 1);
}

// One number edited in a part that still parses: refused for its checksum and, with the
// checksum made anew, for what it contradicts.
TEST_F(ExplorationPartTest, EditedNumberRefused) {
    const std::vector<std::string> lines = TextLines(PartText(Part(2, 3)));
    // `edit` changes the lines in place, and `contradiction` is a piece of the error expected once
    // the checksum fits the edited body.
    struct Case {
        const char* name;
        std::function<void(std::vector<std::string>&)> edit;
        const char* contradiction;
    };
    // Picks the regret of a strategy that falls behind somewhere; a line already at 0 would not be
    // changed by the edit that writes 0.
    const auto nonZero = [](const std::string& line) { return line != "regret 0p+0"; };
    for (const Case& c : std::vector<Case>{
             {"a bucket count", [](auto& l) { EditWord(l[LineOf(l, "value ")], 4, PlusOne); },
              "its tally of r0 for strategy \"AUTONOM\" holds 11 values for 10 samples"},
             {"a count of NaN values",
              [](auto& l) { EditWord(l[LineOf(l, "value ")], 1, PlusOne); },
              "its tally of r0 for strategy \"AUTONOM\" holds 11 values for 10 samples"},
             {"a score's bucket count",
              [](auto& l) { EditWord(l[LineOf(l, "score ")], 4, PlusOne); },
              "its tally of scores for strategy \"AUTONOM\" holds 11 values"},
             {"a firsts",
              [](auto& l) {
                  // Passes over "firsts " lines that carry no counts, as they have no word 1 to
                  // raise.
                  EditWord(l[LineOf(l, "firsts ", [](auto& x) { return x != "firsts "; })], 1,
                           PlusOne);
              },
              " are not those of its samples' winners"},
             {"a winner word",
              [](auto& l) {
                  // The line after "winners " belongs to the shard's first sample, sample 10.
                  // Swapping to "2" or "1" gives a different word whatever stood there.
                  std::string& w = l[LineOf(l, "winners ") + 1];
                  w = w == "1" ? "2" : "1";
              },
              " are not those of its samples' winners"},
             {"a winner word naming no strategy",
              [](auto& l) { l[LineOf(l, "winners ") + 1] = "ff"; },
              "a first place of its sample 10 names no strategy"},
             {"a regret beyond the scores",
              [&](auto& l) {
                  // Keeps the digits before the 'p' and sets the binary exponent to 60, which
                  // makes the regret far larger than any gap between the scores.
                  std::string& r = l[LineOf(l, "regret ", nonZero)];
                  r = r.substr(0, r.find('p')) + "p+60";
              },
              "its regret of strategy"},
             {"a regret of 0 for a strategy that is not always first",
              [&](auto& l) { l[LineOf(l, "regret ", nonZero)] = "regret 0p+0"; },
              "its regret of strategy"},
         }) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> edited = lines;
        c.edit(edited);
        // An edit that changed nothing would leave a good part, and the refusals below would then
        // say nothing about the edit.
        ASSERT_NE(edited, lines);
        std::string error;
        EXPECT_FALSE(ParsePart(Joined(edited, false), error));
        EXPECT_NE(error.find("its checksum does not match"), std::string::npos) << error;
        EXPECT_FALSE(ParsePart(Joined(edited, true), error));
        EXPECT_NE(error.find(c.contradiction), std::string::npos) << error;
    }
}

// The read is bounded by what the first lines announce; a part of the earlier form is
// told apart from a damaged one.
TEST_F(ExplorationPartTest, AnnouncedSizeBoundsTheRead) {
    const std::string text = PartText(Part(2, 3));
    std::string error;
    const std::string_view head = std::string_view(text).substr(0, kPartHeadBytes);
    EXPECT_EQ(AnnouncedPartSize(head, text.size(), error), text.size()) << error;
    // One byte short, one byte over, and 3 GiB: the answer comes from comparing sizes, with just
    // the head of the text at hand.
    for (const std::uint64_t size : {text.size() - 1, text.size() + 1, std::uint64_t{3} << 30}) {
        SCOPED_TRACE(size);
        EXPECT_FALSE(AnnouncedPartSize(head, size, error));
        EXPECT_EQ(error, "it holds " + std::to_string(size) + " bytes where its header announces " +
                             std::to_string(text.size()) + " (cut short or added to)");
    }
    EXPECT_FALSE(ParsePart(text + "\n", error));
    EXPECT_NE(error.find("cut short or added to"), std::string::npos);
    EXPECT_FALSE(AnnouncedPartSize("kavratrv exploration part 1\nseed 3\n", 100, error));
    EXPECT_EQ(error, "it was written by an earlier version of kavratrv; run its shard again");
    // An unreadable header is reported as damaged, even with a size of 2 GiB, because there is no
    // announced size to compare with.
    EXPECT_FALSE(AnnouncedPartSize(std::string(kPartHeadBytes, 'x'), 1u << 31, error));
    EXPECT_EQ(error, "its header is damaged");
}

TEST_F(ExplorationPartTest, DamagedTextRefused) {
    const std::string text = PartText(Part(2, 3));
    std::string error;
    ASSERT_TRUE(ParsePart(text, error)) << error;
    // The cuts fall inside the first line, in the middle, and two characters before the end, where
    // nearly the whole part is present.
    for (const std::size_t cut : {std::size_t{5}, text.size() / 2, text.size() - 2}) {
        SCOPED_TRACE(cut);
        EXPECT_FALSE(ParsePart(text.substr(0, cut), error));
    }
    std::string otherRange = text;
    // Shard 2 of 3 starts at sample 10. The replacement has the same length, so the sizes still
    // agree and the refusal has to come from something else.
    otherRange.replace(otherRange.find("first 10"), 8, "first 11");
    EXPECT_FALSE(ParsePart(otherRange, error));
}

}  // namespace
}  // namespace engine
