/*
 * Lays the cases out as a flat strategy-by-scenario table, so that At and Text need no search. The
 * constructor copies the names and places each case by them, while Update asks the collection
 * again for a single cell. Names are fixed at construction, but the cells point into the planning
 * objects, which must outlive the table; after a case is removed, its cell needs Update before it
 * is read.
 */
#include "planning/data/case_pairs.h"

#include <map>

#include "common/core/named_object.h"

namespace planning {

namespace {

// Names as the collections compare them, for finding a case's row and column.
struct ByName {
    bool operator()(const std::string& a, const std::string& b) const {
        return core::CompareNames(a, b) < 0;
    }
};
using NameIndex = std::map<std::string, int, ByName>;

NameIndex IndexOf(const std::vector<std::string>& names) {
    // emplace keeps the first index of names that compare equal, so a repeated name leads to its
    // first row or column.
    NameIndex index;
    for (std::size_t i = 0; i < names.size(); ++i)
        index.emplace(names[i], static_cast<int>(i));
    return index;
}

// Text returns a reference, so the empty answer needs an object that outlives the call.
const std::string kNoText;

}  // namespace

CasePairs::CasePairs(const PlanningObjects& objects) : objects_(objects) {
    for (const Scenario& s : objects.Scenarios().Items())
        scenarios_.push_back(s.Name());
    for (const Strategy& s : objects.Strategies().Items())
        strategies_.push_back(s.Name());
    cases_.assign(scenarios_.size() * strategies_.size(), nullptr);
    const NameIndex row = IndexOf(strategies_);
    const NameIndex column = IndexOf(scenarios_);
    for (const Case& c : objects.Cases().Items()) {
        const auto r = row.find(c.StrategyName());
        const auto s = column.find(c.ScenarioName());
        if (r == row.end() || s == column.end())
            continue;
        // With 3 scenarios, row 2 and scenario 1 give cell 2 * 3 + 1 = 7.
        const Case*& cell = cases_[static_cast<std::size_t>(r->second) * scenarios_.size() +
                                   static_cast<std::size_t>(s->second)];
        if (!cell)
            cell = &c;
    }
}

const Case* CasePairs::At(int row, int scenario) const {
    if (row < 0 || row >= Rows() || scenario < 0 || scenario >= static_cast<int>(scenarios_.size()))
        return nullptr;
    return cases_[static_cast<std::size_t>(row) * scenarios_.size() +
                  static_cast<std::size_t>(scenario)];
}

const std::string& CasePairs::Text(int row, int column) const {
    if (row < 0 || row >= Rows())
        return kNoText;
    if (column == 0)
        return strategies_[static_cast<std::size_t>(row)];
    // Column 1 is scenario 0; a negative or too large column fails At's range check and gives the
    // empty text.
    const Case* c = At(row, column - 1);
    return c ? c->Name() : kNoText;
}

void CasePairs::Update(int row, int scenario) {
    if (row < 0 || row >= Rows() || scenario < 0 || scenario >= static_cast<int>(scenarios_.size()))
        return;
    cases_[static_cast<std::size_t>(row) * scenarios_.size() + static_cast<std::size_t>(scenario)] =
        objects_.FindCaseFor(scenarios_[static_cast<std::size_t>(scenario)],
                             strategies_[static_cast<std::size_t>(row)]);
}

}  // namespace planning
