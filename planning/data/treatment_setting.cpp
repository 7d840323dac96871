/*
 * Derives pollutant reductions from a treatment's level or share. Each SetValue sets level, value
 * and reductions together, so they stay consistent; only level and value are stored, plus the
 * sector for on-site treatment, whose Load rebuilds the reductions through SetValue.
 */
#include "planning/data/treatment_setting.h"

#include <cmath>
#include <limits>

namespace planning {

void TreatmentSetting::Store(core::StreamWriter& w) const {
    w.PutInt16(level_);
    w.PutReal(value_);
}

double TreatmentSetting::Reduction(int pollutant) const {
    if (pollutant < 0 || pollutant >= kPollutantCount)
        return 0.0;
    return reduction_[static_cast<std::size_t>(pollutant)];
}

// Limits are applied before the cast, because converting an out-of-range double is undefined. In
// the default rounding mode ties go to the even number: 0.5 gives 0, 1.5 gives 2.
std::int16_t TreatmentSetting::Nearest(double x) {
    if (!std::isfinite(x))
        return 0;
    const double n = std::nearbyint(x);
    if (n >= std::numeric_limits<std::int16_t>::max())
        return std::numeric_limits<std::int16_t>::max();
    if (n <= std::numeric_limits<std::int16_t>::min())
        return std::numeric_limits<std::int16_t>::min();
    return static_cast<std::int16_t>(n);
}

OnSiteTreatment::OnSiteTreatment(std::uint8_t sectorIndex) : sectorIndex_(sectorIndex) {
    SetValue(0);
}

std::unique_ptr<TreatmentSetting> OnSiteTreatment::Clone() const {
    return std::make_unique<OnSiteTreatment>(*this);
}

void OnSiteTreatment::Store(core::StreamWriter& w) const {
    TreatmentSetting::Store(w);
    w.PutByte(sectorIndex_);
}

void OnSiteTreatment::SetValue(double share) {
    level_ = 0;
    // Negative, infinite and NaN shares all count as no treatment.
    const double x = std::isfinite(share) && share > 0.0 ? share : 0.0;
    value_ = x;
    reduction_ = {};
    if (x == 0.0)
        return;
    // Rises from 0 towards 1, so the factors below are ceilings. A share of 0.02 gives about 0.50,
    // hence about 0.25 in sector 1.
    const double r = 1.0 - std::exp(-35.0 * x);
    switch (sectorIndex_) {
        case 1:
            reduction_[kTss] = reduction_[kToxics] = reduction_[kFc] = reduction_[kNutrients] =
                0.5 * r;
            break;
        case 3:
            reduction_[kToxics] = reduction_[kFc] = reduction_[kNutrients] = 0.6 * r;
            break;
        case 4:
            reduction_[kTss] = reduction_[kOil] = 0.4 * r;
            break;
        default:
            break;
    }
}

std::unique_ptr<OnSiteTreatment> OnSiteTreatment::Load(core::StreamReader& r,
                                                       std::uint8_t expectedSector) {
    r.Int16();  // the level is always 0; the share decides
    const double share = r.FiniteReal();
    const std::uint8_t sector = r.Byte();
    // One check covers all three reads, as none of the values is used before it.
    if (!r.Ok())
        return nullptr;
    if (sector != expectedSector) {
        r.Fail("on-site treatment of sector " + std::to_string(sector) +
               " in the place of sector " + std::to_string(expectedSector));
        return nullptr;
    }
    auto item = std::make_unique<OnSiteTreatment>(sector);
    item->SetValue(share);
    return item;
}

std::unique_ptr<TreatmentSetting> MunicipalTreatment::Clone() const {
    return std::make_unique<MunicipalTreatment>(*this);
}

// A negative x that rounds below 0 is kept as a positive value at level 0: -5 gives value 5 and no
// reduction. Levels above 2 become 2.
void MunicipalTreatment::SetValue(double x) {
    level_ = Nearest(x);
    if (level_ < 0) {
        value_ = -x;
        level_ = 0;
        reduction_ = {};
    } else if (level_ == 0) {
        value_ = 0.0;
        reduction_ = {};
    } else if (level_ == 1) {
        value_ = 0.0;
        reduction_ = {0.75, 0.0, 0.1, 0.2, 0.1};
    } else {
        level_ = 2;
        value_ = 0.0;
        reduction_ = {0.9, 0.1, 0.75, 0.6, 0.75};
    }
}

std::unique_ptr<TreatmentSetting> TreatmentOption::Clone() const {
    return std::make_unique<TreatmentOption>(*this);
}

// Unlike municipal treatment, 0 and levels above 2 become level 1 here; level 0 results only from
// a negative x.
void TreatmentOption::SetValue(double x) {
    level_ = Nearest(x);
    if (level_ < 0) {
        value_ = -x;
        level_ = 0;
    } else if (level_ == 2) {
        value_ = 30.0;
    } else {
        level_ = 1;
        value_ = 0.0;
    }
    reduction_ = {};
}

std::unique_ptr<TreatmentSetting> CollectorDrain::Clone() const {
    return std::make_unique<CollectorDrain>(*this);
}

// A negative x is not kept as a value here: every level other than 1 and 2 becomes 0, so 3 means
// no drain.
void CollectorDrain::SetValue(double x) {
    level_ = Nearest(x);
    if (level_ == 2) {
        value_ = 110.0;
        reduction_ = {0.9, 0.1, 0.75, 0.6, 0.75};
    } else {
        if (level_ != 1)
            level_ = 0;
        value_ = 0.0;
        reduction_ = {};
    }
}

}  // namespace planning
