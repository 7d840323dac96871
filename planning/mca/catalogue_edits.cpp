/*
 * Edits the criteria catalogue and the objectives hierarchy of a model, with the checks that
 * belong to each edit. Names link the two: a criterion placed under an objective is created from
 * the entry's name, description and code, and use is looked up by name. Adding to and deleting
 * from the hierarchy act on the model's CurrentIndex, so these functions set it first and thereby
 * change what is current. The name checks are separate calls for the caller to make before adding
 * or renaming.
 */
#include "planning/mca/catalogue_edits.h"

#include "common/core/name_collection.h"

namespace mca {

NameProblem CheckCatalogueName(const McaModel& model, std::string_view name,
                               const HierarchyNode* self) {
    // Only spaces count as blank, so a name made of a tab passes. An empty name is caught here
    // too.
    if (name.find_first_not_of(' ') == std::string_view::npos)
        return NameProblem::kEmpty;
    for (const HierarchyNode& e : model.Catalogue.Items()) {
        // `self` is the entry being renamed, which may keep its own name. Null compares against
        // every entry.
        if (&e != self && core::CompareNames(e.Name(), name) == 0)
            return NameProblem::kTaken;
    }
    return NameProblem::kNone;
}

NameProblem CheckObjectiveName(const McaModel& model, std::string_view name,
                               const HierarchyNode* self) {
    if (name.find_first_not_of(' ') == std::string_view::npos)
        return NameProblem::kEmpty;
    // Walks the direct children of the root, so a name used deeper in the hierarchy does not clash
    // here. Without a root nothing is taken.
    for (const HierarchyNode* o = model.Root ? model.Root->FirstChild : nullptr; o;
         o = o->NextSibling) {
        if (o != self && core::CompareNames(o->Name(), name) == 0)
            return NameProblem::kTaken;
    }
    return NameProblem::kNone;
}

std::unique_ptr<HierarchyNode> NewCatalogueEntry(std::string_view name,
                                                 std::string_view description) {
    auto e = std::make_unique<HierarchyNode>(name, description);
    e->ScenarioName = " ";
    e->StrategyName = " ";
    // This code marks the entry as not predefined, which CheckCatalogueDelete requires before it
    // lets an entry go.
    e->CriterionCode = kNoCriterion;
    return e;
}

HierarchyNode* AddCatalogueEntry(McaModel& model, std::unique_ptr<HierarchyNode>& entry) {
    // The pointer is passed by reference so that a refused entry, reported by null, stays with the
    // caller; RenameCatalogueEntry relies on this.
    return model.Catalogue.Insert(entry);
}

void RenameCatalogueEntry(McaModel& model, HierarchyNode& entry, std::string_view name,
                          std::string_view description) {
    // The entry leaves the catalogue before its name changes, so that it goes back in under the
    // new one. `held` keeps it alive meanwhile, and `entry` stays valid.
    std::unique_ptr<HierarchyNode> held = model.Catalogue.Detach(&entry);
    entry.SetName(name);
    entry.SetDescription(description);
    // An entry that was not in the catalogue is renamed but not added.
    if (!held)
        return;
    if (!model.Catalogue.Insert(held)) {
        // Only when the caller skipped CheckCatalogueName: keep the entry all the same.
        model.Catalogue.Append(std::move(held));
    }
}

DeleteProblem CheckCatalogueDelete(const McaModel& model, const HierarchyNode& entry) {
    // The order decides the answer: a sole entry gives kLastEntry even when it is also predefined
    // or in use.
    if (model.Catalogue.Count() <= 1)
        return DeleteProblem::kLastEntry;
    if (entry.CriterionCode != kNoCriterion)
        return DeleteProblem::kPredefined;
    if (InHierarchy(model, entry.Name()))
        return DeleteProblem::kUsed;
    return DeleteProblem::kNone;
}

DeleteProblem DeleteCatalogueEntry(McaModel& model, const HierarchyNode& entry) {
    const DeleteProblem problem = CheckCatalogueDelete(model, entry);
    if (problem != DeleteProblem::kNone)
        return problem;
    // Cleared before the removal, so the selection does not point to an entry that has left the
    // catalogue.
    if (model.SelectedCatalogueEntry == &entry)
        model.SelectedCatalogueEntry = nullptr;
    model.Catalogue.Remove(&entry);
    return DeleteProblem::kNone;
}

void MakeFirstObjectiveCurrent(McaModel& model) {
    const HierarchyNode* first = model.Root ? model.Root->FirstChild : nullptr;
    // The current node is kept as a position in Nodes, so it has to be looked up again after nodes
    // are deleted. Without an objective it falls back to 0.
    model.CurrentIndex = first ? static_cast<std::int16_t>(model.Nodes.IndexOf(first)) : 0;
}

bool DeleteObjective(McaModel& model, HierarchyNode& objective) {
    // Refuses a node that is not directly under the root, and also the last remaining objective: a
    // first child without a sibling.
    if (!model.Root || objective.Parent != model.Root || !model.Root->FirstChild ||
        !model.Root->FirstChild->NextSibling)
        return false;
    model.CurrentIndex = static_cast<std::int16_t>(model.Nodes.IndexOf(&objective));
    model.DeleteCurrent();
    MakeFirstObjectiveCurrent(model);
    return true;
}

HierarchyNode* ChildAt(const HierarchyNode& node, int k) {
    // k counts down as the walk moves on. Too large a k runs off the list and gives null; a
    // negative k skips the loop and fails the final test.
    HierarchyNode* c = node.FirstChild;
    for (; c && k > 0; --k)
        c = c->NextSibling;
    return k == 0 ? c : nullptr;
}

int ChildPosition(const HierarchyNode& node) {
    // The inverse of ChildAt: the number of earlier siblings, 0 for the first child.
    int k = 0;
    for (const HierarchyNode* c = node.PrevSibling; c; c = c->PrevSibling)
        ++k;
    return k;
}

bool InHierarchy(const McaModel& model, std::string_view name) {
    return model.Nodes.FindNodeByName(name) >= 0;
}

bool PutUnderObjective(McaModel& model, HierarchyNode& objective, const HierarchyNode& entry) {
    // A name may stand in the hierarchy once, whichever objective holds it. On refusal the current
    // node is left as it was.
    if (InHierarchy(model, entry.Name()))
        return false;
    model.CurrentIndex = static_cast<std::int16_t>(model.Nodes.IndexOf(&objective));
    model.AddChild(entry.Name(), entry.Description(), "New Scenario", "New Strategy",
                   entry.CriterionCode);
    // Looked up again so that the objective is current afterwards, whatever AddChild did to the
    // index or to the node order.
    model.CurrentIndex = static_cast<std::int16_t>(model.Nodes.IndexOf(&objective));
    return true;
}

void RemoveFromObjective(McaModel& model, HierarchyNode& criterion) {
    // Unlike DeleteObjective, this leaves the current node wherever DeleteCurrent puts it.
    // `criterion` must not be used afterwards.
    model.CurrentIndex = static_cast<std::int16_t>(model.Nodes.IndexOf(&criterion));
    model.DeleteCurrent();
}

}  // namespace mca
