/*
 * Turns sector outputs and population into pollutant concentrations at each location and counts
 * them against the standards. The steps hand data on through member tables: emissions, loads after
 * on-site treatment, the urban load, location loads, then concentrations. Each step reads what the
 * one before it stored, so one run alone works on whatever the tables then hold. The decay factors
 * are shared by all models, and the counting methods read only the final concentrations.
 */
#include "planning/engine/water_quality_model.h"

#include <cmath>
#include <iterator>

namespace engine {
namespace {

// Emissions of these sectors grow thirtyfold with the new residential area.
constexpr double kNewAreaEmissionFactor = 30.0;
// Both ends are included, and the growth reaches each sector numbered between them, so reordering
// the sectors changes which ones grow.
constexpr int kFirstNewAreaSector = kGeneralIndustry;
constexpr int kLastNewAreaSector = kRetailAndServices;

// Exchange between linked locations, per second.
constexpr double kExchangeRate = 0.5 / 86400.0;
// Decay per second, by pollutant (0.8, 0.1, 0.8, 0.4, 0.4 per day).
constexpr PollutantValues kDecayRate = {0.8 / 86400.0, 0.1 / 86400.0, 0.8 / 86400.0, 0.4 / 86400.0,
                                        0.4 / 86400.0};
constexpr double kResidenceTime = 20000.0;  // s
// Distance factor of each location.
constexpr std::array<double, kLocations> kDistanceFactor = {1, 40, 40, 40, 20, 20, 20};

// Two location indices. A pair is listed once, because Concentrations applies it in both
// directions; listing it twice would double the exchange.
struct Link {
    int a;
    int b;
};
// Symmetric exchange links.
constexpr Link kLinks[] = {{kRiver, kBay},    {kGulfS, kGulfM}, {kGulfM, kCapeR},  {kCapeR, kBay},
                           {kCapeR, kNorth1}, {kBay, kNorth1},  {kNorth1, kNorth2}};

using LocationTable = std::array<std::array<double, kLocations>, kSectors>;
using DilutionTable = std::array<std::array<double, kLocations>, kDilutionAreas>;

// Discharge distribution when the collector drain is built.
constexpr LocationTable kCollectorDistribution = {{
    {1, 0, 0, 0, 0, 0, 0},
    {0.1, 0.05, 0.05, 0.4, 0, 0.2, 0.2},
    {0, 0, 0, 0, 1, 0, 0},
    {0, 0, 0, 0, 1, 0, 0},
    {0.3, 0, 0, 0, 0.7, 0, 0},
    {0.3, 0, 0, 0, 0.7, 0, 0},
    {0.3, 0, 0, 0, 0.7, 0, 0},
}};

// Dilution when the regulator is built.
constexpr DilutionTable kRegulatorDilution = {{
    {0.075, 0, 0, 0, 0.05, 0, 0},
    {0, 0.03, 0.02, 0.01, 0, 0, 0},
    {0, 0.015, 0.03, 0.02, 0, 0, 0},
    {0.013, 0.005, 0.01, 0.03, 0.0025, 0, 0},
    {0.022, 0.0025, 0.05, 0.015, 0.03, 0, 0},
}};

constexpr int kAreaA = 0;

// The factor of link l is stored at l + 1, since entry 0 holds the local decay; the order of
// kLinks therefore fixes the layout.
constexpr int kLinkCount = static_cast<int>(std::size(kLinks));
// Per pollutant: the decay over the residence time, then over each link.
using DecayFactors = std::array<std::array<double, kLinkCount + 1>, kPollutants>;

// The decay factors depend on constants only: computed once (with the same operations
// every case made before), then read by every case. Pollutants that decay alike share
// the factors.
const DecayFactors& Decay() {
    // A local static is initialized once, on the first call, even when several threads arrive
    // together; afterwards it is only read.
    static const DecayFactors table = [] {
        DecayFactors factors{};
        for (int p = 0; p < kPollutants; ++p) {
            // Looks for an earlier pollutant with an equal rate; reaching p means there is none.
            // Pollutant 2 finds 0 (both 0.8 per day) and pollutant 4 finds 3 (both 0.4).
            int same = 0;
            while (same < p && kDecayRate[same] != kDecayRate[p])
                ++same;
            if (same < p) {
                factors[p] = factors[same];
                continue;
            }
            // Exchange removes pollutant as decay does, so the rates add. For pollutant 0 that is
            // 1.3 per day, and over 20000 s the factor is exp(-0.301), about 0.74.
            const double loss = kExchangeRate + kDecayRate[p];
            factors[p][0] = std::exp(-loss * kResidenceTime);
            for (int l = 0; l < kLinkCount; ++l) {
                // The two distance factors stretch the residence time: a sum of 60 gives 60 *
                // 20000 / 20 = 60000 s, and for pollutant 0 a factor of about 0.41.
                const Link& link = kLinks[l];
                factors[p][l + 1] =
                    std::exp(-loss * (kDistanceFactor[link.a] + kDistanceFactor[link.b]) *
                             kResidenceTime / 20.0);
            }
        }
        return factors;
    }();
    return table;
}

}  // namespace

// The model values are held by reference and must outlive the model; the outputs and the
// population are copies, replaced through Refresh.
WaterQualityModel::WaterQualityModel(const ModelValues& values, const SectorVector& outputs,
                                     double population)
    : values_(values), outputs_(outputs), population_(population) {}

// Only the inputs change here. The tables keep the former results until the steps run again,
// beginning with Emissions.
void WaterQualityModel::Refresh(const SectorVector& outputs, double population) {
    outputs_ = outputs;
    population_ = population;
}

void WaterQualityModel::Compute(const WaterQualityReductions& reductions,
                                const WaterQualityFlags& flags) {
    Emissions(flags.newResidentialArea);
    OnSiteTreatment(reductions);
    Collection(reductions);
    Discharges(reductions, flags.collectorDrain, flags.collectorDrainWithTreatment);
    Concentrations(flags.regulator);
}

void WaterQualityModel::Emissions(bool newResidentialArea) {
    for (int i = 0; i < kSectors; ++i) {
        // Only sector emissions grow with the new area; the population's emissions below do not.
        const bool grows =
            newResidentialArea && i >= kFirstNewAreaSector && i <= kLastNewAreaSector;
        for (int p = 0; p < kPollutants; ++p) {
            emissions_[i][p] = values_.sectorEmission[i][p] * outputs_[i];
            if (grows)
                emissions_[i][p] *= kNewAreaEmissionFactor;
        }
    }
    for (int p = 0; p < kPollutants; ++p)
        populationEmissions_[p] = values_.populationEmission[p] * population_;
}

// A reduction is the share removed: 0.3 turns an emission of 100 into 70. The emissions stay as
// they were, so this step can be repeated with other reductions.
void WaterQualityModel::OnSiteTreatment(const WaterQualityReductions& reductions) {
    for (int i = 0; i < kSectors; ++i)
        for (int p = 0; p < kPollutants; ++p)
            afterTreatment_[i][p] = (1.0 - reductions.onSite[i][p]) * emissions_[i][p];
}

void WaterQualityModel::Collection(const WaterQualityReductions&) {
    // All of the urban load is collected, whatever the municipal treatment level.
    for (int p = 0; p < kPollutants; ++p) {
        // Two sectors join the population's load here. Municipal treatment is applied later, in
        // Discharges, so this value is the load before it.
        urbanLoad_[p] = afterTreatment_[kBuildingAndConstruction][p] +
                        afterTreatment_[kRetailAndServices][p] + populationEmissions_[p];
    }
}

void WaterQualityModel::Discharges(const WaterQualityReductions& reductions, bool collectorDrain,
                                   bool collectorDrainWithTreatment) {
    // Each load summed in a register, over the sectors in order, and stored once: sums
    // kept in the table would go through memory at every term (the compiler cannot tell
    // the table from the shares and emissions it reads).
    const LocationTable& distribution =
        collectorDrain ? kCollectorDistribution : values_.sectorDischarge;
    // The collector drain replaces only the sector shares; the urban load keeps its
    // populationDischarge shares either way.
    for (int k = 0; k < kLocations; ++k) {
        for (int p = 0; p < kPollutants; ++p) {
            double load = 0.0;
            // The urban load enters at these two locations only; elsewhere the sum starts at 0.
            // With a load of 100, a municipal reduction of 0.5 and a share of 0.4, it adds 20.
            if (k == kRiver || k == kBay)
                load = (1.0 - reductions.municipal[p]) * urbanLoad_[p] *
                       values_.populationDischarge[k];
            for (int i = kAgriculture; i <= kPortAndTransport; ++i)
                load += distribution[i][k] * afterTreatment_[i][p];
            // Applied after the sum, so the treatment reduces everything that arrives at this
            // location, not one sector's part.
            if (collectorDrainWithTreatment && k == kCapeR)
                load *= 1.0 - reductions.collector[p];
            locationLoads_[k][p] = load;
        }
    }
}

// Needs the loads of Discharges. Dilution and exchange are computed separately, and the river's
// result finally comes from dilution.
void WaterQualityModel::Concentrations(bool regulator) {
    const DilutionTable& dilution = regulator ? kRegulatorDilution : values_.dilution;
    for (int a = 0; a < kDilutionAreas; ++a) {
        for (int p = 0; p < kPollutants; ++p) {
            double sum = 0.0;
            for (int k = 0; k < kLocations; ++k)
                sum += dilution[a][k] * locationLoads_[k][p];
            dilutedLoads_[a][p] = sum;
        }
    }

    const DecayFactors& factors = Decay();
    for (int p = 0; p < kPollutants; ++p) {
        for (int j = 0; j < kLocations; ++j) {
            // The local value before any exchange: a load of 1000 gives 0.003 * 1000 * 1000000 /
            // 86400 = 34.7, times 0.74 for pollutant 0, about 25.7.
            local_[j][p] = 0.003 * locationLoads_[j][p] * 1000000.0 / 86400.0 * factors[p][0];
            concentrations_[j][p] = local_[j][p];
        }
        // Reads local_ and adds to concentrations_, so a contribution travels over one link only
        // and is not passed on by the next. Reading concentrations_ instead would make the result
        // depend on the order of kLinks.
        for (int l = 0; l < kLinkCount; ++l) {
            const Link& link = kLinks[l];
            concentrations_[link.a][p] += local_[link.b][p] * factors[p][l + 1];
            concentrations_[link.b][p] += local_[link.a][p] * factors[p][l + 1];
        }
        // Must follow the link loop: it replaces the river's local and exchanged value, while the
        // river's local value has already contributed to its neighbours.
        concentrations_[kRiver][p] = dilutedLoads_[kAreaA][p];
    }
}

// Counts locations, not pollutants, so the result lies between 0 and kLocations.
int WaterQualityModel::LocationsViolating(bool sanctuary) const {
    int count = 0;
    for (int j = 0; j < kLocations; ++j) {
        const PollutantValues& standard =
            sanctuary && j == kBay ? kSanctuaryStandards : kWaterQualityStandards;
        for (int p = 0; p < kPollutants; ++p) {
            // A value equal to its standard counts here, but not in Violations or
            // SanctuaryViolations: exactly 20.0 for pollutant 0 violates only in this count.
            if (concentrations_[j][p] >= standard[p]) {
                ++count;
                // One pollutant is enough; going on would count the location again.
                break;
            }
        }
    }
    return count;
}

// Uses the normal standards at every location, the Bay included; the strict ones are counted apart
// in SanctuaryViolations.
int WaterQualityModel::Violations() const {
    int count = 0;
    for (int j = 0; j < kLocations; ++j)
        for (int p = 0; p < kPollutants; ++p)
            if (concentrations_[j][p] > kWaterQualityStandards[p])
                ++count;
    return count;
}

int WaterQualityModel::SanctuaryViolations() const {
    int count = 0;
    for (int p = 0; p < kPollutants; ++p)
        if (concentrations_[kBay][p] > kSanctuaryStandards[p])
            ++count;
    return count;
}

void WaterQualityModel::CopyConcentrations(
    std::array<double, kLocations * kPollutants>& out) const {
    // The pollutant runs fastest: with five pollutants, location 2 and pollutant 3 land at index
    // 13.
    for (int j = 0; j < kLocations; ++j)
        for (int p = 0; p < kPollutants; ++p)
            out[j * kPollutants + p] = concentrations_[j][p];
}

}  // namespace engine
