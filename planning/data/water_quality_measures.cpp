/*
 * Holds one on-site treatment item per sector and one item per treatment setting, and gives the
 * rest of the program indexed access to their levels, values, reductions and costs. The arithmetic
 * stays in the items: setters here check the index and pass the number on, and getters read what
 * the item computed. Every way of making a set that callers can reach fills all ten slots, which
 * is why the accessors dereference them without a null test. Store and Load walk the slots in
 * index order, so position in the record decides what an item belongs to.
 */
#include "planning/data/water_quality_measures.h"

namespace planning {

namespace {

bool ValidSector(int sector) {
    return sector >= 0 && sector < kSectorCount;
}

bool ValidTreatment(int k) {
    return k >= 0 && k < kTreatmentCount;
}

// The collector drain is also the default branch, so k must be checked by the caller; the
// constructor and Load pass only 0 to 2. The items' constructors set a starting level themselves.
std::unique_ptr<TreatmentSetting> NewTreatment(int k) {
    switch (k) {
        case kMunicipalTreatment:
            return std::make_unique<MunicipalTreatment>();
        case kTreatmentOption:
            return std::make_unique<TreatmentOption>();
        default:
            return std::make_unique<CollectorDrain>();
    }
}

// Indexed by treatment number: entry 0 is municipal, 1 the option, 2 the collector drain. The
// order must agree with the index constants and with NewTreatment, because Load checks the id from
// here and then builds the item from there.
constexpr std::uint16_t kTreatmentTypeIds[kTreatmentCount] = {
    MunicipalTreatment::kTypeId, TreatmentOption::kTypeId, CollectorDrain::kTypeId};

}  // namespace

// Each on-site item is given its slot number as sector index; it is stored in its record and
// compared with the slot again on loading.
WaterQualityMeasures::WaterQualityMeasures(std::string_view name) : core::NamedObject(name, {}) {
    for (int i = 0; i < kSectorCount; ++i)
        sector_[static_cast<std::size_t>(i)] =
            std::make_unique<OnSiteTreatment>(static_cast<std::uint8_t>(i));
    for (int k = 0; k < kTreatmentCount; ++k)
        treatment_[static_cast<std::size_t>(k)] = NewTreatment(k);
}

// Deep copy: the sets share no items, so a change to one leaves the other alone. On-site items are
// copied by their concrete type because Clone returns a base pointer, which does not fit sector_.
WaterQualityMeasures::WaterQualityMeasures(const WaterQualityMeasures& other)
    : core::NamedObject(other) {
    for (std::size_t i = 0; i < sector_.size(); ++i)
        sector_[i] = std::make_unique<OnSiteTreatment>(*other.sector_[i]);
    for (std::size_t k = 0; k < treatment_.size(); ++k)
        treatment_[k] = other.treatment_[k]->Clone();
}

WaterQualityMeasures& WaterQualityMeasures::operator=(const WaterQualityMeasures& other) {
    if (this != &other) {
        // The new items are made before this object is touched; if making them throws, the set
        // keeps its old content. The moves afterwards only hand over pointers.
        WaterQualityMeasures copy(other);
        core::NamedObject::operator=(other);
        sector_ = std::move(copy.sector_);
        treatment_ = std::move(copy.treatment_);
    }
    return *this;
}

void WaterQualityMeasures::SetSectorShare(int sector, double share) {
    if (ValidSector(sector))
        sector_[static_cast<std::size_t>(sector)]->SetValue(share);
}

void WaterQualityMeasures::SetTreatmentLevel(int k, double level) {
    if (ValidTreatment(k))
        treatment_[static_cast<std::size_t>(k)]->SetValue(level);
}

std::int16_t WaterQualityMeasures::SectorLevel(int sector) const {
    return ValidSector(sector) ? sector_[static_cast<std::size_t>(sector)]->Level() : 0;
}

double WaterQualityMeasures::SectorShare(int sector) const {
    return ValidSector(sector) ? sector_[static_cast<std::size_t>(sector)]->Value() : 0.0;
}

double WaterQualityMeasures::SectorReduction(int sector, int pollutant) const {
    return ValidSector(sector) ? sector_[static_cast<std::size_t>(sector)]->Reduction(pollutant)
                               : 0.0;
}

std::int16_t WaterQualityMeasures::TreatmentLevel(int k) const {
    return ValidTreatment(k) ? treatment_[static_cast<std::size_t>(k)]->Level() : 0;
}

double WaterQualityMeasures::TreatmentValue(int k) const {
    return ValidTreatment(k) ? treatment_[static_cast<std::size_t>(k)]->Value() : 0.0;
}

double WaterQualityMeasures::TreatmentReduction(int k, int pollutant) const {
    // The option has a level and a value that can be read, but its reductions are held back here
    // for every pollutant.
    if (!ValidTreatment(k) || k == kTreatmentOption)
        return 0.0;
    return treatment_[static_cast<std::size_t>(k)]->Reduction(pollutant);
}

// Looks up one cost for the current level; levels do not add up. Municipal treatment at level 2
// gives MunicipalLevel2 alone, without MunicipalLevel1. Level 0, the treatment option and an index
// out of range all end at 0.
double WaterQualityMeasures::TreatmentInvestment(int k, const TreatmentCosts& costs) const {
    const int level = TreatmentLevel(k);
    if (k == kMunicipalTreatment) {
        if (level == 1)
            return costs.MunicipalLevel1;
        if (level == 2)
            return costs.MunicipalLevel2;
    } else if (k == kCollectorDrain) {
        if (level == 1)
            return costs.CollectorDrain;
        if (level == 2)
            return costs.CollectorDrainWithTreatment;
    }
    return 0.0;
}

const OnSiteTreatment& WaterQualityMeasures::Sector(int sector) const {
    // Unlike the getters above, at() throws std::out_of_range for a bad index. A negative one is
    // caught too, since -1 becomes the largest size_t.
    return *sector_.at(static_cast<std::size_t>(sector));
}

const TreatmentSetting& WaterQualityMeasures::Treatment(int k) const {
    return *treatment_.at(static_cast<std::size_t>(k));
}

void WaterQualityMeasures::Store(core::StreamWriter& w) const {
    core::NamedObject::Store(w);
    for (const auto& item : sector_) {
        w.PutTypeId(item->TypeId());
        item->Store(w);
    }
    for (const auto& item : treatment_) {
        w.PutTypeId(item->TypeId());
        item->Store(w);
    }
}

std::unique_ptr<WaterQualityMeasures> WaterQualityMeasures::Load(core::StreamReader& r) {
    // The private constructor leaves all slots empty. The set is handed out only after both loops
    // have filled them; every early return destroys it.
    std::unique_ptr<WaterQualityMeasures> set(new WaterQualityMeasures());
    set->core::NamedObject::Load(r);
    for (int i = 0; i < kSectorCount; ++i) {
        if (!r.ExpectTypeId(OnSiteTreatment::kTypeId))
            return nullptr;
        // The expected sector is the loop index, so a record with its sectors in another order is
        // refused.
        auto item = OnSiteTreatment::Load(r, static_cast<std::uint8_t>(i));
        if (!item)
            return nullptr;
        set->sector_[static_cast<std::size_t>(i)] = std::move(item);
    }
    for (int k = 0; k < kTreatmentCount; ++k) {
        if (!r.ExpectTypeId(kTreatmentTypeIds[k]))
            return nullptr;
        const std::int16_t level = r.Int16();
        // Read only to move past the stored number, so that the next type id is found in its
        // place.
        r.Real();  // the value follows from the level
        if (!r.Ok())
            return nullptr;
        auto item = NewTreatment(k);
        item->SetValue(level);
        set->treatment_[static_cast<std::size_t>(k)] = std::move(item);
    }
    return set;
}

}  // namespace planning
