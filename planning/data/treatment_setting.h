// The water-quality measure items: each turns a chosen level (or, for on-site
// treatment, a share of turnover) into reduction fractions of the five pollutants.
// Reductions are never stored; SetValue recomputes them when an item is created or read.
//
// Records, after the type id:
//   OnSiteTreatment (1006)     Level int16, Value real, SectorIndex byte
//   MunicipalTreatment (1010)  Level int16, Value real
//   TreatmentOption (1011)     Level int16, Value real
//   CollectorDrain (1013)      Level int16, Value real
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "common/core/object_stream.h"
#include "planning/data/type_ids.h"

namespace planning {

// Pollutants, in this order.
inline constexpr int kPollutantCount = 5;
inline constexpr int kTss = 0;
inline constexpr int kToxics = 1;
inline constexpr int kFc = 2;
inline constexpr int kOil = 3;
inline constexpr int kNutrients = 4;

using Reductions = std::array<double, kPollutantCount>;

class TreatmentSetting {
  public:
    virtual ~TreatmentSetting() = default;

    [[nodiscard]] virtual std::uint16_t TypeId() const = 0;
    [[nodiscard]] virtual std::unique_ptr<TreatmentSetting> Clone() const = 0;
    // Writes the record (after the type id).
    virtual void Store(core::StreamWriter& w) const;
    // Sets the level (or share) and recomputes the reductions.
    virtual void SetValue(double x) = 0;

    [[nodiscard]] std::int16_t Level() const { return level_; }
    [[nodiscard]] double Value() const { return value_; }
    // 0 for a pollutant index outside 0-4.
    [[nodiscard]] double Reduction(int pollutant) const;
    [[nodiscard]] const Reductions& AllReductions() const { return reduction_; }

  protected:
    TreatmentSetting() = default;
    TreatmentSetting(const TreatmentSetting&) = default;
    TreatmentSetting& operator=(const TreatmentSetting&) = default;

    // x rounded to the nearest integer, halves to even, kept within 16 bits; a value
    // that is not finite gives 0.
    static std::int16_t Nearest(double x);

    std::int16_t level_ = 0;
    double value_ = 0.0;
    Reductions reduction_{};
};

// Share of a sector's turnover spent on on-site treatment (a fraction).
class OnSiteTreatment final : public TreatmentSetting {
  public:
    static constexpr std::uint16_t kTypeId = kOnSiteTreatmentTypeId;
    explicit OnSiteTreatment(std::uint8_t sectorIndex);

    [[nodiscard]] std::uint16_t TypeId() const override { return kTypeId; }
    [[nodiscard]] std::unique_ptr<TreatmentSetting> Clone() const override;
    void Store(core::StreamWriter& w) const override;
    void SetValue(double share) override;

    [[nodiscard]] std::uint8_t SectorIndex() const { return sectorIndex_; }

    // Reads a record whose sector must be `expectedSector`; nullptr on damage.
    static std::unique_ptr<OnSiteTreatment> Load(core::StreamReader& r,
                                                 std::uint8_t expectedSector);

  private:
    std::uint8_t sectorIndex_;
};

// Level 0 none, 1, 2.
class MunicipalTreatment final : public TreatmentSetting {
  public:
    static constexpr std::uint16_t kTypeId = kMunicipalTreatmentTypeId;
    MunicipalTreatment() { SetValue(0); }
    [[nodiscard]] std::uint16_t TypeId() const override { return kTypeId; }
    [[nodiscard]] std::unique_ptr<TreatmentSetting> Clone() const override;
    void SetValue(double level) override;
};

// No dialog changes it; a new item ends at level 1.
class TreatmentOption final : public TreatmentSetting {
  public:
    static constexpr std::uint16_t kTypeId = kTreatmentOptionTypeId;
    TreatmentOption() { SetValue(0); }
    [[nodiscard]] std::uint16_t TypeId() const override { return kTypeId; }
    [[nodiscard]] std::unique_ptr<TreatmentSetting> Clone() const override;
    void SetValue(double level) override;
};

// Level 0 none, 1 collector drain, 2 collector drain with treatment.
class CollectorDrain final : public TreatmentSetting {
  public:
    static constexpr std::uint16_t kTypeId = kCollectorDrainTypeId;
    CollectorDrain() { SetValue(0); }
    [[nodiscard]] std::uint16_t TypeId() const override { return kTypeId; }
    [[nodiscard]] std::unique_ptr<TreatmentSetting> Clone() const override;
    void SetValue(double level) override;
};

}  // namespace planning
