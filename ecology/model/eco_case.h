// An ecology case: one scenario combined with one strategy, with its thirteen criteria
// and the detailed results of its computation, cached behind the Computed flag. The
// tables of many cases need the criteria only: a case computed for them keeps no
// detailed results (ComputeCriteria), and a computation with them makes the same numbers
// again when a view of the one case needs them.
//
// Record (after type id 2007):
//   Name, Description            texts
//   scenario name, strategy name texts (the bound objects' names)
//   Criteria                     13 reals, 104 bytes
//   Computed                     1 byte (non-zero: the result blocks follow)
//   Predefined                   1 byte (0/1)
//   only when Computed != 0, 3640 bytes:
//     ActivityFactors [7][5]     280
//     SectorGRP [6]               48
//     SectorPrivateCosts [6]      48
//     SectorJobs [6]              48
//     Intensities [10][5]        400
//     Ram (RamResult)           2792
//     Reserved [3]                24
// Violations is not stored. Reading resolves the two names against the scenarios and
// strategies read before; an unknown name makes the file damaged.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/core/named_object.h"
#include "common/core/object_stream.h"
#include "ecology/model/eco_criteria.h"
#include "ecology/model/eco_stream_options.h"
#include "risklib/ram_layout.h"

namespace ecology {

class EcoScenario;
class EcoStrategy;
class EcoComputation;
class EcoDefinitions;

inline constexpr int kAreaCount = 5;
inline constexpr int kSectorCount = 6;
inline constexpr int kActivityFactorCount = 7;

// Sector order of every per-sector array.
enum SectorIndex : int {
    kShipping = 0,
    kFishing = 1,
    kSandExtraction = 2,
    kIndustry = 3,
    kHarbour = 4,
    kTourism = 5,
};
// Label of sector i ("S_ES/ Shipping" ...); empty outside 0..5.
std::string_view SectorLabel(int i);

using AreaValues = std::array<double, kAreaCount>;
using SectorValues = std::array<double, kSectorCount>;

// Everything a computation yields besides the criteria.
struct EcoCaseResults {
    // Per area: 0 shipping oil, 1 shipping TBT, 2 fishing, 3 sand extraction,
    // 4 harbour, 5 industry, 6 transboundary pollution.
    std::array<AreaValues, kActivityFactorCount> ActivityFactors{};
    core::IntensityTable Intensities{};
    SectorValues SectorGRP{};
    SectorValues SectorJobs{};
    SectorValues SectorPrivateCosts{};
    std::array<double, 3> Reserved{};
    // Water-quality standards exceeded per area (0..2); not stored.
    std::array<int, kAreaCount> Violations{};
    core::RamResult Ram{};
};

// Bytes of the result blocks of a computed case in the user-definitions file.
inline constexpr std::size_t kCaseResultBytes = 280 + 48 * 3 + 400 + 2792 + 24;
static_assert(kCaseResultBytes == 3640);

class EcoCaseBase : public core::NamedObject {
  public:
    static constexpr std::uint16_t kBaseTypeId = 1007;

    EcoCaseBase() = default;
    EcoCaseBase(std::string_view name, std::string_view description)
        : NamedObject(name, description) {}
    ~EcoCaseBase() override = default;
    EcoCaseBase(const EcoCaseBase&) = delete;
    EcoCaseBase& operator=(const EcoCaseBase&) = delete;

    // The bound objects' current names (the names given when unbound).
    [[nodiscard]] std::string_view ScenarioName() const;
    [[nodiscard]] std::string_view StrategyName() const;
    // Bound objects, not owned; null when a name was not found.
    [[nodiscard]] const EcoScenario* Scenario() const { return scenario_; }
    [[nodiscard]] const EcoStrategy* Strategy() const { return strategy_; }
    void Bind(std::string_view scenarioName, const EcoScenario* scenario,
              std::string_view strategyName, const EcoStrategy* strategy);

    [[nodiscard]] const EcoCriteria& Criteria() const { return criteria_; }
    [[nodiscard]] bool IsComputed() const { return computed_; }
    void SetComputed(bool flag) { computed_ = flag; }
    [[nodiscard]] bool IsPredefined() const { return predefined_; }
    void SetPredefined(bool flag) { predefined_ = flag; }

    // Runs the computation; true when every stage succeeded. Does not touch Computed.
    virtual bool Compute(const EcoComputation& computation) = 0;

  protected:
    EcoCriteria criteria_{};

  private:
    std::string scenarioName_;
    std::string strategyName_;
    const EcoScenario* scenario_ = nullptr;
    const EcoStrategy* strategy_ = nullptr;
    bool computed_ = false;
    bool predefined_ = false;
};

class EcoCase : public EcoCaseBase {
  public:
    static constexpr std::uint16_t kTypeId = 2007;
    // Smallest record after the type id: four empty texts, criteria, two flags.
    static constexpr std::size_t kMinRecordBytes = 4 * 2 + 8 * kCriteriaCount + 2;

    EcoCase() = default;
    EcoCase(std::string_view name, std::string_view description) : EcoCaseBase(name, description) {}
    ~EcoCase() override = default;

    // Computes from the bound scenario and strategy. False, with criteria and results
    // zeroed, when either is unbound, the RAM library is absent or a criterion is not
    // finite.
    bool Compute(const EcoComputation& computation) override;

    // The same criteria, without keeping the detailed results (any held are let go).
    bool ComputeCriteria(const EcoComputation& computation);

    // All zero before a computation or a load of a computed record, and after
    // ComputeCriteria.
    [[nodiscard]] const EcoCaseResults& Results() const;
    [[nodiscard]] bool HasResults() const { return results_ != nullptr; }
    // Zeroes the criteria and every result (the detailed results are released).
    void ResetResults();
    // Lets the detailed results go, keeping the criteria.
    void ReleaseResults() { results_.reset(); }

    // A computed case whose detailed results were let go has them made again by
    // `computation` for the record (zero without one).
    void Store(core::StreamWriter& w, const EcoStreamOptions& options,
               const EcoComputation* computation = nullptr) const;
    void Store(core::StreamWriter& w) const { Store(w, {}); }
    // Reads the record after the type id, binding against `definitions` (whose
    // scenarios and strategies have been read). A damaged record fails the reader.
    static std::unique_ptr<EcoCase> Load(core::StreamReader& r, const EcoStreamOptions& options,
                                         const EcoDefinitions& definitions);

  private:
    // Held apart from the case (some 3.7 KB): a case never computed, or reset, holds none.
    std::unique_ptr<EcoCaseResults> results_;
};

}  // namespace ecology
