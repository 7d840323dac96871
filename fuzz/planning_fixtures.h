// Read-only planning inputs shared by the fuzz targets that run the impact engine: the
// shipped hydrology year files and the predefined objects, each made once per process.
#pragma once

#include <filesystem>
#include <memory>

#include "planning/data/planning_objects.h"
#include "planning/engine/year_file.h"

namespace fuzz {

inline const engine::HydrologyYearFiles& ShippedYearFiles() {
    static const engine::HydrologyYearFiles files =
        engine::HydrologyYearFiles::LoadFrom(std::filesystem::path(KAVRA_SOURCE_DIR) / "data");
    return files;
}

inline const planning::PlanningObjects& Predefined() {
    static const auto objects = [] {
        auto p = std::make_unique<planning::PlanningObjects>();
        p->BuildPredefined();
        return p;
    }();
    return *objects;
}

}  // namespace fuzz
