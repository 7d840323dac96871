/*
 * Turns the computed results of a case into one total score. FromModel copies the criteria, their
 * global weights and the scaled class weights out of the model, and stops at the first obstacle
 * with a reason. Score then classes each result through ClassByBorders and adds up factor times
 * weight, so model edits made after FromModel do not reach a scorer already built.
 */
#include "planning/mca/border_scoring.h"

#include <algorithm>

namespace mca {

int ClassByBorders(double value, const std::array<double, 5>& borders) {
    // Only the first and last border decide the direction. Rising borders 10, 20, 30, 40, 50 put
    // 20 in class 2 and 20.5 in class 3; with the same borders descending, 10 is class 5 and 45 is
    // class 1.
    if (borders[0] > borders[4]) {
        for (int k = 5; k >= 2; --k) {
            if (value <= borders[static_cast<std::size_t>(k - 1)])
                return k;
        }
        return 1;
    }
    for (int k = 1; k <= 5; ++k) {
        if (value <= borders[static_cast<std::size_t>(k - 1)])
            return k;
    }
    return 5;
}

BorderScoring BorderScoring::FromModel(McaModel& model) {
    BorderScoring s;
    // The weights are copied below, so they must be current first.
    McaModel::ComputeGlobalWeights(model.Root);
    for (int i = 0; i < model.Nodes.Count(); ++i) {
        const HierarchyNode& node = *model.Nodes.At(i);
        if (node.Level != 3 || node.CriterionCode >= kNoCriterion)
            continue;
        const HierarchyNode* entry = model.Catalogue.FindByName(node.Name());
        if (entry == nullptr) {
            s.unavailable_ = "criterion " + node.Name() + " has no entry in the criteria catalogue";
            return s;
        }
        if (std::all_of(entry->ClassBorders.begin(), entry->ClassBorders.end(),
                        [](double b) { return b == 0.0; })) {
            s.unavailable_ = "the class borders of criterion " + node.Name() + " are all 0";
            return s;
        }
        s.criteria_.push_back(
            {node.Name(), node.CriterionCode, node.GlobalWeight, entry->ClassBorders});
    }
    if (s.criteria_.empty()) {
        s.unavailable_ = "the objectives hierarchy has no criterion with a computed value";
        return s;
    }
    // Class 0 takes no part in the maximum. With the initial weights it is 16/31, which makes the
    // factors of classes 1 to 5 1/16, 1/8, 1/4, 1/2 and 1.
    double wmax = 0.0;
    for (std::size_t k = 1; k <= 5; ++k)
        wmax = std::max(wmax, model.Weights[k]);
    if (!(wmax > 0.0)) {
        s.unavailable_ = "the class weights are not positive";
        return s;
    }
    for (std::size_t k = 0; k <= 5; ++k)
        s.factors_[k] = model.Weights[k] / wmax;
    return s;
}

double BorderScoring::Score(const planning::CaseResults& results) const {
    double score = 0.0;
    for (const Criterion& c : criteria_) {
        const int k = ClassByBorders(results[static_cast<std::size_t>(c.code)], c.borders);
        score += factors_[static_cast<std::size_t>(k)] * c.weight;
    }
    return score;
}

}  // namespace mca
