#include "planning/mca/tie_values.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace mca {
namespace {

// Tie values this close outside [0, 1] are rounding and are taken as the bound.
constexpr double kBoundSlack = 1e-12;
// A difference whose slope is this small against the pair's whole difference does not
// move with the weight: what is left is rounding.
constexpr double kFlatSlope = 1e-12;

// The score difference of a pair, with the weight's group moved, as a function of the
// weight's new value v: D(v) = held + own v + rest (1 - v) / (1 - x), where `held` is
// the part outside the group, `own` the weight's part per unit of it and `rest` the part
// of the other weights of its group. For class weights D is scaled by the largest class
// weight, which changes nothing about where it is 0.
struct Difference {
    double held = 0.0;
    double own = 0.0;
    double rest = 0.0;
    double scale = 0.0;  // the size of the pair's difference, to tell rounding from slope
};

// What the differences of one pair are built from.
class PairTerms {
  public:
    PairTerms(const RankingProblem& p, int a, int b) : p_(p) {
        const RankingWeights& w = p.weights;
        double largest = 0.0;
        for (std::size_t c = 1; c < w.classes.size(); ++c)
            largest = std::max(largest, w.classes[c]);
        const bool scored = largest > 0.0 && std::isfinite(largest);
        const std::size_t criteria = w.criteria.size();
        d_.resize(criteria);
        perObjective_.assign(w.objectives.size(), 0.0);
        for (std::size_t c = 0; c < criteria; ++c) {
            const int ca = p.ClassAt(static_cast<int>(c), a);
            const int cb = p.ClassAt(static_cast<int>(c), b);
            const double fa =
                scored && ca >= 0 ? w.classes[static_cast<std::size_t>(ca)] / largest : 0.0;
            const double fb =
                scored && cb >= 0 ? w.classes[static_cast<std::size_t>(cb)] / largest : 0.0;
            d_[c] = fa - fb;
            const auto o = static_cast<std::size_t>(p.objectiveOf[c]);
            perObjective_[o] += w.criteria[c] * d_[c];
            const double global = w.criteria[c] * w.objectives[o];
            scale_ += std::fabs(global * d_[c]);
            if (ca >= 0)
                perClass_[static_cast<std::size_t>(ca)] += global;
            if (cb >= 0)
                perClass_[static_cast<std::size_t>(cb)] -= global;
        }
    }

    [[nodiscard]] Difference Of(WeightId weight) const {
        const RankingWeights& w = p_.weights;
        Difference d;
        const auto i = static_cast<std::size_t>(weight.index);
        switch (weight.kind) {
            case WeightKind::kObjective:
                d.own = perObjective_[i];
                for (std::size_t o = 0; o < perObjective_.size(); ++o) {
                    if (o != i)
                        d.rest += w.objectives[o] * perObjective_[o];
                }
                break;
            case WeightKind::kCriterion: {
                const auto objective = static_cast<std::size_t>(p_.objectiveOf[i]);
                const double ow = w.objectives[objective];
                for (std::size_t o = 0; o < perObjective_.size(); ++o) {
                    if (o != objective)
                        d.held += w.objectives[o] * perObjective_[o];
                }
                d.own = ow * d_[i];
                for (std::size_t c = 0; c < d_.size(); ++c) {
                    if (c != i && static_cast<std::size_t>(p_.objectiveOf[c]) == objective)
                        d.rest += w.criteria[c] * d_[c];
                }
                d.rest *= ow;
                break;
            }
            case WeightKind::kClass:
                // Class 0 is not one of the five; its weight is held.
                d.held = w.classes[0] * perClass_[0];
                d.own = perClass_[i];
                for (std::size_t c = 1; c < perClass_.size(); ++c) {
                    if (c != i)
                        d.rest += w.classes[c] * perClass_[c];
                }
                break;
        }
        d.scale = scale_;
        return d;
    }

  private:
    const RankingProblem& p_;
    std::vector<double> d_;             // per criterion: class factor of a - that of b
    std::vector<double> perObjective_;  // per objective: sum of criterion weight x d
    ClassWeights perClass_{};           // per class: global weight where a has it - where b has
    double scale_ = 0.0;                // sum of |global weight x d|
};

double WeightValue(const RankingWeights& w, WeightId weight) {
    const auto i = static_cast<std::size_t>(weight.index);
    switch (weight.kind) {
        case WeightKind::kObjective:
            return w.objectives[i];
        case WeightKind::kCriterion:
            return w.criteria[i];
        case WeightKind::kClass:
            return w.classes[i];
    }
    return 0.0;
}

std::optional<TieValue> Solve(const Difference& d, WeightId weight, double current, bool tied) {
    if (!(current < 1.0))
        return std::nullopt;
    const double rest = d.rest / (1.0 - current);
    // D(v) = (held + rest) + (own - rest) v
    const double constant = d.held + rest;
    const double slope = d.own - rest;
    if (!(std::fabs(slope) > kFlatSlope * d.scale))
        return std::nullopt;
    double v = current;
    if (!tied) {
        v = -constant / slope;
        if (!(v >= -kBoundSlack && v <= 1.0 + kBoundSlack))
            return std::nullopt;
        v = std::clamp(v, 0.0, 1.0) + 0.0;  // + 0.0: no "-0" printed
    }
    return TieValue{weight, current, v, v - current};
}

}  // namespace

std::vector<WeightId> AllWeights(const RankingProblem& p) {
    std::vector<WeightId> all;
    for (std::size_t o = 0; o < p.weights.objectives.size(); ++o)
        all.push_back({WeightKind::kObjective, static_cast<int>(o)});
    for (std::size_t c = 0; c < p.weights.criteria.size(); ++c)
        all.push_back({WeightKind::kCriterion, static_cast<int>(c)});
    for (int k = 1; k <= 5; ++k)
        all.push_back({WeightKind::kClass, k});
    return all;
}

std::vector<TiePair> TieValues(const RankingProblem& p, bool everyWeight) {
    const std::vector<double> scores = p.Scores(p.weights);
    const std::vector<int> order = RankingOrder(scores);
    const std::vector<WeightId> weights = AllWeights(p);
    std::vector<TiePair> pairs;
    for (std::size_t place = 0; place + 1 < order.size(); ++place) {
        TiePair pair;
        pair.upper = order[place];
        pair.lower = order[place + 1];
        pair.gap = scores[static_cast<std::size_t>(pair.upper)] -
                   scores[static_cast<std::size_t>(pair.lower)];
        const PairTerms terms(p, pair.upper, pair.lower);
        for (const WeightId w : weights) {
            const auto tie = Solve(terms.Of(w), w, WeightValue(p.weights, w), pair.gap == 0.0);
            if (!tie)
                continue;
            if (everyWeight || pair.ties.empty())
                pair.ties.push_back(*tie);
            else if (std::fabs(tie->change) < std::fabs(pair.ties.front().change))
                pair.ties.front() = *tie;
        }
        pairs.push_back(std::move(pair));
    }
    return pairs;
}

const char* KindName(WeightKind kind) {
    switch (kind) {
        case WeightKind::kObjective:
            return "objective";
        case WeightKind::kCriterion:
            return "criterion";
        case WeightKind::kClass:
            return "class";
    }
    return "";
}

std::string WeightName(const RankingProblem& p, WeightId weight) {
    const auto i = static_cast<std::size_t>(weight.index);
    switch (weight.kind) {
        case WeightKind::kObjective:
            return p.objectiveNames[i];
        case WeightKind::kCriterion:
            return p.criterionNames[i];
        case WeightKind::kClass:
            return "Class " + std::to_string(weight.index);
    }
    return {};
}

}  // namespace mca
