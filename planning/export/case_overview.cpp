/*
 * Builds one row per case, marks the best and worst results of each column, and sorts the rows by
 * the chosen columns. The constructor reads and marks everything once, so later changes to the
 * cases do not show in an existing overview. MakeFirstKey then only reorders whole rows, which
 * keeps names, values and marks together. Until its first valid call the rows stay in collection
 * order.
 */
#include "planning/export/case_overview.h"

#include <algorithm>
#include <cctype>

namespace workbench {

namespace {
// Texts compare without regard to letter case (ASCII), then by their bytes.
int CompareText(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // The cast matters: tolower is undefined for a negative char other than EOF.
        const int ca = std::tolower(static_cast<unsigned char>(a[i]));
        const int cb = std::tolower(static_cast<unsigned char>(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    // With an equal common part the shorter text comes first: "Case" before "Case 2".
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    // Texts that differ only in letter case are equal here, so the next key decides.
    return 0;
}
}  // namespace

std::vector<Mark> MarkColumn(const std::vector<double>& values, bool higherIsBetter) {
    std::vector<Mark> marks(values.size(), Mark::kNormal);
    // minmax_element returns end iterators for an empty range, which must not be dereferenced.
    if (values.empty())
        return marks;
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    const double best = higherIsBetter ? *hi : *lo;
    const double worst = higherIsBetter ? *lo : *hi;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double v = values[i];
        // Best is tested first, so a column of equal values has no worst. With higher better, 3,
        // 5, 5 gives worst, best, best.
        if (higherIsBetter ? v >= best : v <= best)
            marks[i] = Mark::kBest;
        else if (higherIsBetter ? v <= worst : v >= worst)
            marks[i] = Mark::kWorst;
    }
    return marks;
}

CaseOverview::CaseOverview(planning::PlanningObjects& objects) {
    // Must come before the loop, which reads the results.
    objects.CalculateAllCases();
    std::size_t index = 0;
    for (planning::Case& c : objects.Cases().Items()) {
        OverviewRow row;
        // Taken before any sorting, so a row still leads back to its case.
        row.caseIndex = index++;
        row.names = {c.Name(), c.ScenarioName(), c.StrategyName()};
        for (int k = 0; k < kOverviewResults; ++k)
            row.values[static_cast<std::size_t>(k)] =
                c.Result(kOverviewColumns[static_cast<std::size_t>(k)].resultIndex);
        rows_.push_back(std::move(row));
    }
    for (std::size_t k = 0; k < kOverviewResults; ++k) {
        std::vector<double> column;
        for (const OverviewRow& r : rows_)
            column.push_back(r.values[k]);
        const std::vector<Mark> marks = MarkColumn(column, kOverviewColumns[k].higherIsBetter);
        for (std::size_t i = 0; i < rows_.size(); ++i)
            rows_[i].marks[k] = marks[i];
    }
}

void CaseOverview::MakeFirstKey(int column) {
    if (column < 0 || column >= kOverviewNameColumns + kOverviewResults)
        return;
    // Removing the column first prevents duplicates: from keys 0, 5, 2, column 5 gives 5, 0, 2,
    // and column 7 then gives 7, 5, 0.
    std::erase(keys_, column);
    keys_.insert(keys_.begin(), column);
    if (keys_.size() > kOverviewKeys)
        keys_.resize(kOverviewKeys);
    Sort();
}

void CaseOverview::Sort() {
    const auto compare = [this](const OverviewRow& a, const OverviewRow& b) {
        for (const int key : keys_) {
            int order = 0;
            if (key < kOverviewNameColumns) {
                const auto k = static_cast<std::size_t>(key);
                order = CompareText(a.names[k], b.names[k]);
            } else {
                // Grid column 3 is the first result, values[0].
                const auto k = static_cast<std::size_t>(key - kOverviewNameColumns);
                order = a.values[k] < b.values[k] ? -1 : (b.values[k] < a.values[k] ? 1 : 0);
            }
            if (order != 0)
                return order < 0;
        }
        return false;
    };
    // Being stable, the sort leaves rows that tie on every key in their previous order.
    std::stable_sort(rows_.begin(), rows_.end(), compare);
}

}  // namespace workbench
