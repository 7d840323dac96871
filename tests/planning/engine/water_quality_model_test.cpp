/*
 * Checks the water quality model against expectations rebuilt by hand from the same model values.
 * The tests follow the calculation in its order: sector emissions, on-site treatment, loads per
 * location, local concentrations, exchange between linked locations, and finally the counts
 * against the standards. Results are read after Compute, which takes the reductions and flags;
 * Computed wraps construction and that call, while the refresh test makes the calls itself to
 * reuse one model.
 */
#include "planning/engine/water_quality_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace engine {
namespace {

// Sector outputs of a plausible case, million Baht.
constexpr SectorVector kOutputs = {2500, 9600, 2700, 1700, 1300, 5000, 12000};
constexpr double kPopulation = 1000.0;

// exp(-(e + k) t) of the local concentration and the exchange over a link, per pollutant.
double Decay(int p, double distance) {
    // The rates are per day, hence the division by 86400 seconds, and the distance stands in for
    // the seconds travelled. For pollutant 0 over 20000 the exponent is -(0.5 + 0.8) / 86400 *
    // 20000, about -0.30, which leaves a factor of about 0.74.
    const double k[] = {0.8, 0.1, 0.8, 0.4, 0.4};
    return std::exp(-(0.5 / 86400.0 + k[p] / 86400.0) * distance);
}

WaterQualityModel Computed(const ModelValues& values, const WaterQualityReductions& r = {},
                           const WaterQualityFlags& flags = {},
                           const SectorVector& outputs = kOutputs,
                           double population = kPopulation) {
    WaterQualityModel m(values, outputs, population);
    m.Compute(r, flags);
    return m;
}

// Tolerance of the hand-built expectations: relative 1e-13.
void ExpectClose(double actual, double expected) {
    // Below 1 the tolerance becomes an absolute 1e-13, so an expected zero can still be met; an
    // expected 5000 allows 5e-10.
    EXPECT_NEAR(actual, expected, 1e-13 * std::max(1.0, std::fabs(expected)));
}

TEST(WaterQualityModelTest, RiverIsTheDilutedLoadOfAreaA) {
    const ModelValues values;
    for (bool regulator : {false, true}) {
        SCOPED_TRACE(regulator ? "regulator" : "no regulator");
        WaterQualityFlags flags;
        flags.regulator = regulator;
        const WaterQualityModel m = Computed(values, {}, flags);
        // The regulator raises both factors. Loads of 100 at the River and 40 at the Bay give 0.05
        // * 100 + 0.025 * 40 = 6 without it and 0.075 * 100 + 0.05 * 40 = 9.5 with it.
        const double river = regulator ? 0.075 : 0.05;
        const double bay = regulator ? 0.05 : 0.025;
        for (int p = 0; p < kPollutants; ++p) {
            SCOPED_TRACE(p);
            ExpectClose(m.Concentration(kRiver, p),
                        river * m.LocationLoads()[kRiver][p] + bay * m.LocationLoads()[kBay][p]);
        }
    }
}

TEST(WaterQualityModelTest, LoadsByLocation) {
    const ModelValues values;
    WaterQualityReductions r;
    r.municipal = {0.75, 0.0, 0.1, 0.2, 0.1};
    const WaterQualityModel m = Computed(values, r);
    const auto& after = m.AfterOnSiteTreatment();
    for (int p = 0; p < kPollutants; ++p) {
        SCOPED_TRACE(p);
        // Sectors 5 and 6 and the population form the urban load, the one part that the municipal
        // treatment reduces.
        const double urban = values.sectorEmission[5][p] * kOutputs[5] +
                             values.sectorEmission[6][p] * kOutputs[6] +
                             values.populationEmission[p] * kPopulation;
        ExpectClose(m.UrbanLoad()[p], urban);
        // The River and the Bay each get half of what the treatment leaves: an urban load of 200
        // with a reduction of 0.75 gives 25 to each.
        const double treated = (1.0 - r.municipal[p]) * urban * 0.5;
        // The shrimp farms, sector 1, are spread over several places: 0.1 here, 0.25 each to the
        // two Gulf locations and 0.2 to each North one, which adds up to 1. Sector 4 is split 0.3
        // to the River and 0.7 to the Bay.
        ExpectClose(m.LocationLoads()[kRiver][p],
                    treated + after[0][p] + 0.1 * after[1][p] + 0.3 * after[4][p]);
        ExpectClose(m.LocationLoads()[kBay][p],
                    treated + after[2][p] + after[3][p] + 0.7 * after[4][p]);
        ExpectClose(m.LocationLoads()[kGulfS][p], 0.25 * after[1][p]);
        EXPECT_EQ(m.LocationLoads()[kCapeR][p], 0.0);
        // North 1 and North 2 receive only the shrimp farms' discharges.
        ExpectClose(m.LocationLoads()[kNorth1][p], 0.2 * after[1][p]);
        ExpectClose(m.LocationLoads()[kNorth2][p], 0.2 * after[1][p]);
        // North 2 exchanges with North 1 only (distance 20 + 20).
        const auto& local = m.LocalConcentrations();
        // A local concentration has already decayed over the location's own distance, here 20 km.
        // The exchange below decays it once more, over the sum of both distances.
        ExpectClose(local[kNorth2][p],
                    0.003 * m.LocationLoads()[kNorth2][p] * 1e6 / 86400.0 * Decay(p, 20000));
        ExpectClose(m.Concentration(kNorth2, p),
                    local[kNorth2][p] + local[kNorth1][p] * Decay(p, 40 * 1000));
        // Cape R. has no load without the collector drain, so its term adds nothing here; the test
        // of the links turns the drain on to cover it.
        ExpectClose(m.Concentration(kNorth1, p), local[kNorth1][p] +
                                                     local[kNorth2][p] * Decay(p, 40 * 1000) +
                                                     local[kCapeR][p] * Decay(p, 60 * 1000) +
                                                     local[kBay][p] * Decay(p, 40 * 1000));
    }
}

TEST(WaterQualityModelTest, OnSiteTreatmentAndNewResidentialArea) {
    const ModelValues values;
    WaterQualityReductions r;
    // The fourth pollutant keeps a reduction of 0, so one run shows treated and untreated values
    // side by side.
    r.onSite[1] = {0.5, 0.5, 0.5, 0.0, 0.5};
    WaterQualityFlags flags;
    flags.newResidentialArea = true;
    const WaterQualityModel m = Computed(values, r, flags);
    for (int i = 0; i < kSectors; ++i) {
        SCOPED_TRACE(i);
        // The new residential area multiplies the emissions of sectors 3 to 6 by 30, as if the
        // output of 1700 of sector 3 were 51000; sectors 0 to 2 are unchanged.
        const double factor = i >= 3 ? 30.0 : 1.0;
        for (int p = 0; p < kPollutants; ++p) {
            ExpectClose(m.EmissionTable()[i][p],
                        values.sectorEmission[i][p] * kOutputs[i] * factor);
            // The reduction applies to the emission after the factor of 30, not before it.
            ExpectClose(m.AfterOnSiteTreatment()[i][p],
                        (1.0 - r.onSite[i][p]) * m.EmissionTable()[i][p]);
        }
    }
}

// Every location but the River (replaced by area A) adds the local concentrations of its
// linked neighbours, decayed over the sum of the two distance factors (River 1, the Gulf
// and Cape R. 40, Bay and North 20). The collector drain gives every location a load.
TEST(WaterQualityModelTest, ExchangeOverTheLinks) {
    const ModelValues values;
    WaterQualityFlags flags;
    flags.collectorDrain = true;
    const WaterQualityModel m = Computed(values, {}, flags);
    struct Neighbour {
        int location;
        double distance;  // D[j] + D[l]
    };
    struct Row {
        int location;
        std::vector<Neighbour> neighbours;
    };
    // Links work in both directions except at the River, which gives to the Bay but has no row
    // because it takes nothing back by this rule. The Bay's distance to it is 20 + 1 = 21.
    const Row rows[] = {
        {kGulfS, {{kGulfM, 80}}},
        {kGulfM, {{kGulfS, 80}, {kCapeR, 80}}},
        {kCapeR, {{kGulfM, 80}, {kBay, 60}, {kNorth1, 60}}},
        {kBay, {{kRiver, 21}, {kCapeR, 60}, {kNorth1, 40}}},
        {kNorth1, {{kCapeR, 60}, {kBay, 40}, {kNorth2, 40}}},
        {kNorth2, {{kNorth1, 40}}},
    };
    const auto& local = m.LocalConcentrations();
    // A neighbour without a load would add zero, and a missing link to it would go unnoticed.
    for (int j = 0; j < kLocations; ++j)
        ASSERT_GT(local[j][kTss], 0.0) << kLocationLabels[j];
    for (const Row& row : rows) {
        SCOPED_TRACE(kLocationLabels[row.location]);
        for (int p = 0; p < kPollutants; ++p) {
            SCOPED_TRACE(p);
            // The sum uses the neighbours' local values, not their final ones, so a load reaches
            // direct neighbours and is not passed on further.
            double expected = local[row.location][p];
            for (const Neighbour& n : row.neighbours)
                expected += local[n.location][p] * Decay(p, n.distance * 1000.0);
            ExpectClose(m.Concentration(row.location, p), expected);
        }
    }
}

// The collector drain sends 40 % of the shrimp farms' discharges to Cape R.; with the
// treatment these are reduced by the collector's removal fractions.
TEST(WaterQualityModelTest, CollectorDrain) {
    const ModelValues values;
    // With the other sectors and the population at zero, the loads can be stated as plain shares
    // of the shrimp farms' emission.
    const SectorVector shrimpOnly = {0, 9600, 0, 0, 0, 0, 0};
    WaterQualityReductions r;
    r.collector = {0.9, 0.1, 0.75, 0.6, 0.75};
    struct Row {
        const char* name;
        bool drain, treatment;
        double capeShare;
        double gulfShare;
    };
    // The drain lifts the share of Cape R. from 0 to 0.4 and cuts that of Gulf M from 0.25 to
    // 0.05; North 1 keeps 0.2 in all three rows.
    const Row rows[] = {{"none", false, false, 0.0, 0.25},
                        {"drain", true, false, 0.4, 0.05},
                        {"drain with treatment", true, true, 0.4, 0.05}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WaterQualityFlags flags;
        flags.collectorDrain = row.drain;
        flags.collectorDrainWithTreatment = row.treatment;
        const WaterQualityModel m = Computed(values, r, flags, shrimpOnly, 0.0);
        for (int p = 0; p < kPollutants; ++p) {
            SCOPED_TRACE(p);
            const double shrimp = values.sectorEmission[1][p] * 9600;
            // The removal acts on the drained share alone. For the first pollutant, 0.4 * (1 -
            // 0.9) leaves 0.04 of the discharge at Cape R., while the Gulf and North shares stay
            // untreated.
            const double kept = row.treatment ? 1.0 - r.collector[p] : 1.0;
            ExpectClose(m.LocationLoads()[kCapeR][p], row.capeShare * shrimp * kept);
            ExpectClose(m.LocationLoads()[kGulfM][p], row.gulfShare * shrimp);
            ExpectClose(m.LocationLoads()[kNorth1][p], 0.2 * shrimp);
        }
    }
}

// One pollutant at exactly its standard at the River: counted as a violating location
// (>=), not as a violation (>).
TEST(WaterQualityModelTest, StandardBoundaries) {
    ModelValues values;
    for (auto& row : values.sectorEmission)
        row.fill(0.0);
    values.populationEmission.fill(0.0);
    // The load is 0.02 * 20000 = 400, and the River's factor of 0.05 without the regulator turns
    // it into 20.
    values.sectorEmission[kAgriculture][kTss] = 0.02;
    const SectorVector outputs = {20000, 0, 0, 0, 0, 0, 0};
    const WaterQualityModel m = Computed(values, {}, {}, outputs, 0.0);
    // Exact on purpose: a rounding error either way would move the value off the boundary under
    // test.
    ASSERT_EQ(m.Concentration(kRiver, kTss), 20.0);
    // The exchange carries some of the River's load to the Bay, which has to stay low so that the
    // River alone is counted.
    ASSERT_LT(m.Concentration(kBay, kTss), 10.0);
    EXPECT_EQ(m.LocationsViolating(false), 1);
    EXPECT_EQ(m.LocationsViolating(true), 1);
    EXPECT_EQ(m.Violations(), 0);
    EXPECT_EQ(m.SanctuaryViolations(), 0);
}

TEST(WaterQualityModelTest, CountsWithTheSanctuaryStandards) {
    const ModelValues values;
    const WaterQualityModel m = Computed(values);
    int violations = 0;
    int locations = 0;
    int sanctuary = 0;
    for (int j = 0; j < kLocations; ++j) {
        bool any = false;
        for (int p = 0; p < kPollutants; ++p) {
            // Strictly above the standard is a violation, whereas the location count below already
            // includes a value equal to it. Violations are counted per pollutant, locations once
            // however many pollutants exceed.
            violations += m.Concentration(j, p) > kWaterQualityStandards[p];
            any = any || m.Concentration(j, p) >= kWaterQualityStandards[p];
            // The sanctuary standards are applied to the Bay and to no other location.
            if (j == kBay)
                sanctuary += m.Concentration(j, p) > kSanctuaryStandards[p];
        }
        locations += any;
    }
    ASSERT_GT(sanctuary, 0);  // the case must exercise the strict standards
    EXPECT_EQ(m.Violations(), violations);
    EXPECT_EQ(m.LocationsViolating(false), locations);
    EXPECT_EQ(m.SanctuaryViolations(), sanctuary);
    EXPECT_GE(m.LocationsViolating(true), m.LocationsViolating(false));
    // Counting with the sanctuary leaves the plain counts as they were.
    EXPECT_EQ(m.Violations(), violations);

    std::array<double, kLocations * kPollutants> list{};
    m.CopyConcentrations(list);
    // The flat list holds the pollutants of one location together, so an entry sits at location *
    // kPollutants + pollutant.
    EXPECT_EQ(list[kBay * kPollutants + kOil], m.Concentration(kBay, kOil));
    // The last of the 7 * 5 entries: 6 * 5 + 4 = 34.
    EXPECT_EQ(list[34], m.Concentration(kNorth2, kNutrients));
}

TEST(WaterQualityModelTest, RefreshRecomputes) {
    const ModelValues values;
    // Starts from zero outputs and population, so what is found after the refresh can come from
    // the new inputs alone.
    WaterQualityModel m(values, {}, 0.0);
    m.Compute({}, {});
    for (int j = 0; j < kLocations; ++j)
        for (int p = 0; p < kPollutants; ++p)
            EXPECT_EQ(m.Concentration(j, p), 0.0);
    // Refresh replaces the outputs and the population; the concentrations are read after another
    // Compute.
    m.Refresh(kOutputs, kPopulation);
    m.Compute({}, {});
    const WaterQualityModel fresh = Computed(values);
    // Exact equality shows that nothing of the first computation is left in the reused model.
    EXPECT_EQ(m.ConcentrationTable(), fresh.ConcentrationTable());
}

}  // namespace
}  // namespace engine
