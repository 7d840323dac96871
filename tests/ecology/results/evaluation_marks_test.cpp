// Best and worst marks of the evaluation table, on the values as shown, by criterion
// direction.
#include "ecology/results/evaluation_marks.h"

#include <gtest/gtest.h>

namespace {

using ecoresults::Mark;
using Criteria = std::optional<ecology::EcoCriteria>;

// Passes lists of optional criteria sets to MarkBestAndWorst and compares the marks it returns for
// each case and criterion. WithValue fills one criterion and leaves the others at zero, so each
// row of the table tests a single criterion. A second test puts an empty optional between two
// filled ones, and also passes an empty list.
Criteria WithValue(int criterion, double v) {
    ecology::EcoCriteria c{};
    c[static_cast<std::size_t>(criterion)] = v;
    return c;
}

TEST(EvaluationMarksTest, BestAndWorstByDirection) {
    struct Case {
        const char* name;
        int criterion;
        std::vector<double> values;
        std::vector<Mark> expected;
    };
    const Mark B = Mark::kBest, W = Mark::kWorst, N = Mark::kNone;
    const std::vector<Case> cases{
        {"higher is better (GRP)", 0, {10, 30, 20}, {W, B, N}},
        {"lower is better (costs)", 3, {10, 30, 20}, {B, W, N}},
        {"all agree: every cell best", 5, {0, 0, 0}, {B, B, B}},
        {"one case: best", 7, {0.6}, {B}},
        // Shown as 0.55 each: they look the same, so they are marked the same.
        {"shown alike: all best", 6, {0.551, 0.549, 0.552}, {B, B, B}},
        {"47 and 47 with 48", ecology::kPeopleAtRisk, {47.147417, 47.147365, 48.2}, {B, B, W}},
        {"0.55 twice, 0.56 best", 8, {0.5512, 0.5498, 0.556}, {W, W, B}},
        {"ties at both ends", 11, {5, 7, 5, 7}, {B, W, B, W}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Criteria> criteria;
        for (const double v : c.values)
            criteria.push_back(WithValue(c.criterion, v));
        const auto marks = ecoresults::MarkBestAndWorst(criteria);
        ASSERT_EQ(marks.size(), c.values.size());
        for (std::size_t j = 0; j < marks.size(); ++j) {
            SCOPED_TRACE(j);
            EXPECT_EQ(marks[j][static_cast<std::size_t>(c.criterion)], c.expected[j]);
        }
    }
}

TEST(EvaluationMarksTest, ACaseWithoutCriteriaIsNeitherMarkedNorTracked) {
    // Its zeros would otherwise be the worst GRP and the best costs.
    const std::vector<Criteria> criteria{WithValue(0, 5), std::nullopt, WithValue(0, 9)};
    // The empty case keeps its row in the result, so index 2 still belongs to the value 9.
    const auto marks = ecoresults::MarkBestAndWorst(criteria);
    EXPECT_EQ(marks[0][0], Mark::kWorst);
    EXPECT_EQ(marks[2][0], Mark::kBest);
    for (const Mark m : marks[1])
        EXPECT_EQ(m, Mark::kNone);
    EXPECT_TRUE(ecoresults::MarkBestAndWorst({}).empty());
}

}  // namespace
