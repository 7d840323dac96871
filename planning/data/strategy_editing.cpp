/*
 * Moves a strategy's settings between the Strategy object and plain records that can be edited
 * freely, one read and one apply function for each group of choices. Reading converts to the units
 * being edited, such as per cent and decades. Applying converts back and also enforces
 * dependencies between choices, so a record read again afterwards can differ from the one applied.
 * Water-quality levels and shares go into the measure set the strategy points to, not into the
 * strategy. The land-use functions work on a bare table, which ApplyLandUse then writes to the
 * strategy.
 */
#include "planning/data/strategy_editing.h"

#include <algorithm>
#include <cmath>

namespace planning {

namespace {

// The order must match the percents array in ApplyEnvironment, since the two are paired by index.
constexpr std::array<int, 3> kShareSectors = {kSectorShrimpFarming, kSectorPortAndTransport,
                                              kSectorGeneralIndustry};

// Per cent as shown, kept exact when unchanged: only a changed value is divided again.
void SetSharePercent(WaterQualityMeasures& set, int sector, double percent) {
    // The product is the same expression EnvironmentOf uses, so an untouched percentage compares
    // exactly equal and skips the division, whose rounding could alter the stored share.
    if (percent != set.SectorShare(sector) * 100.0)
        set.SetSectorShare(sector, percent / 100.0);
}

// Permitted conversions, [from][to].
constexpr std::array<std::array<bool, kLandUseCount>, kLandUseCount> kPermitted = {{
    {false, true, true, false, true, true},      // Agriculture
    {false, false, true, true, false, true},     // Shrimp
    {false, false, false, false, false, false},  // Residential
    {true, true, true, false, false, false},     // Mangrove
    {true, false, true, false, false, false},    // Swamps
    {true, true, false, false, false, false},    // Abandoned
}};

bool ValidLandUse(int c) {
    return c >= 0 && c < kLandUseCount;
}

}  // namespace

// With the default trend the mangrove column sums to -20, taking 90 km2 to 70; switching on makes
// these entries 20 and 0, giving 110 if the other conversions into mangrove are 0. Switching off
// writes the trend, not the values held before. ApplyEnvironment sets only the switch, so this is
// a separate call.
void SetMangroveSanctuaryShifts(Strategy& s, bool on) {
    const auto trend = [](int from, int to) {
        return kDefaultLandUseTrend[static_cast<std::size_t>(from)][static_cast<std::size_t>(to)];
    };
    s.SetShift(kLandShrimp, kLandMangrove,
               on ? kMangroveSanctuaryArea : trend(kLandShrimp, kLandMangrove));
    s.SetShift(kLandMangrove, kLandShrimp,
               on ? -kMangroveSanctuaryArea : trend(kLandMangrove, kLandShrimp));
    s.SetShift(kLandResidential, kLandMangrove, on ? 0 : trend(kLandResidential, kLandMangrove));
    s.SetShift(kLandMangrove, kLandResidential, on ? 0 : trend(kLandMangrove, kLandResidential));
}

EnvironmentChoice EnvironmentOf(const Strategy& s) {
    EnvironmentChoice c;
    c.mangroveSanctuary = s.MeasureActive(kMeasureMangroveSanctuary);
    const WaterQualityMeasures* set = s.WaterQuality();
    const int drainLevel = set ? set->TreatmentLevel(kCollectorDrain) : 0;
    // The switch decides first; the level matters only while it is on, and then any level but 1
    // reads as DrainWithTreatment.
    c.collectorDrain = !s.MeasureActive(kMeasureCollectorDrain) ? CollectorDrainChoice::None
                       : drainLevel == 1                        ? CollectorDrainChoice::Drain
                                         : CollectorDrainChoice::DrainWithTreatment;
    if (set) {
        c.municipalTreatment = std::clamp<int>(set->TreatmentLevel(kMunicipalTreatment), 0, 2);
        c.shrimpFarmingPercent = set->SectorShare(kSectorShrimpFarming) * 100.0;
        c.portAndTransportPercent = set->SectorShare(kSectorPortAndTransport) * 100.0;
        c.generalIndustryPercent = set->SectorShare(kSectorGeneralIndustry) * 100.0;
    }
    return c;
}

void ApplyEnvironment(Strategy& s, const EnvironmentChoice& c) {
    s.SetMeasure(kMeasureMangroveSanctuary, c.mangroveSanctuary, 1);
    // The enum's numbers double as treatment levels: DrainWithTreatment is 2, which turns the
    // switch on and stores level 2.
    const int drain = static_cast<int>(c.collectorDrain);
    s.SetMeasure(kMeasureCollectorDrain, drain != 0, 1);
    WaterQualityMeasures* set = s.WaterQuality();
    // Without a set the two switches above are still written, while levels and shares are dropped.
    if (!set)
        return;
    set->SetTreatmentLevel(kCollectorDrain, drain);
    set->SetTreatmentLevel(kMunicipalTreatment, c.municipalTreatment);
    const std::array<double, 3> percents = {c.shrimpFarmingPercent, c.portAndTransportPercent,
                                            c.generalIndustryPercent};
    for (std::size_t k = 0; k < kShareSectors.size(); ++k)
        SetSharePercent(*set, kShareSectors[k], percents[k]);
}

PublicWorksChoice PublicWorksOf(const Strategy& s) {
    PublicWorksChoice c;
    c.coastalOption = s.Coastal().Option;
    for (std::size_t k = 0; k < kSandyErosionCells.size(); ++k)
        c.nourishment[k] = s.BeachNourishment(kSandyErosionCells[k]);
    c.regulator = s.MeasureActive(kMeasureRegulator);
    c.saltIntake = s.MeasureActive(kMeasureSaltIntake);
    c.reservoir = s.MeasureActive(kMeasureReservoir);
    c.reservoirVolume = s.MeasureValue(kMeasureReservoir);
    c.diversionCanal = s.MeasureActive(kMeasureDiversionCanal);
    // Integer division drops odd years: 25 years reads as 2 decades. ApplyPublicWorks compares
    // with the same division, so an unchanged 2 keeps the 25.
    c.dredgingDecades = static_cast<std::int16_t>(s.DredgingPeriod() / 10);
    for (int cell = 1; cell <= kErosionCellCount; ++cell)
        c.groundwater[static_cast<std::size_t>(cell - 1)] = s.Groundwater(cell);
    return c;
}

void ApplyPublicWorks(Strategy& s, const PublicWorksChoice& c) {
    s.SetCoastal(c.coastalOption, 0.001);
    const bool protect = c.coastalOption == kCoastalProtect;
    for (std::size_t k = 0; k < kSandyErosionCells.size(); ++k) {
        const double decades = protect ? c.nourishment[k] : 0.0;
        // Only sandy cells are written; cells 6 to 8 keep their values. Halves round away from
        // zero, so 2.5 would become 3; ValidNourishment accepts whole numbers only.
        s.SetBeachNourishment(kSandyErosionCells[k],
                              static_cast<std::int16_t>(std::lround(decades)));
    }
    s.SetMeasure(kMeasureRegulator, c.regulator, 1);
    s.SetMeasure(kMeasureSaltIntake, c.regulator && c.saltIntake, 1);
    s.SetMeasure(kMeasureReservoir, c.regulator && c.reservoir, c.reservoirVolume);
    s.SetMeasure(kMeasureDiversionCanal, c.diversionCanal, 1);
    // The period is shown in decades: an unchanged value keeps the years it had.
    if (c.dredgingDecades != s.DredgingPeriod() / 10)
        s.SetDredgingPeriod(static_cast<std::int16_t>(c.dredgingDecades * 10));
    for (int cell = 1; cell <= kErosionCellCount; ++cell) {
        s.SetGroundwater(cell, c.groundwater[static_cast<std::size_t>(cell - 1)] != 0.0 ? 1 : 0);
    }
}

bool ValidNourishment(double decades) {
    return decades >= 0 && decades <= 10 && decades == std::floor(decades);
}

bool ValidGroundwaterFlag(double flag) {
    return flag == 0.0 || flag == 1.0;
}

EconomicChoice EconomicOf(const Strategy& s) {
    // The values below fill EconomicChoice by position, so their order must follow its fields.
    const EconomicMeasures& e = s.Economic();
    return {s.MeasureActive(kMeasureNewResidentialArea),
            e.SandMiningControl(),
            e.SandMiningCell3Units(),
            e.SandMiningCell9Units(),
            e.OilGasCell2(),
            e.OilGasCell9()};
}

void ApplyEconomic(Strategy& s, const EconomicChoice& c) {
    s.SetMeasure(kMeasureNewResidentialArea, c.newResidentialArea, 1);
    // Edits a copy of the block and stores it whole, because Economic() gives read-only access.
    EconomicMeasures e = s.Economic();
    e.SetSandMiningControl(c.sandMiningControl);
    e.SetSandMiningCell3Units(c.sandMiningCell3);
    e.SetSandMiningCell9Units(c.sandMiningCell9);
    e.SetOilGasCell2(c.oilGasCell2);
    e.SetOilGasCell9(c.oilGasCell9);
    s.SetEconomic(e);
}

// The range tests come first so that a bad class never indexes the table. Permission is one-way:
// Agriculture to Residential is allowed but not the reverse, although SetShiftMirrored writes a
// negated value there.
bool ConversionPermitted(int from, int to) {
    return ValidLandUse(from) && ValidLandUse(to) &&
           kPermitted[static_cast<std::size_t>(from)][static_cast<std::size_t>(to)];
}

bool ShiftEditable(int from, int to, bool sanctuary) {
    if (sanctuary && (from == kLandMangrove || to == kLandMangrove))
        return false;
    return ConversionPermitted(from, to);
}

// Only the column is summed, because losses appear in it as negative mirror entries. With the
// default trend shrimp gives 110 + 20 + 10 = 140.
double AreaAfterShifts(const LandUseTable& shifts, int landUse) {
    if (!ValidLandUse(landUse))
        return 0.0;
    double area = kBaseLandUseArea[static_cast<std::size_t>(landUse)];
    for (const auto& row : shifts)
        area += row[static_cast<std::size_t>(landUse)];
    return area;
}

// With the default trend shrimp could give up to 140 km2, but only 20 to mangrove. A class whose
// area falls below zero gives a limit of 0.
double ShiftLimit(const LandUseTable& shifts, int from, int to) {
    double limit = std::max(0.0, AreaAfterShifts(shifts, from));
    if (from == kLandShrimp && to == kLandMangrove)
        limit = std::min(limit, kMangroveSanctuaryArea);
    return limit;
}

void SetShiftMirrored(LandUseTable& shifts, int from, int to, double value) {
    if (!ValidLandUse(from) || !ValidLandUse(to) || from == to)
        return;
    const auto f = static_cast<std::size_t>(from);
    const auto t = static_cast<std::size_t>(to);
    shifts[f][t] = value;
    // Negating 0.0 would store a negative zero, so zero is written explicitly.
    shifts[t][f] = value == 0.0 ? 0.0 : -value;
}

LandUseChoice LandUseOf(const Strategy& s) {
    return {s.LandUseShift(), s.IrrigatedWet(), s.IrrigatedDry()};
}

// Each entry is written as it stands, so the table must already hold both a conversion and its
// mirror, as SetShiftMirrored leaves them.
void ApplyLandUse(Strategy& s, const LandUseChoice& c) {
    for (int from = 0; from < kLandUseCount; ++from) {
        for (int to = 0; to < kLandUseCount; ++to)
            s.SetShift(from, to,
                       c.shifts[static_cast<std::size_t>(from)][static_cast<std::size_t>(to)]);
    }
    s.SetIrrigatedWet(c.irrigatedWet);
    s.SetIrrigatedDry(c.irrigatedDry);
}

}  // namespace planning
