// User-selections files: an accepted file, written back, reads again; from the second
// write on the bytes no longer change. (The first read normalises: calculated flags are
// cleared and settings are rebuilt from their levels, so the first write may differ.)
// The impact engine then calculates the first cases read, with the shipped year files,
// as the program does when a case is first shown; saved with those results, the file
// reads again. Every case read is bound to a scenario and a strategy of the file, as
// the evaluation relies on.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <vector>

#include "fuzz/planning_fixtures.h"
#include "planning/data/planning_objects.h"
#include "planning/data/user_selections_file.h"
#include "planning/engine/calculator.h"
#include "planning/mca/mca_file_section.h"

namespace {

bool ReadAndWrite(std::span<const std::uint8_t> bytes, bool modelDefinition,
                  std::vector<std::uint8_t>& out) {
    mca::McaModel model;
    mca::McaFileSection section(model);
    planning::PlanningObjects parsed;
    if (!planning::ParseUserSelections(bytes, parsed, section, modelDefinition))
        return false;
    section.CommitParsed();
    out = planning::WriteUserSelections(parsed, section, false);
    return true;
}

void CalculateFirstCases(std::span<const std::uint8_t> bytes) {
    mca::McaModel model;
    mca::McaFileSection section(model);
    planning::PlanningObjects objects;
    if (!planning::ParseUserSelections(bytes, objects, section, false))
        std::abort();
    section.CommitParsed();
    // What the evaluation relies on: every case is bound to a scenario and a strategy of
    // the file's own collections (one named otherwise, or missing, binds the first).
    const auto inScenarios = [&objects](const planning::Scenario* s) {
        for (const planning::Scenario& t : objects.Scenarios().Items()) {
            if (&t == s)
                return true;
        }
        return false;
    };
    const auto inStrategies = [&objects](const planning::Strategy* s) {
        for (const planning::Strategy& t : objects.Strategies().Items()) {
            if (&t == s)
                return true;
        }
        return false;
    };
    for (const planning::Case& c : objects.Cases().Items()) {
        if (!inScenarios(c.ScenarioRef()) || !inStrategies(c.StrategyRef())) {
            std::fprintf(stderr, "case \"%s\" is not bound to the file's objects\n",
                         c.Name().c_str());
            std::abort();
        }
    }
    const engine::ModelValues values;
    engine::Calculator calculator(values, objects, fuzz::ShippedYearFiles());
    objects.SetCalculator(&calculator);
    int n = 0;
    for (planning::Case& c : objects.Cases().Items()) {
        if (++n > 3)
            break;
        (void)c.GetResults();
    }
    // Saved with the calculated results (as --save does), the file reads again.
    mca::McaModel againModel;
    mca::McaFileSection againSection(againModel);
    planning::PlanningObjects again;
    const core::IoStatus read = planning::ParseUserSelections(
        planning::WriteUserSelections(objects, section, false), again, againSection, false);
    if (!read) {
        std::fprintf(stderr, "saved file does not read back: %s\n", read.message.c_str());
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const bool modelDefinition = size > 0 && (data[size - 1] & 1) != 0;
    std::vector<std::uint8_t> once;
    if (!ReadAndWrite(std::span(data, size), modelDefinition, once))
        return 0;
    std::vector<std::uint8_t> twice;
    if (!ReadAndWrite(once, false, twice))
        std::abort();
    std::vector<std::uint8_t> thrice;
    if (!ReadAndWrite(twice, false, thrice))
        std::abort();
    if (thrice != twice)
        std::abort();
    CalculateFirstCases(twice);
    return 0;
}
