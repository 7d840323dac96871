#include "planning/data/unsaved_changes.h"

namespace planning {

std::vector<std::uint8_t> DefinedContent(const PlanningObjects& objects, const McaSection& mca) {
    core::StreamWriter w;
    objects.ScenarioParams().Store(w);
    objects.Scenarios().Store(w);
    objects.MeasureSets().Store(w);
    objects.CalibrationParams().Store(w);
    objects.Strategies().Store(w);
    // The cases without their results: computing a case is not a change.
    w.PutReal(objects.Cases().Count());
    for (const Case& c : objects.Cases().Items()) {
        w.PutText(c.Name());
        w.PutText(c.Description());
        w.PutText(c.ScenarioName());
        w.PutText(c.StrategyName());
        w.PutText(c.MeasuresName());
        w.PutByte(c.Predefined() ? 1 : 0);
    }
    mca.Store(w);
    return w.Bytes();
}

void UnsavedChanges::MarkSaved(const PlanningObjects& objects, const McaSection& mca) {
    saved_ = DefinedContent(objects, mca);
    marked_ = true;
}

bool UnsavedChanges::Changed(const PlanningObjects& objects, const McaSection& mca) const {
    return !marked_ || DefinedContent(objects, mca) != saved_;
}

}  // namespace planning
