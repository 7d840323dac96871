/*
 * Computes, caches, stores and loads a case, which joins one scenario with one strategy. The
 * criteria stay in the case itself, while the bulky detailed results sit in a separate block that
 * may be absent even when the case is marked computed. Store fills that gap by computing again,
 * and Load rebuilds the binding by looking both names up in the definitions. PutResults and
 * GetResults define the same byte sequence and have to change together.
 */
#include "ecology/model/eco_case.h"

#include <cstring>

#include "ecology/model/eco_computation.h"
#include "ecology/model/eco_definitions.h"
#include "ecology/model/eco_scenario.h"
#include "ecology/model/eco_strategy.h"
#include "ecology/model/stream_flags.h"

namespace ecology {

namespace {
// Indexed by SectorIndex, with industry at 3 and harbour at 4; the rows of ActivityFactors have
// harbour at 4 and industry at 5.
constexpr std::array<std::string_view, kSectorCount> kSectorLabels = {
    "S_ES/ Shipping", "S_EF/ Fishing", "S_EE/ Sand Extr",
    "S_ED/ Industry", "S_EH/ Harbour", "S_ET/ Tourism",
};

constexpr std::size_t kRamValues = sizeof(core::RamResult) / sizeof(double);
// The division above would silently drop a tail that is not a whole double; the record's 2792
// bytes make 349 values.
static_assert(kRamValues * sizeof(double) == sizeof(core::RamResult));
using RamValues = std::array<double, kRamValues>;

template <std::size_t N>
void PutReals(core::StreamWriter& w, const std::array<double, N>& values) {
    for (const double v : values)
        w.PutReal(v);
}

template <std::size_t N>
void GetReals(core::StreamReader& r, std::array<double, N>& values) {
    for (double& v : values)
        v = r.Real();
}

// The order is that of the file record, not of the struct: private costs go before jobs, and Ram
// before Reserved.
void PutResults(core::StreamWriter& w, const EcoCaseResults& res) {
    for (const AreaValues& row : res.ActivityFactors)
        PutReals(w, row);
    PutReals(w, res.SectorGRP);
    PutReals(w, res.SectorPrivateCosts);
    PutReals(w, res.SectorJobs);
    for (const auto& row : res.Intensities.Value) {
        for (const double v : row)
            w.PutReal(v);
    }
    // The RAM result is a block of doubles in its documented layout.
    RamValues ram{};
    std::memcpy(ram.data(), &res.Ram, sizeof(core::RamResult));
    PutReals(w, ram);
    PutReals(w, res.Reserved);
}

// Must read in exactly the order PutResults writes, since the blocks carry no tags to reveal a
// swap.
void GetResults(core::StreamReader& r, EcoCaseResults& res) {
    for (AreaValues& row : res.ActivityFactors)
        GetReals(r, row);
    GetReals(r, res.SectorGRP);
    GetReals(r, res.SectorPrivateCosts);
    GetReals(r, res.SectorJobs);
    for (auto& row : res.Intensities.Value) {
        for (double& v : row)
            v = r.Real();
    }
    RamValues ram{};
    GetReals(r, ram);
    std::memcpy(&res.Ram, ram.data(), sizeof(core::RamResult));
    GetReals(r, res.Reserved);
}
}  // namespace

std::string_view SectorLabel(int i) {
    return (i >= 0 && i < kSectorCount) ? kSectorLabels[static_cast<std::size_t>(i)]
                                        : std::string_view{};
}

std::string_view EcoCaseBase::ScenarioName() const {
    return scenario_ != nullptr ? std::string_view(scenario_->Name())
                                : std::string_view(scenarioName_);
}

std::string_view EcoCaseBase::StrategyName() const {
    return strategy_ != nullptr ? std::string_view(strategy_->Name())
                                : std::string_view(strategyName_);
}

void EcoCaseBase::Bind(std::string_view scenarioName, const EcoScenario* scenario,
                       std::string_view strategyName, const EcoStrategy* strategy) {
    scenario_ = scenario;
    strategy_ = strategy;
    // The copied name serves only while the pointer is null; a bound object is asked for its name
    // each time, so it must outlive the binding.
    scenarioName_ = scenario != nullptr ? scenario->Name() : std::string(scenarioName);
    strategyName_ = strategy != nullptr ? strategy->Name() : std::string(strategyName);
}

bool EcoCase::Compute(const EcoComputation& computation) {
    if (Scenario() == nullptr || Strategy() == nullptr) {
        ResetResults();
        return false;
    }
    // An existing block is reused. After a failed computation the block remains, zeroed, so
    // HasResults alone does not show success.
    if (!results_)
        results_ = std::make_unique<EcoCaseResults>();
    return ComputeEcoCase(*Scenario(), *Strategy(), computation, *results_, criteria_);
}

bool EcoCase::ComputeCriteria(const EcoComputation& computation) {
    // Dropped first, so that old details never stand beside new criteria.
    results_.reset();
    if (Scenario() == nullptr || Strategy() == nullptr) {
        criteria_ = EcoCriteria{};
        return false;
    }
    EcoCaseResults scratch;
    return ComputeEcoCase(*Scenario(), *Strategy(), computation, scratch, criteria_);
}

const EcoCaseResults& EcoCase::Results() const {
    static const EcoCaseResults kNone{};
    // The fallback is one shared all-zero object. A reference to held results ends when they are
    // released or reset.
    return results_ ? *results_ : kNone;
}

void EcoCase::ResetResults() {
    results_.reset();
    criteria_ = EcoCriteria{};
}

void EcoCase::Store(core::StreamWriter& w, const EcoStreamOptions& options,
                    const EcoComputation* computation) const {
    NamedObject::Store(w);
    w.PutText(ScenarioName());
    w.PutText(StrategyName());
    PutReals(w, criteria_);
    w.PutByte(IsComputed() ? 1 : 0);
    w.PutByte(options.define || IsPredefined() ? 1 : 0);
    if (!IsComputed())
        return;
    // With nothing held and no means to compute, Results() yields zeros. They are still written,
    // because the Computed byte already promises the blocks.
    if (results_ || computation == nullptr || Scenario() == nullptr || Strategy() == nullptr) {
        PutResults(w, Results());
        return;
    }
    // The stored criteria stay as they are; the computation gives the same ones again.
    EcoCaseResults again;
    EcoCriteria criteria{};
    (void)ComputeEcoCase(*Scenario(), *Strategy(), *computation, again, criteria);
    PutResults(w, again);
}

// Returns null on failure, with the reason left in the reader.
std::unique_ptr<EcoCase> EcoCase::Load(core::StreamReader& r, const EcoStreamOptions& options,
                                       const EcoDefinitions& definitions) {
    auto c = std::make_unique<EcoCase>();
    c->NamedObject::Load(r);
    const std::string scenarioName = r.Text();
    const std::string strategyName = r.Text();
    GetReals(r, c->criteria_);
    // Any non-zero Computed byte means the result blocks follow.
    const bool computed = r.Byte() != 0;
    const bool predefined = ReadFlag(r, "case Predefined flag");
    // Checked before the lookups, so that a truncated record is not reported as an unknown
    // scenario.
    if (!r.Ok())
        return nullptr;
    const EcoScenario* scenario = definitions.FindScenario(scenarioName);
    const EcoStrategy* strategy = definitions.FindStrategy(strategyName);
    if (scenario == nullptr) {
        r.Fail("case \"" + c->Name() + "\" names the unknown scenario \"" + scenarioName + "\"");
        return nullptr;
    }
    if (strategy == nullptr) {
        r.Fail("case \"" + c->Name() + "\" names the unknown strategy \"" + strategyName + "\"");
        return nullptr;
    }
    c->Bind(scenarioName, scenario, strategyName, strategy);
    // The result blocks follow exactly when the stored flag is set, whatever Recalc says.
    if (computed) {
        // Read even when a recalculation is wanted: skipping the 3640 bytes would leave the reader
        // in the middle of the record.
        c->results_ = std::make_unique<EcoCaseResults>();
        GetResults(r, *c->results_);
    }
    // With `recalc` the loaded numbers are kept, but the case counts as not computed.
    c->SetComputed(computed && !options.recalc);
    c->SetPredefined(predefined && !options.define);
    // Catches a record that ends inside the result blocks; the half-filled case is discarded.
    if (!r.Ok())
        return nullptr;
    return c;
}

}  // namespace ecology
