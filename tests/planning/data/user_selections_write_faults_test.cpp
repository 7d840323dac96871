// A user-selections file that cannot be saved keeps its earlier contents, and the caller
// gets the failure.
#include <gtest/gtest.h>

#include <memory>

#include "planning/data/mca_section.h"
#include "planning/data/planning_objects.h"
#include "planning/data/user_selections_file.h"
#include "tests/common/core/write_faults.h"

namespace planning {
namespace {

using write_faults::Fault;

// The MCA part as a fixed marker (the MCA layer is not linked here).
class MarkerMcaSection : public McaSection {
  public:
    void Store(core::StreamWriter& w) const override { w.PutText("mca"); }
    bool Parse(core::StreamReader& r, const PlanningObjects&) override { return !r.Text().empty(); }
    void CommitParsed() override {}
    void ResetToBuiltIn() override {}
};

class UserSelectionsWriteFaults : public ::testing::TestWithParam<Fault> {};

TEST_P(UserSelectionsWriteFaults, FailedSaveKeepsTheEarlierFile) {
    PlanningObjects objects;
    objects.BuildPredefined();
    MarkerMcaSection mca;
    write_faults::ExpectFailedSaveKeepsEarlierFile(
        GetParam(), "TERVIK.TRV",
        [&](const std::filesystem::path& path) {
            return write_faults::Outcome(SaveUserSelections(path, objects, mca, false));
        },
        [&](const std::filesystem::path& path) {
            auto s = std::make_unique<Scenario>("Later", "saved after the fault");
            EXPECT_TRUE(objects.AddScenario(s));
            return write_faults::Outcome(SaveUserSelections(path, objects, mca, false));
        });
}

INSTANTIATE_TEST_SUITE_P(Faults, UserSelectionsWriteFaults,
                         ::testing::ValuesIn(write_faults::kAllFaults),
                         [](const auto& p) { return write_faults::FaultName(p.param); });

}  // namespace
}  // namespace planning
