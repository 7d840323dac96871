// A named set of water-quality measures a strategy refers to: on-site treatment per
// economic sector and three treatment settings (municipal treatment, the treatment
// option, the collector drain).
//
// Record (type id 1004), after the type id:
//   Name text, Description text,
//   7 objects: OnSiteTreatment (id 1006), sector 0 first,
//   3 objects: MunicipalTreatment (1010), TreatmentOption (1011), CollectorDrain (1013).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "common/core/named_object.h"
#include "common/core/object_stream.h"
#include "planning/data/treatment_setting.h"
#include "planning/data/type_ids.h"

namespace planning {

// Economic sectors, in this order.
inline constexpr int kSectorCount = 7;
inline constexpr int kSectorAgriculture = 0;
inline constexpr int kSectorShrimpFarming = 1;
inline constexpr int kSectorFisheries = 2;
inline constexpr int kSectorGeneralIndustry = 3;
inline constexpr int kSectorPortAndTransport = 4;
inline constexpr int kSectorBuildingAndConstruction = 5;
inline constexpr int kSectorRetailAndServices = 6;

// Treatment settings, in this order.
inline constexpr int kTreatmentCount = 3;
inline constexpr int kMunicipalTreatment = 0;
inline constexpr int kTreatmentOption = 1;
inline constexpr int kCollectorDrain = 2;

// Investment of the treatment levels (model values "WWTP1", "WWTP2", "ColDrain",
// "ColDrainWith"), passed in by the engine.
struct TreatmentCosts {
    double MunicipalLevel1 = 0.0;
    double MunicipalLevel2 = 0.0;
    double CollectorDrain = 0.0;
    double CollectorDrainWithTreatment = 0.0;
};

class WaterQualityMeasures : public core::NamedObject {
  public:
    static constexpr std::uint16_t kTypeId = kWaterQualityMeasuresTypeId;
    // Two absent texts, 7 on-site items (id, level, value, sector), 3 settings.
    static constexpr std::size_t kMinRecordBytes = 4 + 7 * (2 + 2 + 8 + 1) + 3 * (2 + 2 + 8);

    explicit WaterQualityMeasures(std::string_view name);
    WaterQualityMeasures(const WaterQualityMeasures& other);
    WaterQualityMeasures& operator=(const WaterQualityMeasures& other);

    // Out-of-range indices are ignored by the setters and give 0 from the getters.
    void SetSectorShare(int sector, double share);
    void SetTreatmentLevel(int k, double level);

    [[nodiscard]] std::int16_t SectorLevel(int sector) const;
    [[nodiscard]] double SectorShare(int sector) const;
    [[nodiscard]] double SectorReduction(int sector, int pollutant) const;
    [[nodiscard]] std::int16_t TreatmentLevel(int k) const;
    [[nodiscard]] double TreatmentValue(int k) const;
    // Always 0 for the treatment option (k = 1).
    [[nodiscard]] double TreatmentReduction(int k, int pollutant) const;
    [[nodiscard]] double TreatmentInvestment(int k, const TreatmentCosts& costs) const;

    [[nodiscard]] const OnSiteTreatment& Sector(int sector) const;  // sector 0-6
    [[nodiscard]] const TreatmentSetting& Treatment(int k) const;   // k 0-2

    void Store(core::StreamWriter& w) const;
    // Reads one record (after its type id); nullptr when damaged.
    static std::unique_ptr<WaterQualityMeasures> Load(core::StreamReader& r);

  private:
    WaterQualityMeasures() = default;

    std::array<std::unique_ptr<OnSiteTreatment>, kSectorCount> sector_;
    std::array<std::unique_ptr<TreatmentSetting>, kTreatmentCount> treatment_;
};

}  // namespace planning
