// How far one weight can move before two neighbours of the ranking swap. For each pair of
// adjacent places of the sorted ranking (a above b) and each single weight x (an
// objective's or a criterion's local weight, class weight 1 to 5), the tie value x* in
// [0, 1] is the value at which a and b score the same when that weight is set to x* and
// the others of its group are scaled by (1 - x*) / (1 - x). The score difference is
// linear in x* for every kind of weight (the largest class weight divides both scores
// and does not move the tie), so x* has a closed form.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "planning/mca/ranking_problem.h"

namespace mca {

enum class WeightKind { kObjective, kCriterion, kClass };

// One weight: an objective index, a criterion index (hierarchy order) or a class 1 to 5.
struct WeightId {
    WeightKind kind = WeightKind::kObjective;
    int index = 0;
    friend bool operator==(const WeightId&, const WeightId&) = default;
};

struct TieValue {
    WeightId weight;
    double current = 0.0;
    double tieValue = 0.0;
    double change = 0.0;  // tieValue - current
};

struct TiePair {
    int upper = 0;  // alternative indices, upper placed above lower
    int lower = 0;
    double gap = 0.0;  // score of upper - score of lower
    // The weight with the smallest |change| (the first in the order objectives, criteria,
    // classes 1 to 5 among equals), or every weight that has a tie value, in that order.
    // Empty when no weight has one.
    std::vector<TieValue> ties;
};

// One entry per pair of adjacent places of the ranking by the problem's own weights.
[[nodiscard]] std::vector<TiePair> TieValues(const RankingProblem& p, bool everyWeight);

// Every weight of the problem in the order above.
[[nodiscard]] std::vector<WeightId> AllWeights(const RankingProblem& p);

// "objective", "criterion" or "class".
[[nodiscard]] const char* KindName(WeightKind kind);
// The objective's or criterion's name, or "Class 1" ... "Class 5".
[[nodiscard]] std::string WeightName(const RankingProblem& p, WeightId weight);

}  // namespace mca
