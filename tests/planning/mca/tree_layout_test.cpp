/*
 * Checks the geometry and hit testing of the two tree views without opening a window. A test
 * builds the default model, makes a node current where it needs one, lets LayOutFront or
 * LayOutSideways compute boxes from fixed text metrics, and compares the pixels or feeds points
 * back into FrontHit or SidewaysHit. Layout items point at nodes of the model, so the model must
 * outlive the layout. StoreFrontPositions writes the computed places back into those nodes, which
 * the second test reads.
 */
#include "planning/mca/tree_layout.h"

#include <gtest/gtest.h>

namespace {

using mca::McaModel;

// Fixed metrics: every character 6 pixels wide.
mca::TreeFontMetrics Metrics() {
    mca::TreeFontMetrics f;
    f.cw = 6;
    f.ch = 10;
    f.sh = 8;
    f.textWidth = [](std::string_view s) { return static_cast<int>(s.size()) * 6; };
    return f;
}

void MakeCurrent(McaModel& m, const char* name) {
    // The index is resolved by name and narrowed to the 16 bits of CurrentIndex; the layout
    // functions start from this node.
    m.CurrentIndex = static_cast<std::int16_t>(m.Nodes.FindNodeByName(name));
}

std::vector<std::string> NamesOf(const std::vector<mca::FrontItem>& items) {
    std::vector<std::string> out;
    for (const mca::FrontItem& i : items)
        out.push_back(i.node->Name());
    return out;
}

TEST(TreeLayout, FrontViewOfTheGoalAndOfAnObjective) {
    McaModel m = McaModel::BuildDefaultModel();
    const mca::TreeFontMetrics f = Metrics();
    mca::FrontLayout l = mca::LayOutFront(m, f);
    // "Living Conditions" (17 characters) is the widest name: 102 + 3.
    EXPECT_EQ(l.w, 105);
    EXPECT_EQ(l.h, 20);   // 5 sh / 2
    EXPECT_EQ(l.gy, 12);  // 2.5 ch / 2, rounded to even
    EXPECT_EQ(l.gx, 24);
    EXPECT_EQ(NamesOf(l.children),
              (std::vector<std::string>{"Economy", "Environment", "Living Conditions"}));
    EXPECT_TRUE(l.leftSiblings.empty() && l.rightSiblings.empty() && !l.parent);
    EXPECT_EQ(l.current.y, 50);
    EXPECT_EQ(l.children[0].x, 6);
    // Neighbouring children are one box plus one gap apart: 105 + 24 = 129.
    EXPECT_EQ(l.children[1].x, 6 + 129);
    EXPECT_EQ(l.children[0].y, 50 + 20 + 12);
    EXPECT_EQ(l.current.x, 6 + 129);  // centred over the children

    MakeCurrent(m, "Environment");
    l = mca::LayOutFront(m, f);
    EXPECT_EQ(NamesOf(l.children), (std::vector<std::string>{"MA", "WQi", "WQii", "SW"}));
    EXPECT_EQ(NamesOf(l.leftSiblings), std::vector<std::string>{"Economy"});
    EXPECT_EQ(NamesOf(l.rightSiblings), std::vector<std::string>{"Living Conditions"});
    ASSERT_TRUE(l.parent);
    EXPECT_EQ(l.parent->node, m.Root);
    EXPECT_FALSE(l.grandparent);
    // The squares are 10 wide: the left one runs from x - 20 to x - 10, the right one starts 10
    // past the box.
    EXPECT_EQ(l.leftSiblings[0].x, l.current.x - 20);
    EXPECT_EQ(l.rightSiblings[0].x, l.current.x + l.w + 10);
    // The parent's square is centred over the bar from the left to the right square.
    EXPECT_EQ(l.parent->x, (l.current.x - 15 + l.current.x + l.w + 15) / 2 - 5);
    EXPECT_EQ(l.parent->y, 50 - 12 - 10);

    // Short names: the box is as wide as "8.8888".
    McaModel tiny = McaModel::BuildDefaultModel();
    for (int i = 0; i < tiny.Nodes.Count(); ++i)
        tiny.Nodes.At(i)->SetName("N");
    // "8.8888" has 6 characters, 36 pixels, more than the 6 + 3 that "N" would need.
    EXPECT_EQ(mca::LayOutFront(tiny, f).w, 36);
    tiny.WeightLabelMode = 2;
    EXPECT_EQ(mca::LayOutFront(tiny, f).h, 12);
}

TEST(TreeLayout, FrontClicksHitInOrderAndPositionsAreStored) {
    McaModel m = McaModel::BuildDefaultModel();
    MakeCurrent(m, "MA");
    mca::FrontLayout l = mca::LayOutFront(m, Metrics());
    ASSERT_TRUE(l.grandparent);
    EXPECT_EQ(l.grandparent->node, m.Root);
    EXPECT_EQ(NamesOf(l.rightSiblings), (std::vector<std::string>{"WQi", "WQii", "SW"}));
    EXPECT_EQ(NamesOf(l.parentLeft), std::vector<std::string>{"Economy"});
    EXPECT_EQ(NamesOf(l.parentRight), std::vector<std::string>{"Living Conditions"});
    struct Click {
        const char* what;
        mca::FrontItem at;
        const char* hit;
    } clicks[] = {
        {"second right sibling", l.rightSiblings[1], "WQii"},
        {"parent", *l.parent, "Environment"},
        {"parent's left sibling", l.parentLeft[0], "Economy"},
        {"grandparent", *l.grandparent, "Goal"},
    };
    // The squares are 10 pixels wide, so an offset of 5 lands in the middle. The first assertion
    // stops the test before a null result is dereferenced.
    for (const Click& c : clicks) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(mca::FrontHit(l, c.at.x + 5, c.at.y + 5), nullptr);
        EXPECT_EQ(mca::FrontHit(l, c.at.x + 5, c.at.y + 5)->Name(), c.hit);
    }
    EXPECT_EQ(mca::FrontHit(l, l.current.x + 5, l.current.y + 5), nullptr) << "C itself";

    mca::StoreFrontPositions(l);
    EXPECT_EQ(m.Nodes.At(m.CurrentIndex)->LayoutX, l.current.x);
    EXPECT_EQ(m.Nodes.FindNodeById(m.Nodes.At(m.CurrentIndex)->ParentId)->LayoutY, l.parent->y);

    // Far right positions are kept to 16 bits.
    l.current.x = 70000;
    mca::StoreFrontPositions(l);
    // Clamped to the largest 16-bit value; a plain cast would wrap 70000 to 4464.
    EXPECT_EQ(m.Nodes.At(m.CurrentIndex)->LayoutX, 32767);
    EXPECT_EQ(mca::FrontAutoScroll(l, 300), 8731);  // (70000 - 150) / 8 = 8731.25
    l.current.x = 100;
    // Half the view is subtracted from x: 100 - 150 is negative, so the scroll position is held at
    // 0.
    EXPECT_EQ(mca::FrontAutoScroll(l, 300), 0) << "never before the start";
}

TEST(TreeLayout, SidewaysRowsAndClicks) {
    McaModel m = McaModel::BuildDefaultModel();
    const mca::SidewaysLayout l = mca::LayOutSideways(m, Metrics());
    EXPECT_EQ(l.rowHeight, 14);
    EXPECT_EQ(l.count, 30);
    // Deepest level 3: 96 + 3 x 18 + 6 + widest (102).
    EXPECT_EQ(l.rightEdge, 96 + 54 + 6 + 102);
    // The header takes the first 14 pixels, so the row is py / 14 - 1 + yPos. For py = 73 that is
    // 5 - 1 = 4; for py = 15 scrolled by 3 it is 1 - 1 + 3 = 3. At py = 435 it gives 30, one past
    // the last index 29.
    struct Click {
        const char* what;
        int px, py, xPos, yPos;
        std::optional<int> row;
    } clicks[] = {
        {"first row", l.separatorX + 1, 14, 0, 0, 0},
        {"fifth row", 200, 14 * 5 + 3, 0, 0, 4},
        {"scrolled by three rows", 200, 14 + 1, 0, 3, 3},
        {"the weight column", l.weightX + 1, 30, 0, 0, std::nullopt},
        {"the header", 200, 5, 0, 0, std::nullopt},
        {"below the last row", 200, 31 * 14 + 1, 0, 0, std::nullopt},
        {"right of the names", l.rightEdge + 1, 30, 0, 0, std::nullopt},
    };
    for (const Click& c : clicks) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(mca::SidewaysHit(l, c.px, c.py, c.xPos, c.yPos), c.row);
    }
}

}  // namespace
