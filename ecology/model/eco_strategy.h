// An ecology strategy: fifteen measures, each active or not with a value (1 for the
// switches, days for the fishing season, fractions for the percentages).
//
// Record (after type id 2003):
//   Name, Description  texts
//   Predefined         1 byte (0/1)
//   Measures           15 x (Active 1 byte, Value 8 bytes) = 135 bytes
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "common/core/named_object.h"
#include "common/core/object_stream.h"
#include "ecology/model/eco_stream_options.h"

namespace ecology {

inline constexpr int kMeasureCount = 15;

// Measure indices with a fixed meaning in the computation.
enum MeasureIndex : int {
    kMarinePark = 0,
    kFishingSeason = 1,
    kReallocateFishingGrounds = 2,
    kChangeShipRoute = 3,
    kIncreasedSurveillance = 4,
    kAntiFoulingAlternative = 5,
    kHarbourSanitation = 6,
    kBilgewaterCollection = 7,
    kReallocateSandExtraction = 8,
    kIncreaseSandExtraction = 9,
    kReduceIndustrialDischarge = 10,
    kIncreaseTourism = 11,
    kRetreat = 12,
    kAccommodate = 13,
    kProtect = 14,
};

struct EcoMeasure {
    bool active = false;
    double value = 0.0;
};

// Label of measure i in the measure lists; empty outside 0..14.
std::string_view MeasureLabel(int i);

class EcoStrategy : public core::NamedObject {
  public:
    static constexpr std::uint16_t kTypeId = 2003;
    static constexpr std::uint16_t kBaseTypeId = 1003;
    static constexpr std::size_t kMeasureBytes = 9;
    static constexpr std::size_t kMinRecordBytes = 2 + 2 + 1 + kMeasureCount * kMeasureBytes;

    EcoStrategy() = default;
    EcoStrategy(std::string_view name, std::string_view description)
        : NamedObject(name, description) {}
    ~EcoStrategy() override = default;
    EcoStrategy(const EcoStrategy&) = default;
    EcoStrategy& operator=(const EcoStrategy&) = default;

    [[nodiscard]] bool IsPredefined() const { return predefined_; }
    void SetPredefined(bool flag) { predefined_ = flag; }

    // Stores Active and, when active, Value; an inactive measure gets value 0.
    // An index outside 0..14 is ignored.
    void SetMeasure(int i, bool active, double value);
    // (Active, Value when active else 0); an inactive measure outside 0..14.
    [[nodiscard]] EcoMeasure GetMeasure(int i) const;
    // Value when active, else 0.
    [[nodiscard]] double MeasureValue(int i) const { return GetMeasure(i).value; }
    [[nodiscard]] bool MeasureActive(int i) const { return GetMeasure(i).active; }

    void Store(core::StreamWriter& w, const EcoStreamOptions& options) const;
    void Store(core::StreamWriter& w) const { Store(w, {}); }
    static std::unique_ptr<EcoStrategy> Load(core::StreamReader& r,
                                             const EcoStreamOptions& options);

  private:
    bool predefined_ = false;
    std::array<EcoMeasure, kMeasureCount> measures_{};
};

}  // namespace ecology
