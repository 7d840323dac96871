// An ecology scenario: the external assumptions of a case (economic growth, species
// trend, transboundary pollution, sea-level rise).
//
// Record (after type id 2002):
//   Name, Description  texts
//   Predefined         1 byte (0/1)
//   Economy            8 bytes, yearly growth as a fraction
//   SpeciesTrend       1 byte, 0 negative, 1 no trend, 2 positive
//   Pollution          8 bytes, yearly growth of transboundary pollution
//   SeaLevelRise       8 bytes, metres per 100 years
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "common/core/named_object.h"
#include "common/core/object_stream.h"
#include "ecology/model/eco_stream_options.h"

namespace ecology {

enum class SpeciesTrend : std::uint8_t { Negative = 0, NoTrend = 1, Positive = 2 };

// Trend factor handed to the RAM computation: 0.8, 1.0, 1.2.
double TrendFactorOf(SpeciesTrend trend);

class EcoScenario : public core::NamedObject {
  public:
    static constexpr std::uint16_t kTypeId = 2002;
    static constexpr std::uint16_t kBaseTypeId = 1002;
    // Smallest record after the type id: two empty texts, flag, three reals, trend.
    static constexpr std::size_t kMinRecordBytes = 2 + 2 + 1 + 8 + 1 + 8 + 8;

    EcoScenario() = default;
    EcoScenario(std::string_view name, std::string_view description)
        : NamedObject(name, description) {}
    ~EcoScenario() override = default;
    EcoScenario(const EcoScenario&) = default;
    EcoScenario& operator=(const EcoScenario&) = default;

    [[nodiscard]] bool IsPredefined() const { return predefined_; }
    void SetPredefined(bool flag) { predefined_ = flag; }

    [[nodiscard]] double Economy() const { return economy_; }
    void SetEconomy(double value) { economy_ = value; }
    [[nodiscard]] ecology::SpeciesTrend SpeciesTrend() const { return trend_; }
    void SetSpeciesTrend(ecology::SpeciesTrend trend) { trend_ = trend; }
    [[nodiscard]] double Pollution() const { return pollution_; }
    void SetPollution(double value) { pollution_ = value; }
    [[nodiscard]] double SeaLevelRise() const { return seaLevelRise_; }
    void SetSeaLevelRise(double value) { seaLevelRise_ = value; }

    [[nodiscard]] double TrendFactor() const { return TrendFactorOf(trend_); }

    void Store(core::StreamWriter& w, const EcoStreamOptions& options) const;
    void Store(core::StreamWriter& w) const { Store(w, {}); }
    // Reads the record after the type id; a damaged record fails the reader and
    // returns nullptr.
    static std::unique_ptr<EcoScenario> Load(core::StreamReader& r,
                                             const EcoStreamOptions& options);

  private:
    bool predefined_ = false;
    double economy_ = 0.0;
    ecology::SpeciesTrend trend_ = ecology::SpeciesTrend::NoTrend;
    double pollution_ = 0.0;
    double seaLevelRise_ = 0.0;
};

}  // namespace ecology
