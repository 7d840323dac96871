/*
 * Writes down, line by line, the state a table was calculated from. The three overloads form a
 * chain: case indices become names, names go on with an empty list of further strategies, and the
 * last overload does the work. It looks the scenarios and strategies up by name in the source's
 * objects and describes each found one once, then lists the cases themselves and, if there is an
 * MCA model, its weights. The source holds references, so the objects and values must outlive the
 * call.
 */
#include "planning/export/planning_provenance.h"

#include <array>
#include <set>
#include <string_view>

#include "common/core/object_stream.h"
#include "common/export/provenance_items.h"

namespace planning_export {
namespace {

using exporting::Cell;
using exporting::Number;

// Indexed by measure slot, so the order here must follow the slots. The array's size is fixed by
// the slot count: a slot added without a name would compile and show an empty name.
constexpr std::array<std::string_view, planning::kMeasureSlotCount> kMeasureNames = {
    "Mangrove sanctuary", "Collector drain", "Salt intake",          "Reservoir",
    "Regulator",          "Diversion canal", "New residential area", "Flood protection"};

// The number cells of this file are all made here, with -1 in the place where the tables give a
// count of decimals.
Number Value(double v) {
    return {v, -1};
}

void AddScenario(exporting::Provenance& p, const planning::Scenario& s) {
    p.Add("Scenario",
          {s.Name(), s.Description(), std::string("PopulationGrowth"), Value(s.PopulationGrowth()),
           std::string("ShrimpPriceIncrease"), Value(s.ShrimpPriceIncrease()),
           std::string("ClimateChange"), Value(s.ClimateChange()), std::string("Rainfall"),
           Value(s.Rainfall()), std::string("TectonicLift"), Value(s.TectonicLift()),
           std::string("SandTransport"), Value(s.SandTransport())});
}

// Lists the active measures in slot order, joined by "; ". A value of 0 is left out, so an active
// Reservoir with a value and an active Regulator without one read as "Reservoir", a space and the
// value, then "; Regulator".
void AddStrategy(exporting::Provenance& p, const planning::Strategy& s) {
    std::string measures;
    for (int slot = 0; slot < planning::kMeasureSlotCount; ++slot) {
        const planning::MeasureSwitch m = s.GetMeasure(slot);
        if (!m.Active)
            continue;
        if (!measures.empty())
            measures += "; ";
        measures += kMeasureNames[static_cast<std::size_t>(slot)];
        if (m.Value != 0)
            measures += " " + exporting::ShortestText(m.Value);
    }
    // The digest of the stored record covers every setting, also those not listed.
    core::StreamWriter record;
    // Stored to memory and hashed as bytes, so a change in what Store writes also changes the
    // digest of a strategy whose settings stayed the same.
    s.Store(record);
    p.Add("Strategy",
          {s.Name(), s.Description(), std::string("measures"),
           measures.empty() ? std::string("none") : measures, std::string("water quality"),
           s.WaterQualityName(), std::string("SHA-256 of the definition"),
           exporting::Sha256Of(record.Bytes())});
}

}  // namespace

// The cases come out in the collection's order, not in that of the indices, and once each: indices
// 4, 1, 4 give case 1, then case 4. An index past the end matches nothing and is passed over.
exporting::Provenance PlanningProvenance(const PlanningSource& source,
                                         const std::vector<std::size_t>& cases) {
    std::vector<exporting::CaseRef> refs;
    std::size_t index = 0;
    const std::set<std::size_t> wanted(cases.begin(), cases.end());
    for (const planning::Case& c : source.objects.Cases().Items()) {
        // The index must advance for every case, wanted or not, as it is the case's position in
        // the collection.
        if (wanted.count(index++))
            refs.push_back({c.Name(), c.ScenarioName(), c.StrategyName()});
    }
    return PlanningProvenance(source, refs);
}

exporting::Provenance PlanningProvenance(const PlanningSource& source,
                                         const std::vector<exporting::CaseRef>& cases) {
    return PlanningProvenance(source, cases, {});
}

exporting::Provenance PlanningProvenance(const PlanningSource& source,
                                         const std::vector<exporting::CaseRef>& cases,
                                         const std::vector<std::string>& moreStrategies) {
    exporting::Provenance p;
    exporting::AddProgram(p, "kavratrv");
    exporting::AddSavedFile(p, "File", source.file, "none: the predefined objects");
    std::error_code ec;
    // With the error code, a check that fails does not throw but counts as "no file", and the
    // values are reported as built in. The digest below is taken from the values in memory, so it
    // is given in either case.
    const bool valuesRead =
        !source.modelValuesFile.empty() && std::filesystem::exists(source.modelValuesFile, ec);
    p.Add("Model values",
          {valuesRead ? source.modelValuesFile.string() : std::string("built in"),
           std::string("SHA-256"), exporting::Sha256Of(engine::ModelValuesBytes(source.values))});

    // Each scenario and strategy once, in the order the cases name them.
    std::set<const planning::Scenario*> scenarios;
    // Sets of addresses: insert reports true just the first time an object is met. A name that
    // finds no object adds no definition, though its case is still listed further down.
    std::set<const planning::Strategy*> strategies;
    for (const exporting::CaseRef& c : cases) {
        if (const planning::Scenario* s = source.objects.FindScenario(c.scenario);
            s && scenarios.insert(s).second)
            AddScenario(p, *s);
    }
    std::vector<std::string> named;
    for (const exporting::CaseRef& c : cases)
        named.push_back(c.strategy);
    // The further strategies go last, so one that a case also names keeps the place the case gave
    // it.
    named.insert(named.end(), moreStrategies.begin(), moreStrategies.end());
    for (const std::string& name : named) {
        if (const planning::Strategy* s = source.objects.FindStrategy(name);
            s && strategies.insert(s).second)
            AddStrategy(p, *s);
    }
    // Unlike the definitions, cases are not merged: two equal references give two lines.
    for (const exporting::CaseRef& c : cases)
        p.Add("Case",
              {c.name.empty() ? std::string("(not saved)") : c.name, c.scenario, c.strategy});

    if (source.mca) {
        for (int i = 0; i < source.mca->Nodes.Count(); ++i) {
            const mca::HierarchyNode* n = source.mca->Nodes.At(i);
            if (!n || n->Level > 3)
                continue;  // an alternative (level 4), not the goal, an objective or a criterion
            p.Add("MCA weight",
                  {n->Name(), std::string("level"), Value(n->Level), std::string("local"),
                   Value(n->LocalWeight), std::string("global"), Value(n->GlobalWeight)});
        }
        std::vector<Cell> classes;
        // Entry 0 is left out: a vector of six entries gives a line of five, and an empty one a
        // line without weights.
        for (std::size_t k = 1; k < source.mca->Weights.size(); ++k)
            classes.push_back(Value(source.mca->Weights[k]));
        p.Add("Class weights", classes);
    }
    return p;
}

}  // namespace planning_export
