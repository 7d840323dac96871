// A strategy: the measures a planner can decide on (measure switches, land-use
// conversions, irrigation, coastal protection, a water-quality measure set, dredging,
// beach nourishment, groundwater abstraction and the economic measures).
//
// Record (type id 1102), after the type id:
//   #  field             form
//   1  Name              text
//   2  Description       text
//   3  Predefined        byte
//   4  Measures          72 bytes: 8 x (Active byte, Value real), slot 0 first
//   5  LandUseShift      288 bytes: 36 reals, [from][to], from outer
//   6  IrrigatedDry      real
//   7  IrrigatedWet      real
//   8  Coastal           object, type id 1008: Name text, Option byte, Parameter real
//   9  WaterQuality      text: the measure set's name
//  10  DredgingPeriod    int16
//  11  BeachNourishment  20 bytes: 10 x int16, cell 1 first
//  12  Groundwater       10 bytes, cell 1 first
//  13  Economic          7 bytes (layout at EconomicMeasures)
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/core/named_object.h"
#include "common/core/object_stream.h"
#include "planning/data/scenario_parameters.h"
#include "planning/data/type_ids.h"
#include "planning/data/water_quality_measures.h"

namespace planning {

// Measure slots.
inline constexpr int kMeasureSlotCount = 8;
inline constexpr int kMeasureMangroveSanctuary = 0;
inline constexpr int kMeasureCollectorDrain = 1;
inline constexpr int kMeasureSaltIntake = 2;
inline constexpr int kMeasureReservoir = 3;  // Value: storage volume, 10^6 m3
inline constexpr int kMeasureRegulator = 4;
inline constexpr int kMeasureDiversionCanal = 5;
inline constexpr int kMeasureNewResidentialArea = 6;
inline constexpr int kMeasureFloodProtection = 7;  // no dialog sets it; Active is read

// Land-use classes, in this order.
inline constexpr int kLandUseCount = 6;
inline constexpr int kLandAgriculture = 0;
inline constexpr int kLandShrimp = 1;
inline constexpr int kLandResidential = 2;
inline constexpr int kLandMangrove = 3;
inline constexpr int kLandSwamps = 4;
inline constexpr int kLandAbandoned = 5;

// Base land-use areas, km2, by class.
inline constexpr std::array<double, kLandUseCount> kBaseLandUseArea = {2856, 110, 275, 90, 310, 0};

using LandUseTable = std::array<std::array<double, kLandUseCount>, kLandUseCount>;

// Built-in default land-use trend, km2 converted [from][to].
inline constexpr LandUseTable kDefaultLandUseTrend = {{
    {0, 20, 50, 0, -10, 30},
    {-20, 0, 0, -10, 0, 0},
    {-50, 0, 0, -10, -20, 0},
    {0, 10, 10, 0, 0, 0},
    {10, 0, 20, 0, 0, 0},
    {-30, 0, 0, 0, 0, 0},
}};

// Coastal protection options.
inline constexpr std::uint8_t kCoastalProtect = 0;
inline constexpr std::uint8_t kCoastalAdapt = 1;
inline constexpr std::uint8_t kCoastalRetreat = 2;

struct MeasureSwitch {
    bool Active = false;
    double Value = 0.0;
    friend bool operator==(const MeasureSwitch&, const MeasureSwitch&) = default;
};

struct CoastalProtection {
    static constexpr std::uint16_t kTypeId = kCoastalProtectionTypeId;

    std::string Name;  // the owning strategy's name when created
    std::uint8_t Option = kCoastalRetreat;
    double Parameter = 0.001;

    void Store(core::StreamWriter& w) const;
    // Reads the record (after its type id); an option above 2 fails the reader.
    static CoastalProtection Load(core::StreamReader& r);
    friend bool operator==(const CoastalProtection&, const CoastalProtection&) = default;
};

// The economic measures, kept as their 7-byte stored block:
//   offset 0  byte   control on illegal sand mining
//   offset 1  int16  sand mining in erosion cell 3, units of 5000 m3 per year
//   offset 3  int16  sand mining in erosion cell 9, units of 5000 m3 per year
//   offset 5  byte   oil and gas production in cell 2
//   offset 6  byte   oil and gas production in cell 9
struct EconomicMeasures {
    static constexpr std::size_t kBytes = 7;
    static constexpr double kSandMiningUnit = 5000.0;  // m3 per year

    std::array<std::uint8_t, kBytes> Bytes{};

    [[nodiscard]] bool SandMiningControl() const { return Bytes[0] != 0; }
    void SetSandMiningControl(bool on) { Bytes[0] = on ? 1 : 0; }
    [[nodiscard]] std::int16_t SandMiningCell3Units() const { return Int16At(1); }
    [[nodiscard]] std::int16_t SandMiningCell9Units() const { return Int16At(3); }
    void SetSandMiningCell3Units(std::int16_t units) { SetInt16At(1, units); }
    void SetSandMiningCell9Units(std::int16_t units) { SetInt16At(3, units); }
    [[nodiscard]] double SandMiningCell3() const {
        return SandMiningCell3Units() * kSandMiningUnit;
    }
    [[nodiscard]] double SandMiningCell9() const {
        return SandMiningCell9Units() * kSandMiningUnit;
    }
    [[nodiscard]] bool OilGasCell2() const { return Bytes[5] != 0; }
    [[nodiscard]] bool OilGasCell9() const { return Bytes[6] != 0; }
    void SetOilGasCell2(bool on) { Bytes[5] = on ? 1 : 0; }
    void SetOilGasCell9(bool on) { Bytes[6] = on ? 1 : 0; }

    friend bool operator==(const EconomicMeasures&, const EconomicMeasures&) = default;

  private:
    [[nodiscard]] std::int16_t Int16At(std::size_t at) const {
        return static_cast<std::int16_t>(Bytes[at] | (Bytes[at + 1] << 8));
    }
    void SetInt16At(std::size_t at, std::int16_t v) {
        const auto u = static_cast<std::uint16_t>(v);
        Bytes[at] = static_cast<std::uint8_t>(u & 0xFF);
        Bytes[at + 1] = static_cast<std::uint8_t>(u >> 8);
    }
};

class Strategy;

// A strategy being edited with its own measure set (not yet in any collection).
struct StrategyWorkingCopy {
    std::unique_ptr<Strategy> strategy;
    std::unique_ptr<WaterQualityMeasures> measures;  // strategy->WaterQuality() points here
};

class Strategy : public core::NamedObject {
  public:
    static constexpr std::uint16_t kTypeId = kStrategyTypeId;
    static constexpr std::size_t kMeasuresBytes = kMeasureSlotCount * (1 + 8);
    static constexpr std::size_t kLandUseShiftBytes = kLandUseCount * kLandUseCount * 8;
    // Smallest record: absent texts, fixed blocks, the coastal object with absent name.
    static constexpr std::size_t kMinRecordBytes = 2 + 2 + 1 + kMeasuresBytes + kLandUseShiftBytes +
                                                   16 + (2 + 2 + 1 + 8) + 2 + 2 + 20 + 10 +
                                                   EconomicMeasures::kBytes;

    // New strategy: no measures, no land-use change, irrigation 20 % wet / 2 % dry,
    // coastal option Retreat, the given measure set (normally "~{Base}"; may be null).
    Strategy(std::string_view name, std::string_view description,
             WaterQualityMeasures* waterQuality);
    Strategy(const Strategy&) = default;
    Strategy& operator=(const Strategy&) = default;

    // Working copy for editing: the source's settings, not predefined, a new coastal
    // protection and a new measure set named like the strategy carrying the source's
    // municipal and collector-drain levels and the shares of sectors 1, 3 and 4.
    static StrategyWorkingCopy CreateCopy(const Strategy& source);

    [[nodiscard]] bool Predefined() const { return predefined_; }
    void SetPredefined(bool predefined) { predefined_ = predefined; }

    // Slot 0-7; an inactive switch holds Value 0. Out-of-range slots are ignored.
    void SetMeasure(int slot, bool active, double value);
    [[nodiscard]] MeasureSwitch GetMeasure(int slot) const;
    [[nodiscard]] bool MeasureActive(int slot) const { return GetMeasure(slot).Active; }
    [[nodiscard]] double MeasureValue(int slot) const { return GetMeasure(slot).Value; }

    // Land-use conversion, km2 [from][to]; the diagonal stays 0.
    void SetShift(int from, int to, double value);
    [[nodiscard]] double GetShift(int from, int to) const;
    [[nodiscard]] const LandUseTable& LandUseShift() const { return landUseShift_; }
    // Column sum: net change of a class.
    [[nodiscard]] double NetChange(int landUse) const;
    [[nodiscard]] double AreaAfter(int landUse) const;
    void ApplyDefaultTrend();

    [[nodiscard]] double IrrigatedWet() const { return irrigatedWet_; }
    [[nodiscard]] double IrrigatedDry() const { return irrigatedDry_; }
    void SetIrrigatedWet(double percent) { irrigatedWet_ = percent; }
    void SetIrrigatedDry(double percent) { irrigatedDry_ = percent; }

    void SetCoastal(std::uint8_t option, double parameter);
    [[nodiscard]] const CoastalProtection& Coastal() const { return coastal_; }

    // Non-owning; the set lives in the measure-set collection (or a working copy).
    [[nodiscard]] WaterQualityMeasures* WaterQuality() const { return waterQuality_; }
    void SetWaterQuality(WaterQualityMeasures* set);
    // The set's name as stored: the bound set's name, or the name read from a file.
    [[nodiscard]] const std::string& WaterQualityName() const;

    [[nodiscard]] std::int16_t DredgingPeriod() const { return dredgingPeriod_; }
    void SetDredgingPeriod(std::int16_t years) { dredgingPeriod_ = years; }
    // Cells 1-10; others are ignored (0 from the getters).
    [[nodiscard]] std::int16_t BeachNourishment(int cell) const;
    void SetBeachNourishment(int cell, std::int16_t decades);
    [[nodiscard]] std::uint8_t Groundwater(int cell) const;
    void SetGroundwater(int cell, std::uint8_t flag);

    [[nodiscard]] const EconomicMeasures& Economic() const { return economic_; }
    void SetEconomic(const EconomicMeasures& economic) { economic_ = economic; }

    void Store(core::StreamWriter& w) const;
    // Reads one record (after its type id). The measure set is not bound yet: its name
    // is in WaterQualityName(). nullptr when damaged.
    static std::unique_ptr<Strategy> Load(core::StreamReader& r);

  private:
    Strategy() = default;

    bool predefined_ = false;
    std::array<MeasureSwitch, kMeasureSlotCount> measures_{};
    LandUseTable landUseShift_{};
    double irrigatedWet_ = 20.0;
    double irrigatedDry_ = 2.0;
    CoastalProtection coastal_;
    WaterQualityMeasures* waterQuality_ = nullptr;
    std::string waterQualityName_;
    std::int16_t dredgingPeriod_ = 0;
    std::array<std::int16_t, kErosionCellCount> beachNourishment_{};
    std::array<std::uint8_t, kErosionCellCount> groundwater_{};
    EconomicMeasures economic_;
};

}  // namespace planning
