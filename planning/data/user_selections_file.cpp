/*
 * Converts the planning objects and the MCA state to one byte stream and back, and moves that
 * stream to and from disk. Loading works in two phases: ParseUserSelections fills a scratch state
 * and the MCA section's staged copy, and LoadUserSelections commits both only after the whole
 * parse succeeded. The reader's error state steers the parse, so a section is read only while the
 * reader is still Ok, and references by name are bound once all the collections are in.
 */
#include "planning/data/user_selections_file.h"

#include <string>
#include <utility>

namespace planning {

namespace {

// Binds every strategy to its measure set by name, "~{Base}" when the name is unknown.
void BindStrategies(PlanningObjects& p) {
    for (Strategy& s : p.Strategies().Items()) {
        WaterQualityMeasures* set = p.FindMeasureSet(s.WaterQualityName());
        if (!set)
            set = p.FindMeasureSet(kBaseMeasuresName);
        // The set is null here when the file lacks the base set too; that is not treated as
        // damage, and no failure is recorded.
        s.SetWaterQuality(set);
    }
}

// Binds every case to its scenario, strategy and measure set by name. A missing
// scenario or strategy name binds the first of its collection; an empty collection
// fails the read.
void BindCases(PlanningObjects& p, core::StreamReader& r) {
    // With scenarios A and B in the file, a case that names an unknown C is bound to A. Strategies
    // must already be bound, because the measures fallback below reads the strategy's own set.
    for (Case& c : p.Cases().Items()) {
        Scenario* scenario = p.FindScenario(c.ScenarioName());
        if (!scenario)
            scenario = p.Scenarios().First();
        Strategy* strategy = p.FindStrategy(c.StrategyName());
        if (!strategy)
            strategy = p.Strategies().First();
        if (!scenario || !strategy) {
            // When both collections are empty the message names the scenario only.
            r.Fail("case \"" + c.Name() + "\" without a " + (scenario ? "strategy" : "scenario") +
                   " to refer to");
            return;
        }
        WaterQualityMeasures* measures = p.FindMeasureSet(c.MeasuresName());
        // An unknown measure set name takes the set of the strategy just chosen, which may itself
        // be the first of the collection and not the one the case named.
        if (!measures)
            measures = strategy->WaterQuality();
        c.Bind(*scenario, *strategy, measures);
    }
}

void ClearPredefined(PlanningObjects& p) {
    for (Scenario& s : p.Scenarios().Items())
        s.SetPredefined(false);
    for (Strategy& s : p.Strategies().Items())
        s.SetPredefined(false);
    for (Case& c : p.Cases().Items())
        c.SetPredefined(false);
}

void MarkPredefined(PlanningObjects& p) {
    for (Scenario& s : p.Scenarios().Items())
        s.SetPredefined(true);
    for (Strategy& s : p.Strategies().Items())
        s.SetPredefined(true);
    for (Case& c : p.Cases().Items())
        c.SetPredefined(true);
}

std::string FileName(const std::filesystem::path& path) {
    return "\"" + path.filename().string() + "\"";
}

}  // namespace

// The order of these calls is the file format: ParseUserSelections reads the same five items in
// the same order, so a change here needs the same change there.
void StoreItemsBeforeCases(const PlanningObjects& objects, core::StreamWriter& w) {
    objects.ScenarioParams().Store(w);
    objects.Scenarios().Store(w);
    objects.MeasureSets().Store(w);
    objects.CalibrationParams().Store(w);
    objects.Strategies().Store(w);
}

std::vector<std::uint8_t> WriteUserSelections(PlanningObjects& objects, const McaSection& mca,
                                              bool modelDefinitionMode) {
    // The flags are set on the caller's live objects before anything is written, so that the bytes
    // carry them. DefinedContent includes a case's flag, so a copy taken before this call differs
    // from one taken after it when a case was not yet predefined.
    if (modelDefinitionMode)
        MarkPredefined(objects);
    core::StreamWriter w;
    StoreItemsBeforeCases(objects, w);
    objects.Cases().Store(w);
    mca.Store(w);
    return w.Bytes();
}

core::IoStatus ParseUserSelections(std::span<const std::uint8_t> bytes, PlanningObjects& parsed,
                                   McaSection& mca, bool modelDefinitionMode) {
    core::StreamReader r(bytes);
    parsed.ScenarioParams() = ScenarioParameters::Load(r);
    if (r.Ok()) {
        parsed.Scenarios().Load(r, Scenario::kTypeId, Scenario::kMinRecordBytes,
                                [](core::StreamReader& in) { return Scenario::Load(in); });
    }
    if (r.Ok()) {
        parsed.MeasureSets().Load(
            r, WaterQualityMeasures::kTypeId, WaterQualityMeasures::kMinRecordBytes,
            [](core::StreamReader& in) { return WaterQualityMeasures::Load(in); });
    }
    if (r.Ok())
        parsed.CalibrationParams() = CalibrationParameters::Load(r);
    if (r.Ok()) {
        parsed.Strategies().Load(r, Strategy::kTypeId, Strategy::kMinRecordBytes,
                                 [](core::StreamReader& in) { return Strategy::Load(in); });
    }
    if (r.Ok()) {
        parsed.Cases().Load(r, Case::kTypeId, Case::kMinRecordBytes,
                            [](core::StreamReader& in) { return Case::Load(in); });
    }
    // Binding waits for all the collections, since a case may refer to an object in any of them,
    // and it can fail the read itself, hence the new check after it.
    if (r.Ok()) {
        BindStrategies(parsed);
        BindCases(parsed, r);
    }
    if (r.Ok()) {
        if (modelDefinitionMode)
            ClearPredefined(parsed);
        // The second test keeps a more exact reason that the MCA section has already recorded; the
        // general text serves only when Parse returned false without one.
        if (!mca.Parse(r, parsed) && r.Ok())
            r.Fail("unreadable MCA section");
    }
    if (!r.Ok())
        return core::IoStatus::Failure(r.Error());
    return core::IoStatus::Success();
}

core::IoStatus SaveUserSelections(const std::filesystem::path& path, PlanningObjects& objects,
                                  const McaSection& mca, bool modelDefinitionMode) {
    // The bytes are complete before the file is touched.
    const std::vector<std::uint8_t> bytes = WriteUserSelections(objects, mca, modelDefinitionMode);
    core::IoStatus status = core::WriteFileAtomically(path, bytes);
    if (!status)
        status.message = "The user selections could not be saved in " + FileName(path) + ": " +
                         status.message + ".";
    return status;
}

core::IoStatus LoadUserSelections(const std::filesystem::path& path, PlanningObjects& objects,
                                  McaSection& mca, bool modelDefinitionMode) {
    std::string error;
    const auto bytes = core::ReadFileBytes(path, kMaxUserSelectionsBytes, error);
    if (!bytes) {
        return core::IoStatus::Failure("The user selections could not be read from " +
                                       FileName(path) + ": " + error);
    }
    // Parsing into a local state lets the failure path below return without undoing anything in
    // `objects`.
    PlanningObjects parsed;
    core::IoStatus status = ParseUserSelections(*bytes, parsed, mca, modelDefinitionMode);
    if (!status) {
        status.message =
            "The file " + FileName(path) + " is damaged and was not read (" + status.message + ").";
        return status;
    }
    objects.ReplaceContents(std::move(parsed));
    // The file's cases come with their "calculated" flags; clearing these makes the engine compute
    // the results anew from the current model values.
    objects.ClearAllCalculated();
    mca.CommitParsed();
    return status;
}

core::IoStatus LoadUserSelectionsOrPredefined(const std::filesystem::path& path,
                                              PlanningObjects& objects, McaSection& mca,
                                              bool modelDefinitionMode) {
    core::IoStatus status = LoadUserSelections(path, objects, mca, modelDefinitionMode);
    if (!status) {
        // The failed load left the earlier contents in place, so the objects and the MCA state are
        // both replaced here. The failure is still returned, although the state is then usable.
        objects.BuildPredefined();
        objects.ClearAllCalculated();
        mca.ResetToBuiltIn();
    }
    return status;
}

}  // namespace planning
