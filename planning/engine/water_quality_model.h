// Water quality of one case: the economic activity and the population become emissions
// of five pollutants, which on-site treatment, collection, municipal treatment and the
// collector drain reduce and route to seven locations of the river, bay and coast; decay,
// exchange between linked locations and dilution give the concentrations, which are
// counted against the water-quality standards.
//
// Indices: sectors, locations and pollutants in the orders of model_values.h; dilution
// areas A-E. The stage-3 steps are Emissions, OnSiteTreatment, Collection, Discharges
// and Concentrations, in this order (Compute runs them all). The model reads the model
// values by const reference and keeps no other state than its own arrays.
#pragma once

#include <array>

#include "planning/engine/model_values.h"

namespace planning {
class Strategy;
class WaterQualityMeasures;
}  // namespace planning

namespace engine {

using PollutantValues = std::array<double, kPollutants>;
using SectorPollutantTable = std::array<PollutantValues, kSectors>;      // [sector][p]
using LocationPollutantTable = std::array<PollutantValues, kLocations>;  // [location][p]
using AreaPollutantTable = std::array<PollutantValues, kDilutionAreas>;  // [area][p]

// Reduction fractions (0-1) a measure set applies: on-site per sector, the municipal
// treatment (item 0) and the collector drain's treatment (item 2).
struct WaterQualityReductions {
    SectorPollutantTable onSite{};
    PollutantValues municipal{};
    PollutantValues collector{};

    static WaterQualityReductions From(const planning::WaterQualityMeasures& measures);
};

// The strategy's switches that steer the water-quality steps.
struct WaterQualityFlags {
    bool newResidentialArea = false;           // measure slot 6
    bool collectorDrain = false;               // slot 1
    bool collectorDrainWithTreatment = false;  // slot 1 and collector drain at level 2
    bool regulator = false;                    // slot 4

    static WaterQualityFlags From(const planning::Strategy& strategy);
};

// Standards, per pollutant, at every location and (strict) in the mangrove sanctuary.
inline constexpr PollutantValues kWaterQualityStandards = {20.0, 2.5, 8.0, 25.0, 0.16};
inline constexpr PollutantValues kSanctuaryStandards = {10.0, 2.0, 8.0, 10.0, 0.05};

class WaterQualityModel {
  public:
    WaterQualityModel(const ModelValues& values, const SectorVector& outputs, double population);

    // New sector outputs and population (development value 4) for a recomputation.
    void Refresh(const SectorVector& outputs, double population);

    // All five steps in order.
    void Compute(const WaterQualityReductions& reductions, const WaterQualityFlags& flags);

    void Emissions(bool newResidentialArea);
    void OnSiteTreatment(const WaterQualityReductions& reductions);
    void Collection(const WaterQualityReductions& reductions);
    void Discharges(const WaterQualityReductions& reductions, bool collectorDrain,
                    bool collectorDrainWithTreatment);
    void Concentrations(bool regulator);

    // Locations where at least one pollutant reaches its standard (>=); the Bay takes the
    // strict standards when the mangrove sanctuary is set.
    [[nodiscard]] int LocationsViolating(bool sanctuary) const;
    // (location, pollutant) pairs above the normal standard (>), 0-35.
    [[nodiscard]] int Violations() const;
    // Pollutants above the strict standard in the Bay (>), 0-5.
    [[nodiscard]] int SanctuaryViolations() const;

    [[nodiscard]] const SectorVector& Outputs() const { return outputs_; }
    [[nodiscard]] double Population() const { return population_; }
    [[nodiscard]] const SectorPollutantTable& EmissionTable() const { return emissions_; }
    [[nodiscard]] const PollutantValues& PopulationEmissions() const {
        return populationEmissions_;
    }
    [[nodiscard]] const SectorPollutantTable& AfterOnSiteTreatment() const {
        return afterTreatment_;
    }
    [[nodiscard]] const PollutantValues& UrbanLoad() const { return urbanLoad_; }
    [[nodiscard]] const LocationPollutantTable& LocationLoads() const { return locationLoads_; }
    [[nodiscard]] const AreaPollutantTable& DilutedAreaLoads() const { return dilutedLoads_; }
    [[nodiscard]] const LocationPollutantTable& LocalConcentrations() const { return local_; }
    // The values shown and counted, location-major (River TSS ... North 2 Nutrients).
    [[nodiscard]] const LocationPollutantTable& ConcentrationTable() const {
        return concentrations_;
    }
    [[nodiscard]] double Concentration(int location, int pollutant) const {
        return concentrations_[location][pollutant];
    }
    // The 35 concentrations into `out`, location-major.
    void CopyConcentrations(std::array<double, kLocations * kPollutants>& out) const;

  private:
    const ModelValues& values_;
    SectorVector outputs_;
    double population_;

    SectorPollutantTable emissions_{};
    PollutantValues populationEmissions_{};
    SectorPollutantTable afterTreatment_{};
    PollutantValues urbanLoad_{};
    LocationPollutantTable locationLoads_{};
    AreaPollutantTable dilutedLoads_{};
    LocationPollutantTable local_{};
    LocationPollutantTable concentrations_{};
};

}  // namespace engine
