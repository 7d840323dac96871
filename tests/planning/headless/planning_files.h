// User-selections files for the command-line tests, written with the planning layer.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "planning/data/planning_objects.h"
#include "planning/data/user_selections_file.h"
#include "planning/mca/mca_file_section.h"
#include "planning/mca/mca_model.h"

namespace workbench_test {

// The file also takes an MCA section, so one is built on a default model; the model is declared
// first because the section is constructed from it and must not outlive it. The save result is
// reduced to true or false.
inline bool SaveObjects(planning::PlanningObjects& objects, const std::filesystem::path& path) {
    mca::McaModel model = mca::McaModel::BuildDefaultModel();
    mca::McaFileSection section(model);
    return static_cast<bool>(planning::SaveUserSelections(path, objects, section, false));
}

// The predefined objects plus `scenarios` x `strategies` generated ones: scenarios
// varying growth, climate and rainfall, strategies varying the measures (every third
// with the regulator), and a defined case for every `caseEvery`-th pair.
inline void AddGeneratedObjects(planning::PlanningObjects& objects, int scenarios, int strategies,
                                int caseEvery = 5) {
    for (int i = 0; i < scenarios; ++i) {
        // The names S0, S1 and so on are how the case loop at the end finds these scenarios again,
        // as it does the strategies T0, T1; change both places together.
        auto s = std::make_unique<planning::Scenario>("S" + std::to_string(i), "");
        (void)s->SetPopulationGrowth(0.5 + 0.05 * i);
        (void)s->SetShrimpPriceIncrease(0.1 * (i % 7));
        // Cycles through -1, 0 and 1 as i grows.
        s->SetClimateChange((i % 3) - 1.0, {}, objects.ScenarioParams());
        // Out of every five scenarios the first gets -1, the second 1 and the other three 0.
        s->SetRainfall((i % 5 == 0) ? -1.0 : (i % 5 == 1 ? 1.0 : 0.0));
        s->SetSandTransport(0.5 * (i % 3));
        (void)objects.AddScenario(s);
    }
    for (int j = 0; j < strategies; ++j) {
        auto t = std::make_unique<planning::Strategy>("T" + std::to_string(j), "",
                                                      objects.BaseMeasures());
        // Applied first, so that the settings below are made on top of the trend.
        t->ApplyDefaultTrend();
        t->SetMeasure(planning::kMeasureRegulator, j % 3 == 0, 1.0);
        // On for j = 1, 5, 9 and so on, with 20, 0 and 80 as the amounts: j = 5 gives a reservoir
        // that is switched on with amount 0.
        t->SetMeasure(planning::kMeasureReservoir, j % 4 == 1, 20.0 * (j % 5));
        t->SetMeasure(planning::kMeasureMangroveSanctuary, j % 2 == 1, 1.0);
        t->SetMeasure(planning::kMeasureNewResidentialArea, j % 5 == 2, 1.0);
        t->SetMeasure(planning::kMeasureCollectorDrain, j % 6 == 3, 1.0);
        t->SetCoastal(static_cast<std::uint8_t>(j % 3), 0.001);
        // The two directions get opposite amounts: j = 2 sets 10 one way and -10 the other.
        t->SetShift(planning::kLandAgriculture, planning::kLandShrimp, 5.0 * j);
        t->SetShift(planning::kLandShrimp, planning::kLandAgriculture, -5.0 * j);
        t->SetWaterQuality(j % 2 == 0 ? objects.LowMeasures() : objects.HighMeasures());
        (void)objects.AddStrategy(t);
    }
    for (int i = 0; i < scenarios; ++i) {
        for (int j = 0; j < strategies; ++j) {
            // Pairs are numbered row by row, so caseEvery must not be 0. With 9 strategies and
            // caseEvery 5, pair 10 is i = 1, j = 1 and becomes case C1x1.
            if ((i * strategies + j) % caseEvery != 0)
                continue;
            (void)objects.CreateCase("C" + std::to_string(i) + "x" + std::to_string(j), "",
                                     "S" + std::to_string(i), "T" + std::to_string(j));
        }
    }
}

}  // namespace workbench_test
