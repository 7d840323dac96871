/*
 * Run first calibrates if needed, then computes the horizontal movement, the vertical movement,
 * their sum, the costs and the losses, with each step reading what earlier ones left in s_.
 * Calibration yields the mean rate, the transport coefficient and a factor per cell, which the
 * later parts use as multipliers and divisors. The calibration, cross-shore and longshore results
 * are skipped over when their inputs match the last ones bit for bit. Protection zeroes the
 * projected rates, so the costs go back to the unprotected components.
 */
#include "planning/engine/erosion_model.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "planning/data/scenario.h"

namespace engine {
namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;
// Equals the default of ErosionInputs::waveDirection, so a case without sand change can use the
// sines made during calibration.
constexpr double kCurrentWaveDirection = 270.0;
constexpr double kBaseAgricultureArea = 2856.0;  // km2
constexpr double kUncalibratedOffset = 0.001;    // D of a cell whose rate equals the mean

// The cells whose shore angle enters the transport potentials: the boundary ahead of
// cell 1, the sandy cells and cell 8 (up-drift of cell 9).
constexpr int kAngleCells[] = {0, 1, 2, 3, 4, 5, 8, 9, 10};

// sin(2 (theta - d)) of those shore angles for the wave direction d; the potential of a
// cell under waves of height factor h is h^2 times its entry.
void DirectionSines(double d, CellValues& sines) {
    // Only the listed cells are written; the other entries of sines keep what they held.
    for (int c : kAngleCells)
        sines[c] = std::sin(2.0 * (kShoreAngle[c] - d) * kRadiansPerDegree);
}

double Potential(double h, const CellValues& sines, int cell) {
    return h * h * sines[cell];
}

// A zero divisor among the calibration values falls back to the default value.
double ActiveHeightOf(const planning::CalibrationParameters& calibration) {
    return calibration.ActiveHeight == 0.0 ? planning::CalibrationParameters{}.ActiveHeight
                                           : calibration.ActiveHeight;
}

double AverageSlopeOf(const planning::CalibrationParameters& calibration) {
    return calibration.AverageSlope == 0.0 ? planning::CalibrationParameters{}.AverageSlope
                                           : calibration.AverageSlope;
}

// The result is a divisor in RunLongshore, hence the replacement of zero.
double GrainSizeOf(const ErosionInputs& in, int decade, int cell) {
    const double g = in.grainSizeFactor[decade][cell];
    return g == 0.0 ? ErosionInputs::kDefaultGrainSizeFactor : g;
}

// Oil and gas subsidence of a cell, m per 100 years.
double OilGasSubsidence(const ErosionInputs& in, int cell) {
    // The two fields reach separate cells, 1-3 and 8-10, so a cell gets at most one contribution.
    // RunVertical divides the sum by 100 to get a yearly rate.
    double s = 0.0;
    if (in.oilGasCell2) {
        if (cell == 2) {
            s += 0.5;
        } else if (cell == 1 || cell == 3) {
            s += 0.165;
        }
    }
    if (in.oilGasCell9) {
        if (cell == 9) {
            s += 0.5;
        } else if (cell == 8 || cell == 10) {
            s += 0.165;
        }
    }
    return s;
}

// Compares representations, not values: 0.0 and -0.0 differ, while a NaN matches the same NaN. A
// kept result is therefore reused only for identical input.
bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

template <typename T>
bool SameBits(const T& a, const T& b) {
    static_assert(sizeof(T) % sizeof(double) == 0, "an array of doubles, without padding");
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

// Row 0 holds the current direction, rows 1-10 the moderate change and rows 11-20 the high one.
WaveSines WaveSines::For(const planning::ScenarioParameters& parameters) {
    WaveSines table;
    table.directions_[0] = kCurrentWaveDirection;
    DirectionSines(kCurrentWaveDirection, table.sines_[0]);
    // The directions as the scenarios give them, for a moderate and a high change.
    planning::Scenario moderate("", "");
    planning::Scenario high("", "");
    (void)moderate.SetSandTransport(0.5);
    (void)high.SetSandTransport(1.0);
    // Declared outside both loops so that the second scenario continues at row 11 instead of
    // overwriting the first.
    std::size_t row = 1;
    for (const planning::Scenario* s : {&moderate, &high}) {
        for (int i = 1; i <= kErosionDecades; ++i, ++row) {
            table.directions_[row] = s->WaveDirection(10.0 * i, parameters);
            DirectionSines(table.directions_[row], table.sines_[row]);
        }
    }
    return table;
}

// Exact equality is enough because the table and the inputs take their directions from the same
// function at the same times. Repeated directions have equal sines, so the first match will do.
const CellValues* WaveSines::Find(double direction) const {
    for (std::size_t row = 0; row < kRows; ++row) {
        if (directions_[row] == direction)
            return &sines_[row];
    }
    return nullptr;
}

void ErosionModel::SinesOf(double direction, CellValues& sines) const {
    if (const CellValues* row = sharedSines_ != nullptr ? sharedSines_->Find(direction) : nullptr)
        sines = *row;
    else
        DirectionSines(direction, sines);
}

// Factors start at 1 because they are divisors later. The default rates let slot 0 be read before
// a calibration.
ErosionModel::ErosionModel(const WaveSines* sines) : sharedSines_(sines) {
    calibrationFactor_.fill(1.0);
    const planning::CalibrationParameters defaults;
    for (int c = 1; c <= kErosionCells; ++c)
        s_.rate[c][0] = defaults.CurrentErosionRate[c - 1];
}

// Finds one transport coefficient T and a factor f per sandy cell such that T * gradient / (length
// * f) gives back D, the cell's deviation from the mean rate. Cells that can't be fitted keep f =
// 1 and are left out of the mean behind T.
void ErosionModel::Calibrate(const ErosionInputs& in,
                             const planning::CalibrationParameters& calibration) {
    for (int c = 1; c <= kErosionCells; ++c) {
        s_.rate[c][0] = calibration.CurrentErosionRate[c - 1];
        valid_[c] = true;
        calibrationFactor_[c] = 1.0;
    }

    double sum = 0.0;
    for (int c : kSandyCells)
        sum += s_.rate[c][0];
    meanRate_ = sum / static_cast<double>(kSandyCells.size());

    CellValues offset{};  // D(c)
    for (int c : kSandyCells) {
        offset[c] = s_.rate[c][0] - meanRate_;
        if (offset[c] == 0.0) {
            offset[c] = kUncalibratedOffset;
            valid_[c] = false;
        }
        s_.longshoreRate[c][0] = offset[c];
    }

    CellValues k{};
    SinesOf(kCurrentWaveDirection, currentSines_);
    // Cell 1 has no cell before it: the boundary angle in entry 0 is combined with cell 1's own
    // wave height. From there each pass leaves its potential for the next cell, so the loop relies
    // on the order of kSandyCells.
    double upDrift = Potential(in.waveHeightCurrent[1], currentSines_, 0);
    for (int c : kSandyCells) {
        s_.potential[c][0] = Potential(in.waveHeightCurrent[c], currentSines_, c);
        const double g = s_.potential[c][0] - upDrift;
        s_.gradient[c][0] = g;
        // Cell 9 lies beyond the bay: its up-drift neighbour is cell 8.
        upDrift =
            c == 5 ? Potential(in.waveHeightCurrent[8], currentSines_, 8) : s_.potential[c][0];
        // A usable cell needs a gradient and a deviation of the same sign, which makes k positive.
        // A gradient of -2 against D = 1, or a zero gradient, marks the cell invalid.
        if (valid_[c] && g / offset[c] > 0.0) {
            k[c] = g / (offset[c] * kCellLength[c]);
        } else {
            k[c] = 1.0;
            valid_[c] = false;
        }
    }

    double kSum = 0.0;
    int validCount = 0;
    for (int c : kSandyCells) {
        if (valid_[c]) {
            kSum += k[c];
            ++validCount;
        }
    }
    // Without a valid cell there is nothing to calibrate against: keep the neutral
    // coefficient rather than divide by an empty mean.
    transportCoefficient_ = validCount > 0 ? 1.0 / (kSum / validCount) : 1.0;

    // This is T times k, so the factors of the valid cells average 1. With k = 2 and 4 the mean is
    // 3, T = 1/3, and the factors are 2/3 and 4/3.
    for (int c : kSandyCells) {
        calibrationFactor_[c] =
            valid_[c] ? transportCoefficient_ * s_.gradient[c][0] / (offset[c] * kCellLength[c])
                      : 1.0;
    }

    // Splits each bay rate into a marine and an alluvial share that add up to it again.
    double alluvialSum = 0.0;
    for (int c : kBayCells) {
        s_.marineRate[c][0] = calibration.MarineShare * s_.rate[c][0];
        s_.alluvialRate[c][0] = (1.0 - calibration.MarineShare) * s_.rate[c][0];
        alluvialSum += s_.alluvialRate[c][0];
    }
    // The divisor is written out rather than taken from kBayCells, so a change to that list has to
    // change it too.
    alluvialMean_ = alluvialSum / 3.0;
    alluvialAgriculture_ = alluvialMean_ * calibration.AlluvialAgricultureShare;
    alluvialRest_ = alluvialMean_ - alluvialAgriculture_;

    // The new number tells RunLongshore that its kept rates are out of date; the two copies are
    // what CalibratedFor compares.
    ++calibrations_;
    calibratedWith_ = calibration;
    calibratedHeights_ = in.waveHeightCurrent;
}

bool ErosionModel::CalibratedFor(const ErosionInputs& in,
                                 const planning::CalibrationParameters& calibration) const {
    // The comparison below covers raw bytes, so the block must have no padding, whose content
    // could differ between equal blocks.
    static_assert(sizeof(planning::CalibrationParameters) ==
                  planning::CalibrationParameters::kStoredBytes);
    return calibrations_ != 0 && SameBits(calibration, calibratedWith_) &&
           SameBits(in.waveHeightCurrent, calibratedHeights_);
}

// Takes people, not thousands. Mining at cell 3 is spread over its neighbours: 1000 m3 take 500
// from cell 3 and 250 each from cells 2 and 4. Cell 9 bears half of its own volume and cell 10 a
// quarter.
double ErosionModel::SedimentBudget(int cell, double people, const ErosionInputs& in) {
    // Control cuts the population term to a fifth; the mining volumes of cells 3 and 9 are not
    // scaled by it.
    const double m = in.miningControl ? 0.2 : 1.0;
    double b = -people * kCellPopulationShare[cell] * 0.2 * m;
    switch (cell) {
        case 2:
        case 4:
            b -= 0.25 * in.miningCell3;
            break;
        case 3:
            b -= 0.5 * in.miningCell3;
            break;
        case 9:
            b -= 0.5 * in.miningCell9;
            break;
        case 10:
            b -= 0.25 * in.miningCell9;
            break;
        default:
            break;
    }
    if (cell == 4 && in.diversionCanal)
        b += 50000.0;
    // Turns a volume for the whole cell into one per metre: 50000 m3 over a length of 10 gives 5.
    return b / (kCellLength[cell] * 1000.0);
}

// Only the agricultural part follows the area: a shift of 285.6 km2 scales it by 1.1 and leaves
// the rest alone. The measure factors then multiply both. Needs the means set by Calibrate, and
// any t above 0 gives the same result.
double ErosionModel::AlluvialSupply(double t, const ErosionInputs& in,
                                    const planning::CalibrationParameters& calibration) const {
    if (t <= 0.0)
        return alluvialMean_;
    const double fD = in.diversionCanal ? calibration.DiversionFactor : 1.0;
    const double fG = in.regulator ? calibration.RegulatorFactor : 1.0;
    const double fR = in.reservoir ? calibration.ReservoirFactor : 1.0;
    return ((in.agricultureShift + kBaseAgricultureArea) * alluvialAgriculture_ /
                kBaseAgricultureArea +
            alluvialRest_) *
           fD * fG * fR;
}

void ErosionModel::RunHorizontal(const ErosionInputs& in,
                                 const planning::CalibrationParameters& calibration) {
    // Must precede the steps below, which read the mean rate, the factors and the slot 0 rates.
    if (!CalibratedFor(in, calibration))
        Calibrate(in, calibration);
    const double activeHeight = ActiveHeightOf(calibration);

    for (int c : kBayCells)
        s_.marineVolume[c][0] = s_.marineRate[c][0] * 5.0;

    RunCrossShore(in, activeHeight);
    RunLongshore(in);

    // The same in every decade: the marine rate of the unchanged volume and the alluvial
    // supply after any t > 0.
    CellValues marineRate{};
    for (int c : kBayCells)
        marineRate[c] = s_.marineVolume[c][0] / 5.0;
    const double alluvialFactor = -AlluvialSupply(10.0, in, calibration);

    for (int i = 1; i <= kErosionDecades; ++i) {
        const double t = 10.0 * i;
        for (int c : kSandyCells) {
            const double r = s_.crossShoreRate[c][i] + s_.longshoreRate[c][i];
            // Nourishment stops erosion but leaves accretion. With three protected decades, a rate
            // of 2 becomes 0 in decades 1-3 and is 2 from decade 4 on, while a rate of -1 stays
            // throughout.
            s_.rate[c][i] = r < 0.0 || !Nourished(in, c, i) ? r : 0.0;
        }

        alluvialFactor_[i] = alluvialFactor;
        for (int c : kBayCells) {
            s_.marineVolume[c][i] = s_.marineVolume[c][0];
            s_.marineRate[c][i] = marineRate[c];
            s_.alluvialRate[c][i] = alluvialFactor_[i] * s_.alluvialRate[c][0];
            const double r = s_.marineRate[c][i] + s_.alluvialRate[c][i];
            // The reverse of the sandy coast: dredging cancels accretion and leaves erosion. A
            // period of 25 years covers the decades ending at 10 and 20, not the one ending at 30.
            s_.rate[c][i] = r >= 0.0 || !Dredged(in, t) ? r : 0.0;
        }

        for (int c = 1; c <= kErosionCells; ++c)
            s_.horizontal[c][i] = s_.rate[c][i] * kStepYears + s_.horizontal[c][i - 1];
    }
}

// The key has to hold everything that SedimentBudget and the formula below read. An input added to
// either but not to the key would leave old rates in place.
void ErosionModel::RunCrossShore(const ErosionInputs& in, double activeHeight) {
    const CrossShoreKey key{in.populationIncrease, in.miningCell3,   in.miningCell9,   meanRate_,
                            activeHeight,          in.miningControl, in.diversionCanal};
    if (crossShoreKey_ && SameBits(key.populationIncrease, crossShoreKey_->populationIncrease) &&
        SameBits(key.miningCell3, crossShoreKey_->miningCell3) &&
        SameBits(key.miningCell9, crossShoreKey_->miningCell9) &&
        SameBits(key.meanRate, crossShoreKey_->meanRate) &&
        SameBits(key.activeHeight, crossShoreKey_->activeHeight) &&
        key.miningControl == crossShoreKey_->miningControl &&
        key.diversionCanal == crossShoreKey_->diversionCanal) {
        return;
    }
    // The cross-shore rates depend on each decade's population only: all of them first,
    // so that their divisions overlap rather than wait on each other.
    for (int i = 1; i <= kErosionDecades; ++i) {
        for (int c : kSandyCells) {
            const double g = SedimentBudget(c, in.populationIncrease[i] * 1000.0, in);
            // Dividing by the height gives the mean rate minus g / height: mean 2, height 10 and a
            // budget of -5 make a volume of 25 and a rate of 2.5, so a sediment loss adds erosion.
            s_.budgetVolume[c][i] = meanRate_ * activeHeight - g;
            s_.crossShoreRate[c][i] = s_.budgetVolume[c][i] / activeHeight;
        }
    }
    crossShoreKey_ = key;
}

// The calibration number in the key stands for the coefficient, the factors and the current sines,
// so these need no comparison of their own.
void ErosionModel::RunLongshore(const ErosionInputs& in) {
    if (longshoreKey_ && longshoreKey_->calibration == calibrations_ &&
        SameBits(in.waveDirection, longshoreKey_->waveDirection) &&
        SameBits(in.waveHeightFactor, longshoreKey_->waveHeightFactor) &&
        SameBits(in.grainSizeFactor, longshoreKey_->grainSizeFactor)) {
        return;
    }
    // Per cell: the divisor of the longshore rate.
    CellValues lengthFactor{};
    for (int c : kSandyCells)
        lengthFactor[c] = kCellLength[c] * calibrationFactor_[c];

    // The sines change only with the wave direction, which often stays as it is.
    CellValues sines = currentSines_;
    double sinesDirection = kCurrentWaveDirection;
    for (int i = 1; i <= kErosionDecades; ++i) {
        for (int c : kSandyCells) {
            const double grain = GrainSizeOf(in, i, c);
            // Overwritten in every decade, so after a run GrainCoefficient gives the value of the
            // last one.
            grainCoefficient_[c] =
                grain == 1.0 ? transportCoefficient_ : transportCoefficient_ / grain;
        }

        const double d = in.waveDirection[i];
        if (d != sinesDirection) {
            SinesOf(d, sines);
            sinesDirection = d;
        }
        const CellValues& h = in.waveHeightFactor[i];
        // Same walk along the coast as in Calibrate, including the boundary angle with cell 1's
        // height and the jump to cell 8 before cell 9. The two must stay alike, or unchanged
        // conditions would no longer give back the calibrated deviation.
        double upDrift = Potential(h[1], sines, 0);
        for (int c : kSandyCells) {
            s_.potential[c][i] = Potential(h[c], sines, c);
            s_.gradient[c][i] = s_.potential[c][i] - upDrift;
            upDrift = c == 5 ? Potential(h[8], sines, 8) : s_.potential[c][i];
            s_.longshoreRate[c][i] = grainCoefficient_[c] * s_.gradient[c][i] / lengthFactor[c];
        }
    }
    longshoreKey_.emplace(
        LongshoreKey{calibrations_, in.waveDirection, in.waveHeightFactor, in.grainSizeFactor});
}

// Needs the calibration factors, so it runs after RunHorizontal. A sea-level rise of 0.005 and oil
// and gas subsidence of 0.5 / 100 make 0.01 m per year; with factor 1 and slope 0.015 that is a
// retreat of about 0.67 m per year, or 6.7 m per decade.
void ErosionModel::RunVertical(const ErosionInputs& in,
                               const planning::CalibrationParameters& calibration) {
    const double slope = AverageSlopeOf(calibration);
    for (int c = 1; c <= kErosionCells; ++c) {
        const double w = in.groundwater[c] ? calibration.GroundwaterSubsidence / 100.0 : 0.0;
        const double o = OilGasSubsidence(in, c) / 100.0;
        const double rise = in.seaLevelRise + w + o - in.tectonicLift;
        // The same in every decade: the rate before the nourishment factor.
        const double term = rise / (calibrationFactor_[c] * slope);
        // Kept without protection for ComputeCosts, since bruunRate is 0 in nourished decades.
        bruunTerm_[c] = term;
        // The term and the running total stay in registers: the stores into the series
        // would otherwise have them read back from memory.
        double vertical = s_.vertical[c][0];
        for (int i = 1; i <= kErosionDecades; ++i) {
            // Unlike the horizontal rate, this term is dropped whatever its sign.
            const double rate = Nourished(in, c, i) ? 0.0 : term;
            s_.seaLevelRate[c][i] = rise;
            s_.bruunRate[c][i] = rate;
            vertical = rate * kStepYears + vertical;
            s_.vertical[c][i] = vertical;
        }
    }
}

// The series are filled for every decade, but the totals add up the first decade only, and are
// reset here because a model is run repeatedly.
void ErosionModel::ComputeCosts(const ErosionInputs& in) {
    nourishmentCostTotal_ = 0.0;
    dredgingCostTotal_ = 0.0;
    for (int i = 1; i <= kErosionDecades; ++i) {
        for (int c : kSandyCells) {
            double v = 0.0;
            // Adapt charges a fixed 15 % in every sandy cell and decade, whatever the nourishment
            // setting; Protect charges in full, but only in nourished decades. For length 10 and a
            // rate sum of 2 that is 0.375 against 2.5.
            switch (in.option) {
                case CoastalOption::kRetreat:
                    v = 0.0;
                    break;
                case CoastalOption::kAdapt:
                    v = 0.15;
                    break;
                case CoastalOption::kProtect:
                    v = Nourished(in, c, i) ? 1.0 : 0.0;
                    break;
            }
            s_.nourishmentCost[c][i] =
                v * kCellLength[c] *
                (s_.crossShoreRate[c][i] + s_.longshoreRate[c][i] + bruunTerm_[c]) * 0.125;
            if (i == 1)
                nourishmentCostTotal_ += s_.nourishmentCost[c][i];
        }
        for (int c : kBayCells) {
            // Depends on the dredging period alone, not on the coastal option.
            const double dredged = Dredged(in, 10.0 * i) ? 1.0 : 0.0;
            s_.dredgingCost[c][i] =
                dredged * kCellLength[c] *
                (s_.marineRate[c][i] + s_.alluvialRate[c][i] + 200.0 * s_.seaLevelRate[c][i]) *
                0.125;
            if (i == 1)
                dredgingCostTotal_ += s_.dredgingCost[c][i];
        }
    }
}

// Sums retreat over all ten cells, so accretion in one offsets erosion in another. Slot 1 is year
// 10 and the last slot year 100.
void ErosionModel::ComputeLosses() {
    loss10_ = 0.0;
    loss100_ = 0.0;
    for (int c = 1; c <= kErosionCells; ++c) {
        loss10_ += s_.total[c][1];
        loss100_ += s_.total[c][kErosionDecades];
    }
}

void ErosionModel::Run(const ErosionInputs& in,
                       const planning::CalibrationParameters& calibration) {
    RunHorizontal(in, calibration);
    RunVertical(in, calibration);
    // Both parts are running totals already, so adding them slot by slot gives the total movement
    // since the present. The losses read these sums and have to come after.
    for (int c = 1; c <= kErosionCells; ++c)
        for (int i = 1; i <= kErosionDecades; ++i)
            s_.total[c][i] = s_.horizontal[c][i] + s_.vertical[c][i];
    ComputeCosts(in);
    ComputeLosses();
}

}  // namespace engine
