// The rules of the case tables, reports and charts, without Qt.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "ecology/model/printer_font.h"
#include "ecology/results/case_pair.h"
#include "ecology/results/criterion_properties.h"
#include "ecology/results/format_real.h"
#include "ecology/results/report_data.h"
#include "ecology/results/report_pagination.h"
#include "ecology/results/socio_economic_charts.h"
#include "ecology/results/water_quality.h"
#include "tests/ecology/results/eco_results_fixture.h"

namespace ecoresults {
namespace {

using testing::PredefinedSet;

// Each expected string is the whole result, padding included, so one comparison checks width,
// alignment, sign and rounding together. Values shorter than twelve characters are filled with
// spaces on the left.
TEST(FormatRealTest, PrintsAsCFixedPointInTwelveCharacters) {
    struct Case {
        double value;
        int decimals;
        const char* expected;
    };
    // The pair 128.5 and 129.5 pins the tie rule: both are exact in binary, and half-to-even gives
    // 128 and 130, where rounding half up would give 129 and 130. The row -0.4 rounds to zero but
    // keeps its sign.
    const Case cases[] = {
        {0.6036, 2, "        0.60"},
        {128.5, 0, "         128"},  // an exact binary tie goes to even
        {129.5, 0, "         130"},
        {2083.4999, 0, "        2083"},
        {-0.4, 0, "          -0"},  // as C prints it
        {0.55, 2, "        0.55"},
        {1.25, 4, "      1.2500"},
        {-1234567890123.0, 0, "-1234567890123"},  // wider than 12: never cut
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(FormatReal(c.value, c.decimals), c.expected);
    }
}

// The expected directions and decimals are spelled out by criterion index, so renumbering the
// criteria breaks this test even if the code stays consistent with itself.
TEST(CriterionPropertiesTest, DirectionsDecimalsAndTheWindowsRowOrder) {
    for (int i = 0; i < ecology::kCriteriaCount; ++i) {
        SCOPED_TRACE(i);
        // More is better for criteria 0, 1 and 6 to 9; for the others a larger value is worse.
        const bool higher = i <= 1 || (i >= 6 && i <= 9);
        EXPECT_EQ(HigherIsBetter(i), higher);
        // The range test as a whole is the condition of the ?:, so 6 to 9 get two decimals and the
        // rest none.
        EXPECT_EQ(CriterionDecimals(i), i >= 6 && i <= 9 ? 2 : 0);
        // The value comes first and the reference second: 2 against 1 is better where higher is
        // better, and worse elsewhere. Swapping the arguments would swap every colour in the
        // window.
        EXPECT_EQ(Compare(i, 2, 1, 0), higher ? Comparison::kBetter : Comparison::kWorse);
        EXPECT_EQ(Compare(i, 1, 1, 0), Comparison::kEqual);
    }
    // Window rows and criteria are numbered apart. The array takes a row and gives the criterion
    // shown in it, so a row number must go through it before it indexes the criteria.
    EXPECT_EQ(kAnalysisRowCriterion[6], ecology::kRiskHeartUrchin);
    EXPECT_EQ(kAnalysisRowCriterion[7], ecology::kRiskWhelk);
}

// Better and worse as the reader sees the values: digits beyond the shown decimals
// never colour a difference that the cells do not show.
TEST(CriterionPropertiesTest, ComparedAsShown) {
    // The decimals are an argument of Compare and are not looked up from the criterion, which lets
    // the last case compare people at risk at five decimals instead of the usual none.
    struct Case {
        const char* what;
        int criterion;
        double value;
        double reference;
        int decimals;
        Comparison expected;
    };
    // For plaice, 0.5512 and 0.5498 both round to 0.55 and are equal, while 0.556 and 0.554 read
    // 0.56 and 0.55 though they lie closer together. For people at risk, 47.5 is a tie that goes
    // to 48 against 47, and less is better, so it is worse. The pair -0.4 and 0.4 prints as -0 and
    // 0, so comparing the printed text alone would wrongly tell them apart.
    const Case cases[] = {
        {"people at risk, 47 each", ecology::kPeopleAtRisk, 47.147417, 47.147365, 0,
         Comparison::kEqual},
        {"capital at risk, 424324 each", ecology::kCapitalAtRisk, 424324.4, 424323.6, 0,
         Comparison::kEqual},
        {"plaice, 0.55 each", ecology::kRiskPlaice, 0.5512, 0.5498, 2, Comparison::kEqual},
        {"plaice, 0.56 against 0.55", ecology::kRiskPlaice, 0.556, 0.554, 2, Comparison::kBetter},
        {"people at risk, 48 against 47", ecology::kPeopleAtRisk, 47.5, 47.4, 0,
         Comparison::kWorse},
        {"-0 reads as 0", ecology::kCapitalAtRisk, -0.4, 0.4, 0, Comparison::kEqual},
        {"the same digits at more decimals differ", ecology::kPeopleAtRisk, 47.147417, 47.147365, 5,
         Comparison::kWorse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Compare(c.criterion, c.value, c.reference, c.decimals), c.expected);
    }
}

TEST(PaginationTest, PagesOfTheEvaluationReport) {
    // Metrics chosen so that a page holds 4 columns and 13 rows, or fewer.
    EvaluationMetrics m;
    // These font metrics stay the same in all the cases below, so table left, table top and row
    // height are expected to be the same constants each time; just the number of cases and the
    // page height vary.
    m.lineHeight = 10;
    m.averageCharWidth = 5;
    m.columnWidth = 100;
    m.widestLabel = 70;    // table left 100
    m.tallestHeader = 40;  // table top 100; row height 14
    // The 50 left over is half a column: (550 - 100) / 100 must round down to 4, as a column is
    // not split over two pages.
    m.pageWidth = 100 + 4 * 100 + 50;
    // Likewise 5 units are left below the rows: (287 - 100) / 14 rounds down to 13.
    m.pageHeight = 100 + 13 * 14 + 5;
    struct Case {
        const char* what;
        int cases;
        int pageHeight;
        int rowsPerPage, pagesAcross, pagesDown;
    };
    // Pages are rounded up: 9 cases at 4 a page need 3 across, and 13 rows at 7 a page need 2
    // down. Exactly 4 cases must not add an empty second page, and no case at all still gives one
    // page.
    const Case cases[] = {
        {"9 cases, 4 columns and 13 rows a page", 9, m.pageHeight, 13, 3, 1},
        {"no case: one page", 0, m.pageHeight, 13, 1, 1},
        {"4 cases exactly", 4, m.pageHeight, 13, 1, 1},
        {"7 rows a page", 9, 100 + 7 * 14, 7, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so that one case's page height does not carry over into the
        // next.
        EvaluationMetrics mm = m;
        mm.caseCount = c.cases;
        mm.pageHeight = c.pageHeight;
        const EvaluationPages p = PaginateEvaluation(mm);
        EXPECT_EQ(p.tableLeft, 100);
        EXPECT_EQ(p.tableTop, 100);
        EXPECT_EQ(p.rowHeight, 14);
        EXPECT_EQ(p.columnsPerPage, 4);
        EXPECT_EQ(p.rowsPerPage, c.rowsPerPage);
        EXPECT_EQ(p.pagesAcross, c.pagesAcross);
        EXPECT_EQ(p.pagesDown, c.pagesDown);
        EXPECT_EQ(p.PageCount(), c.pagesAcross * c.pagesDown);
    }
}

// The page plan is filled in by hand, so BlockOfPage is checked apart from the arithmetic of
// PaginateEvaluation.
TEST(PaginationTest, RowBlocksOfAColumnBlockComeFirst) {
    EvaluationPages p;
    p.rowsPerPage = 7;
    p.columnsPerPage = 4;
    p.pagesAcross = 3;
    p.pagesDown = 2;
    struct Case {
        int page, firstRow, rows, firstColumn, columns;
    };
    // Pages count from 1 and go down before they go across. Page 2 holds the remaining 6 of the 13
    // rows for the same columns 0 to 3, and page 3 goes back to row 0 with column 4. The last
    // column block has a single column, since 9 cases are 4 + 4 + 1.
    const Case cases[] = {{1, 0, 7, 0, 4}, {2, 7, 6, 0, 4}, {3, 0, 7, 4, 4},
                          {4, 7, 6, 4, 4}, {5, 0, 7, 8, 1}, {6, 7, 6, 8, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        const PageBlock b = BlockOfPage(p, c.page, 9);
        EXPECT_EQ(b.firstRow, c.firstRow);
        EXPECT_EQ(b.rowCount, c.rows);
        EXPECT_EQ(b.firstColumn, c.firstColumn);
        EXPECT_EQ(b.columnCount, c.columns);
    }
    // The plan has 3 x 2 = 6 pages; a page number past the end gives a block without rows, not one
    // that points outside the table.
    EXPECT_EQ(BlockOfPage(p, 7, 9).rowCount, 0);
}

// A printer font so large that the label column is wider than the page, and the head
// taller: still one row and one column a page, never a division by zero.
TEST(PaginationTest, AHugeFontStillGivesOneRowAndOneColumnAPage) {
    EvaluationMetrics m;
    m.pageWidth = 500;
    m.pageHeight = 700;
    m.lineHeight = 200;
    m.averageCharWidth = 100;
    // With a label of 4000 on a page 500 wide, the room left for columns is negative, and so is
    // the room for rows under a header of 3000. Both counts per page must be raised to 1 before
    // anything is divided by them.
    m.columnWidth = 1000;
    m.widestLabel = 4000;
    m.tallestHeader = 3000;
    m.caseCount = 9;
    const EvaluationPages p = PaginateEvaluation(m);
    EXPECT_EQ(p.rowsPerPage, 1);
    EXPECT_EQ(p.columnsPerPage, 1);
    // One cell a page: 9 cases across times 13 criteria down, 117 pages.
    EXPECT_EQ(p.PageCount(), 9 * 13);
}

TEST(ReportDataTest, HeaderLineWithAnInjectedClock) {
    // The fields are day, month, year, hour and minute. Day 5 and month 3 differ, so a swap would
    // show as 03/05, and the single digits check the padding with zeros.
    const ReportClock clock{5, 3, 2024, 9, 7};
    EXPECT_EQ(ReportHeaderLine("version 2.0", clock, 6, "EVALUATION", 2),
              "KAVRA-DUZ version 2.0    Date: 05/03/2024 Time: 09:07 - Step 6: EVALUATION - "
              "Page 2 ");
    // A name with a format directive is data.
    EXPECT_EQ(ReportHeaderLine("%s%d", clock, 5, "ANALYSIS", 1).substr(0, 15), "KAVRA-DUZ %s%d ");
}

TEST(PrinterFontTest, ReadsAndWritesTheThreeKeys) {
    core::ProfileFile empty;
    // Without the keys the reader gives the same font as a default-constructed PrinterFont, so the
    // two sets of defaults must be kept in step.
    EXPECT_EQ(ecology::ReadPrinterFont(empty), ecology::PrinterFont{});
    core::ProfileFile settings;
    settings.Parse(
        "[Printer]\nFontType=Courier New\nFontSize=-20\nPitchAndFamily=49\n"
        "[MODEL]\nDefine=0\n");
    const ecology::PrinterFont font = ecology::ReadPrinterFont(settings);
    EXPECT_EQ(font.faceName, "Courier New");
    // The height keeps its sign through reading and writing. The dialog tests store a font of 20
    // pixels as -20.
    EXPECT_EQ(font.height, -20);
    EXPECT_EQ(font.pitchAndFamily, 49);
    ecology::PrinterFont changed = font;
    changed.faceName = "DejaVu Sans";
    changed.height = -16;
    // The font is written into the settings it was read from, which still hold another section;
    // writing must replace the font's keys and leave the others alone.
    ecology::WritePrinterFont(settings, changed);
    EXPECT_EQ(settings.GetString("Printer", "FontType", ""), "DejaVu Sans");
    // Section and key are asked for in lower case on purpose: names match whatever their case.
    EXPECT_EQ(settings.GetInt("printer", "fontsize", 0), -16);
    // The fallback 7 differs from the stored 0, so getting 0 shows that the key is still there.
    EXPECT_EQ(settings.GetInt("MODEL", "Define", 7), 0);  // the rest kept
}

TEST(WaterQualityTest, MapValuesPutTheStandardOnAColourBoundary) {
    // With two colours an area is red (class 1) when trunc(2 v) >= 1; with five oil
    // colours the class is trunc(5 v), capped at 4.
    auto cls = [](double v, int n) {
        // The two guards keep the class within 0 to n - 1. Without the upper one a value of
        // exactly 1 would give class n, one past the last colour.
        return v <= 0 ? 0 : v >= 1 ? n - 1 : static_cast<int>(std::trunc(v * n));
    };
    WaterQuality q{};
    // Each concentration is tried at its limit and just under it: 0.2 and 1.0 must already be red,
    // 0.19 and 0.99 still blue. The mapped value therefore has to reach 0.5 exactly at the limit,
    // without a rounding error that drops it below.
    q[0].pcb = 0.2;
    q[1].pcb = 0.19;
    q[2].tbt = 1.0;
    q[3].tbt = 0.99;
    // Oil is held as a fraction, not a percentage. To land in class 1 of five the mapped value of
    // 0.007 must lie from 0.2 up to 0.4, and that of 0.023 must be at least 0.8 for class 4.
    q[0].oil = 0.007;  // 0.7 %
    q[1].oil = 0.023;  // 2.3 %
    const auto pcb = PcbMapValues(q);
    const auto tbt = TbtMapValues(q);
    const auto oil = OilMapValues(q);
    EXPECT_EQ(cls(pcb[0], 2), 1);
    EXPECT_EQ(cls(pcb[1], 2), 0);
    EXPECT_EQ(cls(tbt[2], 2), 1);
    EXPECT_EQ(cls(tbt[3], 2), 0);
    EXPECT_EQ(cls(oil[0], 5), 1);
    EXPECT_EQ(cls(oil[1], 5), 4);
}

// The three maps in the dialog's order, each with its values and colours: the oil map
// in ramp A's five classes, the concentration maps blue below the standard, red from it.
TEST(WaterQualityTest, TheMapsColourTheirClasses) {
    WaterQuality q{};
    q[0].oil = 0.007;
    q[2].tbt = 1.0;
    q[4].pcb = 0.2;
    // The result is indexed by map kind, so the order of the array and of the enumeration must
    // agree.
    const std::array<WaterQualityMap, 3> maps = WaterQualityMaps(q);
    EXPECT_EQ(maps[kOilMapKind].values, OilMapValues(q));
    EXPECT_EQ(maps[kTbtMapKind].values, TbtMapValues(q));
    EXPECT_EQ(maps[kPcbMapKind].values, PcbMapValues(q));
    // The ramp is dereferenced, so RampA must have one for five classes.
    EXPECT_EQ(maps[kOilMapKind].colours, *maps::RampA(5));
    const maps::MapColour blue{0, 0, 255};
    const maps::MapColour red{255, 0, 0};
    for (const WaterQualityMapKind kind : {kTbtMapKind, kPcbMapKind}) {
        SCOPED_TRACE(kind);
        // The position in the list is the class: blue is class 0, below the standard, and red is
        // class 1.
        EXPECT_EQ(maps[kind].colours, (std::vector<maps::MapColour>{blue, red}));
    }
}

TEST(CasePairTest, AnExistingBaseCaseIsBothCases) {
    PredefinedSet f;
    const CasePair pair(f.definitions, f.Scenario("SCENHIGH"), f.Strategy("BASE"));
    EXPECT_EQ(pair.Analysed().Name(), "HIGHBASE");
    // Addresses are compared, not contents: when the chosen pair is itself the base case, both
    // sides are one object and no copy is made.
    EXPECT_EQ(&pair.Analysed(), &pair.Base());
    EXPECT_FALSE(pair.AnalysedIsNew());
    EXPECT_FALSE(pair.BaseIsTemporary());
    EXPECT_TRUE(pair.Computed());
    // Making the pair is enough to make its analysed case the current one.
    EXPECT_EQ(f.definitions.CurrentCase(), &pair.Analysed());
    EXPECT_EQ(pair.FrameTitle(), "HIGHBASE");
}

TEST(CasePairTest, ANewPairIsTemporaryUntilSaved) {
    PredefinedSet f;
    // Counted before the pair exists, to show below that the temporary cases never enter the list.
    const int cases = f.definitions.Cases().Count();
    {
        // The inner block ends the pair's life, so the checks after it see what remains once the
        // temporary cases are gone.
        CasePair pair(f.definitions, f.Scenario("SCENLOW"), f.Strategy("STRATCOM"));
        EXPECT_TRUE(pair.AnalysedIsNew());
        EXPECT_TRUE(pair.BaseIsTemporary());
        EXPECT_EQ(pair.Analysed().Name(), kSelectedCaseName);
        EXPECT_EQ(pair.Analysed().Description(), kSelectedCaseDescription);
        EXPECT_EQ(pair.Base().Name(), "BASE");
        EXPECT_EQ(pair.Base().Description(), kTemporaryBaseDescription);
        EXPECT_TRUE(pair.Computed());
        EXPECT_EQ(pair.FrameTitle(), "New case");
        EXPECT_EQ(pair.DescriptionLine(), "Criteria. Scenario: SCENLOW, Strategy: STRATCOM.");
        // Both cases are computed by now, yet the count is unchanged: they belong to the pair, not
        // to the definitions.
        EXPECT_EQ(f.definitions.Cases().Count(), cases);
        // The attempts build on each other. Blank and taken names leave the case new, so it can be
        // tried again; "highbase" is taken because names are compared without regard to case.
        // After the first success the case is no longer new and a second save is refused.
        EXPECT_EQ(pair.SaveAnalysed("   "), CasePair::SaveResult::kBlank);
        EXPECT_EQ(pair.SaveAnalysed("highbase"), CasePair::SaveResult::kTaken);
        EXPECT_EQ(pair.SaveAnalysed("LOWCOM"), CasePair::SaveResult::kSaved);
        EXPECT_FALSE(pair.AnalysedIsNew());
        EXPECT_EQ(pair.SaveAnalysed("LOWCOM2"), CasePair::SaveResult::kNotNew);
    }
    ecology::EcoCase* saved = f.definitions.FindCase("LOWCOM");
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->IsComputed());
    // The saved case has an empty description, not the text that the temporary one carried.
    EXPECT_EQ(saved->Description(), "");
    EXPECT_EQ(f.definitions.CurrentCase(), saved);  // still current after the window
}

// The current case never points at a temporary case once the pair is gone.
TEST(CasePairTest, CurrentCaseNeverPointsAtADestroyedTemporaryCase) {
    PredefinedSet f;
    {
        // The strategy is the base strategy, but the set has no case for it with this scenario, so
        // the analysed case is new and temporary.
        const CasePair pair(f.definitions, f.Scenario("SCENLOW"), f.Strategy("BASE"));
        EXPECT_EQ(pair.FrameTitle(), "New case");
        EXPECT_EQ(f.definitions.CurrentCase(), &pair.Analysed());
    }
    // The pair's destructor has to clear the current case; otherwise the definitions would keep a
    // pointer to freed memory.
    EXPECT_EQ(f.definitions.CurrentCase(), nullptr);
    {
        CasePair pair(f.definitions, f.Scenario("SCENLOW"), f.Strategy("ENVGOV"));
        // This clears the current case early, while the pair and its temporary case are still
        // alive.
        pair.ForgetAnalysedIfNew();
        EXPECT_EQ(f.definitions.CurrentCase(), nullptr);
    }
}

// Without a strategy "BASE" the temporary base case is bound to one made like the
// predefined "BASE", so it can be computed, and gives the predefined base's results.
TEST(CasePairTest, AMissingBaseStrategyIsMadeLikeThePredefinedOne) {
    PredefinedSet f;
    // A copy taken while the base strategy still exists; it is what the replacement strategy is
    // measured against.
    const ecology::EcoCriteria expected =
        f.definitions.GetCriteria(*f.definitions.FindCase("BASEBASE"));
    ecology::EcoDefinitions& d = f.definitions;
    ecology::EcoStrategy* base = d.FindStrategy("BASE");
    // The predefined marks come off the strategy and the cases before the removal, which then has
    // to succeed.
    base->SetPredefined(false);
    for (ecology::EcoCase& c : d.Cases().Items())
        c.SetPredefined(false);
    // ASSERT, not EXPECT: with the strategy still in place the pair would find it and the rest
    // would prove nothing. The pointer is not used again after this.
    ASSERT_TRUE(d.RemoveStrategy(base));
    ASSERT_EQ(d.FindStrategy("BASE"), nullptr);
    const CasePair pair(d, f.Scenario("BASE"), f.Strategy("STRATCOM"));
    ASSERT_TRUE(pair.BaseIsTemporary());
    ASSERT_NE(pair.Base().Strategy(), nullptr);
    EXPECT_EQ(pair.Base().StrategyName(), "BASE");
    EXPECT_TRUE(pair.Computed());
    // Agreement to within a few units in the last place, so the strategy that is made up must
    // match the predefined one in every input that affects a result.
    for (int i = 0; i < ecology::kCriteriaCount; ++i)
        EXPECT_DOUBLE_EQ(pair.Base().Criteria()[i], expected[i]) << i;
}

TEST(CasePairTest, NamesAreDataInTheDescriptionLine) {
    // The percent signs in both names must pass through unchanged, so names may not be part of a
    // format string.
    EXPECT_EQ(FormatDescriptionLine("Criteria. ", "%s%n", "100%"),
              "Criteria. Scenario: %s%n, Strategy: 100%.");
}

// The activities along the axis, each case a set beside the other: a case's bars add up
// to its criterion; each activity is drawn to its own scale with its values written.
TEST(SocioEconomicChartsTest, EachCasesBarsSumToItsCriterion) {
    PredefinedSet f;
    const CasePair pair(f.definitions, f.Scenario("SCENHIGH"), f.Strategy("STRATCOM"));
    const auto charts = SocioEconomicCharts(pair.Analysed(), pair.Base());
    // The order matches the sets of the charts and their legend: 0 is the analysed case, 1 the
    // base case.
    const ecology::EcoCase* cases[2] = {&pair.Analysed(), &pair.Base()};
    // Entry k is the criterion that the bars of chart k add up to, so this list must follow the
    // order of the charts. The fourth chart, of government costs, is built differently and is
    // checked further down.
    const int criteria[3] = {ecology::kContributionToGrp, ecology::kContributionToEmployment,
                             ecology::kPrivateMeasureCosts};
    for (int k = 0; k < 3; ++k) {
        const charts::ChartModel& m = charts[static_cast<std::size_t>(k)];
        SCOPED_TRACE(m.title);
        EXPECT_EQ(m.title.size(), kSocioEconomicTitleWidth);
        EXPECT_EQ(m.options, charts::kGroupedBars);
        EXPECT_TRUE(m.ownScales);
        EXPECT_TRUE(m.valueLabels);
        EXPECT_EQ(m.points, 4);
        EXPECT_EQ(m.sets, 2);
        EXPECT_EQ(m.legend, (std::vector<std::string>{"Current case", "Base case"}));
        for (int c = 0; c < 2; ++c) {
            double sum = 0;
            for (int p = 0; p < m.points; ++p)
                sum += m.Value(p, c);
            // The allowance is relative, with a small fixed part added so that a sum of zero does
            // not demand an exact match.
            EXPECT_NEAR(sum, cases[c]->Criteria()[criteria[k]], 1e-9 * std::abs(sum) + 1e-12);
        }
    }
    EXPECT_EQ(charts[kGrpChart].labels,
              (std::vector<std::string>{"Fishing", "SandExt", "Harbour", "Tourism"}));
    EXPECT_EQ(charts[kPrivateCostsChart].labels,
              (std::vector<std::string>{"Shipping", "Fishing", "SandExt", "Industry"}));
    // The effect on fishing is drawn as plainly as the harbour's: 32 of 40 mln$ is 80 % of
    // its bar group's height, whatever the harbour's 1774.
    const charts::ChartModel& grp = charts[kGrpChart];
    // Points follow the labels, so 0 is Fishing and 2 is Harbour; the second argument is the case.
    EXPECT_NEAR(grp.Value(0, 0), 31.92, 0.01);
    EXPECT_NEAR(grp.Value(0, 1), 39.90, 0.01);
    EXPECT_NEAR(grp.Value(2, 0), 1773.97, 0.01);
    // On its own scale a bar is drawn as its share of the tallest in its group: 31.92 / 39.90 is
    // 0.8, and the tallest itself gives 1.
    EXPECT_DOUBLE_EQ(charts::DrawnValue(grp, 0, 0), grp.Value(0, 0) / grp.Value(0, 1));
    EXPECT_DOUBLE_EQ(charts::DrawnValue(grp, 2, 1), 1);
    const charts::ChartModel& government = charts[kGovernmentChart];
    EXPECT_EQ(government.options, charts::kGroupedBars);
    // Here the cases are the points of a single set, so the analysed case is Value(0, 0) and the
    // base case Value(1, 0).
    EXPECT_TRUE(government.LegendNamesPoints());
    EXPECT_TRUE(government.valueLabels);
    EXPECT_EQ(government.Value(0, 0), 127);
    EXPECT_EQ(government.Value(1, 0), 0);
    EXPECT_EQ(government.legend[0], "Costs - Current case");
    EXPECT_EQ(charts[kGrpChart].title,
              "Contribution of CZM activities to GRP(mln$/year)           ");
}

TEST(SocioEconomicChartsTest, TheBaseCaseAgainstItselfGivesEqualGroups) {
    PredefinedSet f;
    const CasePair pair(f.definitions, f.Scenario("BASE"), f.Strategy("BASE"));
    ASSERT_EQ(pair.Analysed().Name(), "BASEBASE");
    for (const charts::ChartModel& m : SocioEconomicCharts(pair.Analysed(), pair.Base())) {
        SCOPED_TRACE(m.title);
        // The government chart holds the two cases as points of one set; the others hold them as
        // two sets. The comparison has to run along a different index.
        if (m.LegendNamesPoints()) {
            EXPECT_EQ(m.Value(0, 0), m.Value(1, 0));
            continue;
        }
        for (int p = 0; p < m.points; ++p)
            EXPECT_EQ(m.Value(p, 0), m.Value(p, 1));
    }
}

TEST(ReportDataTest, ACaseThatCannotBeComputedHasNoCriteria) {
    PredefinedSet f(false);  // no RAM library
    const std::vector<ReportCase> cases = EvaluationCases(f.definitions);
    // The cases stay in the report even when nothing can be computed. ASSERT guards the indexing
    // below.
    ASSERT_EQ(cases.size(), 9u);
    EXPECT_EQ(cases[0].name, "BASEBASE");
    // Missing criteria are an empty optional, so the report can tell "not computed" from values of
    // zero.
    EXPECT_FALSE(cases[0].criteria.has_value());
}

}  // namespace
}  // namespace ecoresults
