// Coastal erosion of the ten cells under sea-level change, over 100 years in 10-year
// steps. The model is first calibrated so that, without change, it reproduces the current
// erosion rates; it then projects a horizontal part of the coastline movement (sediment
// budget and the gradient of longshore transport on the sandy coast, marine and river
// sediment in the bay) and a vertical part (a Bruun-type retreat from relative sea-level
// rise), the first-decade costs of beach nourishment and dredging, and the loss of coast.
//
// A positive rate is erosion (retreat) in metres per year, a negative rate accretion.
// Per-cell arrays are indexed [cell 1..10][slot 0..10]: slot 0 is the present, slot i
// the end of decade i (year 10 i). The model is driven by plain inputs (erosion_inputs.h
// builds them from a scenario, a strategy and the scenario parameters) and by the
// calibration block. Everything a run computes, the calibration values included, belongs
// to this model object: evaluations on several threads share nothing but the read-only
// table of wave sines.
//
// Degenerate calibration blocks stay finite: with no sandy cell to calibrate against the
// transport coefficient stays 1, and a zero active height, average slope or grain-size
// factor is taken at its default (10, 0.015, 1).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "planning/data/calibration_parameters.h"
#include "planning/data/scenario_parameters.h"
#include "planning/engine/coastal_cells.h"
#include "planning/engine/development_model.h"

namespace engine {

inline constexpr int kErosionDecades = 10;
// Slot 0 (the present) plus the ends of the ten decades.
inline constexpr int kErosionSlots = kErosionDecades + 1;

using CellSlots = std::array<std::array<double, kErosionSlots>, kCellRows>;
using DecadeCellValues = std::array<CellValues, kErosionSlots>;  // [decade][cell]

template <std::size_t N>
constexpr std::array<double, N> FilledArray(double v) {
    std::array<double, N> a{};
    a.fill(v);
    return a;
}

constexpr DecadeCellValues FilledDecadeCells(double v) {
    DecadeCellValues a{};
    for (auto& row : a)
        row.fill(v);
    return a;
}

// What a run reads of a scenario and a strategy. Decade-indexed values hold the
// scenario's time functions at t = 10 i for decade i = 1..10 (index 0 is unused).
struct ErosionInputs {
    static constexpr double kDefaultGrainSizeFactor = 1.0;

    // Scenario.
    std::array<double, kErosionSlots> populationIncrease{};  // thousands of people
    std::array<double, kErosionSlots> waveDirection = FilledArray<kErosionSlots>(270.0);
    DecadeCellValues waveHeightFactor = FilledDecadeCells(1.0);
    DecadeCellValues grainSizeFactor = FilledDecadeCells(kDefaultGrainSizeFactor);
    CellValues waveHeightCurrent = FilledArray<kCellRows>(1.0);
    double seaLevelRise = 0.0;  // after one year, m
    double tectonicLift = 0.0;  // after one year, m

    // Strategy.
    bool reservoir = false;                         // measure slot 3
    bool regulator = false;                         // slot 4
    bool diversionCanal = false;                    // slot 5
    double agricultureShift = 0.0;                  // net km2 turned into agriculture
    std::array<int, kCellRows> beachNourishment{};  // protected decades per cell
    int dredgingPeriod = 0;                         // years
    std::array<bool, kCellRows> groundwater{};
    bool miningControl = false;  // control on illegal sand mining
    double miningCell3 = 0.0;    // sand mining, m3 per year
    double miningCell9 = 0.0;
    bool oilGasCell2 = false;
    bool oilGasCell9 = false;
    CoastalOption option = CoastalOption::kRetreat;
};

// The transport sines (sin(2 (theta - d)) of the shore angles that enter the potentials)
// of the wave directions the cases of a run meet: the current one and each decade's
// direction under a moderate and under a high change of sand transport. They depend only
// on the scenario parameters, so the calculator makes the table once and its evaluations
// read it; a direction not in it (parameters edited since) is computed by the model.
class WaveSines {
  public:
    [[nodiscard]] static WaveSines For(const planning::ScenarioParameters& parameters);
    // The sines of exactly this direction, or null.
    [[nodiscard]] const CellValues* Find(double direction) const;

  private:
    static constexpr std::size_t kRows = 1 + 2 * kErosionDecades;
    std::array<double, kRows> directions_{};
    std::array<CellValues, kRows> sines_{};
};

class ErosionModel {
  public:
    static constexpr double kStepYears = 10.0;

    // `sines`, not owned, saves the model computing the sines of the directions it holds.
    explicit ErosionModel(const WaveSines* sines = nullptr);

    // Calibrates, then recomputes every array from slot 0 on.
    void Run(const ErosionInputs& in, const planning::CalibrationParameters& calibration);

    // The run's steps, public for the calibration dialog and the tests; Run calls them
    // in this order.
    void Calibrate(const ErosionInputs& in, const planning::CalibrationParameters& calibration);
    // Sediment budget of a sandy cell, m3 per metre of coast per year (negative is loss).
    [[nodiscard]] static double SedimentBudget(int cell, double people, const ErosionInputs& in);
    // Alluvial sediment supply after t years (the present for t <= 0).
    [[nodiscard]] double AlluvialSupply(double t, const ErosionInputs& in,
                                        const planning::CalibrationParameters& calibration) const;

    [[nodiscard]] static bool Nourished(const ErosionInputs& in, int cell, int decade) {
        return in.beachNourishment[cell] >= decade;
    }
    [[nodiscard]] static bool Dredged(const ErosionInputs& in, double t) {
        return in.dredgingPeriod >= t;
    }

    [[nodiscard]] double StepYears() const { return kStepYears; }
    [[nodiscard]] double TransportCoefficient() const { return transportCoefficient_; }
    [[nodiscard]] double MeanRate() const { return meanRate_; }
    [[nodiscard]] double CalibrationFactor(int cell) const {
        return cell >= 0 && cell < kCellRows ? calibrationFactor_[cell] : 0.0;
    }
    [[nodiscard]] double GrainCoefficient(int cell) const {
        return cell >= 0 && cell < kCellRows ? grainCoefficient_[cell] : 0.0;
    }
    [[nodiscard]] double AlluvialFactor(int decade) const {
        return decade >= 0 && decade < kErosionSlots ? alluvialFactor_[decade] : 0.0;
    }
    [[nodiscard]] double AlluvialMean() const { return alluvialMean_; }
    [[nodiscard]] double AlluvialAgriculture() const { return alluvialAgriculture_; }
    [[nodiscard]] double AlluvialRest() const { return alluvialRest_; }
    // Per-cell and per-cell-and-slot values: cells 1-10, slots 0-10 (0 outside).
    // Whether a sandy cell took part in the calibration of the transport coefficient.
    [[nodiscard]] bool CalibrationValid(int cell) const {
        return cell >= 0 && cell < kCellRows && valid_[cell];
    }

    [[nodiscard]] double Rate(int c, int i) const { return At(s_.rate, c, i); }
    [[nodiscard]] double LongshoreRate(int c, int i) const { return At(s_.longshoreRate, c, i); }
    [[nodiscard]] double TransportPotential(int c, int i) const { return At(s_.potential, c, i); }
    [[nodiscard]] double TransportGradient(int c, int i) const { return At(s_.gradient, c, i); }
    [[nodiscard]] double MarineRate(int c, int i) const { return At(s_.marineRate, c, i); }
    [[nodiscard]] double AlluvialRate(int c, int i) const { return At(s_.alluvialRate, c, i); }
    [[nodiscard]] double MarineVolume(int c, int i) const { return At(s_.marineVolume, c, i); }
    [[nodiscard]] double BudgetVolume(int c, int i) const { return At(s_.budgetVolume, c, i); }
    [[nodiscard]] double CrossShoreRate(int c, int i) const { return At(s_.crossShoreRate, c, i); }
    [[nodiscard]] double RelativeSeaLevelRate(int c, int i) const {
        return At(s_.seaLevelRate, c, i);
    }
    [[nodiscard]] double BruunRate(int c, int i) const { return At(s_.bruunRate, c, i); }
    [[nodiscard]] double HorizontalRetreat(int c, int i) const { return At(s_.horizontal, c, i); }
    [[nodiscard]] double VerticalRetreat(int c, int i) const { return At(s_.vertical, c, i); }
    [[nodiscard]] double TotalRetreat(int c, int i) const { return At(s_.total, c, i); }
    [[nodiscard]] double NourishmentCost(int c, int i) const {
        return At(s_.nourishmentCost, c, i);
    }
    [[nodiscard]] double DredgingCost(int c, int i) const { return At(s_.dredgingCost, c, i); }

    // Criteria: -1 for both totals before the first run.
    [[nodiscard]] double NourishmentCostTotal() const { return nourishmentCostTotal_; }
    [[nodiscard]] double DredgingCostTotal() const { return dredgingCostTotal_; }
    [[nodiscard]] double Loss10() const { return loss10_; }
    [[nodiscard]] double Loss100() const { return loss100_; }

  private:
    // Cells outside 1-10 and slots outside 0-10 read 0.
    static double At(const CellSlots& a, int c, int i) {
        return c >= 0 && c < kCellRows && i >= 0 && i < kErosionSlots ? a[c][i] : 0.0;
    }

    void RunHorizontal(const ErosionInputs& in, const planning::CalibrationParameters& calibration);
    // Whether the calibration in place was computed from exactly these values.
    [[nodiscard]] bool CalibratedFor(const ErosionInputs& in,
                                     const planning::CalibrationParameters& calibration) const;
    // The budget volumes and cross-shore rates of the sandy cells in every decade.
    void RunCrossShore(const ErosionInputs& in, double activeHeight);
    // The transport potentials, gradients and longshore rates of the sandy cells in every
    // decade.
    void RunLongshore(const ErosionInputs& in);
    void RunVertical(const ErosionInputs& in, const planning::CalibrationParameters& calibration);
    // Uses the unprotected rates: cross-shore plus longshore, and the Bruun term.
    void ComputeCosts(const ErosionInputs& in);
    void ComputeLosses();
    void SinesOf(double direction, CellValues& sines) const;

    const WaveSines* sharedSines_;
    double transportCoefficient_ = 1.0;
    double meanRate_ = 1.0;
    CellValues calibrationFactor_;
    CellValues grainCoefficient_{};
    std::array<double, kErosionSlots> alluvialFactor_{};
    std::array<bool, kCellRows> valid_{};
    CellValues currentSines_{};  // transport sines of the current wave direction
    CellValues bruunTerm_{};     // Bruun rate of a cell before the nourishment factor
    double alluvialMean_ = 0.0;
    double alluvialAgriculture_ = 0.0;
    double alluvialRest_ = 0.0;

    // The cell x slot arrays, in one block so that creating a model clears them at once.
    struct Series {
        CellSlots rate;
        CellSlots longshoreRate;
        CellSlots potential;
        CellSlots gradient;
        CellSlots marineRate;
        CellSlots alluvialRate;
        CellSlots marineVolume;
        CellSlots budgetVolume;
        CellSlots crossShoreRate;
        CellSlots seaLevelRate;
        CellSlots bruunRate;
        CellSlots horizontal;
        CellSlots vertical;
        CellSlots total;
        CellSlots nourishmentCost;
        CellSlots dredgingCost;
    };
    Series s_{};

    // The parts of a run that depend only on the scenario and the calibration are kept
    // with what they were computed from: a run whose inputs to a part agree with those bit
    // for bit (the cases of one scenario often come one after another, in a model that
    // evaluates them in turn) takes that part as it stands.
    struct CrossShoreKey {
        std::array<double, kErosionSlots> populationIncrease{};
        double miningCell3 = 0.0;
        double miningCell9 = 0.0;
        double meanRate = 0.0;
        double activeHeight = 0.0;
        bool miningControl = false;
        bool diversionCanal = false;
    };
    struct LongshoreKey {
        std::uint64_t calibration = 0;
        std::array<double, kErosionSlots> waveDirection{};
        DecadeCellValues waveHeightFactor{};
        DecadeCellValues grainSizeFactor{};
    };
    std::uint64_t calibrations_ = 0;  // calibrations computed; 0: none yet
    planning::CalibrationParameters calibratedWith_;
    CellValues calibratedHeights_{};
    std::optional<CrossShoreKey> crossShoreKey_;
    std::optional<LongshoreKey> longshoreKey_;

    double nourishmentCostTotal_ = -1.0;
    double dredgingCostTotal_ = -1.0;
    double loss10_ = 0.0;
    double loss100_ = 0.0;
};

}  // namespace engine
