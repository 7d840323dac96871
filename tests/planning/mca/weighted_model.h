// Test models of the MCA ranking: a hierarchy with the objectives, criteria and local
// weights given, and alternatives classified criterion by criterion.
#pragma once

#include <string>
#include <vector>

#include "planning/mca/mca_model.h"

namespace mca_testing {

struct CriterionSpec {
    std::string name;
    double weight;
};

struct ObjectiveSpec {
    std::string name;
    double weight;
    std::vector<CriterionSpec> criteria;
};

// classes[k][c]: the class of alternative k ("A0", "A1", ...) on criterion c, criteria
// counted over all objectives in hierarchy order. Weights are stored as given.
inline mca::McaModel WeightedModel(const std::vector<ObjectiveSpec>& objectives,
                                   const std::vector<std::vector<int>>& classes) {
    mca::McaModel m = mca::McaModel::BuildDefaultModel();
    while (m.Root->FirstChild) {
        m.CurrentIndex = 1;
        m.DeleteCurrent();
    }
    for (const ObjectiveSpec& o : objectives) {
        m.CurrentIndex = 0;
        const int at = m.AddChild(o.name, "", "New Scenario", "New Strategy", mca::kNoCriterion);
        for (const CriterionSpec& c : o.criteria) {
            m.CurrentIndex = static_cast<std::int16_t>(at);
            m.AddChild(c.name, "", "New Scenario", "New Strategy", mca::kNoCriterion);
        }
    }
    for (std::size_t k = 0; k < classes.size(); ++k)
        m.AddAlternative("A" + std::to_string(k), "", "SC", "S" + std::to_string(k));
    m.PlaceAlternatives(nullptr);
    std::size_t o = 0;
    for (mca::HierarchyNode* on = m.Root->FirstChild; on; on = on->NextSibling, ++o) {
        on->LocalWeight = objectives[o].weight;
        std::size_t c = 0;
        for (mca::HierarchyNode* cn = on->FirstChild; cn; cn = cn->NextSibling, ++c)
            cn->LocalWeight = objectives[o].criteria[c].weight;
    }
    mca::McaModel::ComputeGlobalWeights(m.Root);
    int criterion = 0;
    for (int i = 0; i < m.Nodes.Count(); ++i) {
        mca::HierarchyNode& c = *m.Nodes.At(i);
        if (c.Level != 3)
            continue;
        std::size_t k = 0;
        for (mca::HierarchyNode* a = c.FirstChild; a; a = a->NextSibling, ++k)
            a->ClassIndex =
                static_cast<std::int16_t>(classes[k][static_cast<std::size_t>(criterion)]);
        ++criterion;
    }
    return m;
}

}  // namespace mca_testing
