/*
 * Decides whether anything was edited by writing the user-defined state to bytes and comparing
 * them with the bytes kept by the last MarkSaved.
 */
#include "planning/data/unsaved_changes.h"

#include "planning/data/user_selections_file.h"

namespace planning {

std::vector<std::uint8_t> DefinedContent(const PlanningObjects& objects, const McaSection& mca) {
    core::StreamWriter w;
    StoreItemsBeforeCases(objects, w);
    // The cases without their results: computing a case is not a change.
    w.PutReal(objects.Cases().Count());
    // The case fields are picked one by one because storing the collection would bring in the
    // results; an edit to a field left out here goes unnoticed.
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
