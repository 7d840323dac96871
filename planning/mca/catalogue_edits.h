// What MCA step 1 does to the criteria catalogue and the hierarchy, as operations of
// the model: the rules for a catalogue entry's name, adding, renaming and deleting
// entries, and putting an entry under an objective. Rows of the dialog's lists are
// nodes by position (the k-th child), never looked up by name.
#pragma once

#include <string_view>

#include "planning/mca/mca_model.h"

namespace mca {

enum class NameProblem { kNone, kEmpty, kTaken };

// A catalogue entry may not be nameless, nor share its name (in any letter case) with
// another entry; `self` is the entry being renamed (nullptr for a new one).
[[nodiscard]] NameProblem CheckCatalogueName(const McaModel& model, std::string_view name,
                                             const HierarchyNode* self);

// An objective may not be nameless, nor share its name (in any letter case) with
// another objective of the goal; `self` is the objective being named (a new one is in
// the hierarchy already).
[[nodiscard]] NameProblem CheckObjectiveName(const McaModel& model, std::string_view name,
                                             const HierarchyNode* self);

// A user-defined criterion: code "none", the catalogue's blank texts.
[[nodiscard]] std::unique_ptr<HierarchyNode> NewCatalogueEntry(std::string_view name,
                                                               std::string_view description);
// Inserts in name order; nullptr (and the entry kept by the caller) when the name is
// taken.
HierarchyNode* AddCatalogueEntry(McaModel& model, std::unique_ptr<HierarchyNode>& entry);
// Renames an entry and moves it to its place in name order. Hierarchy nodes of the old
// name keep it.
void RenameCatalogueEntry(McaModel& model, HierarchyNode& entry, std::string_view name,
                          std::string_view description);

enum class DeleteProblem { kNone, kLastEntry, kPredefined, kUsed };
[[nodiscard]] DeleteProblem CheckCatalogueDelete(const McaModel& model, const HierarchyNode& entry);
// Deletes the entry unless CheckCatalogueDelete refuses it (its answer is returned); a
// deleted entry is no longer the selected one.
DeleteProblem DeleteCatalogueEntry(McaModel& model, const HierarchyNode& entry);

// The goal's first objective becomes current; the goal when it has none.
void MakeFirstObjectiveCurrent(McaModel& model);
// Deletes an objective of the goal with its criteria, unless it is the goal's last
// (false); the first objective is current afterwards.
bool DeleteObjective(McaModel& model, HierarchyNode& objective);

// The k-th child of a node, or nullptr.
[[nodiscard]] HierarchyNode* ChildAt(const HierarchyNode& node, int k);
// Its position among its parent's children.
[[nodiscard]] int ChildPosition(const HierarchyNode& node);

// Whether a node of that name is anywhere in the hierarchy.
[[nodiscard]] bool InHierarchy(const McaModel& model, std::string_view name);

// Puts the catalogue entry under `objective` (which is current afterwards); false when
// a node of its name is in the hierarchy already.
bool PutUnderObjective(McaModel& model, HierarchyNode& objective, const HierarchyNode& entry);
// Deletes the criterion of an objective; the objective is current afterwards.
void RemoveFromObjective(McaModel& model, HierarchyNode& criterion);

}  // namespace mca
