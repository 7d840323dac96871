/*
 * Edits, weighs, saves and checks the objectives hierarchy. The tree is held twice: as links
 * between nodes (pointers with matching ids) and as the Nodes list, which owns the nodes in
 * pre-order, so that a subtree is one unbroken run. An edit must keep both in step. CurrentIndex
 * is a list position that selects the node AddChild and DeleteCurrent act on, and both move it.
 * Alternative nodes are taken out while the objectives are edited and placed again afterwards.
 * Load rebuilds the pointers from the ids and validates the result before returning it.
 */
#include "planning/mca/mca_model.h"

#include <cmath>
#include <set>
#include <vector>

namespace mca {

ClassWeights McaModel::InitialClassWeights() {
    // Each class weighs twice the one before, and 1 + 2 + 4 + 8 + 16 = 31 makes the sum 1. Index 0
    // has no weight.
    return {0.0, 1.0 / 31, 2.0 / 31, 4.0 / 31, 8.0 / 31, 16.0 / 31};
}

int ChildCount(const HierarchyNode& n) {
    int count = 0;
    for (const HierarchyNode* c = n.FirstChild; c; c = c->NextSibling)
        ++count;
    return count;
}

namespace {

HierarchyNode* LastChild(const HierarchyNode& n) {
    HierarchyNode* c = n.FirstChild;
    while (c && c->NextSibling)
        c = c->NextSibling;
    return c;
}

std::int16_t IdOf(const HierarchyNode* n) {
    return n ? n->Id : static_cast<std::int16_t>(-1);
}

// Number of nodes of n's subtree, n included (contiguous in pre-order).
int SubtreeSize(const HierarchyNode& n) {
    int size = 1;
    for (const HierarchyNode* c = n.FirstChild; c; c = c->NextSibling)
        size += SubtreeSize(*c);
    return size;
}

}  // namespace

// Adds the node as the last child of the current node, makes it current and returns its list
// position. It returns -1, with nothing inserted, when there is no current node or no id is left.
int McaModel::AddChild(std::string_view name, std::string_view description,
                       std::string_view scenarioName, std::string_view strategyName,
                       std::uint8_t code) {
    // Deleting a node does not give its id back, so NextId can reach the limit while few nodes
    // exist. Renumbering closes the gaps; the second test below fails only if that did not help.
    if (NextId > kLargestId)
        RenumberNodes();
    HierarchyNode* p = Current();
    if (!p || NextId > kLargestId)
        return -1;
    // A childless parent is followed directly by the new node. Otherwise the node goes behind the
    // whole subtree of the last child, found by following last children down. With goal 0, A 1, A1
    // 2, A2 3 and B 4, a new child of A goes to position 4 and B moves to 5.
    int position = CurrentIndex + 1;
    if (HierarchyNode* last = LastChild(*p)) {
        HierarchyNode* deepest = last;
        while (HierarchyNode* d = LastChild(*deepest))
            deepest = d;
        position = Nodes.IndexOf(deepest) + 1;
    }
    auto node = std::make_unique<HierarchyNode>(name, description);
    node->ScenarioName = std::string(scenarioName);
    node->StrategyName = std::string(strategyName);
    node->CriterionCode = code;
    node->Level = static_cast<std::int16_t>(p->Level + 1);
    node->Id = NextId;
    HierarchyNode* n = Nodes.InsertAt(position, std::move(node));
    CurrentIndex = static_cast<std::int16_t>(position);
    ++NextId;

    // The new node is in the list but not linked yet, so this still finds the former last child.
    if (HierarchyNode* last = LastChild(*p)) {
        last->NextSibling = n;
        last->NextSiblingId = n->Id;
        n->PrevSibling = last;
        n->PrevSiblingId = last->Id;
    } else {
        p->FirstChild = n;
        p->FirstChildId = n->Id;
    }
    n->Parent = p;
    n->ParentId = p->Id;
    // The new child changes the share of its siblings, so their earlier local weights are replaced
    // by equal ones.
    ResetChildWeights(*p);
    ComputeGlobalWeights(p);
    return position;
}

// Removes the current node with its subtree and makes its parent current. The goal has no parent
// and is left alone.
int McaModel::DeleteCurrent() {
    HierarchyNode* n = Current();
    if (!n || !n->Parent)
        return CurrentIndex;
    HierarchyNode* p = n->Parent;

    // Both neighbours are read before the node is destroyed. Unlinking changes only the neighbours
    // and the parent, so the node still reaches its own children for the count below.
    HierarchyNode* prev = n->PrevSibling;
    HierarchyNode* next = n->NextSibling;
    if (prev) {
        prev->NextSibling = next;
        prev->NextSiblingId = IdOf(next);
    } else {
        p->FirstChild = next;
        p->FirstChildId = IdOf(next);
    }
    if (next) {
        next->PrevSibling = prev;
        next->PrevSiblingId = IdOf(prev);
    }

    const int first = Nodes.IndexOf(n);
    const int size = SubtreeSize(*n);
    // Going backwards keeps the remaining positions valid: a subtree of 3 at position 4 is removed
    // as 6, 5, 4.
    for (int i = first + size - 1; i >= first; --i) {
        // The selection may point at a node about to be destroyed and must not outlive it.
        if (Nodes.At(i) == SelectedCatalogueEntry)
            SelectedCatalogueEntry = nullptr;
        Nodes.RemoveAt(i);
    }
    ResetChildWeights(*p);
    ComputeGlobalWeights(p);
    CurrentIndex = static_cast<std::int16_t>(Nodes.IndexOf(p));
    return CurrentIndex;
}

// Gives each child an equal local weight; without children there is no division. Global weights
// are not updated here, so the methods that change the tree call ComputeGlobalWeights next.
void McaModel::ResetChildWeights(HierarchyNode& n) {
    const int count = ChildCount(n);
    for (HierarchyNode* c = n.FirstChild; c; c = c->NextSibling)
        c->LocalWeight = 1.0 / count;
    if (!n.Parent)
        n.LocalWeight = 1.0;
}

// Scales the children to a sum of 1 and keeps their ratios: 2, 1, 1 becomes 0.5, 0.25, 0.25.
void McaModel::NormaliseChildWeights(HierarchyNode& n) {
    double s = 0.0;
    for (const HierarchyNode* c = n.FirstChild; c; c = c->NextSibling)
        s += c->LocalWeight;
    for (HierarchyNode* c = n.FirstChild; c; c = c->NextSibling)
        c->LocalWeight /= s;
    if (!n.Parent)
        n.LocalWeight = 1.0;
}

void McaModel::ComputeGlobalWeights(HierarchyNode* n) {
    // n, its subtree, its later siblings and their subtrees; siblings iteratively.
    for (; n; n = n->NextSibling) {
        // The parent's global weight must already be right, so a node is computed before its
        // children. A local weight of 0.5 under a parent with 0.4 gives 0.2.
        n->GlobalWeight = n->Parent ? n->LocalWeight * n->Parent->GlobalWeight : 1.0;
        ComputeGlobalWeights(n->FirstChild);
    }
}

void McaModel::RemoveAlternativeNodes() {
    // One pass over the list: alternative nodes have no children, so every criterion
    // simply loses all of its own.
    std::vector<HierarchyNode*> parents;  // in pre-order
    std::vector<std::unique_ptr<HierarchyNode>> kept;
    for (std::unique_ptr<HierarchyNode>& n : Nodes.TakeItems()) {
        // Skipped nodes are not moved to `kept`, so they are destroyed with the list they were
        // taken from.
        if (n->Level == 4 && !n->FirstChild) {
            if (n.get() == SelectedCatalogueEntry)
                SelectedCatalogueEntry = nullptr;
            // Alternatives of one criterion follow each other in the list, so comparing with the
            // last parent is enough to record each parent once.
            if (n->Parent && (parents.empty() || parents.back() != n->Parent))
                parents.push_back(n->Parent);
            continue;
        }
        kept.push_back(std::move(n));
    }
    // The list must be filled again before IndexOf is used below.
    Nodes.ReplaceItems(std::move(kept));
    for (auto it = parents.rbegin(); it != parents.rend(); ++it) {
        (*it)->FirstChild = nullptr;
        (*it)->FirstChildId = -1;
        ResetChildWeights(**it);
        ComputeGlobalWeights(*it);
    }
    // As deleting them one by one from the last would leave it: the first criterion
    // that had alternatives is current.
    if (!parents.empty())
        CurrentIndex = static_cast<std::int16_t>(Nodes.IndexOf(parents.front()));
    // No criterion has alternatives any more: a model saved now must read back.
    AlternativesPlaced = false;
}

void McaModel::RemoveEmptyObjectives() {
    // Backwards, so that a deletion does not shift the positions still to be visited. Each
    // deletion shares the weights equally among the objectives that remain.
    for (int i = Nodes.Count() - 1; i >= 0; --i) {
        HierarchyNode* n = Nodes.At(i);
        if (n && n->Level == 2 && !n->FirstChild) {
            CurrentIndex = static_cast<std::int16_t>(i);
            DeleteCurrent();
        }
    }
}

// Gives each childless criterion one new node per alternative, in the order of the Alternatives
// list. Criteria that already have children are passed over, so a second call adds nothing to
// them.
void McaModel::PlaceAlternatives(const CaseValueLookup& lookup, std::ostream* messages) {
    const int alternatives = Alternatives.Count();
    int criteria = 0;
    for (int i = 0; i < Nodes.Count(); ++i) {
        const HierarchyNode& c = *Nodes.At(i);
        criteria += c.Level == 3 && !c.FirstChild ? 1 : 0;
    }
    const int added = criteria * alternatives;
    // The last id needed is NextId + added - 1: with 26 criteria, 3 alternatives and NextId 30, 78
    // nodes use ids 30 to 107. The check comes before the list is taken apart, so giving up leaves
    // the tree in place.
    if (added > 0 && NextId + added - 1 > kLargestId)
        RenumberNodes();
    if (added > 0 && NextId + added - 1 > kLargestId) {
        if (messages)
            *messages << "Too many alternatives for the criteria of the hierarchy\n";
        return;
    }

    // One pass: each childless criterion is followed by its new alternative nodes, as
    // AddChild would insert them one after the other.
    std::vector<std::unique_ptr<HierarchyNode>> old = Nodes.TakeItems();
    std::vector<std::unique_ptr<HierarchyNode>> placed;
    placed.reserve(old.size() + static_cast<std::size_t>(added));
    int lastCriterion = -1;
    for (std::unique_ptr<HierarchyNode>& node : old) {
        // The raw pointer stays valid after the move, since only the ownership changes and not the
        // node's address.
        HierarchyNode* c = node.get();
        placed.push_back(std::move(node));
        if (c->Level != 3 || c->FirstChild || alternatives == 0)
            continue;
        // Positions in `placed` become the list positions once it replaces the old items.
        lastCriterion = static_cast<int>(placed.size()) - 1;
        HierarchyNode* previous = nullptr;
        for (int k = 0; k < alternatives; ++k) {
            const HierarchyNode& a = *Alternatives.At(k);
            auto n = std::make_unique<HierarchyNode>(a.Name(), a.Description());
            n->ScenarioName = a.ScenarioName;
            n->StrategyName = a.StrategyName;
            n->CriterionCode = kNoCriterion;
            n->Level = static_cast<std::int16_t>(c->Level + 1);
            n->Id = NextId++;
            n->Parent = c;
            n->ParentId = c->Id;
            if (previous) {
                previous->NextSibling = n.get();
                previous->NextSiblingId = n->Id;
                n->PrevSibling = previous;
                n->PrevSiblingId = previous->Id;
            } else {
                c->FirstChild = n.get();
                c->FirstChildId = n->Id;
            }
            previous = n.get();
            // An empty lookup counts as not found.
            const std::optional<double> value =
                lookup ? lookup(n->ScenarioName, n->StrategyName, c->CriterionCode) : std::nullopt;
            // The node is placed even without a value and keeps the rough value 0, because
            // Validate expects every criterion to carry the full set of alternatives.
            if (!value) {
                if (messages)
                    *messages << kAlternativeNotFound << '\n';
            } else if (c->CriterionCode != kNoCriterion) {
                n->RoughValue = *value;
            }
            placed.push_back(std::move(n));
        }
        ResetChildWeights(*c);
        ComputeGlobalWeights(c);
    }
    Nodes.ReplaceItems(std::move(placed));
    if (lastCriterion >= 0)
        CurrentIndex = static_cast<std::int16_t>(lastCriterion);
    AlternativesPlaced = true;
}

// Swaps the whole set of alternatives. The old nodes have to go first, since PlaceAlternatives
// skips criteria that still have children.
void McaModel::ReplaceAlternatives(const std::vector<SelectedCase>& cases,
                                   const CaseValueLookup& lookup, std::ostream* messages) {
    if (Alternatives.Count() > 0) {
        RemoveAlternativeNodes();
        Alternatives.Clear();
        AlternativesPlaced = false;
    }
    // AddAlternative refuses a name already listed, so of repeated case names the first one stays.
    for (const SelectedCase& c : cases)
        AddAlternative(c.name, c.description, c.scenarioName, c.strategyName);
    PlaceAlternatives(lookup, messages);
    // Position 1 is the first objective; a lone goal stays current itself.
    CurrentIndex = static_cast<std::int16_t>(Nodes.Count() > 1 ? 1 : 0);
}

// Only the nodes in the tree go. The Alternatives list is kept, so CloseObjectivesStep can place
// it again, also under criteria added in between.
void McaModel::OpenObjectivesStep() {
    if (Alternatives.Count() > 0)
        RemoveAlternativeNodes();
}

void McaModel::CloseObjectivesStep(const CaseValueLookup& lookup, std::ostream* messages) {
    // Deleting works on the tree without alternatives, before they are placed again. The placed
    // nodes are new: their rough values are looked up afresh and their class index starts at 0.
    RemoveEmptyObjectives();
    if (Alternatives.Count() > 0)
        PlaceAlternatives(lookup, messages);
}

// Makes each id equal to the list position, so ids 0, 5, 9 become 0, 1, 2 and NextId becomes 3.
// The pointers are not touched and serve to rewrite the link ids.
void McaModel::RenumberNodes() {
    for (int i = 0; i < Nodes.Count(); ++i)
        Nodes.At(i)->Id = static_cast<std::int16_t>(i);
    // A second pass is needed because links point forwards as well as backwards; in a single pass
    // some would copy an old id.
    for (int i = 0; i < Nodes.Count(); ++i) {
        HierarchyNode& n = *Nodes.At(i);
        n.ParentId = IdOf(n.Parent);
        n.FirstChildId = IdOf(n.FirstChild);
        n.PrevSiblingId = IdOf(n.PrevSibling);
        n.NextSiblingId = IdOf(n.NextSibling);
    }
    NextId = static_cast<std::int16_t>(Nodes.Count());
}

bool McaModel::AddAlternative(std::string_view caseName, std::string_view description,
                              std::string_view scenarioName, std::string_view strategyName) {
    if (Alternatives.FindNodeByName(caseName) >= 0)
        return false;
    auto a = std::make_unique<HierarchyNode>(caseName, description);
    a->ScenarioName = std::string(scenarioName);
    a->StrategyName = std::string(strategyName);
    Alternatives.Append(std::move(a));
    return true;
}

// Load reads these values back in the same order. The tree is saved through ids, and neither the
// class weights nor the selected catalogue entry are written.
void McaModel::Store(core::StreamWriter& w) const {
    w.PutInt16(IdOf(Root));
    w.PutInt16(CurrentIndex);
    w.PutInt16(NextId);
    w.PutByte(WeightLabelMode);
    w.PutByte(NodeEditMode);
    w.PutByte(AlternativesPlaced ? 1 : 0);
    Nodes.Store(w);
    Alternatives.Store(w);
    Catalogue.Store(w);
}

// Turns the stored ids back into pointers, with -1 for no node. It needs the whole list loaded,
// since a node may refer to a later one.
void McaModel::Relink(NodeList& list) {
    for (int i = 0; i < list.Count(); ++i) {
        HierarchyNode& n = *list.At(i);
        n.Parent = n.ParentId == -1 ? nullptr : list.FindNodeById(n.ParentId);
        n.FirstChild = n.FirstChildId == -1 ? nullptr : list.FindNodeById(n.FirstChildId);
        n.PrevSibling = n.PrevSiblingId == -1 ? nullptr : list.FindNodeById(n.PrevSiblingId);
        n.NextSibling = n.NextSiblingId == -1 ? nullptr : list.FindNodeById(n.NextSiblingId);
    }
}

std::optional<McaModel> McaModel::Load(core::StreamReader& r) {
    McaModel m;
    const std::int16_t rootId = r.Int16();
    m.CurrentIndex = r.Int16();
    m.NextId = r.Int16();
    m.WeightLabelMode = r.Byte();
    m.NodeEditMode = r.Byte();
    const std::uint8_t placed = r.Byte();
    m.AlternativesPlaced = placed != 0;
    if (!r.Ok())
        return std::nullopt;
    // The byte is tested itself, because the bool above turns any value other than 0 into true.
    if (placed > 1) {
        r.Fail("MCA placement flag out of range");
        return std::nullopt;
    }
    if (!m.Nodes.Load(r) || !m.Alternatives.Load(r))
        return std::nullopt;
    if (!m.Catalogue.Load(r, HierarchyNode::kTypeId, HierarchyNode::kMinRecordBytes,
                          [](core::StreamReader& rr) { return HierarchyNode::Load(rr); })) {
        return std::nullopt;
    }
    m.Relink(m.Nodes);
    m.Relink(m.Alternatives);
    // The first node is taken as the goal; Validate then compares it with the stored root id.
    m.Root = m.Nodes.At(0);
    if (const auto why = m.Validate(rootId)) {
        r.Fail("damaged MCA section: " + *why);
        return std::nullopt;
    }
    return m;
}

// Returns the first problem found, or nullopt for a sound model. The order matters: ids and links
// are checked before the tree is walked, and the walk comes before the checks that rely on levels
// and children.
std::optional<std::string> McaModel::Validate(std::int16_t rootId) const {
    if (WeightLabelMode > 2)
        return "weight label mode out of range";
    if (NodeEditMode > 3)
        return "node edit mode out of range";
    const int count = Nodes.Count();
    if (count == 0 || !Root)
        return "no goal";
    if (Root->Id != rootId || Root->Level != 1 || Root->ParentId != -1 ||
        Root->PrevSiblingId != -1 || Root->NextSiblingId != -1) {
        return "the goal is not the first node at level 1";
    }
    if (CurrentIndex < 0 || CurrentIndex >= count)
        return "current node out of range";

    std::set<std::int16_t> ids;
    for (int i = 0; i < count; ++i) {
        const HierarchyNode& n = *Nodes.At(i);
        // Ids below NextId ensure that the next node added cannot repeat one.
        if (n.Id < 0 || n.Id >= NextId || !ids.insert(n.Id).second) {
            return "node ids not unique or not below the next id";
        }
    }
    // An id and its pointer must agree: -1 goes with null, and any other id must have found a
    // node.
    auto resolves = [](std::int16_t id, const HierarchyNode* ref) {
        return id == -1 ? ref == nullptr : ref != nullptr;
    };
    for (int i = 0; i < count; ++i) {
        const HierarchyNode& n = *Nodes.At(i);
        if (!resolves(n.ParentId, n.Parent) || !resolves(n.FirstChildId, n.FirstChild) ||
            !resolves(n.PrevSiblingId, n.PrevSibling) ||
            !resolves(n.NextSiblingId, n.NextSibling)) {
            return "a node link does not resolve";
        }
    }
    // Walking the tree from the goal must visit every node once, in list order, with
    // consistent parent, sibling and level links. Bounded by the node count.
    int visited = 0;
    std::vector<const HierarchyNode*> stack{Root};
    while (!stack.empty()) {
        const HierarchyNode* n = stack.back();
        stack.pop_back();
        // The node taken from the stack must be the one at the same place in the list. A node
        // reached twice breaks this match or exceeds the count, so the loop ends.
        if (visited >= count || Nodes.At(visited) != n)
            return "links disagree with the order";
        ++visited;
        const HierarchyNode* prev = nullptr;
        std::vector<const HierarchyNode*> children;
        for (const HierarchyNode* c = n->FirstChild; c; c = c->NextSibling) {
            if (c->Parent != n || c->PrevSibling != prev || c->Level != n->Level + 1 ||
                c->Level > 4 || static_cast<int>(children.size()) >= count) {
                return "inconsistent node links or levels";
            }
            children.push_back(c);
            prev = c;
        }
        // Pushed in reverse so that the first child is taken first, which gives pre-order.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back(*it);
    }
    // Nodes that link only among themselves resolve but are not reached from the goal, so the
    // count falls short.
    if (visited != count)
        return "nodes outside the tree";

    // Weights are scored and normalised: a negative or non-finite one is damage.
    auto fieldsOk = [](const HierarchyNode& n) {
        auto weightOk = [](double w) { return std::isfinite(w) && w >= 0.0; };
        // The class index picks one of the six class weights, 0 to 5.
        return n.CriterionCode <= kNoCriterion && n.ClassIndex >= 0 && n.ClassIndex <= 5 &&
               weightOk(n.LocalWeight) && weightOk(n.GlobalWeight);
    };
    for (int i = 0; i < count; ++i) {
        if (!fieldsOk(*Nodes.At(i)))
            return "criterion code, class or weight out of range";
    }
    for (int i = 0; i < Alternatives.Count(); ++i) {
        const HierarchyNode& a = *Alternatives.At(i);
        if (!fieldsOk(a))
            return "criterion code, class or weight out of range";
        if (a.ParentId != -1 || a.FirstChildId != -1 || a.PrevSiblingId != -1 ||
            a.NextSiblingId != -1) {
            return "an alternatives entry is linked";
        }
    }
    // The catalogue is searched by name: in name order, no two entries of one name.
    const HierarchyNode* previous = nullptr;
    for (const HierarchyNode& e : Catalogue.Items()) {
        if (!fieldsOk(e))
            return "criterion code, class or weight out of range";
        if (previous && core::CompareNames(previous->Name(), e.Name()) >= 0)
            return "criteria catalogue not in name order";
        previous = &e;
    }
    // Alternative nodes exist only once they are placed: the program would skip such
    // criteria when placing, and could then not read back what it saved.
    if (!AlternativesPlaced) {
        for (int i = 0; i < count; ++i) {
            if (Nodes.At(i)->Level == 4)
                return "alternative nodes in a hierarchy without placed alternatives";
        }
    } else {
        for (int i = 0; i < count; ++i) {
            const HierarchyNode& c = *Nodes.At(i);
            if (c.Level != 3)
                continue;
            int k = 0;
            // Names are compared place by place. A surplus node or a different order fails inside
            // the loop; too few nodes fail after it, as when the list holds 3 and k stops at 2.
            for (const HierarchyNode* a = c.FirstChild; a; a = a->NextSibling, ++k) {
                if (k >= Alternatives.Count() || a->Name() != Alternatives.At(k)->Name()) {
                    return "a criterion's alternatives disagree with the list";
                }
            }
            if (k != Alternatives.Count())
                return "a criterion's alternatives disagree";
        }
    }
    return std::nullopt;
}

}  // namespace mca
