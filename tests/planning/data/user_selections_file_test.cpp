/*
 * Checks the binary file of user selections from writing through parsing and loading to failed
 * saves. The fixture builds a sample with user-made objects, keeps its bytes and notes where each
 * block starts, so tests can patch single fields. Parsing fills a separate set of objects and
 * stages the MCA section; loading makes both live only after the whole file has been accepted. The
 * tests therefore compare the bytes before and after a failure to show that nothing changed.
 */
#include "planning/data/user_selections_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"

namespace planning {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A stand-in for the MCA layer: a marker, the name of a case that must exist in the
// parsed objects, and a byte. Staged on Parse, live after CommitParsed.
class FakeMcaSection : public McaSection {
  public:
    static constexpr std::int16_t kMarker = 0x4D43;

    // The live and staged texts are kept apart so that a test can tell a section that was merely
    // parsed from one that was committed.
    std::string live = "live";
    std::string staged;
    std::uint8_t flag = 7;
    int commits = 0;
    int resets = 0;

    void Store(core::StreamWriter& w) const override {
        w.PutInt16(kMarker);
        w.PutText(live);
        w.PutByte(flag);
    }
    // Writes to staged alone, so a failure here leaves live as it was. The name is looked up in
    // the parsed objects and not in the current ones, because those are what the section will
    // belong to after the load.
    bool Parse(core::StreamReader& r, const PlanningObjects& parsed) override {
        staged.clear();
        if (r.Int16() != kMarker) {
            r.Fail("bad MCA marker");
            return false;
        }
        std::string name = r.Text();
        // The flag is read to consume its byte and then discarded. Two sections still store equal
        // bytes, since both keep the initial 7.
        r.Byte();
        // Both fields are read before this one check, which covers a file that ends in either of
        // them.
        if (!r.Ok())
            return false;
        // An empty name means no alternative and is accepted without a lookup.
        if (!name.empty() && !parsed.FindCase(name)) {
            r.Fail("alternative without a case");
            return false;
        }
        staged = std::move(name);
        return true;
    }
    void CommitParsed() override {
        live = staged;
        ++commits;
    }
    void ResetToBuiltIn() override {
        live = "built-in";
        ++resets;
    }
};

struct CountingCalculator : CaseCalculator {
    int calls = 0;
    bool Calculate(Case& c) override {
        ++calls;
        // The 1.0 in the first result distinguishes a calculated case from one whose results are
        // still zero.
        CaseResults r{};
        r[0] = 1.0;
        c.SetResults(r);
        return true;
    }
};

// The predefined objects plus a user scenario, strategy (measure slot 7 active, its own
// measure set) and case.
void BuildSample(PlanningObjects& p, FakeMcaSection& mca) {
    // Has to come first: building the predefined objects resets both parameter blocks and would
    // undo the two changes below. Those changes make the blocks differ from their defaults, so
    // that a round trip which lost them would be noticed.
    p.BuildPredefined();
    p.ScenarioParams().WaveHeightHigh[9] = 1.7;
    p.CalibrationParams().CurrentErosionRate[0] = 2.5;
    auto s = std::make_unique<Scenario>("Tecto", "plates");
    s->SetTectonicLift(0.3);
    s->SetClimateChange(0.4, "Some", p.ScenarioParams());
    ASSERT_TRUE(p.AddScenario(s));
    StrategyWorkingCopy copy = Strategy::CreateCopy(*p.FindStrategy("EXAMPLE2"));
    // Strategy and set get the same new name. The file links them by name, so this is what lets
    // the loaded strategy find its set again.
    copy.strategy->SetName("Mine");
    copy.measures->SetName("Mine");
    // A share above 0 is needed for the later check that the reductions are recomputed after
    // loading.
    copy.measures->SetSectorShare(kSectorPortAndTransport, 0.03);
    copy.strategy->SetMeasure(kMeasureFloodProtection, true, 4.5);
    copy.strategy->SetBeachNourishment(4, 2);
    ASSERT_TRUE(p.AddStrategyWithMeasures(copy.strategy, copy.measures));
    // Scenario and strategy are looked up by name, so both must have been added before.
    ASSERT_NE(p.CreateCase("MyCase", "note", "Tecto", "Mine"), nullptr);
    // The section must name a case that exists, otherwise its Parse would refuse the saved sample.
    mca.live = "MyCase";
}

// Offsets of the slots of a saved sample file.
struct Layout {
    std::size_t scenarios = 0, measureSets = 0, calibration = 0, strategies = 0, cases = 0, mca = 0,
                end = 0;
};

// Writes the blocks into a scratch writer in file order and notes the size before each one; that
// size is the block's offset in the file. The order here must match the order used for saving, and
// the result holds only as long as the objects are unchanged.
Layout LayoutOf(const PlanningObjects& p) {
    Layout l;
    core::StreamWriter w;
    p.ScenarioParams().Store(w);
    l.scenarios = w.Size();
    p.Scenarios().Store(w);
    l.measureSets = w.Size();
    p.MeasureSets().Store(w);
    l.calibration = w.Size();
    p.CalibrationParams().Store(w);
    l.strategies = w.Size();
    p.Strategies().Store(w);
    l.cases = w.Size();
    p.Cases().Store(w);
    l.mca = w.Size();
    return l;
}

// Numbers are stored with the low byte first.
std::uint16_t U16At(const Bytes& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

void PutU16(Bytes& b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<std::uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

struct UserSelectionsFile : ::testing::Test {
    UserSelectionsFile() {
        // The order matters: the bytes and the offsets are both taken from the finished sample and
        // must describe the same state. A test that edits the objects afterwards still has the
        // bytes of the original sample in saved.
        BuildSample(objects, mca);
        saved = WriteUserSelections(objects, mca, false);
        layout = LayoutOf(objects);
    }
    PlanningObjects objects;
    FakeMcaSection mca;
    Bytes saved;
    Layout layout;
    test_support::ScratchFolder dir{"trv"};
};

TEST_F(UserSelectionsFile, LayoutHasTheDocumentedBlocks) {
    // The scenario parameters take four reals, two 16-bit numbers and six tables of ten reals: 32
    // + 4 + 480 = 516. The calibration block is 18 reals, or 144 bytes.
    EXPECT_EQ(layout.scenarios, 516u);
    EXPECT_EQ(layout.strategies - layout.calibration, 144u);
    // A collection starts with its type id at 0, count at 2, limit at 4 and growth step at 6. The
    // first item follows at 8 with its own type id, and a single Duplicates byte closes the
    // collection.
    EXPECT_EQ(U16At(saved, layout.scenarios), core::kNameCollectionTypeId);
    EXPECT_EQ(U16At(saved, layout.scenarios + 8), kScenarioTypeId);
    EXPECT_EQ(U16At(saved, layout.measureSets + 8), kWaterQualityMeasuresTypeId);
    EXPECT_EQ(U16At(saved, layout.strategies + 8), kStrategyTypeId);
    EXPECT_EQ(U16At(saved, layout.cases + 8), kCaseTypeId);
    EXPECT_EQ(U16At(saved, layout.mca), FakeMcaSection::kMarker);
    // Count, Limit, Delta of the six scenarios.
    EXPECT_EQ(U16At(saved, layout.scenarios + 2), 6);
    EXPECT_EQ(U16At(saved, layout.scenarios + 4), 10);
    EXPECT_EQ(U16At(saved, layout.scenarios + 6), 5);
    EXPECT_EQ(saved[layout.measureSets - 1], 0) << "Duplicates byte";
}

TEST(UserSelectionsBlocks, ThePredefinedBuildWritesTheDefaultParameterBlocks) {
    PlanningObjects p;
    // These two values are spoiled on purpose: the build must put the defaults back, not merely
    // rely on freshly constructed objects.
    p.ScenarioParams().TectonicHigh = 9.0;
    p.CalibrationParams().ActiveHeight = 9.0;
    p.BuildPredefined();
    FakeMcaSection mca;
    const Bytes bytes = WriteUserSelections(p, mca, false);

    // Item 1: ScenarioParameters.
    core::StreamReader r(bytes);
    for (const double v : {0.2, 0.8, 0.3, 1.0})
        EXPECT_EQ(r.Real(), v);
    EXPECT_EQ(r.Int16(), 290);
    EXPECT_EQ(r.Int16(), 320);
    // WaveHeight current, moderate, high; GrainSize current, moderate, high; cell 1 first.
    const double tables[] = {1.0, 1.2, 1.4, 1.0, 1.2, 1.2};
    for (int t = 0; t < 6; ++t) {
        for (int cell = 1; cell <= 10; ++cell)
            EXPECT_EQ(r.Real(), tables[t]) << "table " << t << " cell " << cell;
    }
    EXPECT_EQ(r.Position(), 516u);

    // Item 4: CalibrationParameters.
    const std::size_t at = LayoutOf(p).calibration;
    // The span is cut to exactly 144 bytes, so reaching its end after 18 values also proves the
    // size of the block.
    core::StreamReader c(std::span<const std::uint8_t>(bytes).subspan(at, 144));
    for (const double v : {0.5, 0.015, 10.0, 0.1, 0.4, 0.4, 0.4, 0.3, 1.7, 1.3, 1.9, 0.7, -0.6,
                           -2.0, -4.0, -3.0, 0.7, 1.3}) {
        EXPECT_EQ(c.Real(), v) << "at byte " << at + c.Position();
    }
    EXPECT_TRUE(c.Ok() && c.AtEnd());
}

TEST_F(UserSelectionsFile, SaveLoadSaveGivesIdenticalBytes) {
    PlanningObjects parsed;
    FakeMcaSection other;
    const core::IoStatus status = ParseUserSelections(saved, parsed, other, false);
    ASSERT_TRUE(status) << status.message;
    // Parsing has only staged the section. Without the commit it would still write its initial
    // text and the bytes would differ.
    other.CommitParsed();
    EXPECT_EQ(other.live, "MyCase");
    // Equal bytes cover order, limits, flags and names at once. Derived values and pointers are
    // not in the file and are checked separately below.
    EXPECT_EQ(WriteUserSelections(parsed, other, false), saved);

    // The objects themselves.
    const Scenario& tecto = *parsed.FindScenario("TECTO");
    EXPECT_EQ(tecto.TectonicLift(), 0.3);
    EXPECT_EQ(tecto.TectonicLabel(), "");
    EXPECT_EQ(tecto.ClimateLabel(), "Some");
    const Strategy& mine = *parsed.FindStrategy("Mine");
    EXPECT_EQ(mine.GetMeasure(kMeasureFloodProtection), (MeasureSwitch{true, 4.5}));
    // Comparing pointers shows that the strategy is bound to the set in the parsed collection and
    // not to one of the original objects.
    EXPECT_EQ(mine.WaterQuality(), parsed.FindMeasureSet("Mine"));
    EXPECT_GT(mine.WaterQuality()->SectorReduction(kSectorPortAndTransport, kOil), 0.0)
        << "reductions recomputed";
    const Case& c = *parsed.FindCase("MyCase");
    EXPECT_EQ(c.ScenarioRef(), &tecto);
    EXPECT_EQ(c.StrategyRef(), &mine);
    EXPECT_EQ(c.Measures(), mine.WaterQuality());
    EXPECT_EQ(parsed.ScenarioParams(), objects.ScenarioParams());
    EXPECT_EQ(parsed.CalibrationParams(), objects.CalibrationParams());
    EXPECT_EQ(parsed.BaseCase(), parsed.FindCase("BASE"));
    EXPECT_EQ(parsed.HighMeasures(), parsed.FindMeasureSet("~{High}"));
}

TEST_F(UserSelectionsFile, LoadReplacesTheStateAndClearsCalculated) {
    const fs::path file = dir.Path() / "TERVIK.TRV";
    ASSERT_TRUE(SaveUserSelections(file, objects, mca, false));
    EXPECT_EQ(test_support::ReadBytes(file), saved);

    CountingCalculator calculator;
    PlanningObjects current;
    current.BuildPredefined();
    // Attached before the load, because replacing the objects must hand the existing calculator on
    // to the cases that come from the file.
    current.SetCalculator(&calculator);
    FakeMcaSection currentMca;
    ASSERT_TRUE(LoadUserSelections(file, current, currentMca, false));
    EXPECT_EQ(currentMca.live, "MyCase");
    EXPECT_EQ(current.Scenarios().Count(), 6);
    for (Case& c : current.Cases().Items()) {
        EXPECT_FALSE(c.Calculated()) << c.Name();
        EXPECT_EQ(c.Calculator(), &calculator) << c.Name();
    }
    EXPECT_EQ(current.FindCase("MyCase")->Result(0), 1.0);
    // Only the case that was asked for is calculated; loading itself starts no calculation.
    EXPECT_EQ(calculator.calls, 1);
}

TEST_F(UserSelectionsFile, CalculatedCasesAreReadBackNotCalculated) {
    CountingCalculator calculator;
    objects.SetCalculator(&calculator);
    // Forces a calculation of every case, so that the file contains real results.
    for (Case& c : objects.Cases().Items())
        c.GetResults();
    const fs::path file = dir.Path() / "calc.trv";
    ASSERT_TRUE(SaveUserSelections(file, objects, mca, false));
    ASSERT_TRUE(LoadUserSelections(file, objects, mca, false));
    for (const Case& c : objects.Cases().Items()) {
        EXPECT_FALSE(c.Calculated()) << c.Name();
        EXPECT_EQ(c.StoredResults()[0], 1.0) << "results are stored: " << c.Name();
    }
    // Taken after one load, when the calculated flags are already cleared. A further save and load
    // must then reproduce the bytes exactly.
    const Bytes first = WriteUserSelections(objects, mca, false);
    ASSERT_TRUE(SaveUserSelections(file, objects, mca, false));
    ASSERT_TRUE(LoadUserSelections(file, objects, mca, false));
    EXPECT_EQ(WriteUserSelections(objects, mca, false), first);
}

TEST_F(UserSelectionsFile, ModelDefinitionModeMarksOnWriteAndUnmarksOnRead) {
    // Writing in this mode marks the objects themselves and not just the output, so the loops
    // below check the objects in memory.
    const Bytes marked = WriteUserSelections(objects, mca, true);
    for (const Scenario& s : objects.Scenarios().Items())
        EXPECT_TRUE(s.Predefined()) << "in memory too: " << s.Name();
    for (const Case& c : objects.Cases().Items())
        EXPECT_TRUE(c.Predefined()) << c.Name();

    PlanningObjects plain;
    ASSERT_TRUE(ParseUserSelections(marked, plain, mca, false));
    for (const Strategy& s : plain.Strategies().Items())
        EXPECT_TRUE(s.Predefined()) << "in the file: " << s.Name();

    PlanningObjects defining;
    // The same bytes give unmarked objects in this mode, so that a model definer can edit what
    // would otherwise be predefined.
    ASSERT_TRUE(ParseUserSelections(marked, defining, mca, true));
    for (const Scenario& s : defining.Scenarios().Items())
        EXPECT_FALSE(s.Predefined()) << s.Name();
    for (const Strategy& s : defining.Strategies().Items())
        EXPECT_FALSE(s.Predefined()) << s.Name();
    for (const Case& c : defining.Cases().Items())
        EXPECT_FALSE(c.Predefined()) << c.Name();
}

TEST_F(UserSelectionsFile, MissingNamesAreBoundToDefaults) {
    // A case and a strategy referring to objects that are not in the collections.
    Scenario ghost("Ghost", "");
    WaterQualityMeasures gone("Gone");
    Case* c = objects.FindCase("MyCase");
    // The file holds names and not pointers. Binding to a scenario outside the collection
    // therefore writes a name that cannot be found on reading. The case's own measure set is
    // passed on unchanged.
    c->Bind(ghost, *c->StrategyRef(), c->Measures());
    // Replaces the strategy's set while the case still refers to Mine, so the two fallbacks can be
    // checked independently.
    objects.FindStrategy("Mine")->SetWaterQuality(&gone);
    const Bytes bytes = WriteUserSelections(objects, mca, false);

    PlanningObjects parsed;
    ASSERT_TRUE(ParseUserSelections(bytes, parsed, mca, false));
    const Case& back = *parsed.FindCase("MyCase");
    EXPECT_EQ(back.ScenarioRef(), parsed.Scenarios().First()) << "unknown scenario: the first";
    EXPECT_EQ(back.ScenarioName(), parsed.Scenarios().First()->Name());
    EXPECT_EQ(parsed.FindStrategy("Mine")->WaterQuality(), parsed.BaseMeasures())
        << "unknown measure set: ~{Base}";
    EXPECT_EQ(back.Measures(), parsed.FindMeasureSet("Mine")) << "the case's own set is held";
}

TEST_F(UserSelectionsFile, ACaseOfAnUnknownStrategyIsBoundToTheFirstStrategy) {
    Strategy ghost("Ghost", "", objects.BaseMeasures());
    Case* c = objects.FindCase("MyCase");
    c->Bind(*c->ScenarioRef(), ghost, c->Measures());
    const Bytes bytes = WriteUserSelections(objects, mca, false);

    PlanningObjects parsed;
    ASSERT_TRUE(ParseUserSelections(bytes, parsed, mca, false));
    const Case& back = *parsed.FindCase("MyCase");
    EXPECT_EQ(back.StrategyRef(), parsed.Strategies().First());
    EXPECT_EQ(back.StrategyName(), parsed.Strategies().First()->Name());
    EXPECT_EQ(back.ScenarioRef(), parsed.FindScenario("Tecto")) << "its scenario is kept";
    EXPECT_EQ(back.Measures(), parsed.FindMeasureSet("Mine")) << "the case's own set is held";
}

TEST_F(UserSelectionsFile, EveryTruncationIsRejected) {
    // The full length is left out because it is valid. Each shorter prefix must fail with a
    // reason, down to one that lacks just the last byte of the MCA section.
    for (std::size_t n = 0; n < saved.size(); ++n) {
        PlanningObjects parsed;
        FakeMcaSection other;
        const std::span<const std::uint8_t> part(saved.data(), n);
        const core::IoStatus status = ParseUserSelections(part, parsed, other, false);
        ASSERT_FALSE(status) << "truncated to " << n << " bytes";
        ASSERT_FALSE(status.message.empty());
    }
}

TEST_F(UserSelectionsFile, DamagedFilesAreRejectedAndChangeNothing) {
    struct Damage {
        std::string what;
        // An empty text is found in any message, so it serves where the damage may be detected by
        // more than one check.
        std::string reason;  // part of the reported reason
        Bytes bytes;
    };
    std::vector<Damage> table;
    // Each entry edits its own copy of the saved bytes, so damages do not add up. The edit runs at
    // once, which is why the lambdas may capture local variables by reference.
    auto with = [&](std::string what, std::string reason, auto&& edit) {
        Bytes b = saved;
        edit(b);
        table.push_back({std::move(what), std::move(reason), std::move(b)});
    };
    with("missing first byte", "", [](Bytes& b) { b.erase(b.begin()); });
    with("empty file", "unexpected end of file", [](Bytes& b) { b.clear(); });
    const std::pair<const char*, std::size_t> idSlots[] = {
        {"scenario collection id", layout.scenarios},
        {"scenario id", layout.scenarios + 8},
        {"measure-set collection id", layout.measureSets},
        {"measure-set id", layout.measureSets + 8},
        {"on-site treatment id",
         layout.measureSets + 8 + 2 + 2 + objects.MeasureSets().First()->Name().size() + 2},
        {"strategy collection id", layout.strategies},
        {"strategy id", layout.strategies + 8},
        {"case collection id", layout.cases},
        {"case id", layout.cases + 8},
    };
    for (const auto& [what, at] : idSlots) {
        // Makes sure that the offset points at a type id before it is damaged. A wrong offset
        // would otherwise hit some other field and test something else.
        ASSERT_GE(U16At(saved, at), 998) << what;
        with(std::string(what) + " 1005", "type id 1005",
             [at = at](Bytes& b) { PutU16(b, at, 1005); });
        with(std::string(what) + " absent", "type id 0", [at = at](Bytes& b) { PutU16(b, at, 0); });
    }
    for (const auto& [what, at] : {std::pair{"scenario count", layout.scenarios + 2},
                                   std::pair{"strategy count", layout.strategies + 2},
                                   std::pair{"case count", layout.cases + 2}}) {
        with(std::string("negative ") + what, "negative collection count",
             [at = at](Bytes& b) { PutU16(b, at, 0xFFFF); });
    }
    // The reader takes the bytes after the last case for one more item. Which check stops it is
    // left open.
    with("count above the items present", "", [&](Bytes& b) {
        PutU16(b, layout.cases + 2, static_cast<std::uint16_t>(U16At(b, layout.cases + 2) + 1));
    });
    // The limit is raised with the count, so that the count alone does not exceed it and the check
    // against the remaining bytes is the one that answers.
    with("count past the end of the file", "past the end", [&](Bytes& b) {
        PutU16(b, layout.cases + 2, 3000);
        PutU16(b, layout.cases + 4, 3000);
    });
    with("growth step 0", "growth step", [&](Bytes& b) { PutU16(b, layout.measureSets + 6, 0); });
    // Offset 10 is the length of the first scenario's name, after the 8-byte header and the item's
    // type id. 0x7FFF is the largest positive length; 0x8000 below is read as negative.
    with("text longer than the rest of the file", "unexpected end of file reading a text",
         [&](Bytes& b) { PutU16(b, layout.scenarios + 10, 0x7FFF); });
    with("negative text length", "negative text length",
         [&](Bytes& b) { PutU16(b, layout.scenarios + 10, 0x8000); });
    with("duplicates flag set", "Duplicates", [&](Bytes& b) { b[layout.measureSets - 1] = 1; });
    with("damaged MCA section", "MCA", [&](Bytes& b) { PutU16(b, layout.mca, 0); });
    // The name starts after the 2-byte marker and the 2-byte length.
    with("MCA alternative without its case", "alternative", [&](Bytes& b) {
        b[layout.mca + 4] = 'X';  // "MyCase" becomes "XyCase"
    });
    // Numbers that would spread NaN or infinity through every result.
    const Scenario& first = *objects.Scenarios().First();
    // Walks over the first scenario field by field: the header and type id, name, description, one
    // byte, then the climate and rainfall labels, with 2 bytes of length for each text. The labels
    // vary in length, so the offset is computed and not fixed.
    const std::size_t populationGrowthAt =
        layout.scenarios + 10 + 2 + first.Name().size() + 2 + first.Description().size() + 1 + 2 +
        first.ClimateLabel().size() + 2 + first.RainfallLabel().size();
    const std::pair<const char*, double> nonFinite[] = {
        {"NaN", std::numeric_limits<double>::quiet_NaN()},
        {"infinity", std::numeric_limits<double>::infinity()},
        {"minus infinity", -std::numeric_limits<double>::infinity()},
    };
    for (const auto& [name, value] : nonFinite) {
        auto put = [value = value](Bytes& b, std::size_t at) {
            core::StreamWriter w;
            w.PutReal(value);
            std::copy(w.Bytes().begin(), w.Bytes().end(),
                      b.begin() + static_cast<std::ptrdiff_t>(at));
        };
        with(std::string(name) + " in the scenario parameters", "not finite",
             [&](Bytes& b) { put(b, 0); });
        with(std::string(name) + " population growth", "not finite",
             [&](Bytes& b) { put(b, populationGrowthAt); });
    }
    // Append is used to get two names into one collection that differ only in letter case. The new
    // collection is then spliced in between the parameters and the measure sets of the sample.
    with("scenario named twice", "repeated", [&](Bytes& b) {
        core::StreamWriter w;
        objects.ScenarioParams().Store(w);
        ScenarioCollection twice;
        twice.Append(std::make_unique<Scenario>("Twice", ""));
        twice.Append(std::make_unique<Scenario>("TWICE", ""));
        twice.Store(w);
        Bytes head = w.Bytes();
        head.insert(head.end(), b.begin() + static_cast<std::ptrdiff_t>(layout.measureSets),
                    b.end());
        b = std::move(head);
    });
    // The cases stay in the file and need a strategy to be bound to, so an empty collection is
    // refused here. Without cases it is accepted, as a later test shows.
    with("empty strategy collection", "without a strategy", [&](Bytes& b) {
        core::StreamWriter w;
        StrategyCollection().Store(w);
        Bytes head(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(layout.strategies));
        head.insert(head.end(), w.Bytes().begin(), w.Bytes().end());
        head.insert(head.end(), b.begin() + static_cast<std::ptrdiff_t>(layout.cases), b.end());
        b = std::move(head);
    });
    with("empty scenario collection", "without a scenario", [&](Bytes& b) {
        core::StreamWriter w;
        objects.ScenarioParams().Store(w);
        ScenarioCollection().Store(w);
        Bytes head = w.Bytes();
        head.insert(head.end(), b.begin() + static_cast<std::ptrdiff_t>(layout.measureSets),
                    b.end());
        b = std::move(head);
    });

    CountingCalculator calculator;
    objects.SetCalculator(&calculator);
    // The base case is calculated first, because a load that cleared the flags before failing
    // would otherwise go unnoticed.
    objects.BaseCase()->GetResults();
    const fs::path file = dir.Path() / "damaged.trv";
    for (const Damage& d : table) {
        SCOPED_TRACE(d.what);
        test_support::WriteBytes(file, d.bytes);
        // Taken anew in each round, so a change is reported for the damage that caused it.
        const Bytes before = WriteUserSelections(objects, mca, false);
        const Case* baseCase = objects.BaseCase();
        const core::IoStatus status = LoadUserSelections(file, objects, mca, false);
        EXPECT_FALSE(status);
        EXPECT_NE(status.message.find("damaged.trv"), std::string::npos) << status.message;
        EXPECT_NE(status.message.find(d.reason), std::string::npos) << status.message;
        EXPECT_EQ(WriteUserSelections(objects, mca, false), before);
        EXPECT_EQ(objects.BaseCase(), baseCase) << "the same objects, not copies";
        EXPECT_TRUE(objects.BaseCase()->Calculated()) << "the current state is untouched";
        EXPECT_EQ(mca.live, "MyCase");
        EXPECT_EQ(mca.commits, 0);
    }
}

// Trailing bytes after the MCA section are not read, so a file padded to exactly the
// limit loads; one byte more is refused before anything is parsed.
TEST_F(UserSelectionsFile, AFileOfTheSizeLimitIsReadAndOneByteMoreIsRefused) {
    const fs::path file = dir.Path() / "big.trv";
    ASSERT_TRUE(test_support::WriteBytes(file, saved));
    // Growing the file fills the added part with zero bytes.
    fs::resize_file(file, kMaxUserSelectionsBytes);
    PlanningObjects atLimit;
    FakeMcaSection atLimitMca;
    const core::IoStatus read = LoadUserSelections(file, atLimit, atLimitMca, false);
    EXPECT_TRUE(read) << read.message;
    EXPECT_NE(atLimit.FindCase("MyCase"), nullptr);

    fs::resize_file(file, kMaxUserSelectionsBytes + 1);
    PlanningObjects over;
    FakeMcaSection overMca;
    const core::IoStatus refused = LoadUserSelections(file, over, overMca, false);
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.message.find("too large"), std::string::npos) << refused.message;
}

TEST_F(UserSelectionsFile, EmptyCollectionsWithoutCasesAreReadable) {
    PlanningObjects empty;
    FakeMcaSection emptyMca;
    emptyMca.live.clear();
    const Bytes bytes = WriteUserSelections(empty, emptyMca, false);
    // Each of the four empty collections takes 8 header bytes and the Duplicates byte. The MCA
    // section has its marker, an empty text and the flag, so the file has 516 + 36 + 144 + 5 = 701
    // bytes.
    EXPECT_EQ(bytes.size(), 516 + 4 * 9 + 144 + 2 + 2 + 1u);
    PlanningObjects parsed;
    ASSERT_TRUE(ParseUserSelections(bytes, parsed, emptyMca, false));
    EXPECT_TRUE(parsed.Scenarios().Empty());
    EXPECT_EQ(parsed.BaseScenario(), nullptr);
}

TEST_F(UserSelectionsFile, StartUpFallsBackToThePredefinedObjects) {
    const fs::path file = dir.Path() / "TERVIK.TRV";
    test_support::WriteBytes(file, Bytes(saved.begin() + 1, saved.end()));
    PlanningObjects current;
    FakeMcaSection currentMca;
    const core::IoStatus status = LoadUserSelectionsOrPredefined(file, current, currentMca, false);
    // The status still reports the failed load although the objects are usable, so the caller can
    // tell the user why the predefined ones are shown.
    EXPECT_FALSE(status);
    EXPECT_EQ(current.Cases().Count(), 7);
    EXPECT_EQ(current.Scenarios().Count(), 5);
    EXPECT_EQ(currentMca.live, "built-in");
    EXPECT_EQ(currentMca.resets, 1);

    const core::IoStatus missing =
        LoadUserSelectionsOrPredefined(dir.Path() / "none.trv", current, currentMca, false);
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.message.find("none.trv"), std::string::npos);

    test_support::WriteBytes(file, saved);
    EXPECT_TRUE(LoadUserSelectionsOrPredefined(file, current, currentMca, false));
    EXPECT_EQ(current.Scenarios().Count(), 6);
}

TEST_F(UserSelectionsFile, FailedSavesKeepTheEarlierFileAndAreReported) {
    const fs::path file = dir.Path() / "keep.trv";
    PlanningObjects earlier;
    // The earlier file holds different objects from the ones saved next, so even a partly replaced
    // file would be noticed.
    earlier.BuildPredefined();
    FakeMcaSection earlierMca;
    earlierMca.live.clear();
    ASSERT_TRUE(SaveUserSelections(file, earlier, earlierMca, false));
    const Bytes before = test_support::ReadBytes(file);

    // Large enough for several write chunks; the write fails after the first.
    for (int i = 0; i < 800; ++i) {
        auto s = std::make_unique<Scenario>("Many" + std::to_string(i), std::string(40, 'x'));
        ASSERT_TRUE(objects.AddScenario(s));
    }
    ASSERT_GT(WriteUserSelections(objects, mca, false).size(), 65536u);
    // The hook lets writing go on until 65536 bytes are out and then makes it fail. It is shared
    // by later writes, so it is removed right after the save and before the checks.
    core::SetWriteHookForTesting([](std::size_t written) { return written < 65536; });
    const core::IoStatus halfway = SaveUserSelections(file, objects, mca, false);
    core::SetWriteHookForTesting({});
    EXPECT_FALSE(halfway);
    EXPECT_EQ(halfway.message,
              "The user selections could not be saved in \"keep.trv\": writing failed (" +
                  std::string(std::strerror(ENOSPC)) + "); the earlier file was not changed.");
    EXPECT_EQ(test_support::ReadBytes(file), before);
    // The folder must contain keep.trv and nothing else, so whatever was written before the
    // failure has been cleaned up.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1)
        << "no temporary file is left";

    const core::IoStatus noDirectory =
        SaveUserSelections(dir.Path() / "missing" / "x.trv", objects, mca, false);
    EXPECT_FALSE(noDirectory);
    EXPECT_NE(noDirectory.message.find("missing"), std::string::npos) << noDirectory.message;
    // The sentence about the earlier file belongs only in a message about a file that existed.
    EXPECT_EQ(noDirectory.message.find("earlier"), std::string::npos)
        << "there was no earlier file: " << noDirectory.message;
}

TEST_F(UserSelectionsFile, SavingIntoAReadOnlyDirectoryFailsAndKeepsTheEarlierFile) {
    const fs::path file = dir.Path() / "keep.trv";
    ASSERT_TRUE(SaveUserSelections(file, objects, mca, false));
    const Bytes before = test_support::ReadBytes(file);
    // Changes the objects after the first save. If the second save went through, the file would
    // differ from before.
    ASSERT_TRUE(objects.RemoveScenario("Tecto"));
    if (geteuid() == 0)
        GTEST_SKIP() << "a read-only directory does not stop the superuser";
    // Reading and entering the folder stay allowed, but no file can be created in it.
    fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    const core::IoStatus readOnly = SaveUserSelections(file, objects, mca, false);
    // Restored before the checks, so the folder is writable again when the fixture is torn down,
    // whatever they find.
    fs::permissions(dir.Path(), fs::perms::owner_all);
    EXPECT_FALSE(readOnly);
    EXPECT_FALSE(readOnly.message.empty());
    EXPECT_EQ(test_support::ReadBytes(file), before);
}

}  // namespace
}  // namespace planning
