/*
 * Checks the binary definitions file from its exact byte layout up to loading, saving and
 * start-up. The file is three collections in a row, scenarios, strategies and cases, each an
 * 8-byte header, its items and one closing byte. The tests encode a set of definitions, then
 * measure, damage or cut the bytes and decode them into a second set, which a failed decode must
 * leave as it was. A shared fixture supplies the predefined set, a computation with a fake RAM
 * function and a scratch folder. Many offsets are worked out by hand here, so a change of layout
 * must be followed in the size helpers and in the tests that add up sizes themselves.
 */
#include "ecology/model/user_definitions_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/core/object_stream.h"
#include "ecology/model/eco_computation.h"
#include "tests/support/scratch_folder.h"

namespace ecology {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A stand-in for the RAM library: fills every value of the result from the
// intensities, so the file tests need no library.
void FakeCalculateRam(const core::IntensityTable* in, core::RamResult* out, double trend,
                      double horizon) {
    double sum = trend + horizon;
    for (const auto& row : in->Value) {
        for (const double v : row)
            sum += v;
    }
    // The result is treated as a plain run of doubles. The step of 0.001 per index gives
    // neighbouring values a difference, so a block written or read out of place shows up in a
    // comparison.
    double values[sizeof(core::RamResult) / sizeof(double)];
    for (std::size_t i = 0; i < std::size(values); ++i)
        values[i] = sum / 100.0 + static_cast<double>(i) * 1e-3;
    std::memcpy(out, values, sizeof(values));
}

// Size of a stored case without result blocks: type id, name, description, scenario name, strategy
// name, 104 fixed bytes and two flag bytes. Each text has a 2-byte length before it. The lone 2
// after the name is the length of an empty description, so a case with a description needs more
// than this returns.
std::size_t ItemBytes(const EcoCase& c) {
    return 2 + (2 + c.Name().size()) + 2 + (2 + c.ScenarioName().size()) +
           (2 + c.StrategyName().size()) + 104 + 2;
}

// Reads the low byte first: the bytes E6 03 give 998. The cast to a signed type makes FF FF read
// as -1. The caller must keep at + 1 inside the buffer.
std::int16_t Int16At(const Bytes& b, std::size_t at) {
    return static_cast<std::int16_t>(b[at] | (b[at + 1] << 8));
}

// Decodes the eight bytes through the stream reader, so the tests compare values without spelling
// out the byte form of a real. At least eight bytes must remain from the given offset.
double RealAt(const Bytes& b, std::size_t at) {
    core::StreamReader r{std::span<const std::uint8_t>(b).subspan(at, 8)};
    return r.Real();
}

// Every test starts from the predefined set with a computation attached, and nothing is computed
// until a test asks for it.
class UserDefinitionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        d.CreatePredefinedSet();
        d.SetComputation(&computation);
    }
    // The write hook is set through a free function and would outlive the test that set it, so it
    // is cleared after each test, even one that ended early.
    void TearDown() override { core::SetWriteHookForTesting({}); }
    void ComputeAll() {
        for (EcoCase& c : d.Cases().Items())
            d.EnsureComputed(c);
    }

    EcoModelConstants model;
    RamConstants ram;
    // Declaration order matters here. The computation is built from the two constants above it,
    // and the definitions keep a pointer to it, so it must be destroyed after them. Likewise, dir
    // refers into scratch and must follow it.
    EcoComputation computation{model, ram, &FakeCalculateRam};
    EcoDefinitions d;
    test_support::ScratchFolder scratch{"kav"};
    const std::filesystem::path& dir = scratch.Path();
};

// The expected size is added up from the texts and the fixed bytes of each item, 26 for a scenario
// and 136 for a strategy, so a field added to or dropped from the format shows up here first.
TEST_F(UserDefinitionsTest, FreshStartWritesCountsFourSevenNineWithoutResults) {
    const Bytes b = EncodeUserDefinitions(d, {});
    std::size_t at = 0;
    const int counts[] = {4, 7, 9};
    std::size_t sizes = 0;
    for (const EcoScenario& s : d.Scenarios().Items())
        sizes += 2 + 2 + s.Name().size() + 2 + s.Description().size() + 26;
    for (const EcoStrategy& s : d.Strategies().Items())
        sizes += 2 + 2 + s.Name().size() + 2 + s.Description().size() + 1 + 135;
    for (const EcoCase& c : d.Cases().Items())
        sizes += ItemBytes(c);
    // Each of the three collections adds 9 bytes around its items: the 2-byte id 998, three 2-byte
    // numbers and the Duplicates byte at the end.
    EXPECT_EQ(b.size(), sizes + 3 * (2 + 6 + 1));

    // Scenarios header at 0.
    EXPECT_EQ(Int16At(b, at), 998);
    // After the id come the count, the limit and the growth step, here 4, 10 and 5.
    EXPECT_EQ(Int16At(b, at + 2), counts[0]);
    EXPECT_EQ(Int16At(b, at + 4), 10);
    EXPECT_EQ(Int16At(b, at + 6), 5);

    // Walk the file with the reader to find the other two headers.
    EcoDefinitions back;
    std::string error;
    ASSERT_TRUE(DecodeUserDefinitions(b, {}, back, error)) << error;
    EXPECT_EQ(back.Scenarios().Count(), 4);
    EXPECT_EQ(back.Strategies().Count(), 7);
    EXPECT_EQ(back.Cases().Count(), 9);

    // The cases collection is the tail: its items have Computed 0 and no result blocks.
    std::size_t casesBytes = 2 + 6 + 1;
    for (const EcoCase& c : d.Cases().Items())
        casesBytes += ItemBytes(c);
    // The cases are last in the file, so their start is found by counting back from the end,
    // without relying on the sizes of the other collections.
    const std::size_t casesAt = b.size() - casesBytes;
    EXPECT_EQ(Int16At(b, casesAt), 998);
    EXPECT_EQ(Int16At(b, casesAt + 2), 9);
    // Items begin after the 8-byte header. Each pass moves on by the size of the case just
    // checked, so one wrong size makes the next type id check fail.
    std::size_t item = casesAt + 8;
    for (const EcoCase& c : d.Cases().Items()) {
        SCOPED_TRACE(c.Name());
        EXPECT_EQ(Int16At(b, item), 2007);
        EXPECT_EQ(b[item + ItemBytes(c) - 2], 0);  // Computed
        EXPECT_EQ(b[item + ItemBytes(c) - 1], 1);  // Predefined
        // An empty description is the two bytes 0, 0.
        const std::size_t desc = item + 2 + 2 + c.Name().size();
        EXPECT_EQ(b[desc], 0);
        EXPECT_EQ(b[desc + 1], 0);
        item += ItemBytes(c);
    }
}

TEST_F(UserDefinitionsTest, ComputedCaseAddsItsResultBlocksInFileOrder) {
    const Bytes before = EncodeUserDefinitions(d, {});
    EcoCase* c = d.FindCase("SLRRETR");  // the last case: its blocks end the items
    d.EnsureComputed(*c);
    ASSERT_TRUE(c->IsComputed());
    const Bytes after = EncodeUserDefinitions(d, {});
    // The blocks are 7 x 5 activity factors (280 bytes), three sets of 6 sector values (144), 10 x
    // 5 intensities (400), the RAM result (2792) and three reals (24), 3640 bytes together.
    ASSERT_EQ(after.size(), before.size() + 3640);

    const EcoCaseResults& r = c->Results();
    // Counting back from the end works because this case is the last one: the Duplicates byte
    // follows its blocks, and the Computed and Predefined flags stand just before them.
    std::size_t at = after.size() - 1 - 3640;  // before the Duplicates byte
    EXPECT_EQ(after[at - 2], 1);               // Computed
    for (std::size_t f = 0; f < 7; ++f)
        for (std::size_t a = 0; a < 5; ++a, at += 8)
            EXPECT_EQ(RealAt(after, at), r.ActivityFactors[f][a]);
    for (std::size_t s = 0; s < 6; ++s, at += 8)
        EXPECT_EQ(RealAt(after, at), r.SectorGRP[s]) << "GRP " << s;
    for (std::size_t s = 0; s < 6; ++s, at += 8)
        EXPECT_EQ(RealAt(after, at), r.SectorPrivateCosts[s]) << "private costs " << s;
    for (std::size_t s = 0; s < 6; ++s, at += 8)
        EXPECT_EQ(RealAt(after, at), r.SectorJobs[s]) << "jobs " << s;
    for (std::size_t k = 0; k < 10; ++k)
        for (std::size_t a = 0; a < 5; ++a, at += 8)
            EXPECT_EQ(RealAt(after, at), r.Intensities.Value[k][a]);
    // The RAM result is compared as raw memory, so the file must hold it exactly as the struct
    // lies in memory.
    EXPECT_EQ(std::memcmp(after.data() + at, &r.Ram, 2792), 0);
    at += 2792;
    for (int i = 0; i < 3; ++i, at += 8)
        EXPECT_EQ(RealAt(after, at), 0.0);
    // Having walked every block, the offset must land on the Duplicates byte. This catches a block
    // that is too long or too short even where the values agree.
    EXPECT_EQ(at, after.size() - 1);
    // The sector blocks differ, so the order above is really checked.
    EXPECT_NE(r.SectorGRP, r.SectorJobs);
    EXPECT_NE(r.SectorGRP, r.SectorPrivateCosts);
}

// Comparing the bytes of two saves covers every stored field without listing them. The added
// scenario and case bring in what the predefined cases lack, a description and a scenario made by
// the user.
TEST_F(UserDefinitionsTest, SaveLoadSaveGivesIdenticalBytesAndUncomputedCases) {
    auto mine = std::make_unique<EcoScenario>("Mine", "with a description");
    mine->SetSpeciesTrend(SpeciesTrend::Positive);
    mine->SetSeaLevelRise(0.75);
    ASSERT_TRUE(d.AddScenario(mine));
    auto c = d.CreateCase("MYCASE", "text", "Mine", "ENVGOV");
    ASSERT_TRUE(d.AddCase(c));

    const auto first = dir / "first.KAV";
    ASSERT_TRUE(SaveUserDefinitions(d, first, {}));
    EcoDefinitions loaded;
    loaded.SetComputation(&computation);
    ASSERT_TRUE(LoadUserDefinitions(first, {}, loaded));
    const auto second = dir / "second.KAV";
    ASSERT_TRUE(SaveUserDefinitions(loaded, second, {}));
    std::string e1, e2;
    EXPECT_EQ(*core::ReadFileBytes(first, 1 << 20, e1), *core::ReadFileBytes(second, 1 << 20, e2));
    EXPECT_EQ(loaded.Computation(), &computation);  // the computation is kept
    EXPECT_EQ(loaded.CurrentScenario(), loaded.FindScenario("BASE"));
    // The case must point to the scenario object inside the loaded set, not just carry its name.
    // The scenario was added as "Mine" and is found as "MINE".
    EXPECT_EQ(loaded.FindCase("MYCASE")->Scenario(), loaded.FindScenario("MINE"));

    // With every case computed the file carries the results; a load reads them but
    // leaves each case uncomputed, and recomputing gives the same bytes again.
    ComputeAll();
    const Bytes computed = EncodeUserDefinitions(d, {});
    EcoDefinitions again;
    again.SetComputation(&computation);
    std::string error;
    ASSERT_TRUE(DecodeUserDefinitions(computed, {}, again, error)) << error;
    for (const EcoCase& k : again.Cases().Items())
        EXPECT_FALSE(k.IsComputed()) << k.Name();
    // The criteria are read from the file and available at once, though the case counts as
    // uncomputed.
    EXPECT_EQ(again.FindCase("HIGHCOM")->Criteria(), d.FindCase("HIGHCOM")->Criteria());
    for (EcoCase& k : again.Cases().Items())
        again.EnsureComputed(k);
    EXPECT_EQ(EncodeUserDefinitions(again, {}), computed);
}

// The define option works in opposite directions. On saving, it writes every object as predefined;
// on loading, it makes every object editable, whatever the file says.
TEST_F(UserDefinitionsTest, DefineMarksStoredObjectsPredefinedAndLoadedOnesEditable) {
    auto mine = std::make_unique<EcoStrategy>("MINE", "");
    ASSERT_TRUE(d.AddStrategy(mine));
    auto myScenario = std::make_unique<EcoScenario>("MINE", "");
    ASSERT_TRUE(d.AddScenario(myScenario));
    auto myCase = d.CreateCase("MYCASE", "", "MINE", "MINE");
    ASSERT_TRUE(d.AddCase(myCase));
    const Bytes plain = EncodeUserDefinitions(d, {});
    const Bytes defined = EncodeUserDefinitions(d, {.define = true});
    // Only flag bytes differ between the two encodings, so the length must stay the same while the
    // content changes.
    EXPECT_EQ(plain.size(), defined.size());
    EXPECT_NE(plain, defined);

    EcoDefinitions back;
    std::string error;
    ASSERT_TRUE(DecodeUserDefinitions(defined, {}, back, error)) << error;
    EXPECT_TRUE(back.FindScenario("MINE")->IsPredefined());
    EXPECT_TRUE(back.FindStrategy("MINE")->IsPredefined());
    EXPECT_TRUE(back.FindCase("MYCASE")->IsPredefined());

    // This decodes into a set that is already filled. A successful decode replaces the contents,
    // so nothing from the first load is added to the second.
    ASSERT_TRUE(DecodeUserDefinitions(defined, {.define = true}, back, error)) << error;
    for (const EcoScenario& s : back.Scenarios().Items())
        EXPECT_FALSE(s.IsPredefined());
    for (const EcoStrategy& s : back.Strategies().Items())
        EXPECT_FALSE(s.IsPredefined());
    for (const EcoCase& c : back.Cases().Items())
        EXPECT_FALSE(c.IsPredefined());
    EXPECT_TRUE(back.RemoveScenario(back.FindScenario("SCENHIGH")));
    // Ten cases were loaded, the nine predefined ones and MYCASE. Removing the scenario takes
    // seven of them with it.
    EXPECT_EQ(back.Cases().Count(), 3);
}

// A case computed for a table keeps its criteria only; saved, it has its result blocks
// made again, so the file is the one its cases computed whole give, byte for byte. The
// analysis of such a case makes the same results again.
TEST_F(UserDefinitionsTest, CasesComputedForATableSaveAsCasesComputedWhole) {
    ComputeAll();
    const Bytes whole = EncodeUserDefinitions(d, {});
    EcoDefinitions table;
    table.CreatePredefinedSet();
    table.SetComputation(&computation);
    for (EcoCase& c : table.Cases().Items()) {
        table.EnsureCriteria(c);
        EXPECT_TRUE(c.IsComputed());
        EXPECT_FALSE(c.HasResults());
    }
    // The encoding has to come before the EnsureComputed calls below. At this point the cases hold
    // criteria only, so the result blocks in the file must be made during the save.
    EXPECT_EQ(EncodeUserDefinitions(table, {}), whole);
    for (EcoCase& c : table.Cases().Items()) {
        SCOPED_TRACE(c.Name());
        table.EnsureComputed(c);
        const EcoCase& w = *d.FindCase(c.Name());
        EXPECT_EQ(c.Criteria(), w.Criteria());
        // Comparing memory is stricter than comparing values, since it asks for the same bits in
        // every result.
        EXPECT_EQ(std::memcmp(&c.Results(), &w.Results(), sizeof(EcoCaseResults)), 0);
    }
}

TEST_F(UserDefinitionsTest, RecalcStillReadsTheResultBlocks) {
    ComputeAll();
    const Bytes computed = EncodeUserDefinitions(d, {});
    // Both settings must give the same outcome. With recalc the results may look unneeded, but
    // their 3640 bytes per case still have to be read past, or the next case would start in the
    // wrong place.
    for (const bool recalc : {false, true}) {
        SCOPED_TRACE(recalc);
        EcoDefinitions back;
        std::string error;
        ASSERT_TRUE(DecodeUserDefinitions(computed, {.recalc = recalc}, back, error)) << error;
        ASSERT_EQ(back.Cases().Count(), 9);
        for (const EcoCase& c : back.Cases().Items()) {
            EXPECT_FALSE(c.IsComputed());
            // The stream stayed in step over every case's result blocks: each case after
            // them reads whole. Not computed, a case holds no stale results.
            EXPECT_EQ(c.Criteria(), d.FindCase(c.Name())->Criteria());
            EXPECT_FALSE(c.HasResults());
        }
    }
}

// The result blocks follow whenever the stored Computed byte is non-zero.
TEST_F(UserDefinitionsTest, AnyNonZeroComputedByteIsFollowedByTheResultBlocks) {
    EcoCase* last = d.FindCase("SLRRETR");  // the last case: its blocks end the items
    d.EnsureComputed(*last);
    const Bytes computed = EncodeUserDefinitions(d, {});
    // From the end backwards: the Duplicates byte, the result blocks, then the two flags, of which
    // Computed is the first.
    const std::size_t computedAt = computed.size() - 1 - kCaseResultBytes - 2;
    ASSERT_EQ(computed[computedAt], 1);
    // The values cover more than the usual 1: a reader testing for equality with 1 would miss 2,
    // and 0x80 and 0xFF are negative when taken as signed bytes. The Predefined flag is stricter,
    // and a 2 there is rejected.
    for (const std::uint8_t stored : {1, 2, 0x80, 0xFF}) {
        for (const bool recalc : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "Computed byte " << int(stored) << " recalc " << recalc);
            Bytes b = computed;
            b[computedAt] = stored;
            EcoDefinitions back;
            std::string error;
            ASSERT_TRUE(DecodeUserDefinitions(b, {.recalc = recalc}, back, error)) << error;
            const EcoCase* c = back.FindCase("SLRRETR");
            ASSERT_NE(c, nullptr);
            EXPECT_FALSE(c->IsComputed());
            // Its blocks were read (the collection's end follows them) and let go.
            EXPECT_EQ(c->Criteria(), last->Criteria());
            EXPECT_FALSE(c->HasResults());
        }
    }
}

// One case is computed first so that the cuts also fall inside result blocks. The same target is
// used for every length from 0 to one byte short, so a single partial load would lose KEEP or add
// to the count.
TEST_F(UserDefinitionsTest, EveryTruncationIsRejectedAndLeavesTheDefinitionsAlone) {
    d.EnsureComputed(*d.FindCase("HIGHCOM"));
    const Bytes full = EncodeUserDefinitions(d, {});
    EcoDefinitions target;
    auto keep = std::make_unique<EcoScenario>("KEEP", "");
    ASSERT_TRUE(target.AddScenario(keep));
    for (std::size_t n = 0; n < full.size(); ++n) {
        std::string error;
        ASSERT_FALSE(DecodeUserDefinitions(std::span(full).first(n), {}, target, error))
            << "accepted a file cut at " << n;
        ASSERT_FALSE(error.empty());
    }
    EXPECT_EQ(target.Scenarios().Count(), 1);
    EXPECT_NE(target.FindScenario("KEEP"), nullptr);
    std::string error;
    // The full file loads into the same target, which shows that the rejections came from the cuts
    // and that the failed attempts left the target usable.
    EXPECT_TRUE(DecodeUserDefinitions(full, {}, target, error)) << error;
}

// Offsets into the fresh-start file.
struct Damage {
    const char* what;
    std::function<void(Bytes&)> apply;
};

// Offset of the first scenario's trend byte: the 8-byte header, the type id, two texts with their
// lengths, then one byte and one 8-byte real.
std::size_t ScenarioTrendOffset(const EcoDefinitions& d) {
    const EcoScenario& first = *d.Scenarios().First();
    return 8 + 2 + 2 + first.Name().size() + 2 + first.Description().size() + 1 + 8;
}

TEST_F(UserDefinitionsTest, DamagedFilesAreRejected) {
    const Bytes good = EncodeUserDefinitions(d, {});
    // Locate the strategies and cases collections.
    std::size_t strategiesAt = 9;
    for (const EcoScenario& s : d.Scenarios().Items())
        strategiesAt += 2 + 2 + s.Name().size() + 2 + s.Description().size() + 26;
    std::size_t casesAt = strategiesAt + 9;
    for (const EcoStrategy& s : d.Strategies().Items())
        casesAt += 2 + 2 + s.Name().size() + 2 + s.Description().size() + 136;
    const EcoCase& firstCase = *d.Cases().First();
    // Points at the length of the scenario name, not at its text; the first letter is two bytes
    // further on. The last 2 in the sum is the length of the case's empty description.
    const std::size_t caseScenarioName = casesAt + 8 + 2 + 2 + firstCase.Name().size() + 2;
    const std::size_t firstCaseFlags = casesAt + 8 + ItemBytes(firstCase) - 2;

    auto put16 = [](Bytes& b, std::size_t at, std::uint16_t v) {
        b[at] = static_cast<std::uint8_t>(v & 0xFF);
        b[at + 1] = static_cast<std::uint8_t>(v >> 8);
    };
    // Puts before the first item of a collection a copy of it without its name (an empty
    // name sorts first, so only the empty name itself is wrong).
    auto insertUnnamed = [&](Bytes& b, std::size_t collectionAt, std::size_t nameBytes,
                             std::size_t itemBytes) {
        const auto item = b.begin() + static_cast<std::ptrdiff_t>(collectionAt + 8);
        Bytes copy(item, item + static_cast<std::ptrdiff_t>(itemBytes));
        // The name starts at byte 4 of the item, after the type id and the length. Once its bytes
        // are gone, the length is set to zero, so the item is well formed apart from the empty
        // name.
        copy.erase(copy.begin() + 4, copy.begin() + 4 + static_cast<std::ptrdiff_t>(nameBytes));
        copy[2] = copy[3] = 0;
        b.insert(item, copy.begin(), copy.end());
        // The count goes up with the inserted item. Otherwise the decoder would stop one item
        // early and reject the file for its leftover bytes instead of the missing name.
        put16(b, collectionAt + 2, static_cast<std::uint16_t>(Int16At(b, collectionAt + 2) + 1));
    };
    const EcoScenario& firstScenario = *d.Scenarios().First();
    const EcoStrategy& firstStrategy = *d.Strategies().First();
    const Damage table[] = {
        {"collection header 997", [&](Bytes& b) { put16(b, 0, 997); }},
        {"cases header 999", [&](Bytes& b) { put16(b, casesAt, 999); }},
        {"scenario item with strategy type id", [&](Bytes& b) { put16(b, 8, 2003); }},
        {"strategy item with case type id", [&](Bytes& b) { put16(b, strategiesAt + 8, 2007); }},
        {"case item with scenario type id", [&](Bytes& b) { put16(b, casesAt + 8, 2002); }},
        {"absent item", [&](Bytes& b) { put16(b, casesAt + 8, 0); }},
        {"negative count", [&](Bytes& b) { put16(b, strategiesAt + 2, 0xFFFF); }},
        {"count past the end",
         [&](Bytes& b) {
             // The limit is raised together with the count, so that the file is not turned down
             // merely for a count above its limit.
             put16(b, casesAt + 2, 9000);
             put16(b, casesAt + 4, 9000);
         }},
        {"count above limit", [&](Bytes& b) { put16(b, 4, 2); }},
        {"zero growth step", [&](Bytes& b) { put16(b, 6, 0); }},
        {"one item more than stored", [&](Bytes& b) { put16(b, casesAt + 2, 10); }},
        {"text longer than the file", [&](Bytes& b) { put16(b, 10, 30000); }},
        {"negative text length", [&](Bytes& b) { put16(b, 10, 0x8001); }},
        {"species trend 3", [&](Bytes& b) { b[ScenarioTrendOffset(d)] = 3; }},
        {"predefined flag 2", [&](Bytes& b) { b[firstCaseFlags + 1] = 2; }},
        {"computed flag without results", [&](Bytes& b) { b[firstCaseFlags] = 1; }},
        {"duplicates flag set", [&](Bytes& b) { b[strategiesAt - 1] = 1; }},
        {"unknown scenario of a case", [&](Bytes& b) { b[caseScenarioName + 2] = 'X'; }},
        {"unknown strategy of a case",
         [&](Bytes& b) {
             const std::size_t strategyName =
                 caseScenarioName + 2 + firstCase.ScenarioName().size();
             b[strategyName + 2] = 'Q';
         }},
        {"scenarios out of order", [&](Bytes& b) { b[12] = 'Z'; }},  // "BASE" -> "ZASE"
        {"scenario without a name",
         [&](Bytes& b) {
             insertUnnamed(
                 b, 0, firstScenario.Name().size(),
                 2 + 2 + firstScenario.Name().size() + 2 + firstScenario.Description().size() + 26);
         }},
        {"strategy without a name",
         [&](Bytes& b) {
             insertUnnamed(b, strategiesAt, firstStrategy.Name().size(),
                           2 + 2 + firstStrategy.Name().size() + 2 +
                               firstStrategy.Description().size() + 136);
         }},
        {"case without a name",
         [&](Bytes& b) {
             insertUnnamed(b, casesAt, firstCase.Name().size(), ItemBytes(firstCase));
         }},
        {"empty file", [&](Bytes& b) { b.clear(); }},
    };
    for (const Damage& damage : table) {
        SCOPED_TRACE(damage.what);
        Bytes b = good;
        damage.apply(b);
        // Guards the table itself: an edit that happened to write the value already there would
        // test nothing.
        ASSERT_NE(b, good);
        EcoDefinitions out;
        std::string error;
        EXPECT_FALSE(DecodeUserDefinitions(b, {}, out, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(out.Scenarios().Count(), 0);
        EXPECT_EQ(out.Cases().Count(), 0);
    }
}

// Random byte changes either load into consistent definitions or are rejected; under
// the sanitizers this also shows that no read leaves the buffer.
TEST_F(UserDefinitionsTest, RandomlyChangedFilesLoadConsistentlyOrAreRejected) {
    d.EnsureComputed(*d.FindCase("HIGHENVG"));
    const Bytes good = EncodeUserDefinitions(d, {});
    // The seed is fixed, so every run makes the same changes and a failure can be repeated. The
    // unsigned arithmetic wraps, and the shift drops the low bits, which repeat soonest in a
    // generator of this kind.
    std::uint32_t seed = 12345;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    int accepted = 0;
    for (int round = 0; round < 3000; ++round) {
        Bytes b = good;
        const int changes = 1 + static_cast<int>(next() % 3);
        for (int k = 0; k < changes; ++k)
            b[next() % b.size()] = static_cast<std::uint8_t>(next());
        EcoDefinitions out;
        std::string error;
        if (!DecodeUserDefinitions(b, {}, out, error))
            continue;
        ++accepted;
        for (const EcoCase& c : out.Cases().Items()) {
            // An accepted file must still give cases whose scenario and strategy belong to the
            // same set, with nothing marked as computed.
            ASSERT_NE(c.Scenario(), nullptr);
            ASSERT_NE(c.Strategy(), nullptr);
            ASSERT_EQ(out.FindScenario(c.ScenarioName()), c.Scenario());
            ASSERT_FALSE(c.IsComputed());
        }
    }
    // Without this, a decoder that rejected everything would pass, as the checks in the loop would
    // never run.
    EXPECT_GT(accepted, 0);  // changes inside reals are accepted
}

TEST_F(UserDefinitionsTest, LoadFailuresKeepTheCurrentDefinitions) {
    const auto missing = dir / "missing.KAV";
    auto mine = std::make_unique<EcoScenario>("MINE", "");
    ASSERT_TRUE(d.AddScenario(mine));
    EXPECT_FALSE(LoadUserDefinitions(missing, {}, d));
    const auto damaged = dir / "damaged.KAV";
    {
        // The inner scope closes the stream, so the text is on disk before the load. Its first two
        // bytes, "no", read as 28526 instead of the header id 998.
        std::ofstream out(damaged, std::ios::binary);
        out << "not a definitions file";
    }
    const core::IoStatus status = LoadUserDefinitions(damaged, {}, d);
    EXPECT_FALSE(status);
    EXPECT_NE(status.message.find("damaged"), std::string::npos);
    EXPECT_NE(d.FindScenario("MINE"), nullptr);
    EXPECT_EQ(d.Cases().Count(), 9);
}

// The return value tells whether the file was used. Unlike LoadUserDefinitions, a failure here
// does not keep the current contents: MINE, loaded a moment before, is gone and the predefined set
// takes its place.
TEST_F(UserDefinitionsTest, StartUpFallsBackToThePredefinedSet) {
    auto mine = std::make_unique<EcoScenario>("MINE", "");
    ASSERT_TRUE(d.AddScenario(mine));
    const auto path = dir / "KAVRABIO.KAV";
    ASSERT_TRUE(SaveUserDefinitions(d, path, {}));

    EcoDefinitions started;
    EXPECT_TRUE(LoadUserDefinitionsOrPredefined(path, {}, started));
    EXPECT_NE(started.FindScenario("MINE"), nullptr);

    {
        std::ofstream damage(path, std::ios::binary | std::ios::trunc);
        damage << "x";
    }
    EXPECT_FALSE(LoadUserDefinitionsOrPredefined(path, {}, started));
    EXPECT_EQ(started.FindScenario("MINE"), nullptr);
    EXPECT_EQ(started.Scenarios().Count(), 4);
    EXPECT_EQ(started.Cases().Count(), 9);
    EXPECT_EQ(started.CurrentStrategy(), started.FindStrategy("BASE"));
    EXPECT_FALSE(LoadUserDefinitionsOrPredefined(dir / "absent.KAV", {}, started));
    EXPECT_EQ(started.Strategies().Count(), 7);
}

TEST_F(UserDefinitionsTest, FailedSaveKeepsTheEarlierFile) {
    const auto path = dir / "KAVRABIO.KAV";
    ASSERT_TRUE(SaveUserDefinitions(d, path, {}));
    std::string error;
    const Bytes before = *core::ReadFileBytes(path, 1 << 20, error);
    // Computing the cases makes the second save differ from the first, so an overwritten file
    // could not pass for the old one.
    ComputeAll();
    // The hook lets the write go on below 100 bytes and refuses it from there, so the save fails
    // partway through and not at the start.
    core::SetWriteHookForTesting([](std::size_t written) { return written < 100; });
    EXPECT_FALSE(SaveUserDefinitions(d, path, {}));
    core::SetWriteHookForTesting({});
    EXPECT_EQ(*core::ReadFileBytes(path, 1 << 20, error), before);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir))
        ++files;
    EXPECT_EQ(files, 1u);  // no temporary file left behind
}

}  // namespace
}  // namespace ecology
