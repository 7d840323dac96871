/*
 * Flattens the model into arrays so that scoring can be repeated with other weights without
 * walking the nodes. FromModel copies the weights and builds classOf, a table with one row per
 * criterion and one entry per alternative. ScoresInto reads that table front to back, so the
 * criteria weights, objectiveOf and the rows must keep the same order and every row the same
 * width. RankingOrder then turns scores into a listing order.
 */
#include "planning/mca/ranking_problem.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace mca {

RankingProblem RankingProblem::FromModel(const McaModel& model, const ClassWeights& classWeights) {
    RankingProblem p;
    p.alternatives = model.Alternatives.Count();
    for (int k = 0; k < p.alternatives; ++k)
        p.alternativeNames.emplace_back(model.Alternatives.At(k)->Name());
    p.weights.classes = classWeights;
    std::vector<const HierarchyNode*> objectives;
    if (model.Root) {
        for (const HierarchyNode* o = model.Root->FirstChild; o; o = o->NextSibling) {
            objectives.push_back(o);
            p.objectiveNames.emplace_back(o->Name());
            p.weights.objectives.push_back(o->LocalWeight);
        }
    }
    // Criteria in the order ScoreAlternatives adds them up: the level-3 nodes in
    // pre-order, which is also the criteria of each objective in turn.
    for (int i = 0; i < model.Nodes.Count(); ++i) {
        const HierarchyNode& c = *model.Nodes.At(i);
        if (c.Level != 3)
            continue;
        // The parent's position among the goal's children becomes the objective index. A level-3
        // node whose parent is not one of them is left out entirely.
        const auto o = std::find(objectives.begin(), objectives.end(), c.Parent);
        if (o == objectives.end())
            continue;
        p.objectiveOf.push_back(static_cast<int>(o - objectives.begin()));
        p.criterionNames.emplace_back(c.Name());
        p.weights.criteria.push_back(c.LocalWeight);
        int k = 0;
        for (const HierarchyNode* a = c.FirstChild; a && k < p.alternatives;
             a = a->NextSibling, ++k) {
            // A class outside 0 to 5 is stored as -1, which scores nothing but keeps its place in
            // the row.
            const bool counts = a->ClassIndex >= 0 && a->ClassIndex <= 5;
            p.classOf.push_back(counts ? static_cast<std::int8_t>(a->ClassIndex) : -1);
        }
        // Pads the row to full width: with 3 alternatives and a single child of class 2 it reads
        // 2, -1, -1. Without this, the following rows would shift.
        for (; k < p.alternatives; ++k)
            p.classOf.push_back(-1);
    }
    return p;
}

void RankingProblem::ScoresInto(const RankingWeights& w, std::span<double> out) const {
    // Cleared before the early return, so a reused buffer never shows the scores of an earlier
    // call. The caller's span needs room for every alternative.
    std::fill(out.begin(), out.end(), 0.0);
    double largest = 0.0;
    for (std::size_t c = 1; c < w.classes.size(); ++c) {
        if (w.classes[c] > largest)
            largest = w.classes[c];
    }
    if (!(largest > 0.0) || !std::isfinite(largest))
        return;
    ClassWeights factor{};
    // Dividing first and multiplying by the global weight later follows the order of operations in
    // ScoreAlternatives, so rounding agrees between the two.
    for (std::size_t c = 0; c < factor.size(); ++c)
        factor[c] = w.classes[c] / largest;
    const std::int8_t* cls = classOf.data();
    for (std::size_t c = 0; c < w.criteria.size(); ++c) {
        // The criterion's global weight as ComputeGlobalWeights of the goal gives it.
        const double global =
            w.criteria[c] * w.objectives[static_cast<std::size_t>(objectiveOf[c])];
        // The table pointer is not reset per criterion; it must advance for every alternative,
        // including those marked -1.
        for (int k = 0; k < alternatives; ++k, ++cls) {
            if (*cls >= 0)
                out[static_cast<std::size_t>(k)] += factor[static_cast<std::size_t>(*cls)] * global;
        }
    }
}

std::vector<double> RankingProblem::Scores(const RankingWeights& w) const {
    std::vector<double> scores(static_cast<std::size_t>(alternatives));
    ScoresInto(w, scores);
    return scores;
}

std::vector<int> RankingOrder(std::span<const double> scores) {
    std::vector<int> order(scores.size());
    std::iota(order.begin(), order.end(), 0);
    // Highest score first. The stable sort keeps equal scores in list order, so 0.5, 0.9, 0.5
    // gives 1, 0, 2.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return scores[static_cast<std::size_t>(a)] > scores[static_cast<std::size_t>(b)];
    });
    return order;
}

}  // namespace mca
