// The ranking of the alternatives (MCA step 5 and kavratrv --rank): the score of
// alternative k is the sum over the criteria (level-3 nodes, in hierarchy order) of
// (class weight of its k-th child / largest class weight) x the criterion's global
// weight. Also the weight rules the weighting step shares: a group of entered weights
// is refused when an entry is negative or not finite, or when they add up to 0.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "planning/mca/mca_model.h"

namespace mca {

// One score per entry of `Alternatives`, in list order. Global weights are taken as
// ComputeGlobalWeights of the goal gives them, whatever is stored; the model is not
// changed. A criterion's children beyond the alternatives add nothing; all scores are
// 0 when no class weight is positive.
[[nodiscard]] std::vector<double> ScoreAlternatives(const McaModel& model,
                                                    const ClassWeights& weights);

// 1 + the number of strictly higher scores, per score: equal scores share a rank.
[[nodiscard]] std::vector<int> RanksOf(std::span<const double> scores);

// Why a group of entered weights cannot be normalised (a negative or non-finite weight,
// a sum that overflows, all 0); empty when it can.
[[nodiscard]] std::string WeightsProblem(std::span<const double> weights);
// Whether a group of entered weights may be normalised.
[[nodiscard]] bool WeightsAcceptable(std::span<const double> weights);

// Class weights 1 to 5 divided by their sum (index 0 stays 0), or nullopt when refused.
[[nodiscard]] std::optional<ClassWeights> NormalisedClassWeights(
    const std::array<double, 5>& entered);

// MCA step 4's save of a group: entry k becomes the LocalWeight of n's k-th child, the
// children are normalised and the global weights computed from the goal. False, and
// nothing changed, when the entries are refused or do not match the children.
bool SetChildWeights(McaModel& model, HierarchyNode& n, std::span<const double> entered);

inline constexpr const char* kWeightsRefused = "Weights must not be negative or all 0.";

}  // namespace mca
