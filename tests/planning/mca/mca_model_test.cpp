/*
 * Checks the hierarchy of the multi-criteria analysis: a goal, its objectives, their criteria and,
 * once placed, the alternatives under each criterion. The nodes stand in one list in pre-order and
 * are tied together by pointers in memory and by ids in the stored form. Edits act on the node at
 * CurrentIndex, and each must leave the order, links, ids and weights consistent, because Load
 * refuses a section that breaks these rules. The helpers find nodes by name, store a model to
 * bytes and read it back.
 */
#include "planning/mca/mca_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <sstream>

namespace {

using mca::HierarchyNode;
using mca::McaModel;

std::vector<std::string> NamesInOrder(const mca::NodeList& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.Count(); ++i)
        out.push_back(list.At(i)->Name());
    return out;
}

// Suits names that occur once. An alternative's name is repeated under each criterion, so the
// tests reach those nodes through the criterion's links.
HierarchyNode& Node(McaModel& m, const char* name) {
    const int i = m.Nodes.FindNodeByName(name);
    EXPECT_GE(i, 0) << name;
    return *m.Nodes.At(i);
}

void MakeCurrent(McaModel& m, const char* name) {
    // CurrentIndex is a position in the list, not an id; the two drift apart once a node is
    // inserted in the middle.
    m.CurrentIndex = static_cast<std::int16_t>(m.Nodes.FindNodeByName(name));
}

std::vector<std::uint8_t> Stored(const McaModel& m) {
    core::StreamWriter w;
    m.Store(w);
    return w.Bytes();
}

TEST(McaModel, DefaultHierarchy) {
    McaModel m = McaModel::BuildDefaultModel();
    ASSERT_EQ(m.Nodes.Count(), 30);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(m.Nodes.At(i)->Id, i);
    EXPECT_EQ(m.NextId, 30);
    EXPECT_EQ(m.CurrentIndex, 0);
    EXPECT_EQ(m.Root, m.Nodes.At(0));
    EXPECT_EQ(m.Nodes.At(2)->Name(), "RI");
    EXPECT_EQ(m.Nodes.At(29)->Name(), "L100");

    // A global weight is the local weight times the parent's global weight. Siblings start out
    // equal: RI is one of ten, so 1/10 * 1/3 = 1/30, and L100 one of twelve, so 1/12 * 1/3 = 1/36.
    struct Weight {
        const char* name;
        double local;
        double global;
    } weights[] = {
        {"Goal", 1.0, 1.0},
        {"Economy", 1.0 / 3, 1.0 / 3},
        {"Environment", 1.0 / 3, 1.0 / 3},
        {"Living Conditions", 1.0 / 3, 1.0 / 3},
        {"MA", 0.25, 1.0 / 12},
        {"RI", 0.1, 1.0 / 30},
        {"L100", 1.0 / 12, 1.0 / 36},
    };
    for (const auto& w : weights) {
        SCOPED_TRACE(w.name);
        EXPECT_DOUBLE_EQ(Node(m, w.name).LocalWeight, w.local);
        EXPECT_DOUBLE_EQ(Node(m, w.name).GlobalWeight, w.global);
    }
    EXPECT_EQ(Node(m, "Economy").ScenarioName, "New Scenario");
    EXPECT_EQ(Node(m, "RI").StrategyName, "New Strategy");
    EXPECT_EQ(m.Root->ScenarioName, " ");

    EXPECT_EQ(m.Catalogue.Count(), 26);
    EXPECT_EQ(m.Catalogue.At(0)->Name(), "ARF");
    // Names are compared without regard to case, so "ri" collides with RI. Insert then returns
    // null and leaves the catalogue as it was.
    auto dup = std::make_unique<HierarchyNode>("ri", "");
    EXPECT_EQ(m.Catalogue.Insert(dup), nullptr);
    EXPECT_EQ(m.Catalogue.Count(), 26);
    EXPECT_EQ(m.Catalogue.FindByName("wqii")->CriterionCode, 11);

    EXPECT_DOUBLE_EQ(m.Weights[5], 16.0 / 31);
}

TEST(McaModel, AddChildKeepsPreOrderAndResetsSiblingWeights) {
    McaModel m = McaModel::BuildDefaultModel();
    MakeCurrent(m, "Environment");
    // The new node goes behind the last child of the current one, just before the next objective,
    // and becomes current itself.
    const int at = m.AddChild("NEW", "d", "New Scenario", "New Strategy", 41);
    EXPECT_EQ(m.Nodes.At(at + 1)->Name(), "Living Conditions");
    // The id comes from NextId and says nothing about the position: it is 30 although nodes with
    // smaller ids follow.
    EXPECT_EQ(m.Nodes.At(at)->Id, 30);
    EXPECT_EQ(m.NextId, 31);
    EXPECT_EQ(m.CurrentIndex, at);
    // All five siblings fall back to an equal share, 1/5 locally and 1/5 * 1/3 globally, so
    // weights set earlier are not kept.
    for (const char* n : {"MA", "WQi", "WQii", "SW", "NEW"}) {
        SCOPED_TRACE(n);
        EXPECT_DOUBLE_EQ(Node(m, n).LocalWeight, 0.2);
        EXPECT_DOUBLE_EQ(Node(m, n).GlobalWeight, 0.2 / 3);
    }
    EXPECT_EQ(Node(m, "SW").NextSiblingId, 30);
    EXPECT_EQ(Node(m, "NEW").PrevSiblingId, Node(m, "SW").Id);
    EXPECT_EQ(Node(m, "NEW").ParentId, Node(m, "Environment").Id);
}

std::optional<double> FakeLookup(std::string_view scenario, std::string_view strategy, int code) {
    if (scenario == "missing")
        return std::nullopt;
    // Makes the source of each value readable: code 11 with strategy S2 gives 1101, with S1 it
    // gives 1100.
    return code * 100.0 + (strategy == "S2" ? 1 : 0);
}

TEST(McaModel, PlaceAndRemoveAlternatives) {
    McaModel m = McaModel::BuildDefaultModel();
    MakeCurrent(m, "Economy");
    // Code 41 marks a criterion without a computed result; its rough values are expected to stay 0
    // whatever the lookup returns.
    m.AddChild("USER", "", "New Scenario", "New Strategy", 41);
    m.AddAlternative("A1", "", "SC", "S1");
    m.AddAlternative("A2", "", "SC", "S2");
    m.AddAlternative("A3", "", "missing", "S1");
    // A name already in use is refused, which leaves three alternatives.
    EXPECT_FALSE(m.AddAlternative("A1", "", "SC", "S1"));

    std::ostringstream messages;
    m.PlaceAlternatives(FakeLookup, &messages);
    EXPECT_TRUE(m.AlternativesPlaced);
    // The built-in 30 nodes and USER make 31, and each of the 27 criteria gets three children: 31
    // + 81 = 112.
    EXPECT_EQ(m.Nodes.Count(), 31 + 27 * 3);
    for (int i = 0; i < m.Nodes.Count(); ++i) {
        const HierarchyNode& c = *m.Nodes.At(i);
        if (c.Level != 3)
            continue;
        SCOPED_TRACE(c.Name());
        ASSERT_EQ(mca::ChildCount(c), 3);
        EXPECT_EQ(c.FirstChild->Name(), "A1");
        EXPECT_EQ(c.FirstChild->NextSibling->Name(), "A2");
        const double expect = c.CriterionCode == 41 ? 0.0 : c.CriterionCode * 100.0 + 1;
        EXPECT_DOUBLE_EQ(c.FirstChild->NextSibling->RoughValue, expect);
        EXPECT_DOUBLE_EQ(c.FirstChild->NextSibling->LocalWeight, 1.0 / 3);
        // A3 has no case, so its value is 0, but it still gets a node and its third of the weight.
        EXPECT_EQ(c.FirstChild->NextSibling->NextSibling->RoughValue, 0.0);
    }
    // One line per criterion for the alternative without a case.
    std::string text = messages.str();
    EXPECT_EQ(static_cast<int>(std::count(text.begin(), text.end(), '\n')), 27);
    EXPECT_EQ(text.substr(0, mca::kAlternativeNotFound.size()), mca::kAlternativeNotFound);

    // Pre-order: a criterion's alternatives directly follow it.
    const int ri = m.Nodes.FindNodeByName("RI");
    EXPECT_EQ(m.Nodes.At(ri + 1)->Name(), "A1");
    // The three alternatives fill the places ri + 1 to ri + 3, which moves the next criterion to
    // ri + 4.
    EXPECT_EQ(m.Nodes.At(ri + 4)->Name(), "UR");

    m.RemoveAlternativeNodes();
    EXPECT_EQ(m.Nodes.Count(), 31);
    EXPECT_FALSE(m.AlternativesPlaced);
    const auto bytes = Stored(m);
    core::StreamReader r(bytes);
    EXPECT_TRUE(McaModel::Load(r)) << "a model without its alternatives reads back: " << r.Error();
    EXPECT_DOUBLE_EQ(Node(m, "MA").GlobalWeight, 1.0 / 12);
}

TEST(McaModel, DeleteObjectiveRemovesSubtreeAndRebalances) {
    McaModel m = McaModel::BuildDefaultModel();
    m.AddAlternative("A1", "", "SC", "S1");
    m.PlaceAlternatives(FakeLookup);
    MakeCurrent(m, "Environment");
    // Deleting takes the whole subtree and makes the goal current. The two objectives left are
    // linked to each other and share the goal's weight, 0.5 each.
    EXPECT_EQ(m.DeleteCurrent(), 0);
    EXPECT_EQ(m.CurrentIndex, 0);
    EXPECT_EQ(m.Nodes.FindNodeByName("MA"), -1);
    EXPECT_EQ(m.Nodes.Count(), 30 + 26 - 9);  // Environment, 4 criteria, 4 alternatives
    EXPECT_DOUBLE_EQ(Node(m, "Economy").LocalWeight, 0.5);
    EXPECT_EQ(Node(m, "Economy").NextSiblingId, Node(m, "Living Conditions").Id);
    EXPECT_EQ(Node(m, "Living Conditions").PrevSiblingId, Node(m, "Economy").Id);

    m.CurrentIndex = 0;
    EXPECT_EQ(m.DeleteCurrent(), 0) << "the goal is never deleted";
    EXPECT_EQ(m.Nodes.Count(), 47);

    // Objectives without criteria go; the rest share the goal equally.
    MakeCurrent(m, "Goal");
    // A child of the goal is an objective, so the weights drop to 1/3 each until the empty one is
    // removed and they return to 1/2.
    m.AddChild("Empty", "", "", "", 41);
    m.RemoveEmptyObjectives();
    EXPECT_EQ(m.Nodes.FindNodeByName("Empty"), -1);
    EXPECT_DOUBLE_EQ(Node(m, "Living Conditions").LocalWeight, 0.5);
}

TEST(McaModel, StoreLoadRoundTripsEveryField) {
    McaModel m = McaModel::BuildDefaultModel();
    m.AddAlternative("A1", "first", "SC", "S1");
    m.AddAlternative("A2", "", "SC", "S2");
    m.PlaceAlternatives(FakeLookup);
    // The fields are given values other than their defaults, so one that is left out when storing
    // or loading shows up.
    Node(m, "RI").FirstChild->ClassIndex = 4;
    Node(m, "RI").LayoutX = 17;
    m.Catalogue.At(3)->ClassBorders = {1, 2, 3, 4, 5};
    m.NodeEditMode = 3;
    m.WeightLabelMode = 1;
    m.CurrentIndex = 5;
    const auto bytes = Stored(m);

    core::StreamReader r(bytes);
    auto back = McaModel::Load(r);
    ASSERT_TRUE(back) << r.Error();
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(NamesInOrder(back->Nodes), NamesInOrder(m.Nodes));
    EXPECT_EQ(Node(*back, "RI").FirstChild->ClassIndex, 4);
    // The parent must be the node of the loaded model itself: pointers are rebuilt from the stored
    // ids.
    EXPECT_EQ(Node(*back, "MA").Parent, &Node(*back, "Environment"));
    EXPECT_EQ(back->Root, back->Nodes.At(0));
    EXPECT_TRUE(back->AlternativesPlaced);
    // Covers every stored field at once, including those not compared above.
    EXPECT_EQ(Stored(*back), bytes);
}

// Byte offsets of the fields of the node at `index` of the stored Nodes list.
struct NodeOffsets {
    std::size_t id, level, parentId, firstChildId, localWeight, globalWeight, code, classIndex;
};

NodeOffsets OffsetsOf(const McaModel& m, int index) {
    // The 9 bytes are root id, current index and next id at two bytes each, then the label mode,
    // edit mode and placed flag at one byte each. With the type id and the header of count, limit
    // and delta, the first node starts at byte 17.
    std::size_t at = 9 + 2 + 6;  // state words, list type id, list header
    for (int i = 0; i < index; ++i) {
        core::StreamWriter w;
        m.Nodes.At(i)->Store(w);
        // Each node is preceded by a two-byte type id that its own Store does not write.
        at += 2 + w.Size();
    }
    const HierarchyNode& n = *m.Nodes.At(index);
    // A text is stored as a two-byte length and its characters, so RI takes 4 bytes.
    const std::size_t texts = 2 + n.Name().size() + 2 + n.Description().size();
    const std::size_t id = at + 2 + texts;
    // Skips nine 16-bit integers, the two weights and one more 16-bit field: 18 + 16 + 2 = 36
    // bytes after the start of the id.
    const std::size_t afterInts = id + 9 * 2 + 2 * 8 + 2;
    const std::size_t code = afterInts + 2 + n.ScenarioName.size() + 2 + n.StrategyName.size();
    // The code takes one byte and is followed by an eight-byte number, which puts the class index
    // 9 bytes after it.
    return {id, id + 2, id + 4, id + 6, id + 18, id + 26, code, code + 1 + 8};
}

TEST(McaModel, DamagedSectionsAreRejected) {
    McaModel m = McaModel::BuildDefaultModel();
    m.AddAlternative("A1", "", "SC", "S1");
    m.PlaceAlternatives(FakeLookup);
    const auto good = Stored(m);
    const NodeOffsets goal = OffsetsOf(m, 0);
    const NodeOffsets ri = OffsetsOf(m, 2);

    auto put16 = [](std::vector<std::uint8_t>& b, std::size_t at, int v) {
        // Low byte first, as in the stored form: 999 becomes E7 03 and -1 becomes FF FF.
        b[at] = static_cast<std::uint8_t>(v & 0xFF);
        b[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
    };
    auto putDouble = [](std::vector<std::uint8_t>& b, std::size_t at, double v) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        // Shifting the bits out gives the low byte first whatever the byte order of the machine.
        for (int i = 0; i < 8; ++i)
            b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(bits >> (8 * i));
    };
    // The highest id in use. A next id equal to it would be handed out twice, so the next id must
    // lie above all ids.
    const int lastId = m.NextId - 1;
    // Each entry breaks one rule of an otherwise valid section. For RI's first child, 4000 is an
    // id that no node has, while 0 leads back to the goal and closes a circle.
    struct Damage {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> apply;
    } damages[] = {
        {"root id", [&](auto& b) { put16(b, 0, 5); }},
        {"current index", [&](auto& b) { put16(b, 2, 999); }},
        {"negative current index", [&](auto& b) { put16(b, 2, -1); }},
        {"next id below ids", [&](auto& b) { put16(b, 4, 3); }},
        {"weight label mode", [&](auto& b) { b[6] = 3; }},
        {"node edit mode", [&](auto& b) { b[7] = 4; }},
        {"placed flag", [&](auto& b) { b[8] = 2; }},
        {"alternative nodes, not placed", [&](auto& b) { b[8] = 0; }},
        {"goal level", [&](auto& b) { put16(b, goal.level, 2); }},
        {"goal has a parent", [&](auto& b) { put16(b, goal.parentId, 2); }},
        {"criterion level", [&](auto& b) { put16(b, ri.level, 2); }},
        {"dangling link", [&](auto& b) { put16(b, ri.firstChildId, 4000); }},
        {"link cycle", [&](auto& b) { put16(b, ri.firstChildId, 0); }},
        {"duplicate id", [&](auto& b) { put16(b, ri.id, 1); }},
        {"criterion code", [&](auto& b) { b[ri.code] = 42; }},
        {"class index", [&](auto& b) { put16(b, ri.classIndex, 6); }},
        {"nodes type id", [&](auto& b) { put16(b, 9, 998); }},
        {"next id equal to an existing id", [&](auto& b) { put16(b, 4, lastId); }},
        {"negative local weight", [&](auto& b) { putDouble(b, ri.localWeight, -0.1); }},
        {"local weight not a number", [&](auto& b) { putDouble(b, ri.localWeight, NAN); }},
        {"infinite global weight", [&](auto& b) { putDouble(b, goal.globalWeight, INFINITY); }},
    };
    for (const auto& d : damages) {
        SCOPED_TRACE(d.what);
        auto bytes = good;
        d.apply(bytes);
        core::StreamReader r(bytes);
        EXPECT_FALSE(McaModel::Load(r));
        // The reader has to carry the failure as well, since callers take the error text from it.
        EXPECT_FALSE(r.Ok());
    }

    // Placed, but one criterion lacks its alternative.
    McaModel lacking = McaModel::BuildDefaultModel();
    lacking.AddAlternative("A1", "", "SC", "S1");
    // Set by hand without placing, so the flag claims alternative nodes that the list does not
    // hold.
    lacking.AlternativesPlaced = true;
    auto bytes = Stored(lacking);
    core::StreamReader r(bytes);
    EXPECT_FALSE(McaModel::Load(r));

    // A catalogue out of name order, or with a name twice (ignoring case).
    for (const char* name : {"AAA", "ri"}) {
        SCOPED_TRACE(name);
        McaModel unsorted = McaModel::BuildDefaultModel();
        // Append puts the entry last without the order and duplicate checks of Insert, which is
        // how an invalid catalogue can be built at all.
        unsorted.Catalogue.Append(std::make_unique<HierarchyNode>(name, ""));
        const auto stored = Stored(unsorted);
        core::StreamReader rr(stored);
        EXPECT_FALSE(McaModel::Load(rr));
    }

    // Cuts the section at every seventh length, starting with no bytes at all; a shortened section
    // must never load as a smaller model.
    for (std::size_t n = 0; n < good.size(); n += 7) {
        SCOPED_TRACE(n);
        core::StreamReader cut(std::span(good.data(), n));
        EXPECT_FALSE(McaModel::Load(cut));
    }
}

// Bytes of the stored Nodes list header: count, limit, delta.
std::array<int, 3> NodesHeader(const McaModel& m) {
    const auto b = Stored(m);
    auto at = [&b](std::size_t i) { return static_cast<std::int16_t>(b[i] | (b[i + 1] << 8)); };
    // The header follows the 9 state bytes and the two-byte type id, so its three values start at
    // byte 11.
    return {at(11), at(13), at(15)};
}

TEST(McaModel, PlacementGivesAlternativeNodesTheirWeightsAndGrowsTheListLimit) {
    McaModel m = McaModel::BuildDefaultModel();
    EXPECT_EQ(NodesHeader(m), (std::array<int, 3>{30, 40, 5}));
    for (const char* name : {"A1", "A2", "A3"})
        m.AddAlternative(name, "", "SC", "S1");
    m.PlaceAlternatives(FakeLookup);
    // 108 nodes: the limit grew by 5 each time a node was added to a full list.
    EXPECT_EQ(NodesHeader(m), (std::array<int, 3>{108, 110, 5}));
    const HierarchyNode& ri = Node(m, "RI");
    for (const HierarchyNode* a = ri.FirstChild; a; a = a->NextSibling) {
        EXPECT_DOUBLE_EQ(a->LocalWeight, 1.0 / 3);
        EXPECT_DOUBLE_EQ(a->GlobalWeight, ri.GlobalWeight / 3);
    }
    // Placing ends with the last criterion current, and removing the alternatives makes the first
    // one current.
    EXPECT_EQ(m.CurrentIndex, m.Nodes.FindNodeByName("L100"));
    m.RemoveAlternativeNodes();
    EXPECT_EQ(NodesHeader(m), (std::array<int, 3>{30, 110, 5})) << "a limit never shrinks";
    EXPECT_EQ(m.CurrentIndex, m.Nodes.FindNodeByName("RI"));
}

McaModel ReadBack(const McaModel& m) {
    const auto bytes = Stored(m);
    core::StreamReader r(bytes);
    auto back = McaModel::Load(r);
    EXPECT_TRUE(back) << r.Error();
    // The fallback lets the calling test go on and report its own checks after a failed load.
    return back ? std::move(*back) : McaModel::BuildDefaultModel();
}

std::vector<mca::SelectedCase> Cases(int count) {
    std::vector<mca::SelectedCase> cases;
    for (int k = 0; k < count; ++k)
        cases.push_back({"C" + std::to_string(k), "", "SC", "S" + std::to_string(k)});
    return cases;
}

TEST(McaModel, IdsAreNumberedAgainBeforeTheyRunOut) {
    McaModel m = McaModel::BuildDefaultModel();
    m.ReplaceAlternatives(Cases(10), FakeLookup);
    // Each pass through step 1 places 260 new nodes; 127 passes would pass 32767.
    for (int pass = 0; pass < 130; ++pass) {
        m.OpenObjectivesStep();
        m.CloseObjectivesStep(FakeLookup);
        // A 16-bit id counter that ran over would turn negative.
        ASSERT_GT(m.NextId, 0) << "pass " << pass;
    }
    // One above the largest id is the highest value allowed: it means that all ids are used up and
    // the next new node needs a renumbering.
    EXPECT_LE(m.NextId, McaModel::kLargestId + 1);
    McaModel back = ReadBack(m);
    EXPECT_EQ(NamesInOrder(back.Nodes), NamesInOrder(m.Nodes));
    EXPECT_EQ(Node(back, "MA").Parent, &Node(back, "Environment"));
    EXPECT_EQ(mca::ChildCount(Node(back, "L100")), 10);

    // Renumbering follows pre-order before the new node is given the next id, and the
    // links follow the ids.
    McaModel worn = McaModel::BuildDefaultModel();
    // Puts the counter at its end, so that a single added node forces the renumbering.
    worn.NextId = McaModel::kLargestId + 1;
    MakeCurrent(worn, "Economy");
    const int at = worn.AddChild("NEW", "", "New Scenario", "New Strategy", 41);
    // NEW lands at index 12, behind Economy and its ten criteria. The old nodes were numbered 0 to
    // 29 before it went in, so Environment now stands at index 13 with id 12.
    for (int i = 0; i < worn.Nodes.Count(); ++i)
        EXPECT_EQ(worn.Nodes.At(i)->Id, i < at ? i : (i == at ? 30 : i - 1));
    EXPECT_EQ(worn.NextId, 31);
    EXPECT_EQ(worn.Nodes.At(at)->PrevSiblingId, Node(worn, "OGF").Id);
    // Economy's id after the renumbering.
    EXPECT_EQ(Node(worn, "Environment").PrevSiblingId, 1);
    (void)ReadBack(worn);
}

TEST(McaModel, SelectingAlternativesWithoutObjectivesLeavesTheGoalCurrent) {
    McaModel m = McaModel::BuildDefaultModel();
    m.OpenObjectivesStep();
    // Every criterion taken out of its objective; closing then drops the objectives.
    for (int i = m.Nodes.Count() - 1; i >= 0; --i) {
        if (m.Nodes.At(i)->Level == 3) {
            m.CurrentIndex = static_cast<std::int16_t>(i);
            m.DeleteCurrent();
        }
    }
    m.CloseObjectivesStep(FakeLookup);
    // The objectives had lost their criteria and were dropped, which leaves the goal by itself.
    ASSERT_EQ(m.Nodes.Count(), 1);
    m.ReplaceAlternatives(Cases(2), FakeLookup);
    // Normally the first objective at index 1 becomes current, as checked further down; here that
    // index would lie outside the list, and Load would refuse the stored model.
    EXPECT_EQ(m.CurrentIndex, 0);
    McaModel back = ReadBack(m);
    // The alternatives stay in their own list even though there is no criterion to place them
    // under.
    EXPECT_EQ(back.Alternatives.Count(), 2);

    McaModel full = McaModel::BuildDefaultModel();
    full.ReplaceAlternatives(Cases(2), FakeLookup);
    EXPECT_EQ(full.CurrentIndex, 1);
    full.ReplaceAlternatives(Cases(1), FakeLookup);
    EXPECT_EQ(mca::ChildCount(Node(full, "RI")), 1) << "the earlier alternatives are gone";
    (void)ReadBack(full);
}

}  // namespace
