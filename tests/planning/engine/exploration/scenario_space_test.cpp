#include "planning/engine/exploration/scenario_space.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "planning/data/planning_objects.h"

namespace engine {
namespace {

class ScenarioSpaceTest : public testing::Test {
  protected:
    ScenarioSpaceTest() { objects.BuildPredefined(); }
    planning::PlanningObjects objects;
};

// The predefined scenarios: growth 2 % throughout, shrimp prices 0 to 2 %, climate from
// none (-1) to high, and the three levels of the level variables.
TEST_F(ScenarioSpaceTest, DefaultSpaceSpansTheScenariosAndTheLevels) {
    const ScenarioSpace space = DefaultSpace(objects);
    struct Expected {
        std::size_t variable;
        bool levels;
        double low, high;
    };
    for (const Expected& e :
         {Expected{0, false, 2.0, 2.0}, Expected{1, false, 0.0, 2.0}, Expected{2, false, -1.0, 1.0},
          Expected{3, true, -1.0, 1.0}, Expected{4, true, 0.0, 1.0}, Expected{5, true, 0.0, 1.0}}) {
        SCOPED_TRACE(std::string(kSpaceVariableNames[e.variable]));
        const VariableRange& r = space.ranges[e.variable];
        EXPECT_EQ(r.levels, e.levels);
        EXPECT_EQ(r.low, e.low);
        EXPECT_EQ(r.high, e.high);
        if (e.levels) {
            EXPECT_EQ(r.levelValues.size(), 3u);
        }
    }
    EXPECT_TRUE(space.ranges[0].Fixed());
}

// Climate change is widened to 0..1 even when every scenario has a value between.
TEST_F(ScenarioSpaceTest, ClimateWidenedToTheInterpolatedSpan) {
    planning::PlanningObjects one;
    auto s = std::make_unique<planning::Scenario>("ONLY", "");
    s->SetClimateChange(0.4, {}, one.ScenarioParams());
    (void)one.AddScenario(s);
    const ScenarioSpace space = DefaultSpace(one);
    EXPECT_EQ(space.ranges[2].low, 0.0);
    EXPECT_EQ(space.ranges[2].high, 1.0);
}

TEST_F(ScenarioSpaceTest, RangesReplacedOrRefused) {
    ScenarioSpace space = DefaultSpace(objects);
    EXPECT_EQ(SetRange(space, 0, -1.0, 4.0), "");
    EXPECT_EQ(space.ranges[0].low, -1.0);
    EXPECT_EQ(space.ranges[0].high, 4.0);
    EXPECT_EQ(SetRange(space, 4, 0.2, 1.0), "");
    EXPECT_EQ(space.ranges[4].levelValues, (std::vector<double>{0.5, 1.0}));
    EXPECT_NE(SetRange(space, 5, 0.6, 0.9), "");     // no level inside
    EXPECT_NE(SetRange(space, 1, -150.0, 0.0), "");  // below what the setter takes
    EXPECT_NE(SetRange(space, 2, 1.0, 0.0), "");
    // Upper bounds beyond which the model's compound growth is no longer finite.
    EXPECT_EQ(SetRange(space, 1, 0.0, 1000.0), "");
    EXPECT_NE(SetRange(space, 0, 1e6, 1e6), "");
    EXPECT_NE(SetRange(space, 1, 0.0, 1e300), "");
    EXPECT_NE(SetRange(space, 2, 0.0, 1.5), "");
    EXPECT_EQ(space.ranges[0].high, 4.0);
    EXPECT_EQ(space.ranges[5].levelValues.size(), 3u);  // a refused range changes nothing
    EXPECT_EQ(SpaceVariableIndex("climatechange"), 2u);
    EXPECT_FALSE(SpaceVariableIndex("Climate").has_value());
}

// Points lie in the ranges, level variables take only their levels, each about equally
// often, and a point applied to a scenario reads back with the labels of its levels.
TEST_F(ScenarioSpaceTest, PointsStayInTheirRangesAndLevels) {
    ScenarioSpace space = DefaultSpace(objects);
    ASSERT_EQ(SetRange(space, 0, 1.0, 3.0), "");
    const LatinHypercube cube(11, 300);
    std::map<double, int> rainfall;
    for (std::uint64_t i = 0; i < 300; ++i) {
        const SpacePoint p = PointOf(space, cube, i);
        for (std::size_t v : {0u, 1u, 2u}) {
            ASSERT_GE(p[v], space.ranges[v].low);
            ASSERT_LE(p[v], space.ranges[v].high);
        }
        ++rainfall[p[3]];
        planning::Scenario s("X", "");
        ApplyPoint(s, p, objects.ScenarioParams());
        EXPECT_EQ(s.ClimateChange(), p[2]);
        EXPECT_EQ(s.Rainfall(), p[3]);
        if (p[4] == 0.5) {
            EXPECT_EQ(s.TectonicLabel(), planning::kTectonicModerate);
        }
    }
    EXPECT_EQ(rainfall, (std::map<double, int>{{-1.0, 100}, {0.0, 100}, {1.0, 100}}));
}

}  // namespace
}  // namespace engine
