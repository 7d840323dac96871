// What the ranking of the alternatives depends on, copied from the model once: the
// weights (objectives, criteria, classes) and the class of every alternative on every
// criterion. Scoring the copy gives, bit for bit, what ScoreAlternatives gives the model
// with the same weights, so an analysis can move weights many times without touching
// the model.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "planning/mca/mca_model.h"

namespace mca {

struct RankingWeights {
    std::vector<double> objectives;  // LocalWeight of the goal's children, in order
    std::vector<double> criteria;    // LocalWeight of each criterion, in hierarchy order
    ClassWeights classes{};
};

struct RankingProblem {
    std::vector<std::string> objectiveNames;
    std::vector<std::string> criterionNames;
    std::vector<int> objectiveOf;  // per criterion, an index into the objectives
    std::vector<std::string> alternativeNames;
    int alternatives = 0;
    // The class of alternative k on criterion c at c * alternatives + k; -1 when it adds
    // nothing (no such child, or a class outside 0 to 5).
    std::vector<std::int8_t> classOf;
    RankingWeights weights;  // as stored, with the class weights given

    [[nodiscard]] static RankingProblem FromModel(const McaModel& model,
                                                  const ClassWeights& classWeights);

    [[nodiscard]] int ClassAt(int criterion, int alternative) const {
        return classOf[static_cast<std::size_t>(criterion * alternatives + alternative)];
    }

    // One score per alternative; `out` has `alternatives` entries.
    void ScoresInto(const RankingWeights& w, std::span<double> out) const;
    [[nodiscard]] std::vector<double> Scores(const RankingWeights& w) const;
};

// Alternative indices from the highest score to the lowest; equal scores in list order.
[[nodiscard]] std::vector<int> RankingOrder(std::span<const double> scores);

}  // namespace mca
