// User-selections files with a ranked MCA state for the tests of --rank, and the golden
// files of their output.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "planning/data/planning_objects.h"
#include "planning/data/user_selections_file.h"
#include "planning/mca/mca_file_section.h"
#include "planning/mca/mca_model.h"
#include "run_program.h"

namespace workbench_test {

// Rough values are not what is ranked: placement takes 0 for every case.
inline std::optional<double> NoRoughValue(std::string_view, std::string_view, int) {
    return 0.0;
}

// The predefined objects with `cases` as the alternatives; `classOf(k, criterion)` gives
// the class of alternative k under the criterion-th criterion (in hierarchy order).
// `place` false leaves them unplaced; `edit` changes the model before it is saved.
inline bool WriteRankFile(const std::filesystem::path& path, const std::vector<std::string>& cases,
                          const std::function<int(int, int)>& classOf, bool place = true,
                          const std::function<void(mca::McaModel&)>& edit = {}) {
    planning::PlanningObjects objects;
    objects.BuildPredefined();
    mca::McaModel model = mca::McaModel::BuildDefaultModel();
    std::vector<mca::SelectedCase> selected;
    for (const std::string& name : cases) {
        const planning::Case* c = objects.FindCase(name);
        EXPECT_NE(c, nullptr) << name;
        if (!c)
            return false;
        selected.push_back({name, c->Description(), c->ScenarioName(), c->StrategyName()});
    }
    if (place) {
        model.ReplaceAlternatives(selected, NoRoughValue);
    } else {
        for (const mca::SelectedCase& c : selected)
            model.AddAlternative(c.name, c.description, c.scenarioName, c.strategyName);
    }
    int criterion = 0;
    for (int i = 0; i < model.Nodes.Count(); ++i) {
        mca::HierarchyNode& c = *model.Nodes.At(i);
        if (c.Level != 3)
            continue;
        int k = 0;
        for (mca::HierarchyNode* a = c.FirstChild; a; a = a->NextSibling, ++k)
            a->ClassIndex = static_cast<std::int16_t>(classOf(k, criterion));
        ++criterion;
    }
    if (edit)
        edit(model);
    mca::McaFileSection section(model);
    return static_cast<bool>(planning::SaveUserSelections(path, objects, section, false));
}

inline std::filesystem::path GoldenPath(const char* name) {
    return std::filesystem::path(KAVRA_SOURCE_DIR) / "tests/planning/headless/golden" / name;
}

inline std::string Golden(const char* name) {
    return ReadText(GoldenPath(name));
}

}  // namespace workbench_test
