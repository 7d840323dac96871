// Model-values files (*.VAL), read from a file as the program reads them: a refused file
// changes nothing; an accepted one (3360 bytes or more, every value finite) writes back
// to the input's first 3360 bytes, which read to the same values. The checks, the
// working copies and the input-output solution then run on the values read, and the
// impact engine evaluates the base pair and a pair with measures with them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "fuzz/planning_fixtures.h"
#include "planning/data/planning_objects.h"
#include "planning/engine/calculator.h"
#include "planning/engine/final_demand_model.h"
#include "planning/engine/model_values.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::ModelValues;
    const auto path = fuzz::WriteScratch("input.VAL", std::span(data, size));
    ModelValues values;
    const engine::ModelValuesFileStatus status = engine::LoadModelValues(values, path);
    if (status.kind != engine::ModelValuesFileStatus::Kind::kRead) {
        fuzz::Check(status.Failed() && !status.message.empty(), "a refusal says why");
        fuzz::Check(values == ModelValues{}, "a refused file changes nothing");
        return 0;
    }
    fuzz::Check(size >= ModelValues::kFileBytes && values.AllFinite(), "only sound files read");
    const std::vector<std::uint8_t> bytes = engine::ModelValuesBytes(values);
    fuzz::Check(
        bytes.size() == ModelValues::kFileBytes && std::equal(bytes.begin(), bytes.end(), data),
        "written bytes equal the input");
    const auto out = fuzz::ScratchPath("output.VAL");
    fuzz::Check(!engine::SaveModelValues(values, out).Failed(), "written");
    ModelValues again;
    fuzz::Check(
        engine::LoadModelValues(again, out).kind == engine::ModelValuesFileStatus::Kind::kRead &&
            again == values,
        "written file reads to the same values");

    // What the editors and the engine do with freshly read values.
    for (int set = 0; set < 2; ++set)
        (void)values.CopyTechnicalCoefficients(set);
    (void)values.workingInvestments.CheckEnvironmentalDistribution();
    (void)values.workingInvestments.CheckPublicWorksDistribution();
    (void)values.workingInvestments.CheckEconomicDistribution();
    (void)values.workingInvestments.CheckLandUseDistribution();
    values.UpdateTreatmentDistribution();
    engine::FinalDemandModel economy(values);
    economy.Build(engine::FinalDemandInputs{});
    for (int municipal = 0; municipal < 3; ++municipal) {
        for (int collector = 0; collector < 3; ++collector)
            (void)economy.Solve(values.TechnicalSet(0).a,
                                values.TreatmentCosts(municipal, collector));
    }
    const engine::Calculator calculator(values, fuzz::Predefined(), fuzz::ShippedYearFiles());
    (void)calculator.Evaluate(nullptr, nullptr, nullptr);
    const planning::PlanningObjects& objects = fuzz::Predefined();
    if (objects.Cases().Count() > 0) {
        const planning::Case& last = *objects.Cases().At(objects.Cases().Count() - 1);
        (void)calculator.Evaluate(last.ScenarioRef(), last.StrategyRef(), last.Measures());
    }
    return 0;
}
