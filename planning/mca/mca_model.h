// The in-memory model every MCA dialog and tree view works on: the objectives hierarchy
// in pre-order, the alternatives (selected cases), the criteria catalogue, the class
// weights and a few state words. Changed only through the operations below.
//
// Stored MCA section (after the planning objects of the user-selections file):
//   int16 Id of Root, int16 CurrentIndex, int16 NextId, uint8 WeightLabelMode,
//   uint8 NodeEditMode, uint8 AlternativesPlaced, node list Nodes (1015),
//   node list Alternatives (1015), collection Catalogue (998 of 1014 items).
// The class weights are not stored.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/name_collection.h"
#include "planning/mca/hierarchy_node.h"
#include "planning/mca/node_list.h"

namespace mca {

using CriteriaCatalogue = core::NameCollection<HierarchyNode>;
using ClassWeights = std::array<double, 6>;

// Rough value of a criterion for the case of a scenario and strategy: nullopt when no
// such case exists (a case not computed yet is computed first).
using CaseValueLookup = std::function<std::optional<double>(
    std::string_view scenarioName, std::string_view strategyName, int criterionCode)>;

// A case chosen as an alternative in MCA step 2.
struct SelectedCase {
    std::string name;
    std::string description;
    std::string scenarioName;
    std::string strategyName;
};

// The text written when the case of an alternative cannot be found during placement.
inline constexpr std::string_view kAlternativeNotFound =
    "Error in PutAltinList:Alternative could not be found";

class McaModel {
  public:
    McaModel() = default;
    McaModel(McaModel&&) noexcept = default;
    McaModel& operator=(McaModel&&) noexcept = default;

    // The predefined hierarchy of 30 nodes, its catalogue, the initial class weights.
    static McaModel BuildDefaultModel();

    NodeList Nodes;
    HierarchyNode* Root = nullptr;
    std::int16_t CurrentIndex = 0;
    std::int16_t NextId = 0;
    std::uint8_t WeightLabelMode = 0;
    std::uint8_t NodeEditMode = 0;
    bool AlternativesPlaced = false;
    NodeList Alternatives;
    CriteriaCatalogue Catalogue{40, 5};
    HierarchyNode* SelectedCatalogueEntry = nullptr;
    ClassWeights Weights = InitialClassWeights();

    static ClassWeights InitialClassWeights();

    [[nodiscard]] HierarchyNode* Current() const { return Nodes.At(CurrentIndex); }

    // Adds a node under the current node, keeping pre-order; the new node becomes
    // current. Returns its index.
    int AddChild(std::string_view name, std::string_view description, std::string_view scenarioName,
                 std::string_view strategyName, std::uint8_t code);
    // Deletes the current node with its subtree and makes its parent current; returns
    // the parent's index. Does nothing for the goal (returns CurrentIndex).
    int DeleteCurrent();

    static void ResetChildWeights(HierarchyNode& n);
    static void NormaliseChildWeights(HierarchyNode& n);
    static void ComputeGlobalWeights(HierarchyNode* n);

    // Deletes every alternative node; the alternatives are then no longer placed.
    void RemoveAlternativeNodes();
    void RemoveEmptyObjectives();
    // One child per alternative under every childless criterion; rough values through
    // `lookup`. The not-found text goes to `messages` when given.
    void PlaceAlternatives(const CaseValueLookup& lookup, std::ostream* messages = nullptr);
    // Appends an alternatives-list entry for a selected case unless one of that name
    // exists. Returns false when it was already there.
    bool AddAlternative(std::string_view caseName, std::string_view description,
                        std::string_view scenarioName, std::string_view strategyName);

    // MCA step 2's OK: the alternatives become `cases` (classes and rough values are
    // made again), placed under every criterion; the first objective becomes current, or
    // the goal when there is none.
    void ReplaceAlternatives(const std::vector<SelectedCase>& cases, const CaseValueLookup& lookup,
                             std::ostream* messages = nullptr);
    // MCA step 1 opens on the hierarchy without alternative nodes, and closes by dropping
    // objectives without criteria and placing the alternatives again.
    void OpenObjectivesStep();
    void CloseObjectivesStep(const CaseValueLookup& lookup, std::ostream* messages = nullptr);

    void Store(core::StreamWriter& w) const;
    // Reads and validates a stored section. On damage the reader is failed with the
    // reason and nullopt is returned.
    static std::optional<McaModel> Load(core::StreamReader& r);

    // Ids are 16-bit: before an id above this would be given, the nodes are numbered
    // again in pre-order from 0 (links follow) and NextId becomes the node count.
    static constexpr std::int16_t kLargestId = 32766;

  private:
    void RenumberNodes();
    void Relink(NodeList& list);
    [[nodiscard]] std::optional<std::string> Validate(std::int16_t rootId) const;
};

int ChildCount(const HierarchyNode& n);

}  // namespace mca
