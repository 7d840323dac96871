// The table of every strategy (row) with every scenario (column), each cell the case of
// that pair as FindCaseFor finds it (the first in collection order), made in one pass over
// the cases: the tables of cases of step 5 and of the MCA's choice of alternatives. Cell
// texts are as those tables show them: column 0 the strategy's name, column c >= 1 the
// name of the case of scenario c - 1 (empty without one).
#pragma once

#include <string>
#include <vector>

#include "planning/data/planning_objects.h"

namespace planning {

class CasePairs {
  public:
    explicit CasePairs(const PlanningObjects& objects);

    [[nodiscard]] const std::vector<std::string>& Scenarios() const { return scenarios_; }
    [[nodiscard]] const std::vector<std::string>& Strategies() const { return strategies_; }
    [[nodiscard]] int Rows() const { return static_cast<int>(strategies_.size()); }
    // The pair's case; null without one or outside the table.
    [[nodiscard]] const Case* At(int row, int scenario) const;
    [[nodiscard]] const std::string& Text(int row, int column) const;
    // Looks the pair's case up again (after it was added or removed).
    void Update(int row, int scenario);

  private:
    const PlanningObjects& objects_;
    std::vector<std::string> scenarios_;
    std::vector<std::string> strategies_;
    std::vector<const Case*> cases_;  // row-major
};

}  // namespace planning
