/*
 * Tests the plain functions that decide which catalogue, objective and case edits are accepted,
 * without opening a window. Each model test starts from a fresh default model, so nothing carries
 * over between tests. The check functions are judged by the enum value they return, the editing
 * functions by their result and by what the model holds afterwards. That includes the current node
 * and the selected catalogue entry, which a successful edit may move or clear and a refused one
 * must leave alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "planning/mca/case_selection.h"
#include "planning/mca/catalogue_edits.h"

namespace {

using mca::McaModel;

// std::tolower is undefined for negative values other than EOF, so the lambda takes each character
// as unsigned char first.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// The self argument is the entry being renamed, or null for a new one, and its own name does not
// count as taken. So "ri" is refused for a new entry but accepted for RI itself, while "Ur" for RI
// clashes with another entry. Spaces alone count as empty.
TEST(CatalogueEdits, NamesAreNewInAnyLetterCase) {
    McaModel m = McaModel::BuildDefaultModel();
    mca::HierarchyNode* ri = m.Catalogue.FindByName("RI");
    struct Row {
        const char* name;
        const mca::HierarchyNode* self;
        mca::NameProblem problem;
    } rows[] = {
        {"", nullptr, mca::NameProblem::kEmpty},   {"   ", nullptr, mca::NameProblem::kEmpty},
        {"ri", nullptr, mca::NameProblem::kTaken}, {"Ur", ri, mca::NameProblem::kTaken},
        {"ri", ri, mca::NameProblem::kNone},       {"Jobs", nullptr, mca::NameProblem::kNone},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(mca::CheckCatalogueName(m, r.name, r.self), r.problem);
    }

    // A renamed entry moves to its place; hierarchy nodes keep the old name.
    mca::RenameCatalogueEntry(m, *ri, "AAA", "first");
    // The same node object is now at index 0, so the pointer ri outlives the move within the
    // catalogue.
    EXPECT_EQ(m.Catalogue.At(0), ri);
    EXPECT_GE(m.Nodes.FindNodeByName("RI"), 0);
}

TEST(CatalogueEdits, ObjectiveNamesAreNewAmongTheObjectives) {
    McaModel m = McaModel::BuildDefaultModel();
    ASSERT_TRUE(m.Root && m.Root->FirstChild && m.Root->FirstChild->NextSibling);
    const mca::HierarchyNode* first = m.Root->FirstChild;
    // Both names are copied from the default model, so the table follows whatever its first two
    // objectives are called.
    const std::string firstName = first->Name();
    const std::string second = first->NextSibling->Name();
    struct Row {
        std::string name;
        const mca::HierarchyNode* self;
        mca::NameProblem problem;
    } rows[] = {
        {"", first, mca::NameProblem::kEmpty},
        {"  ", first, mca::NameProblem::kEmpty},
        {second, first, mca::NameProblem::kTaken},
        {Lower(second), nullptr, mca::NameProblem::kTaken},
        {firstName, first, mca::NameProblem::kNone},  // kept as it is
        {"Tourism", first, mca::NameProblem::kNone},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(mca::CheckObjectiveName(m, r.name, r.self), r.problem);
    }
}

TEST(CatalogueEdits, DeletingAndPlacingCriteria) {
    McaModel m = McaModel::BuildDefaultModel();
    auto entry = mca::NewCatalogueEntry("USR", "");
    mca::HierarchyNode* usr = mca::AddCatalogueEntry(m, entry);
    ASSERT_NE(usr, nullptr);
    auto again = mca::NewCatalogueEntry("usr", "");
    // A name that differs from an existing one only in letter case is refused, and the refusal is
    // a null pointer.
    EXPECT_EQ(mca::AddCatalogueEntry(m, again), nullptr);

    EXPECT_EQ(mca::CheckCatalogueDelete(m, *m.Catalogue.FindByName("YS")),
              mca::DeleteProblem::kPredefined);
    EXPECT_EQ(mca::CheckCatalogueDelete(m, *usr), mca::DeleteProblem::kNone);
    mca::HierarchyNode& economy = *mca::ChildAt(*m.Root, 0);
    ASSERT_TRUE(mca::PutUnderObjective(m, economy, *usr));
    EXPECT_EQ(m.Current(), &economy);
    EXPECT_FALSE(mca::PutUnderObjective(m, economy, *usr)) << "once in the hierarchy";
    EXPECT_EQ(mca::CheckCatalogueDelete(m, *usr), mca::DeleteProblem::kUsed);
    // Economy starts with ten criteria at positions 0 to 9, so the new one is appended at 10. The
    // placed node is separate from the catalogue entry usr: removing it from the objective leaves
    // usr in the catalogue, unused and free to be deleted again.
    mca::HierarchyNode* placed = mca::ChildAt(economy, 10);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(mca::ChildPosition(*placed), 10);
    mca::RemoveFromObjective(m, *placed);
    EXPECT_EQ(m.Current(), &economy);
    EXPECT_EQ(mca::CheckCatalogueDelete(m, *usr), mca::DeleteProblem::kNone);

    McaModel lonely = McaModel::BuildDefaultModel();
    // Leaves one entry of the default model; being the last is then the reason reported.
    while (lonely.Catalogue.Count() > 1)
        lonely.Catalogue.Remove(lonely.Catalogue.At(0));
    EXPECT_EQ(mca::CheckCatalogueDelete(lonely, *lonely.Catalogue.At(0)),
              mca::DeleteProblem::kLastEntry);
}

// Deleting goes through the same check, and a deleted entry is no longer selected.
TEST(CatalogueEdits, DeletingAnEntryForgetsItsSelection) {
    McaModel m = McaModel::BuildDefaultModel();
    auto entry = mca::NewCatalogueEntry("USR", "");
    mca::HierarchyNode* usr = mca::AddCatalogueEntry(m, entry);
    ASSERT_NE(usr, nullptr);
    mca::HierarchyNode* ys = m.Catalogue.FindByName("YS");
    m.SelectedCatalogueEntry = ys;
    EXPECT_EQ(mca::DeleteCatalogueEntry(m, *ys), mca::DeleteProblem::kPredefined);
    EXPECT_EQ(m.SelectedCatalogueEntry, ys);
    // Counted after USR was added, so one successful delete must bring it down by exactly one.
    const int count = m.Catalogue.Count();
    m.SelectedCatalogueEntry = usr;
    EXPECT_EQ(mca::DeleteCatalogueEntry(m, *usr), mca::DeleteProblem::kNone);
    EXPECT_EQ(m.Catalogue.Count(), count - 1);
    EXPECT_EQ(m.Catalogue.FindByName("USR"), nullptr);
    EXPECT_EQ(m.SelectedCatalogueEntry, nullptr);
}

// Any objective but the goal's last may go; the first one left is current.
TEST(CatalogueEdits, DeletingObjectivesKeepsTheLast) {
    McaModel m = McaModel::BuildDefaultModel();
    mca::MakeFirstObjectiveCurrent(m);
    EXPECT_EQ(m.Current(), m.Root->FirstChild);
    int objectives = 0;
    for (const mca::HierarchyNode* o = m.Root->FirstChild; o; o = o->NextSibling)
        ++objectives;
    ASSERT_GE(objectives, 2);
    mca::HierarchyNode* second = mca::ChildAt(*m.Root, 1);
    const std::string name = second->Name();
    EXPECT_FALSE(mca::DeleteObjective(m, *second->FirstChild)) << "a criterion, not an objective";
    ASSERT_TRUE(mca::DeleteObjective(m, *second));
    EXPECT_FALSE(mca::InHierarchy(m, name));
    EXPECT_EQ(m.Current(), m.Root->FirstChild);
    // Deletes from the front while a second objective remains, so the loop ends with exactly one,
    // which must then refuse to go and stay current.
    while (m.Root->FirstChild->NextSibling)
        ASSERT_TRUE(mca::DeleteObjective(m, *m.Root->FirstChild));
    mca::HierarchyNode& last = *m.Root->FirstChild;
    EXPECT_FALSE(mca::DeleteObjective(m, last));
    EXPECT_EQ(m.Root->FirstChild, &last);
    EXPECT_EQ(m.Current(), &last);
}

// A new case must share its scenario with all listed cases or its strategy with all of them. In
// the mixed row the list is a (BAUCC0, X) and b (BAUCC2, X), and c is (BAUCC2, Y): c matches the
// scenario of b but not of a, and the strategy of neither. With b alone in the list the same c is
// accepted.
TEST(CaseSelection, OneScenarioOrOneStrategy) {
    const mca::SelectedCase a{"A", "", "BAUCC0", "X"};
    const mca::SelectedCase b{"B", "", "BAUCC2", "X"};
    const mca::SelectedCase c{"C", "", "BAUCC2", "Y"};
    struct Row {
        const char* what;
        std::vector<mca::SelectedCase> listed;
        mca::SelectedCase added;
        mca::SelectionProblem problem;
    } rows[] = {
        {"the first", {}, a, mca::SelectionProblem::kNone},
        {"same strategy", {a}, b, mca::SelectionProblem::kNone},
        {"same scenario as one, not all", {a, b}, c, mca::SelectionProblem::kMixed},
        {"same scenario", {b}, c, mca::SelectionProblem::kNone},
        {"repeated", {a, b}, a, mca::SelectionProblem::kRepeated},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(mca::CheckCaseSelection(r.listed, r.added), r.problem);
    }
}

}  // namespace
