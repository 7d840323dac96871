/*
 * Turns class and criterion weights into scores and ranks, and checks and saves entered weights.
 * ScoreAlternatives only reads the model, while SetChildWeights writes to it. WeightsProblem is
 * the one place that decides whether a group can be divided by its sum; WeightsAcceptable,
 * NormalisedClassWeights and SetChildWeights all rely on it before they divide or store.
 */
#include "planning/mca/ranking.h"

#include <cmath>

namespace mca {
namespace {

// GlobalWeight as ComputeGlobalWeights of the goal sets it: LocalWeight times the
// parent's global weight, 1.0 for the goal, multiplied in the same order.
double FreshGlobalWeight(const HierarchyNode& n) {
    if (!n.Parent)
        return 1.0;
    return n.LocalWeight * FreshGlobalWeight(*n.Parent);
}

}  // namespace

std::vector<double> ScoreAlternatives(const McaModel& model, const ClassWeights& weights) {
    const int alternatives = model.Alternatives.Count();
    std::vector<double> scores(static_cast<std::size_t>(alternatives), 0.0);
    double largest = 0.0;
    for (std::size_t c = 1; c < weights.size(); ++c) {
        if (weights[c] > largest)
            largest = weights[c];
    }
    // This guards the division below: a largest weight of 0 or infinity would give NaN or
    // meaningless scores.
    if (!(largest > 0.0) || !std::isfinite(largest))
        return scores;
    for (int i = 0; i < model.Nodes.Count(); ++i) {
        const HierarchyNode& criterion = *model.Nodes.At(i);
        if (criterion.Level != 3)
            continue;
        const double global = FreshGlobalWeight(criterion);
        int k = 0;
        for (const HierarchyNode* a = criterion.FirstChild; a && k < alternatives;
             a = a->NextSibling, ++k) {
            // A class outside 0 to 5 would index past the weights. The child is skipped but k
            // still advances, so later children stay matched to their alternatives.
            if (a->ClassIndex < 0 || a->ClassIndex > 5)
                continue;
            // Class weight 0.2, largest 0.4 and global weight 0.3 add 0.2 / 0.4 * 0.3 = 0.15.
            scores[static_cast<std::size_t>(k)] +=
                weights[static_cast<std::size_t>(a->ClassIndex)] / largest * global;
        }
    }
    return scores;
}

std::vector<int> RanksOf(std::span<const double> scores) {
    std::vector<int> ranks;
    ranks.reserve(scores.size());
    for (const double s : scores) {
        // Scores 5, 7, 5 give ranks 2, 1, 2; the next lower score would get rank 4.
        int higher = 0;
        for (const double t : scores)
            higher += t > s ? 1 : 0;
        ranks.push_back(1 + higher);
    }
    return ranks;
}

std::string WeightsProblem(std::span<const double> weights) {
    double sum = 0.0;
    for (const double w : weights) {
        if (!std::isfinite(w) || w < 0.0)
            return "none may be negative or other than a number";
        sum += w;
    }
    // Finite entries can still add up to infinity, and dividing by that would turn them all into
    // 0.
    if (!std::isfinite(sum))
        return "their sum is too large to be a number";
    // An empty group also ends here with sum 0, so it is refused.
    if (!(sum > 0.0))
        return "they may not all be 0";
    return {};
}

bool WeightsAcceptable(std::span<const double> weights) {
    return WeightsProblem(weights).empty();
}

std::optional<ClassWeights> NormalisedClassWeights(const std::array<double, 5>& entered) {
    if (!WeightsAcceptable(entered))
        return std::nullopt;
    double sum = 0.0;
    for (const double w : entered)
        sum += w;
    ClassWeights out{};
    // Entry c moves to class c + 1: entered 1, 1, 2, 0, 0 become 0.25, 0.25, 0.5, 0, 0 for classes
    // 1 to 5.
    for (std::size_t c = 0; c < entered.size(); ++c)
        out[c + 1] = entered[c] / sum;
    return out;
}

bool SetChildWeights(McaModel& model, HierarchyNode& n, std::span<const double> entered) {
    // Both checks come before the first write, so a refusal leaves the model untouched. The count
    // check also keeps entered[k++] in range.
    if (static_cast<int>(entered.size()) != ChildCount(n) || !WeightsAcceptable(entered))
        return false;
    std::size_t k = 0;
    for (HierarchyNode* c = n.FirstChild; c; c = c->NextSibling)
        c->LocalWeight = entered[k++];
    // Normalising must come first, because the global weights are products of the local ones.
    McaModel::NormaliseChildWeights(n);
    McaModel::ComputeGlobalWeights(model.Root);
    return true;
}

}  // namespace mca
