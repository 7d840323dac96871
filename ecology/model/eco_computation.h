// The computation of an ecology case from its scenario, its strategy, the model
// constants, the program's base intensities and the RAM library: activity factors,
// disturbance intensities, the RAM call with the water-quality counts, the
// socio-economic indicators and costs, and people and capital at risk.
//
// An EcoComputation only refers to its inputs and holds no state of its own, so one
// computation may serve several threads at once as long as the constants are not
// changed meanwhile.
#pragma once

#include "ecology/model/eco_case.h"
#include "ecology/model/eco_criteria.h"
#include "ecology/model/eco_model_constants.h"
#include "ecology/model/ram_constants.h"
#include "risklib/ram_layout.h"

namespace ecology {

class EcoScenario;
class EcoStrategy;

// The time horizon handed to the RAM library, in years.
inline constexpr double kRamTimeHorizon = 10.0;

class EcoComputation {
  public:
    // Not owned; must outlive the computation. `calculateRam` may be null (no RAM
    // library): every computation then fails with the RAM results zeroed.
    EcoComputation(const EcoModelConstants& model, const core::RamConstantValues& ram,
                   core::CalculateRamFunction calculateRam)
        : model_(&model), ram_(&ram), calculateRam_(calculateRam) {}

    [[nodiscard]] const EcoModelConstants& Model() const { return *model_; }
    [[nodiscard]] const core::RamConstantValues& Ram() const { return *ram_; }
    [[nodiscard]] core::CalculateRamFunction CalculateRam() const { return calculateRam_; }

  private:
    const EcoModelConstants* model_;
    const core::RamConstantValues* ram_;
    core::CalculateRamFunction calculateRam_;
};

// Runs the five stages. True when every stage succeeded and every criterion is finite;
// otherwise `results` and `criteria` are zeroed.
[[nodiscard]] bool ComputeEcoCase(const EcoScenario& scenario, const EcoStrategy& strategy,
                                  const EcoComputation& computation, EcoCaseResults& results,
                                  EcoCriteria& criteria);

// Yearly frequency of flooding at a sea-level rise of `slr` metres: 10^((HCRIT - slr) A).
[[nodiscard]] double FloodFrequency(const EcoModelConstants& model, double slr);

}  // namespace ecology
