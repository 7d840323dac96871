// The RAM demonstration's text files for ("SCENHIGH", "STRATCOM") against the committed
// golden files (KAVRA_UPDATE_GOLDEN=1 writes them afresh), and values that are not
// finite written as empty fields.
#include "ecology/results/ram_demo_csv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "ecology/results/case_pair.h"
#include "tests/ecology/results/eco_results_fixture.h"

namespace ecoresults {
namespace {

using testing::PredefinedSet;

// Writes the RAM demonstration's tables, maps and charts as comma-separated text and checks them
// against stored files, byte for byte. The first test builds the three texts from one case pair
// and passes each to ExpectGolden, which compares it or, in update mode, stores it. The second
// starts from zeroed results with a few NaN and infinite values planted in them.
std::filesystem::path Golden(const char* name) {
    return std::filesystem::path(KAVRA_SOURCE_DIR) / "tests/ecology/results/golden/ram_demo" / name;
}

void ExpectGolden(const char* name, const std::string& text) {
    SCOPED_TRACE(name);
    // Only the presence of the variable counts, so a value of 0 also turns updating on. The file
    // is then replaced and nothing is compared.
    if (std::getenv("KAVRA_UPDATE_GOLDEN")) {
        std::ofstream(Golden(name), std::ios::binary) << text;
        return;
    }
    // Both the writing and the reading are binary, so line ends are not translated and the
    // comparison sees the exact bytes.
    std::ifstream in(Golden(name), std::ios::binary);
    ASSERT_TRUE(in) << Golden(name);
    std::ostringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(text, expected.str());
}

TEST(RamDemoCsvTest, MatchesTheGoldenFiles) {
    PredefinedSet f;
    const CasePair pair(f.definitions, f.Scenario("SCENHIGH"), f.Strategy("STRATCOM"));
    const ecology::EcoCaseResults& a = pair.Analysed().Results();
    const ecology::EcoCaseResults& b = pair.Base().Results();
    const std::string tables = RamTablesCsv(a);
    ExpectGolden("tables.csv", tables);
    ExpectGolden("maps.csv", RamMapsCsv(a));
    ExpectGolden("charts.csv", RamChartsCsv(a, b));
    // A few of the lines the dialogs show.
    EXPECT_NE(tables.find("step1-A,5,Total TBT,0.4550,\n"), std::string::npos);
    EXPECT_NE(tables.find("risk,0,Guillemot,0.7331,\n"), std::string::npos);
    EXPECT_NE(tables.find("step4-3,title,Area,Pop. risk val.,\n"), std::string::npos);
    EXPECT_NE(tables.find("step1-A,0,Area A,,\n"), std::string::npos);
}

TEST(RamDemoCsvTest, ValuesThatAreNotFiniteAreEmptyFields) {
    ecology::EcoCaseResults r{};
    r.Ram.PopulationRiskPerArea[3][0] = std::nan("");
    r.Ram.PopulationRisk[3] = std::nan("");
    r.Ram.EffectFactor[2][0][1][1] = std::nan("");
    r.Ram.CurrentDistribution[0][0] = std::numeric_limits<double>::infinity();
    // The search covers the whole text, so no label may contain these letters either.
    for (const std::string& text : {RamTablesCsv(r), RamMapsCsv(r), RamChartsCsv(r, r)}) {
        EXPECT_EQ(text.find("nan"), std::string::npos);
        EXPECT_EQ(text.find("inf"), std::string::npos);
    }
    // The NaN planted for species 3 in area A empties the value field, but the row itself stays.
    EXPECT_NE(RamMapsCsv(r).find("4,3,A,,,\n"), std::string::npos);
    EXPECT_NE(RamTablesCsv(r).find("risk,3,Common heart-urchin,,\n"), std::string::npos);
}

}  // namespace
}  // namespace ecoresults
