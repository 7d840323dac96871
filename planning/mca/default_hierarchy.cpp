// The predefined objectives hierarchy, built at start-up, and its criteria catalogue.
#include "planning/mca/mca_model.h"

namespace mca {

namespace {

// One line of the table below. The level decides which parent the node gets, and code 41 is
// kNoCriterion, used by the goal and the objectives.
struct Row {
    int level;
    const char* name;
    std::uint8_t code;
    const char* description;
};

// In pre-order: the goal gets id 0, "Economy" 1, "RI" 2, ..., "L100" 29.
constexpr Row kRows[] = {
    {1, "Goal", 41,
     "To enhance economic growth through a sustainable use of the natural resources of the "
     "Varnek area"},
    {2, "Economy", 41,
     "To ensure a continuous growth of the regional income and improve the possibilities for "
     "employment"},
    {3, "RI", 4, "Regional income in million Baht"},
    {3, "UR", 18, "Unemployment rate in % of labour force"},
    {3, "HI", 19, "Household income in Baht per year"},
    {3, "BT", 6, "Balance of trade: difference in import and export in million baht"},
    {3, "IL", 20,
     "Investment level in million Baht: total investment in a 10 year period required for "
     "implementation of proposed strategies"},
    {3, "YA", 30, "Yield argiculture in million Baht"},
    {3, "YS", 32, "Yield shrimps in million Baht"},
    {3, "BNC", 37, "Costs of beach nourishment"},
    {3, "DRC", 38, "Costs of dredging"},
    {3, "OGF", 36, "Fulfillments of oil/gas demand: 0=NOT, 0.5=Partially, 1.0=Full"},
    {2, "Environment", 41,
     "Improve the water quality in the Varnek river, the bay and along the coast and stop the "
     "deterioration of mangroves"},
    {3, "MA", 21, "Area in km2 covered by mangroves in the Varnek bay"},
    {3, "WQi", 22, "Number of water quality standard violations along the coast"},
    {3, "WQii", 11, "Number of water quality standard violations in the mangrove sanctuary"},
    {3, "SW", 31, "Condition Swamp"},
    {2, "Living Conditions", 41,
     "To increase fresh water availability for irrigation and public water supply and reduce "
     "impacts of hazards and erosion"},
    {3, "DSD", 29, "Number of days no drinking water is available"},
    {3, "PH", 28, "Number of people homeless due to coastal erosion"},
    {3, "PRF", 24, "Change in % of people affected by floods"},
    {3, "PRT", 23, "Change in % of people affected by typhoons"},
    {3, "CRF", 26, "Change in % of capital investment(s) affected by floods"},
    {3, "CRT", 25, "Change in % of capital investment(s) affected by typhoons"},
    {3, "ARF", 27, "Change in % of agricultural area affected by floods"},
    {3, "EC2", 33, "Erosion cell 2"},
    {3, "EC3", 34, "Erosion cell 3"},
    {3, "EC9", 35, "Erosion cell 9"},
    {3, "L10", 39, "Loss of area in next 10 years"},
    {3, "L100", 40, "Loss of area in next 100 years"},
};

// Texts of objectives and criteria for the scenario and strategy of a hierarchy node.
constexpr const char* kNewScenario = "New Scenario";
constexpr const char* kNewStrategy = "New Strategy";

}  // namespace

// Builds the tree row by row through AddChild and then derives the catalogue from the finished
// criteria. Each AddChild call shares the weights out again, so the result has equal weights: an
// objective gets 1/3, and a criterion of "Economy", one of ten, gets a local weight of 1/10 and a
// global weight of 1/30.
McaModel McaModel::BuildDefaultModel() {
    McaModel m;
    // AddChild needs a current node as parent, so the goal is made and appended by hand.
    auto goal = std::make_unique<HierarchyNode>(kRows[0].name, kRows[0].description);
    goal->Level = 1;
    goal->Id = m.NextId++;
    goal->ScenarioName = " ";
    goal->StrategyName = " ";
    m.Root = m.Nodes.Append(std::move(goal));

    int objective = 0;
    for (const Row& row : kRows) {
        if (row.level == 1)
            continue;
        // Criteria go under the latest objective; objectives under the goal.
        m.CurrentIndex = static_cast<std::int16_t>(row.level == 2 ? 0 : objective);
        // The returned list position stays valid as `objective` because the rows are in pre-order
        // and each new node lands at the end of the list. "Economy" is at 1 with its criteria at 2
        // to 11, so "Environment" lands at 12. A criterion row placed before its objective would
        // go under the wrong parent.
        const int at = m.AddChild(row.name, row.description, kNewScenario, kNewStrategy, row.code);
        if (row.level == 2)
            objective = at;
    }
    // AddChild left the last criterion current; the model starts at the goal.
    m.CurrentIndex = 0;
    m.WeightLabelMode = 0;
    m.AlternativesPlaced = false;

    for (int i = 0; i < m.Nodes.Count(); ++i) {
        const HierarchyNode& n = *m.Nodes.At(i);
        if (n.Level != 3)
            continue;
        // The entry is a separate object, so renaming it later does not touch the hierarchy node.
        // Its level stays at the default 0.
        auto entry = std::make_unique<HierarchyNode>(n.Name(), n.Description());
        // The code ties the entry to a computed result and also makes CheckCatalogueDelete treat
        // it as predefined.
        entry->CriterionCode = n.CriterionCode;
        entry->ScenarioName = " ";
        entry->StrategyName = " ";
        m.Catalogue.Insert(entry);
    }
    return m;
}

}  // namespace mca
