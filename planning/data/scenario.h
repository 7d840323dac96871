// A scenario: the external assumptions of a case (population growth, shrimp prices,
// climate change, rainfall, tectonic lift, sand transport), their labels, the values
// derived from the climate level and the time functions the impact engine reads.
//
// Record (type id 1002), after the type id:
//   Name text, Description text, Predefined byte, ClimateLabel text, RainfallLabel text,
//   PopulationGrowth, ShrimpPriceIncrease, ClimateChange, Rainfall (4 reals),
//   ClimateDerived[0..4] (5 reals), TectonicLift, SandTransport (2 reals).
// The tectonic and sand-transport labels are not stored; they are rebuilt from the
// levels on reading (a level other than 0, 0.5 or 1 then has no label).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "common/core/named_object.h"
#include "common/core/object_stream.h"
#include "planning/data/scenario_parameters.h"
#include "planning/data/type_ids.h"

namespace planning {

// Level labels.
inline constexpr std::string_view kClimateNoChange = "No change";
inline constexpr std::string_view kClimateLowChange = "Low change";
inline constexpr std::string_view kClimateHighChange = "High change";
inline constexpr std::string_view kRainfallDry = "Dry";
inline constexpr std::string_view kRainfallAverage = "Average";
inline constexpr std::string_view kRainfallWet = "Wet";
inline constexpr std::string_view kTectonicNone = "None";
inline constexpr std::string_view kTectonicModerate = "Moderate";
inline constexpr std::string_view kTectonicHigh = "High";
inline constexpr std::string_view kSandNoChange = "No change";
inline constexpr std::string_view kSandModerateChange = "Mod. change";
inline constexpr std::string_view kSandHighChange = "High change";

using ClimateDerivedValues = std::array<double, 5>;

class Scenario : public core::NamedObject {
  public:
    static constexpr std::uint16_t kTypeId = kScenarioTypeId;
    // Smallest record: two absent texts, the flag, two absent labels, 11 reals.
    static constexpr std::size_t kMinRecordBytes = 2 + 2 + 1 + 2 + 2 + 11 * 8;

    // New scenario: growth 2 %, shrimp price 0 %, no climate change, average rainfall,
    // no tectonic lift, no sand-transport change, not predefined.
    Scenario(std::string_view name, std::string_view description);

    [[nodiscard]] bool Predefined() const { return predefined_; }
    void SetPredefined(bool predefined) { predefined_ = predefined; }

    // Growth rates below -100 % are rejected (false) and change nothing.
    [[nodiscard]] bool SetPopulationGrowth(double percentPerYear);
    [[nodiscard]] bool SetShrimpPriceIncrease(double percentPerYear);
    // Label by level (below 0, exactly 0, exactly 1), else `label` (may be empty).
    // Returns true and sets the derived values when 0 <= x <= 1; otherwise the derived
    // values become 0 and the result is false (the level is stored either way).
    bool SetClimateChange(double x, std::string_view label, const ScenarioParameters& p);
    bool SetRainfall(double x, std::string_view label = {});
    bool SetTectonicLift(double x, std::string_view label = {});
    bool SetSandTransport(double x, std::string_view label = {});

    [[nodiscard]] double PopulationGrowth() const { return populationGrowth_; }
    [[nodiscard]] double ShrimpPriceIncrease() const { return shrimpPriceIncrease_; }
    [[nodiscard]] double ClimateChange() const { return climateChange_; }
    [[nodiscard]] double Rainfall() const { return rainfall_; }
    [[nodiscard]] double TectonicLift() const { return tectonicLift_; }
    [[nodiscard]] double SandTransport() const { return sandTransport_; }
    [[nodiscard]] const ClimateDerivedValues& ClimateDerived() const { return climateDerived_; }
    [[nodiscard]] const std::string& ClimateLabel() const { return climateLabel_; }
    [[nodiscard]] const std::string& RainfallLabel() const { return rainfallLabel_; }
    [[nodiscard]] const std::string& TectonicLabel() const { return tectonicLabel_; }
    [[nodiscard]] const std::string& SandTransportLabel() const { return sandTransportLabel_; }

    // Time functions; t in years from the start year, cell 1-10.
    [[nodiscard]] double PopulationFactor(double t) const;
    [[nodiscard]] double PopulationIncrease(double t) const;
    // PopulationIncrease(times[i]) into increases[i], the logarithm of the growth taken
    // once (the same values, bit for bit); the spans have the same size.
    void PopulationIncreases(std::span<const double> times, std::span<double> increases) const;
    [[nodiscard]] double ShrimpPrice(double t) const;
    [[nodiscard]] double SeaLevelRise(double t) const;
    [[nodiscard]] double ClimateTerm3(double t) const;
    [[nodiscard]] double ClimateTerm4(double t) const;
    [[nodiscard]] double TectonicLiftAt(double t, const ScenarioParameters& p) const;
    [[nodiscard]] double WaveDirection(double t, const ScenarioParameters& p) const;
    // A cell outside 1-10 gives the neutral factor 1.
    [[nodiscard]] double WaveHeightFactor(double t, int cell, const ScenarioParameters& p) const;
    [[nodiscard]] double GrainSizeFactor(double t, int cell, const ScenarioParameters& p) const;
    // Both factors of cells 1-10 at t into index 1-10 of the spans (11 long), the share
    // of the change t / 100 divided once (the same values, bit for bit).
    void SandFactorsAt(double t, const ScenarioParameters& p, std::span<double> waveHeight,
                       std::span<double> grainSize) const;

    void Store(core::StreamWriter& w) const;
    // Reads one record (after its type id); nullptr when the reader failed.
    static std::unique_ptr<Scenario> Load(core::StreamReader& r);

  private:
    Scenario() = default;
    double SandFactor(double t, int cell, const CellTable& current, const CellTable& moderate,
                      const CellTable& high) const;

    bool predefined_ = false;
    std::string climateLabel_;
    std::string rainfallLabel_;
    double populationGrowth_ = 2.0;
    double shrimpPriceIncrease_ = 0.0;
    double climateChange_ = -1.0;
    double rainfall_ = 0.0;
    ClimateDerivedValues climateDerived_{};
    double tectonicLift_ = 0.0;
    double sandTransport_ = 0.0;
    std::string tectonicLabel_;
    std::string sandTransportLabel_;
};

}  // namespace planning
