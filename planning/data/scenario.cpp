/*
 * Turns a scenario's assumption levels into labels and into values over time, with t in years. The
 * setters store a level with its label; SetClimateChange also derives five values, some of which
 * the sea-level and climate functions later scale by t. Tectonic lift, wave direction and the sand
 * factors instead take the parameter block at each call, so after a change of that block only the
 * climate values need deriving again. Store and Load carry the derived values along, so reading a
 * record needs no parameter block.
 */
#include "planning/data/scenario.h"

#include <algorithm>
#include <cmath>

namespace planning {

namespace {

// base^t as exp(t * ln(base)); a base of 0 (growth of -100 %) gives 0 for t > 0.
double Power(double base, double t) {
    // Tested before the base, so that even a base of 0 gives 1 in the start year; after that the
    // base test keeps log(0) out.
    if (t == 0.0)
        return 1.0;
    if (base <= 0.0)
        return 0.0;
    return std::exp(t * std::log(base));
}

// The comparisons are exact: 0.5 and 1 have exact binary forms, while a level such as 0.25 takes
// the label passed as `other`.
std::string_view LevelLabel(double x, std::string_view atZero, std::string_view atHalf,
                            std::string_view atOne, std::string_view other) {
    if (x == 0.0)
        return atZero;
    if (x == 0.5)
        return atHalf;
    if (x == 1.0)
        return atOne;
    return other;
}

}  // namespace

Scenario::Scenario(std::string_view name, std::string_view description)
    : core::NamedObject(name, description) {
    (void)SetPopulationGrowth(2.0);
    (void)SetShrimpPriceIncrease(0.0);
    // A negative level sets the derived values to 0, so the default parameter block has no effect
    // on the result.
    SetClimateChange(-1.0, {}, ScenarioParameters{});
    SetRainfall(0.0);
    SetTectonicLift(0.0);
    SetSandTransport(0.0);
}

bool Scenario::SetPopulationGrowth(double percentPerYear) {
    // Written as a negated >= so that NaN is rejected too; the limit keeps the base 1 + rate / 100
    // from going below 0.
    if (!(percentPerYear >= -100.0))
        return false;
    populationGrowth_ = percentPerYear;
    return true;
}

bool Scenario::SetShrimpPriceIncrease(double percentPerYear) {
    if (!(percentPerYear >= -100.0))
        return false;
    shrimpPriceIncrease_ = percentPerYear;
    return true;
}

bool Scenario::SetClimateChange(double x, std::string_view label, const ScenarioParameters& p) {
    if (x < 0.0)
        climateLabel_ = kClimateNoChange;
    else if (x == 0.0)
        climateLabel_ = kClimateLowChange;
    else if (x == 1.0)
        climateLabel_ = kClimateHighChange;
    else
        climateLabel_ = label;
    climateChange_ = x;
    if (x >= 0.0 && x <= 1.0) {
        // For x = 0.5 this gives 17.5, 7, the middle of the two sea levels, 0.4 and 7.5; entries
        // 2, 3 and 4 feed SeaLevelRise, ClimateTerm3 and ClimateTerm4.
        climateDerived_ = {10.0 + 15.0 * x, 4.0 + 6.0 * x,
                           p.SeaLevelLow + x * (p.SeaLevelHigh - p.SeaLevelLow), 0.8 * x, 15.0 * x};
        return true;
    }
    climateDerived_ = {};
    return false;
}

bool Scenario::SetRainfall(double x, std::string_view label) {
    if (x < 0.0)
        rainfallLabel_ = kRainfallDry;
    else if (x == 0.0)
        rainfallLabel_ = kRainfallAverage;
    else if (x == 1.0)
        rainfallLabel_ = kRainfallWet;
    else
        rainfallLabel_ = label;
    rainfall_ = x;
    return true;
}

bool Scenario::SetTectonicLift(double x, std::string_view label) {
    tectonicLabel_ = LevelLabel(x, kTectonicNone, kTectonicModerate, kTectonicHigh, label);
    tectonicLift_ = x;
    return true;
}

bool Scenario::SetSandTransport(double x, std::string_view label) {
    sandTransportLabel_ = LevelLabel(x, kSandNoChange, kSandModerateChange, kSandHighChange, label);
    sandTransport_ = x;
    return true;
}

double Scenario::PopulationFactor(double t) const {
    // With 2 % growth and t = 10 this is 1.02^10 - 1, about 0.219, which PopulationIncrease turns
    // into about 186.
    return Power(1.0 + populationGrowth_ / 100.0, t) - 1.0;
}

double Scenario::PopulationIncrease(double t) const {
    return PopulationFactor(t) * 850.0;
}

void Scenario::PopulationIncreases(std::span<const double> times,
                                   std::span<double> increases) const {
    const double base = 1.0 + populationGrowth_ / 100.0;
    // The 0 is a placeholder: with a base of 0 the loop does not use the logarithm and gives 0 at
    // t = 0 and -850 at other times.
    const double logBase = base > 0.0 ? std::log(base) : 0.0;
    for (std::size_t i = 0; i < times.size(); ++i) {
        const double t = times[i];
        // Power(base, t) - 1, as PopulationFactor, times 850.
        const double power = t == 0.0 ? 1.0 : (base <= 0.0 ? 0.0 : std::exp(t * logBase));
        increases[i] = (power - 1.0) * 850.0;
    }
}

double Scenario::ShrimpPrice(double t) const {
    return Power(1.0 + shrimpPriceIncrease_ / 100.0, t) * 150.0;
}

double Scenario::SeaLevelRise(double t) const {
    return climateDerived_[2] * t / 100.0;
}

double Scenario::ClimateTerm3(double t) const {
    return climateDerived_[3] * t;
}

double Scenario::ClimateTerm4(double t) const {
    // At level 1 this grows by 0.15 a year, so the cap of 100 is met only after about 667 years.
    return std::min(climateDerived_[4] / 100.0 * t, 100.0);
}

double Scenario::TectonicLiftAt(double t, const ScenarioParameters& p) const {
    // Levels strictly between 0 and 1 share the moderate value: 0.3 and 0.5 give the same lift,
    // half of TectonicModerate at t = 50.
    if (tectonicLift_ <= 0.0)
        return 0.0;
    if (tectonicLift_ >= 1.0)
        return t / 100.0 * p.TectonicHigh;
    return t / 100.0 * p.TectonicModerate;
}

double Scenario::WaveDirection(double t, const ScenarioParameters& p) const {
    if (sandTransport_ <= 0.0)
        return kCurrentWaveDirection;
    const double target = sandTransport_ >= 1.0 ? p.WaveDirectionHigh : p.WaveDirectionModerate;
    // Linear from the current direction to the target at t = 100; for a later t it runs on past
    // the target.
    return kCurrentWaveDirection + t / 100.0 * (target - kCurrentWaveDirection);
}

double Scenario::SandFactor(double t, int cell, const CellTable& current, const CellTable& moderate,
                            const CellTable& high) const {
    // Level 0 gives 1 rather than the table's current value, whereas a positive level starts from
    // current[i] at t = 0.
    if (sandTransport_ <= 0.0 || cell < 1 || cell > kErosionCellCount)
        return 1.0;
    const auto i = static_cast<std::size_t>(cell - 1);
    const double target = sandTransport_ >= 1.0 ? high[i] : moderate[i];
    return current[i] + t / 100.0 * (target - current[i]);
}

double Scenario::WaveHeightFactor(double t, int cell, const ScenarioParameters& p) const {
    return SandFactor(t, cell, p.WaveHeightCurrent, p.WaveHeightModerate, p.WaveHeightHigh);
}

double Scenario::GrainSizeFactor(double t, int cell, const ScenarioParameters& p) const {
    return SandFactor(t, cell, p.GrainSizeCurrent, p.GrainSizeModerate, p.GrainSizeHigh);
}

void Scenario::SandFactorsAt(double t, const ScenarioParameters& p, std::span<double> waveHeight,
                             std::span<double> grainSize) const {
    if (sandTransport_ <= 0.0) {
        // Index 0 is left untouched, so that cell numbers serve directly as indexes; the spans
        // must hold at least kErosionCellCount + 1 entries.
        std::fill(waveHeight.begin() + 1, waveHeight.begin() + 1 + kErosionCellCount, 1.0);
        std::fill(grainSize.begin() + 1, grainSize.begin() + 1 + kErosionCellCount, 1.0);
        return;
    }
    const bool high = sandTransport_ >= 1.0;
    const double share = t / 100.0;
    for (int cell = 1; cell <= kErosionCellCount; ++cell) {
        const auto i = static_cast<std::size_t>(cell - 1);
        // As SandFactor: current + t / 100 x (target - current).
        const double waveTarget = high ? p.WaveHeightHigh[i] : p.WaveHeightModerate[i];
        waveHeight[static_cast<std::size_t>(cell)] =
            p.WaveHeightCurrent[i] + share * (waveTarget - p.WaveHeightCurrent[i]);
        const double grainTarget = high ? p.GrainSizeHigh[i] : p.GrainSizeModerate[i];
        grainSize[static_cast<std::size_t>(cell)] =
            p.GrainSizeCurrent[i] + share * (grainTarget - p.GrainSizeCurrent[i]);
    }
}

void Scenario::Store(core::StreamWriter& w) const {
    core::NamedObject::Store(w);
    w.PutByte(predefined_ ? 1 : 0);
    w.PutText(climateLabel_);
    w.PutText(rainfallLabel_);
    w.PutReal(populationGrowth_);
    w.PutReal(shrimpPriceIncrease_);
    w.PutReal(climateChange_);
    w.PutReal(rainfall_);
    for (const double v : climateDerived_)
        w.PutReal(v);
    w.PutReal(tectonicLift_);
    w.PutReal(sandTransport_);
}

std::unique_ptr<Scenario> Scenario::Load(core::StreamReader& r) {
    std::unique_ptr<Scenario> s(new Scenario());
    s->core::NamedObject::Load(r);
    s->predefined_ = r.Byte() != 0;
    s->climateLabel_ = r.Text();
    s->rainfallLabel_ = r.Text();
    s->populationGrowth_ = r.FiniteReal();
    s->shrimpPriceIncrease_ = r.FiniteReal();
    s->climateChange_ = r.FiniteReal();
    s->rainfall_ = r.FiniteReal();
    for (double& v : s->climateDerived_)
        v = r.FiniteReal();
    const double tectonic = r.FiniteReal();
    const double sand = r.FiniteReal();
    // The reader is tested once, after the last read and before the setters, which rebuild the two
    // labels that the record does not hold.
    if (!r.Ok())
        return nullptr;
    s->SetTectonicLift(tectonic);
    s->SetSandTransport(sand);
    return s;
}

}  // namespace planning
