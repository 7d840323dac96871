/*
 * Checks that a state counts as changed only when its definitions differ from those last marked as
 * saved. Every row builds fresh predefined objects, marks them together with a small MCA section,
 * performs one action and compares the answer with the expected one. Marking again must then clear
 * the change, whatever the action was.
 */
#include "planning/data/unsaved_changes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace planning {
namespace {

// The text is the only state and Store writes it, so assigning another text is an edit of the MCA
// part.
class StringMcaSection : public McaSection {
  public:
    std::string text = "mca";
    void Store(core::StreamWriter& w) const override { w.PutText(text); }
    bool Parse(core::StreamReader&, const PlanningObjects&) override { return true; }
    void CommitParsed() override {}
    void ResetToBuiltIn() override {}
};

// Computing results is no change; every edit of what the file stores is one, and an edit
// taken back is none.
TEST(UnsavedChanges, ChangedExactlyWhenTheDefinitionsDiffer) {
    struct Row {
        const char* what;
        std::function<void(PlanningObjects&, StringMcaSection&)> act;
        bool changed;
    };
    const Row rows[] = {
        {"nothing", [](PlanningObjects&, StringMcaSection&) {}, false},
        {"results computed",
         [](PlanningObjects& p, StringMcaSection&) {
             // Case::Store writes results as well, so the comparison has to leave them out for
             // this row to hold.
             for (Case& c : p.Cases().Items())
                 c.SetResults(CaseResults{1.0, 2.0});
         },
         false},
        {"a scenario added",
         [](PlanningObjects& p, StringMcaSection&) {
             auto s = std::make_unique<Scenario>("MINE", "");
             // A failing ASSERT returns from this lambda only; the row still goes on to the checks
             // in the loop.
             ASSERT_TRUE(p.AddScenario(s));
         },
         true},
        {"a scenario added and removed",
         [](PlanningObjects& p, StringMcaSection&) {
             auto s = std::make_unique<Scenario>("MINE", "");
             ASSERT_TRUE(p.AddScenario(s));
             // Removal restores the marked contents, so a mere "something was edited" flag would
             // give the wrong answer here.
             ASSERT_TRUE(p.RemoveScenario("MINE"));
         },
         false},
        {"a value edited in place",
         [](PlanningObjects& p, StringMcaSection&) {
             ASSERT_TRUE(p.BaseScenario()->SetPopulationGrowth(4.5));
         },
         true},
        {"a description edited",
         [](PlanningObjects& p, StringMcaSection&) { p.BaseCase()->SetDescription("mine"); }, true},
        {"a case removed",
         [](PlanningObjects& p, StringMcaSection&) { p.Cases().Remove(p.Cases().First()); }, true},
        {"the calibration changed",
         [](PlanningObjects& p, StringMcaSection&) {
             CalibrationParameters c = p.CalibrationParams();
             c.MarineShare += 0.1;
             p.SetCalibrationParameters(c);
         },
         true},
        {"the MCA changed", [](PlanningObjects&, StringMcaSection& m) { m.text = "other"; }, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        PlanningObjects objects;
        objects.BuildPredefined();
        StringMcaSection mca;
        UnsavedChanges changes;
        EXPECT_TRUE(changes.Changed(objects, mca));  // nothing marked yet
        changes.MarkSaved(objects, mca);
        row.act(objects, mca);
        EXPECT_EQ(changes.Changed(objects, mca), row.changed);
        // The edited state becomes the new reference, replacing the first mark.
        changes.MarkSaved(objects, mca);
        EXPECT_FALSE(changes.Changed(objects, mca));
    }
}

}  // namespace
}  // namespace planning
