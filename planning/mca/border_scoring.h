// The total score of a case that no user has classified: each criterion of the
// objectives hierarchy is classified from its catalogue entry's class borders (the
// user's own record of the classification), and the classes are weighted as in the
// ranking step: score = sum over criteria of ClassWeights[class] / Wmax x the
// criterion's global weight.
//
// Borders b1..b5 that rise: class k for a value up to b_k, class 5 beyond b5. Borders
// that descend (b1 > b5: lower is better) are read from b5 up: class 5 up to b5, ...,
// class 2 up to b2, class 1 beyond.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "planning/data/case.h"
#include "planning/mca/mca_model.h"

namespace mca {

[[nodiscard]] int ClassByBorders(double value, const std::array<double, 5>& borders);

class BorderScoring {
  public:
    struct Criterion {
        std::string name;
        int code = 0;
        double weight = 0.0;  // global weight
        std::array<double, 5> borders{};
    };

    // The criteria of `model`'s hierarchy that have a computed value (its global
    // weights are brought up to date). Unavailable, with the reason, when there is no
    // such criterion, a criterion has no catalogue entry or borders all 0, or the class
    // weights are not positive.
    static BorderScoring FromModel(McaModel& model);

    [[nodiscard]] bool Available() const { return unavailable_.empty(); }
    [[nodiscard]] const std::string& Unavailable() const { return unavailable_; }
    [[nodiscard]] const std::vector<Criterion>& Criteria() const { return criteria_; }

    [[nodiscard]] double Score(const planning::CaseResults& results) const;

  private:
    std::vector<Criterion> criteria_;
    std::array<double, 6> factors_{};  // ClassWeights / Wmax
    std::string unavailable_;
};

}  // namespace mca
