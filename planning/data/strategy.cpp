/*
 * Holds one strategy's choices: measure switches, a land use shift table, coastal protection,
 * values per erosion cell and a link to a water quality set. That set is borrowed through a raw
 * pointer and must outlive the link; the name is kept beside it for when no set is linked. Store
 * writes only the set's name, so after Load the caller must find the set and pass it to
 * SetWaterQuality. Getters and setters that take an index ignore a bad one or return a neutral
 * value.
 */
#include "planning/data/strategy.h"

namespace planning {

namespace {

bool ValidSlot(int slot) {
    return slot >= 0 && slot < kMeasureSlotCount;
}

bool ValidLandUse(int c) {
    return c >= 0 && c < kLandUseCount;
}

bool ValidCell(int cell) {
    return cell >= 1 && cell <= kErosionCellCount;
}

}  // namespace

// The type id is not written here; Strategy::Store puts it in front, and Strategy::Load checks it
// before calling Load.
void CoastalProtection::Store(core::StreamWriter& w) const {
    w.PutText(Name);
    w.PutByte(Option);
    w.PutReal(Parameter);
}

CoastalProtection CoastalProtection::Load(core::StreamReader& r) {
    CoastalProtection c;
    c.Name = r.Text();
    c.Option = r.Byte();
    c.Parameter = r.FiniteReal();
    // The range is tested only while the reader is still good, so an earlier read failure is not
    // reported as a bad option. The value is returned either way, and Strategy::Load rejects it
    // through its final Ok() check.
    if (r.Ok() && c.Option > kCoastalRetreat)
        r.Fail("coastal protection option " + std::to_string(c.Option) + " out of range");
    return c;
}

Strategy::Strategy(std::string_view name, std::string_view description,
                   WaterQualityMeasures* waterQuality)
    : core::NamedObject(name, description) {
    coastal_.Name = std::string(name);
    SetWaterQuality(waterQuality);
}

// Makes a copy that can be edited without touching the source. The result owns the strategy and
// its private measure set separately, so the two must be kept together while the strategy points
// to the set.
StrategyWorkingCopy Strategy::CreateCopy(const Strategy& source) {
    StrategyWorkingCopy copy;
    copy.strategy.reset(new Strategy(source));
    Strategy& s = *copy.strategy;
    s.predefined_ = false;
    s.coastal_.Name = source.Name();
    copy.measures = std::make_unique<WaterQualityMeasures>(source.Name());
    // Without a linked set the new one keeps its constructor values.
    if (const WaterQualityMeasures* from = source.WaterQuality()) {
        WaterQualityMeasures& to = *copy.measures;
        to.SetTreatmentLevel(kMunicipalTreatment, from->TreatmentLevel(kMunicipalTreatment));
        to.SetTreatmentLevel(kCollectorDrain, from->TreatmentLevel(kCollectorDrain));
        for (const int sector :
             {kSectorGeneralIndustry, kSectorShrimpFarming, kSectorPortAndTransport}) {
            to.SetSectorShare(sector, from->SectorShare(sector));
        }
    }
    // The copied strategy still points to the source's set until this line; without it, edits
    // would reach every strategy sharing that set. The set lives on the heap, so the pointer stays
    // valid when the result is moved.
    s.SetWaterQuality(copy.measures.get());
    return copy;
}

void Strategy::SetMeasure(int slot, bool active, double value) {
    if (!ValidSlot(slot))
        return;
    // Switching a measure off also drops its value, so SetMeasure(slot, false, 80) stores 0.
    measures_[static_cast<std::size_t>(slot)] = {active, active ? value : 0.0};
}

MeasureSwitch Strategy::GetMeasure(int slot) const {
    if (!ValidSlot(slot))
        return {};
    const MeasureSwitch m = measures_[static_cast<std::size_t>(slot)];
    // Load takes flag and value as they come, so an inactive slot may carry a number; it is hidden
    // here.
    return m.Active ? m : MeasureSwitch{};
}

// Sets one direction only; the caller must set the opposite entry to keep the total area constant.
// The diagonal is refused because a land use can't shift to itself.
void Strategy::SetShift(int from, int to, double value) {
    if (!ValidLandUse(from) || !ValidLandUse(to) || from == to)
        return;
    landUseShift_[static_cast<std::size_t>(from)][static_cast<std::size_t>(to)] = value;
}

double Strategy::GetShift(int from, int to) const {
    if (!ValidLandUse(from) || !ValidLandUse(to))
        return 0.0;
    return landUseShift_[static_cast<std::size_t>(from)][static_cast<std::size_t>(to)];
}

// Sums the column of shifts into this land use. Losses count because they are stored as negative
// entries: -200 from shrimp to agriculture lowers agriculture by 200. An invalid land use gives 0
// through GetShift.
double Strategy::NetChange(int landUse) const {
    double sum = 0.0;
    for (int from = 0; from < kLandUseCount; ++from)
        sum += GetShift(from, landUse);
    return sum;
}

double Strategy::AreaAfter(int landUse) const {
    if (!ValidLandUse(landUse))
        return 0.0;
    return NetChange(landUse) + kBaseLandUseArea[static_cast<std::size_t>(landUse)];
}

// Replaces the whole table, so individual shifts must be set afterwards.
void Strategy::ApplyDefaultTrend() {
    landUseShift_ = kDefaultLandUseTrend;
}

void Strategy::SetCoastal(std::uint8_t option, double parameter) {
    coastal_.Option = option;
    coastal_.Parameter = parameter;
}

void Strategy::SetWaterQuality(WaterQualityMeasures* set) {
    waterQuality_ = set;
    // Null removes the link but leaves the last name, which WaterQualityName() and Store then
    // still use.
    if (set)
        waterQualityName_ = set->Name();
}

const std::string& Strategy::WaterQualityName() const {
    // A linked set's own name comes first, so renaming the set shows here and in the stored
    // record.
    return waterQuality_ ? waterQuality_->Name() : waterQualityName_;
}

std::int16_t Strategy::BeachNourishment(int cell) const {
    return ValidCell(cell) ? beachNourishment_[static_cast<std::size_t>(cell - 1)] : 0;
}

void Strategy::SetBeachNourishment(int cell, std::int16_t decades) {
    if (ValidCell(cell))
        beachNourishment_[static_cast<std::size_t>(cell - 1)] = decades;
}

std::uint8_t Strategy::Groundwater(int cell) const {
    return ValidCell(cell) ? groundwater_[static_cast<std::size_t>(cell - 1)] : 0;
}

void Strategy::SetGroundwater(int cell, std::uint8_t flag) {
    if (ValidCell(cell))
        groundwater_[static_cast<std::size_t>(cell - 1)] = flag;
}

void Strategy::Store(core::StreamWriter& w) const {
    core::NamedObject::Store(w);
    w.PutByte(predefined_ ? 1 : 0);
    for (const MeasureSwitch& m : measures_) {
        w.PutByte(m.Active ? 1 : 0);
        w.PutReal(m.Value);
    }
    // Rows are the source land use and columns the target; Load depends on this order.
    for (const auto& row : landUseShift_) {
        for (const double v : row)
            w.PutReal(v);
    }
    w.PutReal(irrigatedDry_);
    w.PutReal(irrigatedWet_);
    w.PutTypeId(CoastalProtection::kTypeId);
    coastal_.Store(w);
    w.PutText(WaterQualityName());
    w.PutInt16(dredgingPeriod_);
    for (const std::int16_t v : beachNourishment_)
        w.PutInt16(v);
    for (const std::uint8_t v : groundwater_)
        w.PutByte(v);
    for (const std::uint8_t b : economic_.Bytes)
        w.PutByte(b);
}

std::unique_ptr<Strategy> Strategy::Load(core::StreamReader& r) {
    std::unique_ptr<Strategy> s(new Strategy());
    s->core::NamedObject::Load(r);
    s->predefined_ = r.Byte() != 0;
    for (MeasureSwitch& m : s->measures_) {
        m.Active = r.Byte() != 0;
        m.Value = r.FiniteReal();
    }
    for (auto& row : s->landUseShift_) {
        for (double& v : row)
            v = r.FiniteReal();
    }
    s->irrigatedDry_ = r.FiniteReal();
    s->irrigatedWet_ = r.FiniteReal();
    // Stops at once on a wrong id, since the fields after it could not be read in their proper
    // places.
    if (!r.ExpectTypeId(CoastalProtection::kTypeId))
        return nullptr;
    s->coastal_ = CoastalProtection::Load(r);
    s->waterQualityName_ = r.Text();
    s->dredgingPeriod_ = r.Int16();
    for (std::int16_t& v : s->beachNourishment_)
        v = r.Int16();
    for (std::uint8_t& v : s->groundwater_)
        v = r.Byte();
    for (std::uint8_t& b : s->economic_.Bytes)
        b = r.Byte();
    // Covers every read since the type id, including an option refused by CoastalProtection::Load.
    if (!r.Ok())
        return nullptr;
    return s;
}

}  // namespace planning
