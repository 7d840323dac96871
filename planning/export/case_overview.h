// The table of dialog 300 without its widgets: one row per case with its names and eight
// headline results, the best and worst value of each result column, and the rows sorted
// by up to three key columns. The marks belong to the values, so they move with the rows.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "planning/data/planning_objects.h"

namespace workbench {

enum class Mark { kNormal, kBest, kWorst };

// The eight result columns: result index, whether a higher value is better, and the
// decimals the table shows.
struct OverviewColumn {
    int resultIndex;
    bool higherIsBetter;
    int decimals;
};
inline constexpr int kOverviewResults = 8;
inline constexpr std::array<OverviewColumn, kOverviewResults> kOverviewColumns = {{
    {17, true, 0},
    {18, false, 1},
    {20, false, 0},
    {21, true, 1},
    {22, false, 0},
    {29, false, 0},
    {26, false, 1},
    {28, false, 0},
}};
// Grid columns: case, scenario and strategy names, then the results.
inline constexpr int kOverviewNameColumns = 3;
inline constexpr int kOverviewKeys = 3;

// Best: a value at the column's best end (all values equal: every value); worst: at the
// other end; otherwise normal.
std::vector<Mark> MarkColumn(const std::vector<double>& values, bool higherIsBetter);

struct OverviewRow {
    std::size_t caseIndex = 0;  // position in the case collection
    std::array<std::string, kOverviewNameColumns> names;
    std::array<double, kOverviewResults> values{};
    std::array<Mark, kOverviewResults> marks{};
};

class CaseOverview {
  public:
    // Reads every case's results (calculating the cases not yet calculated).
    explicit CaseOverview(planning::PlanningObjects& objects);

    [[nodiscard]] const std::vector<OverviewRow>& Rows() const { return rows_; }
    // The key columns, first key first (grid column numbers).
    [[nodiscard]] const std::vector<int>& Keys() const { return keys_; }

    // A click on a column head: that column becomes the first key, the former keys follow
    // (never a column twice), at most three; the rows are sorted again.
    void MakeFirstKey(int column);

  private:
    void Sort();

    std::vector<OverviewRow> rows_;
    std::vector<int> keys_;
};

}  // namespace workbench
