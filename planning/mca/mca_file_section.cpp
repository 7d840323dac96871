#include "planning/mca/mca_file_section.h"

#include "planning/data/planning_objects.h"

namespace mca {

bool McaFileSection::Parse(core::StreamReader& r, const planning::PlanningObjects&) {
    // Alternatives refer to cases by their scenario and strategy names, which are
    // resolved when rough values are filled; nothing to bind here.
    staged_ = McaModel::Load(r);
    return staged_.has_value();
}

void McaFileSection::CommitParsed() {
    if (!staged_)
        return;
    // The class weights are not stored: they stay as they were.
    const ClassWeights weights = live_.Weights;
    live_ = std::move(*staged_);
    live_.Weights = weights;
    staged_.reset();
}

void McaFileSection::ResetToBuiltIn() {
    staged_.reset();
    const ClassWeights weights = live_.Weights;
    live_ = McaModel::BuildDefaultModel();
    live_.Weights = weights;
}

CaseValueLookup RoughValuesFrom(const planning::PlanningObjects& objects) {
    return [&objects](std::string_view scenarioName, std::string_view strategyName,
                      int code) -> std::optional<double> {
        planning::Case* c = objects.FindCaseFor(scenarioName, strategyName);
        if (!c)
            return std::nullopt;
        return code == kNoCriterion ? 0.0 : c->Result(code);
    };
}

}  // namespace mca
