// kavratrv --explore and --merge, run as a child process.
#include <gtest/gtest.h>

#include "tests/common/cli/csv_text.h"

#include <signal.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <thread>

#include "planning_files.h"
#include "run_program.h"

namespace workbench_test {
namespace {

namespace fs = std::filesystem;

using cli_test::Lines;

// The fields of a CSV line, quoted fields unquoted.
std::vector<std::string> CsvFields(const std::string& line) {
    // Starting with one empty field means that an empty line gives one field, and a comma at the
    // end of a line gives a last empty one. For example, the line a,"b ""c""", gives three fields:
    // a, then b "c", then nothing.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // A doubled quote within a quoted field stands for one quote character. It must be tested
        // before the single quote below, which would otherwise close the field and open it again,
        // losing the character.
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            // A comma separates fields only outside quotes; within them it falls through to the
            // last branch and is kept as text.
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// The rows of a CSV file by the values of its first two columns.
using Table = std::map<std::pair<std::string, std::string>, std::vector<std::string>>;
Table ReadTable(const fs::path& file) {
    Table t;
    const auto lines = Lines(ReadText(file));
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto f = CsvFields(lines[i]);
        // A later row with the same first two columns replaces the earlier one, so this suits only
        // files in which that pair is unique.
        t[{f[0], f[1]}] = f;
    }
    return t;
}

// summary.csv columns.
enum { kCount = 4, kMin, kP5, kP50, kP95, kMax, kMean, kFirst, kFirstSamples, kRegret };

// The tests of this suite share one folder and the two study files in it, so each run needs an
// output name of its own unless it is meant to add to an earlier one. The name `no-merge` is kept
// for runs that must write nothing, and two tests check that it does not exist.
class ExploreCommand : public testing::Test {
  protected:
    // Runs once before the first test of the suite. The studies are written here and only read
    // afterwards, so the tests do not depend on each other for their input.
    static void SetUpTestSuite() {
        scratch_ = std::make_unique<ScratchFolder>("explore");
        dir_ = scratch_->Path();
        planning::PlanningObjects objects;
        objects.BuildPredefined();
        AddGeneratedObjects(objects, 4, 5);
        ASSERT_TRUE(SaveObjects(objects, dir_ / "FUTURES.TRV"));

        // The same with class borders for every criterion (rising: higher is better).
        mca::McaModel model = mca::McaModel::BuildDefaultModel();
        // Five rising borders are set on every catalogue entry, so no criterion is left with
        // borders that are all zero, which would make the MCA ranking unavailable.
        for (mca::HierarchyNode& entry : model.Catalogue.Items())
            entry.ClassBorders = {0, 10, 100, 1000, 10000};
        mca::McaFileSection section(model);
        ASSERT_TRUE(planning::SaveUserSelections(dir_ / "BORDERS.TRV", objects, section, false));
    }
    // Releasing the folder here ends its life with the suite and does not leave it to the
    // destruction of static objects at program exit.
    static void TearDownTestSuite() { scratch_.reset(); }

    // The seed and the range are fixed, so two runs that differ only in `more` draw on the same
    // futures and can be compared byte for byte. `out` is relative to the shared folder, which is
    // the program's working directory.
    static ProgramRun Explore(std::vector<std::string> more, const std::string& out) {
        std::vector<std::string> args = {"--explore", "FUTURES.TRV",          "--seed", "7",
                                         "--range",   "PopulationGrowth=0:4", "--out",  out};
        args.insert(args.end(), more.begin(), more.end());
        return RunProgram(args, dir_);
    }

    // These are static because SetUpTestSuite runs before any fixture object exists. `dir_` is a
    // copy of the path and must not be used once `scratch_` is reset.
    static std::unique_ptr<ScratchFolder> scratch_;
    static fs::path dir_;
};
std::unique_ptr<ScratchFolder> ExploreCommand::scratch_;
fs::path ExploreCommand::dir_;

TEST_F(ExploreCommand, SameBytesWhateverTheJobs) {
    const std::vector<std::string> run = {"--samples",     "60",       "--rank-by", "r18:min",
                                          "--samples-out", "--charts", "none"};
    std::vector<std::string> one = run;
    // The two runs differ only in --jobs, so any difference between their files comes from how the
    // work was split among the jobs.
    one.insert(one.end(), {"--jobs", "1"});
    const ProgramRun first = Explore(one, "one");
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.err, "");
    std::vector<std::string> four = run;
    four.insert(four.end(), {"--jobs", "4"});
    ASSERT_EQ(Explore(four, "four").status, 0);
    for (const char* file :
         {"summary.csv", "discovery.csv", "discovery-trajectory.csv", "samples.csv"}) {
        SCOPED_TRACE(file);
        const std::string a = ReadText(dir_ / "one" / file);
        // Two empty texts would compare equal, so the first must be shown to have content before
        // the comparison means anything.
        EXPECT_FALSE(a.empty());
        // Comparing inside EXPECT_TRUE keeps a failure from printing both whole files.
        EXPECT_TRUE(a == ReadText(dir_ / "four" / file));
    }
    // 8 strategies x 60 samples, and the header.
    EXPECT_EQ(Lines(ReadText(dir_ / "one" / "samples.csv")).size(), 1u + 8u * 60u);
}

// The summary's figures against the cases themselves: percentiles (as the nearest rank,
// exact to the sketch's bound), minimum, maximum, mean, first places and regret.
TEST_F(ExploreCommand, SummaryAgreesWithTheSamples) {
    // The test works out every figure again from samples.csv and compares it with summary.csv.
    // Both files come from the same run, so no tolerance is needed for different draws.
    const ProgramRun run = Explore(
        {"--samples", "150", "--rank-by", "r4", "--samples-out", "--charts", "none"}, "check");
    ASSERT_EQ(run.status, 0) << run.err;
    const Table summary = ReadTable(dir_ / "check" / "summary.csv");
    const auto lines = Lines(ReadText(dir_ / "check" / "samples.csv"));
    const auto header = CsvFields(lines[0]);
    // Finds a column by its header name. An unknown name gives the header's size, which would
    // index past the end of a row, so the names used below must stand in the header.
    const auto column = [&](const std::string& name) {
        return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) -
                                        header.begin());
    };
    std::map<std::string, std::map<std::string, std::vector<double>>> values;
    std::map<std::string, int> firsts;
    std::map<int, std::vector<std::pair<std::string, double>>> bySample;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto f = CsvFields(lines[i]);
        const std::string& strategy = f[column("strategy")];
        for (const char* r : {"r4", "r18", "r21", "r33", "r36"})
            values[strategy][r].push_back(std::stod(f[column(r)]));
        // The comparison adds 1 or 0, so a strategy that never ranks first still gets an entry
        // with the count 0.
        firsts[strategy] += f[column("rank")] == "1";
        // Scores are grouped by sample number because regret compares the strategies within one
        // future, not across futures.
        bySample[std::stoi(f[0])].emplace_back(strategy, std::stod(f[column("score")]));
    }
    std::map<std::string, double> regret;
    // Regret in one sample is the best score less the strategy's own, and the largest over all
    // samples is kept. With scores 5 and 3 in a sample, the first strategy adds a regret of 0 and
    // the second one of 2. New map entries start at 0, which is also the least a regret can be.
    for (const auto& [sample, scores] : bySample) {
        double best = -INFINITY;
        for (const auto& s : scores)
            best = std::max(best, s.second);
        for (const auto& [strategy, score] : scores)
            regret[strategy] = std::max(regret[strategy], best - score);
    }
    double shares = 0.0;
    for (auto& [strategy, byResult] : values) {
        for (auto& [result, xs] : byResult) {
            SCOPED_TRACE(strategy + " " + result);
            // Sorting puts the minimum first and the maximum last, and lets a percentile be read
            // by its position.
            std::sort(xs.begin(), xs.end());
            const auto& row = summary.at({strategy, result});
            EXPECT_EQ(row[kCount], "150");
            // Minimum and maximum are compared exactly: they are values of single samples, and the
            // text in both files must read back as the same number.
            EXPECT_EQ(std::stod(row[kMin]), xs.front());
            EXPECT_EQ(std::stod(row[kMax]), xs.back());
            for (const auto& [col, p] : {std::pair{kP5, 0.05}, {kP50, 0.5}, {kP95, 0.95}}) {
                // The nearest rank counts from 1, hence the subtraction. With 150 samples, 0.05
                // gives 7.5, rounded up to 8 and so index 7; 0.5 gives index 74 and 0.95 gives
                // index 142.
                const double exact = xs[static_cast<std::size_t>(std::ceil(p * 150)) - 1];
                // The bound is relative, 1 part in 1024 of the exact value. Where the exact
                // percentile is 0, the summary must therefore say 0 as well.
                EXPECT_LE(std::abs(std::stod(row[col]) - exact), std::abs(exact) * 0x1p-10);
            }
            double sum = 0;
            for (double x : xs)
                sum += x;
            // The sum here runs over sorted values, so its rounding can differ from the program's.
            // The small absolute term keeps the tolerance above zero when the mean is 0.
            EXPECT_NEAR(std::stod(row[kMean]), sum / 150, 1e-9 * std::abs(sum / 150) + 1e-12);
        }
        const auto& score = summary.at({strategy, "score"});
        // The score row carries the figures that belong to the strategy as a whole, so it is
        // checked once for each strategy, outside the loop over results.
        EXPECT_EQ(std::stoi(score[kFirstSamples]), firsts[strategy]);
        EXPECT_EQ(std::stod(score[kRegret]), regret[strategy]);
        shares += std::stod(score[kFirst]);
    }
    // Every sample's first place is shared out completely, so the shares of all strategies add up
    // to one.
    EXPECT_NEAR(shares, 1.0, 1e-12);
}

// Four shards, merged, give the single run's files byte for byte.
TEST_F(ExploreCommand, MergedShardsEqualTheSingleRun) {
    // 45 samples do not divide evenly by 4, so the shards cannot all have the same size.
    const std::vector<std::string> run = {"--samples", "45",       "--rank-by",
                                          "r21",       "--charts", "none"};
    ASSERT_EQ(Explore(run, "single").status, 0);
    for (int k = 1; k <= 4; ++k) {
        std::vector<std::string> shard = run;
        shard.insert(shard.end(), {"--shard", std::to_string(k) + "/4"});
        // Shards 1 and 3 go to `odd`, 2 and 4 to `even`. The merge must then collect parts from
        // several folders and put them in order across them.
        const ProgramRun part = Explore(shard, k % 2 == 0 ? "even" : "odd");
        ASSERT_EQ(part.status, 0) << part.err;
    }
    EXPECT_TRUE(fs::exists(dir_ / "even" / "explore-part-2-of-4.txt"));
    // A shard run writes its part but no summary, because figures for a quarter of the samples
    // would look like a finished result.
    EXPECT_FALSE(fs::exists(dir_ / "even" / "summary.csv"));
    const ProgramRun merged =
        RunProgram({"--merge", "odd", "even", "--out", "merged", "--charts", "none"}, dir_);
    ASSERT_EQ(merged.status, 0) << merged.err;
    for (const char* file : {"summary.csv", "discovery.csv", "discovery-trajectory.csv"}) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(ReadText(dir_ / "single" / file) == ReadText(dir_ / "merged" / file));
    }
    // Three shards of four are refused.
    fs::remove(dir_ / "even" / "explore-part-4-of-4.txt");
    // With part 4 gone, parts 1 to 3 are intact but incomplete. The merge must refuse them with
    // status 2 and say which shards it needs.
    const ProgramRun partial = RunProgram({"--merge", "odd", "even", "--out", "no"}, dir_);
    EXPECT_EQ(partial.status, 2);
    EXPECT_NE(partial.err.find("shards 1 to 4"), std::string::npos) << partial.err;
}

// A shard that gets no sample (2 samples in 3 shards) still writes a part that merges.
TEST_F(ExploreCommand, ShardsWithoutSamplesMerge) {
    const std::vector<std::string> run = {"--samples", "2", "--rank-by", "r0", "--charts", "none"};
    ASSERT_EQ(Explore(run, "tiny-single").status, 0);
    for (int k = 1; k <= 3; ++k) {
        std::vector<std::string> shard = run;
        shard.insert(shard.end(), {"--shard", std::to_string(k) + "/3"});
        // All parts go into one folder here; their file names carry the shard number, so they do
        // not overwrite each other.
        const ProgramRun part = Explore(shard, "tiny-parts");
        ASSERT_EQ(part.status, 0) << part.err;
    }
    const ProgramRun merged =
        RunProgram({"--merge", "tiny-parts", "--out", "tiny-merged", "--charts", "none"}, dir_);
    ASSERT_EQ(merged.status, 0) << merged.err;
    for (const char* file : {"summary.csv", "discovery.csv", "discovery-trajectory.csv"}) {
        SCOPED_TRACE(file);
        // The result must match the single run even though at least one part adds no samples at
        // all.
        EXPECT_TRUE(ReadText(dir_ / "tiny-single" / file) == ReadText(dir_ / "tiny-merged" / file));
    }
}

// The lines of a file and the file again from them.
std::vector<std::string> FileLines(const fs::path& file) {
    return Lines(ReadText(file));
}

void WriteLines(const fs::path& file, const std::vector<std::string>& lines) {
    // Binary mode writes the line ends as they are given. Every line gets one, the last included,
    // so the file is rebuilt byte for byte only if it ended with a line break.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines)
        out << line << '\n';
}

// The index of the first line that starts with `tag` and is not `other`.
std::size_t LineWith(const std::vector<std::string>& lines, const std::string& tag,
                     const std::string& other = "") {
    // `other` is compared with the whole line, not with its start. The default empty text skips
    // nothing, since a line that starts with a tag of at least one character is never empty.
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (lines[k].starts_with(tag) && lines[k] != other)
            return k;
    }
    ADD_FAILURE() << "no line " << tag;
    return 0;
}

// The last digit of the blank-separated word `index`, changed (the length stays).
void ChangeDigit(std::string& line, std::size_t index) {
    // Words count from 0 and are separated by single blanks. The line must have enough of them: a
    // failed search gives npos, and adding 1 would wrap round to the start of the line.
    std::size_t at = 0;
    for (std::size_t k = 0; k < index; ++k)
        at = line.find(' ', at) + 1;
    // Only the run of digits at the start of the word is taken. In "firsts 19 4", word 1 is "19"
    // and becomes "18".
    std::size_t end = at;
    while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end])) != 0)
        ++end;
    // The word must start with a digit; without this check the line below would change the
    // character before it.
    ASSERT_GT(end, at) << line;
    char& digit = line[end - 1];
    // A 9 goes down to 8 and does not carry, so the number keeps its length and the file its size.
    // That leaves the changed content, not a wrong length, for the merge to notice.
    digit = digit == '9' ? '8' : static_cast<char>(digit + 1);
}

// One number edited in a part that still parses: --merge refuses it with status 2 and
// one line naming the part, and writes nothing.
TEST_F(ExploreCommand, MergeRefusesAPartWithAnEditedNumber) {
    // The three sound parts are made once. Every case below edits a fresh copy, and the originals
    // are merged at the end as the counter-check.
    const std::vector<std::string> run = {"--samples", "30", "--rank-by", "r4", "--charts", "none"};
    for (int k = 1; k <= 3; ++k) {
        std::vector<std::string> shard = run;
        shard.insert(shard.end(), {"--shard", std::to_string(k) + "/3"});
        ASSERT_EQ(Explore(shard, "sound").status, 0);
    }
    const fs::path part = dir_ / "edited" / "explore-part-2-of-3.txt";
    const std::vector<std::string> lines = FileLines(dir_ / "sound" / "explore-part-2-of-3.txt");
    // `name` labels a failure, and `edit` changes the lines of part 2 in place.
    struct Case {
        const char* name;
        std::function<void(std::vector<std::string>&)> edit;
    };
    // Each edit changes one number and keeps the form of its line. The second case passes "firsts
    // " as the line to skip, because a line with no words after the tag has no digit to change.
    for (const Case& c : std::vector<Case>{
             {"a bucket count", [](auto& l) { ChangeDigit(l[LineWith(l, "value ")], 4); }},
             {"a firsts", [](auto& l) { ChangeDigit(l[LineWith(l, "firsts ", "firsts ")], 1); }},
             {"a winner word",
              [](auto& l) {
                  // The word is on the line after the "winners " line. Its last character becomes
                  // 2 if it was 1, and 1 otherwise, so it always changes.
                  char& w = l[LineWith(l, "winners ") + 1].back();
                  w = w == '1' ? '2' : '1';
              }},
             {"a regret's exponent, by two",
              [](auto& l) {
                  // A regret of exactly zero is skipped: with another exponent it would still be
                  // zero, and the edit would not change the value.
                  std::string& r = l[LineWith(l, "regret ", "regret 0p+0")];
                  const std::size_t p = r.find('p');
                  // The number after the p is a power of two, so adding 2 makes the regret four
                  // times as large: "p+1" becomes "p+3" and "p-1" becomes "p+1". The plus sign is
                  // put back by hand, because to_string writes none.
                  const int exponent = std::stoi(r.substr(p + 1)) + 2;
                  r = r.substr(0, p + 1) + (exponent >= 0 ? "+" : "") + std::to_string(exponent);
              }},
             {"a value's count of NaN", [](auto& l) { ChangeDigit(l[LineWith(l, "value ")], 1); }},
         }) {
        SCOPED_TRACE(c.name);
        // The folder is replaced for each case, so the edits do not pile up and each refusal has
        // one cause.
        fs::remove_all(dir_ / "edited");
        fs::copy(dir_ / "sound", dir_ / "edited");
        std::vector<std::string> edited = lines;
        c.edit(edited);
        // Guards against an edit that changed nothing, which would leave a sound part for the
        // merge to accept.
        ASSERT_NE(edited, lines);
        WriteLines(part, edited);
        const ProgramRun merged = RunProgram({"--merge", "edited", "--out", "no-merge"}, dir_);
        EXPECT_EQ(merged.status, 2);
        // The whole text is compared, so a second line of output would fail too. The path is
        // relative because the program is given the folder relative to its working directory.
        EXPECT_EQ(merged.err, "kavratrv: \"" + part.lexically_relative(dir_).string() +
                                  "\" cannot be merged: its checksum does not match its contents: "
                                  "it was changed or damaged after it was written\n");
        EXPECT_FALSE(fs::exists(dir_ / "no-merge"));
    }
    // Unedited, the parts merge.
    EXPECT_EQ(
        RunProgram({"--merge", "sound", "--out", "merged-sound", "--charts", "none"}, dir_).status,
        0);
}

// A part is read no further than its first lines announce: a large file that is no part
// is refused at once, and a part with bytes added is told as such.
TEST_F(ExploreCommand, MergeReadsNoMoreThanAnnounced) {
    fs::create_directories(dir_ / "huge");
    // The file is named like the only part of a run with one shard, so it is its content that gets
    // it refused and not its name.
    const fs::path huge = dir_ / "huge" / "explore-part-1-of-1.txt";
    { std::ofstream(huge) << "not a part\n"; }
    // 3 shifted by 30 is 3,221,225,472 bytes, or 3 GiB. The shift is done in uintmax_t because the
    // result does not fit a 32-bit int. The stream above was a temporary, so the file is already
    // closed when it is resized.
    fs::resize_file(huge, std::uintmax_t{3} << 30);  // sparse: takes no room
    const ProgramRun big = RunProgram({"--merge", "huge", "--out", "no-merge"}, dir_);
    EXPECT_EQ(big.status, 2);
    EXPECT_NE(big.err.find("cannot be merged: its header is damaged"), std::string::npos)
        << big.err;

    for (const char* shard : {"1/2", "2/2"}) {
        // Both shards are written, so the set is complete and the added bytes are the only thing
        // wrong with it.
        ASSERT_EQ(Explore({"--samples", "5", "--rank-by", "r4", "--shard", shard}, "longer").status,
                  0);
    }
    { std::ofstream(dir_ / "longer" / "explore-part-2-of-2.txt", std::ios::app) << "more\n"; }
    // The added line stands after everything the part announced. The merge must compare the real
    // size with the header and report both, not ignore the rest.
    const ProgramRun longer = RunProgram({"--merge", "longer", "--out", "no-merge"}, dir_);
    EXPECT_EQ(longer.status, 2);
    EXPECT_NE(longer.err.find(" bytes where its header announces "), std::string::npos)
        << longer.err;
    // One check covers both refused merges, as they were given the same output name.
    EXPECT_FALSE(fs::exists(dir_ / "no-merge"));
}

// discovery-trajectory.csv starts at the whole space (coverage 1, density the share of
// samples ranked first) and holds discovery.csv's box, chosen with --min-coverage.
TEST_F(ExploreCommand, TrajectoryHoldsTheChosenBox) {
    ASSERT_EQ(Explore({"--samples", "300", "--rank-by", "r4", "--min-coverage", "0.8", "--charts",
                       "none"},
                      "trajectory")
                  .status,
              0);
    const Table summary = ReadTable(dir_ / "trajectory" / "summary.csv");
    const auto discovery = Lines(ReadText(dir_ / "trajectory" / "discovery.csv"));
    const auto trajectory = Lines(ReadText(dir_ / "trajectory" / "discovery-trajectory.csv"));
    // Nine columns describe the step, twelve hold the bounds of the box, and the last marks the
    // chosen step.
    ASSERT_EQ(CsvFields(trajectory[0]).size(), 9u + 12u + 1u);
    std::map<std::string, std::vector<std::string>> chosen;
    std::map<std::string, int> starts;
    for (std::size_t k = 1; k < trajectory.size(); ++k) {
        const auto f = CsvFields(trajectory[k]);
        // The number of first places is taken from summary.csv, so the trajectory is checked
        // against a figure that was written separately.
        const double firsts = std::stod(summary.at({f[0], "score"})[kFirstSamples]);
        if (f[1] == "0") {
            ++starts[f[0]];
            EXPECT_EQ(f[2], "start");
            // A strategy that never ranks first has nothing to cover, so its coverage is 0, not 1.
            EXPECT_EQ(f[4], firsts > 0 ? "1" : "0");
            EXPECT_EQ(f[7], "300");
            // At the start the box holds all 300 samples, so a strategy with 75 first places has a
            // density of 75 / 300 = 0.25. The comparison is exact: the text must read back as the
            // same quotient.
            EXPECT_EQ(std::stod(f[5]), firsts / 300) << f[0];
        }
        // Every step keeps at least the coverage asked for, not just the chosen one. Strategies
        // without first places are left out, since their coverage is 0.
        if (firsts > 0) {
            EXPECT_GE(std::stod(f[4]), 0.8) << trajectory[k];
        }
        // The last column marks the chosen step. Only one row is kept for each strategy, so
        // `chosen` counts strategies with a box.
        if (f.back() == "1")
            chosen[f[0]] = f;
    }
    std::size_t boxes = 0;
    for (std::size_t k = 1; k < discovery.size(); ++k) {
        const auto d = CsvFields(discovery[k]);
        SCOPED_TRACE(d[0]);
        // Each strategy in discovery.csv needs exactly one start row. A missing one reads as 0
        // here and fails the check.
        EXPECT_EQ(starts[d[0]], 1);
        // A 0 in this column means that no box was found for the strategy, so there is nothing to
        // compare with the trajectory.
        if (d[1] == "0")
            continue;
        ++boxes;
        // `at` throws if a strategy has a box in discovery.csv but no marked step, and that also
        // fails the test.
        const auto& t = chosen.at(d[0]);
        EXPECT_EQ(d[2], t[4]);  // coverage
        EXPECT_EQ(d[3], t[5]);  // density
        EXPECT_EQ(d[4], t[7]);  // samples
        // The bounds start at column 5 in discovery.csv and at column 9 in the trajectory. The
        // comparison runs to the end of `d`, so the trajectory's own last column, the mark, is not
        // part of it.
        EXPECT_TRUE(std::equal(d.begin() + 5, d.end(), t.begin() + 9));
    }
    // At least one box must exist, or the loop above would have compared nothing. The equal counts
    // then rule out a marked step that discovery.csv does not list.
    EXPECT_GT(boxes, 0u);
    EXPECT_EQ(boxes, chosen.size());
}

// Without class borders the MCA figures are left out and summary.csv says why; with
// them the samples are ranked by the total score.
TEST_F(ExploreCommand, McaRankingFromClassBordersOrWhyNot) {
    // FUTURES.TRV was saved without class borders and no --rank-by is given, so there is nothing
    // to rank by. The run must still succeed.
    ASSERT_EQ(Explore({"--samples", "20", "--charts", "none"}, "unranked").status, 0);
    const Table unranked = ReadTable(dir_ / "unranked" / "summary.csv");
    const auto& row = unranked.at({"AUTONOM", "score"});
    // The label column carries the reason in place of a label, and the figures for first places
    // stay empty.
    EXPECT_EQ(row[3],
              "not ranked: the class borders of criterion RI are all 0; rank by one result "
              "with --rank-by rN");
    EXPECT_EQ(row[kFirst], "");
    // Discovery looks for the futures in which a strategy ranks first, so without a ranking only
    // the header is written.
    EXPECT_EQ(Lines(ReadText(dir_ / "unranked" / "discovery.csv")).size(), 1u);

    // This calls the program directly because Explore is tied to FUTURES.TRV. The seed is left at
    // its default, so the checks below hold bounds and not exact figures.
    const ProgramRun ranked = RunProgram(
        {"--explore", "BORDERS.TRV", "--samples", "20", "--out", "mca", "--charts", "none"}, dir_);
    ASSERT_EQ(ranked.status, 0) << ranked.err;
    double shares = 0.0;
    for (const auto& [key, fields] : ReadTable(dir_ / "mca" / "summary.csv")) {
        if (key.second != "score")
            continue;
        EXPECT_EQ(fields[3], "MCA total score, criteria classified by their class borders");
        const double p50 = std::stod(fields[kP50]);
        // The small allowance lets a median of exactly 0.0625 pass despite the strict comparison.
        EXPECT_GT(p50, 0.0625 - 1e-12);  // class 1 everywhere at worst
        EXPECT_LE(p50, 1.0);
        shares += std::stod(fields[kFirst]);
    }
    EXPECT_NEAR(shares, 1.0, 1e-12);
}

TEST_F(ExploreCommand, RefusedArgumentsAndInputs) {
    // `message` need only occur somewhere in the error output, so the cases do not depend on the
    // full wording.
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* message;
    };
    // Both streams are temporaries, so the files are complete and closed before the first run.
    // `a-file` is a plain file used as if it were a folder, which makes the last case fail on
    // writing (status 1) and not on its arguments (status 2).
    std::ofstream(dir_ / "DAMAGED.TRV") << "not a user-selections file";
    std::ofstream(dir_ / "a-file") << "x";
    // Among the cases, "populationgrowth" and "autonom" show that names are matched without regard
    // to case when looking for repeats. The 1099511627776 samples are refused only because of
    // --rank-by: the interrupt test below starts an unranked run of that size.
    for (const Case& c : std::vector<Case>{
             {{"--explore", "FUTURES.TRV"}, 2, "--explore needs --samples N"},
             {{"--explore", "--samples", "0"}, 2, "--samples needs a whole number"},
             {{"--explore", "--samples", "5", "--range", "Wind=0:1"}, 2, "--range needs VAR"},
             {{"--explore", "--samples", "5", "--range", "SandTransport=0.6:0.9"},
              2,
              "no level of SandTransport"},
             // Ranges whose cases would not be finite, and a variable given two ranges.
             {{"--explore", "--samples", "5", "--range", "PopulationGrowth=1e300:1e300"},
              2,
              "PopulationGrowth cannot be above 1000"},
             {{"--explore", "--samples", "5", "--range", "PopulationGrowth=1e6:1e6"},
              2,
              "PopulationGrowth cannot be above 1000"},
             {{"--explore", "--samples", "5", "--range", "ShrimpPriceIncrease=0:1e300"},
              2,
              "ShrimpPriceIncrease cannot be above 1000"},
             {{"--explore", "--samples", "5", "--range", "ClimateChange=0:2"},
              2,
              "ClimateChange cannot be above 1"},
             {{"--explore", "--samples", "5", "--range", "PopulationGrowth=1:inf"},
              2,
              "needs two numbers LO:HI"},
             {{"--explore", "--samples", "5", "--range", "PopulationGrowth=nan:1"},
              2,
              "needs two numbers LO:HI"},
             {{"--explore", "--samples", "5", "--range", "PopulationGrowth=1:2", "--range",
               "populationgrowth=1:3"},
              2,
              "--range is given twice for PopulationGrowth"},
             {{"--explore", "--samples", "1099511627776", "--rank-by", "r4"},
              2,
              "a ranked run keeps the first places of at most"},
             {{"--explore", "--samples", "5", "--rank-by", "r42"}, 2, "--rank-by needs"},
             {{"--explore", "--samples", "5", "--shard", "3/2"}, 2, "--shard needs K/M"},
             {{"--explore", "--samples", "5", "--strategies", "NONE"},
              2,
              "no strategy named \"NONE\""},
             {{"--explore", "--samples", "5", "--strategies", "AUTONOM,autonom"}, 2, "named twice"},
             {{"--explore", "--samples", "5", "--min-coverage", "0"}, 2, "--min-coverage needs"},
             {{"--explore", "--samples", "5", "--min-coverage", "1.5"}, 2, "--min-coverage needs"},
             {{"--merge", "odd", "--out", "x", "--min-coverage", "x"}, 2, "--min-coverage needs"},
             {{"--merge", "--out", "x"}, 2, "--merge needs the folders"},
             {{"--merge", "odd", "--samples", "3", "--out", "x"}, 2, "--merge takes only"},
             {{"--explore", "DAMAGED.TRV", "--samples", "5"}, 2, ""},
             {{"--explore", "--samples", "5", "--out", "a-file/below"}, 1, "could not be written"},
         }) {
        SCOPED_TRACE(c.args[0] + " " + (c.args.size() > 1 ? c.args[1] : "") + " " + c.args.back());
        const ProgramRun run = RunProgram(c.args, dir_);
        EXPECT_EQ(run.status, c.status);
        // An empty message is found in any text, so for DAMAGED.TRV only the status and the empty
        // standard output are checked.
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    // Many cases name no output folder. None of them may leave a folder called `explore` behind.
    EXPECT_FALSE(fs::exists(dir_ / "explore"));
    const ProgramRun help = RunProgram({"--help"}, dir_);
    EXPECT_NE(help.out.find("kavratrv --explore [FILE.TRV] --samples N"), std::string::npos);
    EXPECT_NE(help.out.find("kavratrv --merge DIR... --out DIR"), std::string::npos);
}

#ifdef KAVRATRV_HAS_GUI
TEST_F(ExploreCommand, ChartsArePictures) {
    const ProgramRun run =
        Explore({"--samples", "30", "--rank-by", "r4", "--charts", "r4,r21"}, "charts");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const auto discovery = Lines(ReadText(dir_ / "charts" / "discovery.csv"));
    // Two charts were asked for by name, and the picture of first places comes with them. Each
    // strategy with a box adds two more, so the list is completed from discovery.csv.
    std::vector<std::string> names = {"r4.png", "r21.png", "ranks_first.png"};
    for (std::size_t k = 1; k < discovery.size(); ++k) {
        const auto d = CsvFields(discovery[k]);
        if (d[1] != "0") {
            names.push_back("tradeoff-" + d[0] + ".png");
            names.push_back("box-" + d[0] + ".png");
        }
    }
    // More than three names means that at least one strategy has a box, so the tradeoff and box
    // pictures are really checked.
    EXPECT_GT(names.size(), 3u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::string png = ReadText(dir_ / "charts" / "charts" / name);
        ASSERT_GT(png.size(), 1000u);
        // A PNG file starts with one byte that is not a letter, followed by the letters PNG, so
        // the comparison starts at the second byte.
        EXPECT_EQ(png.substr(1, 3), "PNG");
    }
}
#endif

// Ctrl-C stops the run with status 130 and leaves no output, not even the folder.
TEST(ExploreInterrupt, LeavesNoOutput) {
    // The largest number of samples too: their rows are held a batch at a time, so the
    // run starts at once rather than asking for memory for every sample first.
    for (const char* samples : {"1000000", "1099511627776"}) {
        SCOPED_TRACE(samples);
        // Each pass has a folder of its own, so nothing left by the first could end the wait of
        // the second too early.
        const ScratchFolder scratch("explore-interrupt");
        const fs::path& dir = scratch.Path();
        RunningProgram p(ProgramPath(),
                         {"--explore", "--samples", samples, "--jobs", "1", "--samples-out",
                          "--strategies", "AUTONOM", "--out", "out"},
                         dir);
        ASSERT_GT(p.Pid(), 0);
        // The run is under way once the samples reach their temporary file in the folder.
        const auto samplesWritten = [&] {
            // The program may not have made the folder yet. With the error code the iterator is
            // then simply empty and the wait tries again, where the other form would throw.
            std::error_code ec;
            for (const auto& entry : fs::directory_iterator(dir / "out", ec)) {
                if (entry.file_size(ec) > 0)
                    return true;
            }
            return false;
        };
        // The signal must come while there is a temporary file to clear away; sent earlier, it
        // would not show that the program removes it.
        ASSERT_TRUE(test_support::WaitUntil(samplesWritten)) << p.ErrorSoFar();
        ASSERT_EQ(kill(p.Pid(), SIGINT), 0);
        const ProgramRun run = p.Wait();
        // 130 is the usual status for a program ended by Ctrl-C: 128 plus 2, the number of SIGINT.
        EXPECT_EQ(run.status, 130);
        // The program must handle the signal and leave in good order, not be ended by force from
        // the test's side.
        EXPECT_FALSE(run.killed) << "the program ends by itself";
        EXPECT_EQ(run.err, "kavratrv: interrupted; nothing was written to out\n");
        EXPECT_FALSE(fs::exists(dir / "out")) << "no temporary file is left, nor the folder";
    }
}

#ifdef KAVRATRV_HAS_GUI
// Every file of a folder by its path within it (temporary files too).
std::map<std::string, std::string> FolderFiles(const fs::path& dir) {
    // Only regular files are recorded, with their whole content. A leftover temporary file
    // therefore shows up as an extra entry, while a folder without files does not show up at all.
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (e.is_regular_file())
            files[fs::relative(e.path(), dir).string()] = ReadText(e.path());
    }
    return files;
}

// A run into the folder of an earlier one that fails (a chart cannot be put in place) or
// is interrupted (Ctrl-C while the samples are written) leaves every earlier file as it
// was: the folder's files are put in place as one set.
TEST(ExploreFolder, FailedOrInterruptedRunLeavesTheEarlierFiles) {
    enum class End { kFails, kInterrupted };
    for (const End end : {End::kFails, End::kInterrupted}) {
        SCOPED_TRACE(end == End::kFails ? "fails" : "interrupted");
        const ScratchFolder scratch("explore-folder");
        const fs::path& dir = scratch.Path();
        // These arguments are common to both runs, so the second writes to the same folder and the
        // same file names as the first.
        const std::vector<std::string> args = {"--explore", "--strategies", "AUTONOM,EXAMPLE1",
                                               "--rank-by", "r4",           "--samples-out",
                                               "--out",     "out"};
        std::vector<std::string> first = args;
        first.insert(first.end(), {"--samples", "40", "--seed", "1"});
        ASSERT_EQ(RunProgram(first, dir).status, 0);
        // The state to be kept, taken after the first run has ended. The two checks that follow
        // make sure it holds a chart and the samples, or there would be little for the second run
        // to damage.
        std::map<std::string, std::string> earlier = FolderFiles(dir / "out");
        ASSERT_TRUE(earlier.count("charts/ranks_first.png"));
        ASSERT_TRUE(earlier.count("samples.csv"));
        std::vector<std::string> second = args;
        if (end == End::kFails) {
            // The run's last picture cannot replace what now stands in its place.
            fs::remove(dir / "out" / "charts" / "ranks_first.png");
            // A file cannot be renamed over a folder, so the run fails only when it puts this
            // picture in place, after the other files are ready.
            fs::create_directory(dir / "out" / "charts" / "ranks_first.png");
            // The picture was removed by the test itself, and the folder in its place is not
            // recorded by FolderFiles, so the entry must go from the expected state.
            earlier.erase("charts/ranks_first.png");
            // Another seed and another number of samples give files with other contents, so any
            // file that was replaced would show in the comparison.
            second.insert(second.end(), {"--samples", "50", "--seed", "2"});
            const ProgramRun run = RunProgram(second, dir);
            EXPECT_EQ(run.status, 1) << run.err;
            EXPECT_NE(run.err.find("ranks_first.png"), std::string::npos) << run.err;
        } else {
            second.insert(second.end(), {"--samples", "1000000", "--jobs", "1"});
            RunningProgram p(ProgramPath(), second, dir);
            ASSERT_GT(p.Pid(), 0);
            const auto samplesWritten = [&] {
                std::error_code ec;
                for (const auto& e : fs::directory_iterator(dir / "out", ec)) {
                    // The first run's samples.csv already stands in this folder, so a search for
                    // any file with content would succeed at once. Only the temporary name shows
                    // that the second run is writing.
                    if (e.path().filename().string().starts_with(".samples.csv.") &&
                        e.file_size(ec) > 0)
                        return true;
                }
                return false;
            };
            ASSERT_TRUE(test_support::WaitUntil(samplesWritten)) << p.ErrorSoFar();
            ASSERT_EQ(kill(p.Pid(), SIGINT), 0);
            EXPECT_EQ(p.Wait().status, 130);
        }
        // Comparing the whole maps catches changed, missing and added files alike.
        EXPECT_TRUE(FolderFiles(dir / "out") == earlier) << "an earlier file was changed";
    }
}
#endif

// More samples than --samples-out holds at once: the batches give the same figures as
// one run, and every row in sample order.
TEST_F(ExploreCommand, SamplesOutOverManyBatches) {
    const std::vector<std::string> run = {"--samples", "70000", "--strategies", "AUTONOM",
                                          "--rank-by", "r4",    "--charts",     "none"};
    // The two runs differ only in --samples-out, which makes the program work in batches. The
    // figures must not depend on it.
    std::vector<std::string> rows = run;
    rows.push_back("--samples-out");
    ASSERT_EQ(Explore(rows, "batches").status, 0);
    ASSERT_EQ(Explore(run, "whole").status, 0);
    for (const char* file : {"summary.csv", "discovery.csv"}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(ReadText(dir_ / "batches" / file), ReadText(dir_ / "whole" / file));
    }
    std::istringstream samples(ReadText(dir_ / "batches" / "samples.csv"));
    std::string line;
    // With a single strategy there is one row for each sample, so the first column must count 0,
    // 1, 2 and so on without gaps or repeats, across the batch borders too.
    std::getline(samples, line);  // the header
    std::uint64_t expected = 0;
    while (std::getline(samples, line)) {
        // ASSERT stops at the first row out of order; otherwise one missing row would report a
        // failure for every row after it.
        ASSERT_EQ(line.substr(0, line.find(',')), std::to_string(expected)) << line;
        ++expected;
    }
    // The loop alone would accept a file that ends early, so the number of rows is checked as
    // well.
    EXPECT_EQ(expected, 70000u);
}

}  // namespace
}  // namespace workbench_test
