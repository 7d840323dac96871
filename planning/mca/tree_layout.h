// Where the two objective-tree views draw the hierarchy, in whole pixels from the
// font's metrics, and which node a click hits. The side-ways view has one row per node
// of Nodes, indented by level; the front view shows the current node C as a box over
// its children's boxes, its siblings, its parent P, P's siblings and P's parent G as
// 10 x 10 squares. Positions are content positions (before scrolling).
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "planning/mca/mca_model.h"

namespace mca {

struct TreeFontMetrics {
    int cw = 6;  // average character width of the main font
    int ch = 8;  // character height of the main font
    int sh = 6;  // character height of the small font
    // Width of a text in the main font.
    std::function<int(std::string_view)> textWidth;
};

struct SidewaysLayout {
    int rowHeight = 0;   // R
    int rightEdge = 0;   // X2
    int weightX = 0;     // 2 cw
    int separatorX = 0;  // 14 cw
    int nameX = 0;       // 16 cw
    int indent = 0;      // 3 cw per level
    int textTop = 0;     // of row 0: 8 ch / 5
    int unitX = 0;       // horizontal scroll unit, 4 cw
    int count = 0;       // rows
    [[nodiscard]] int RowTop(int i) const { return i * rowHeight + rowHeight; }
    [[nodiscard]] int NameX(int level) const { return nameX + level * indent; }
};

[[nodiscard]] SidewaysLayout LayOutSideways(const McaModel& model, const TreeFontMetrics& f);

// The row a click at client point (px, py) selects, with the scroll positions in units;
// nullopt outside the name column of an existing row.
[[nodiscard]] std::optional<int> SidewaysHit(const SidewaysLayout& l, int px, int py, int xPos,
                                             int yPos);

struct FrontItem {
    HierarchyNode* node = nullptr;
    int x = 0;
    int y = 0;
};

struct FrontLayout {
    int w = 0;   // box width
    int h = 0;   // box height
    int gx = 0;  // horizontal gap
    int gy = 0;  // vertical gap
    FrontItem current;
    std::vector<FrontItem> children;       // boxes
    std::vector<FrontItem> leftSiblings;   // squares, nearest first
    std::vector<FrontItem> rightSiblings;  // squares, nearest first
    std::optional<FrontItem> parent;       // square
    std::vector<FrontItem> parentLeft;     // squares, nearest first
    std::vector<FrontItem> parentRight;
    std::optional<FrontItem> grandparent;  // square
    int barA = 0, barB = 0;                // the parent's bar over C's row
    int parentBarA = 0, parentBarB = 0;    // the grandparent's bar over P's row
    int rightEdge = 0;                     // of everything drawn
    int bottomEdge = 0;
};

inline constexpr int kSquare = 10;
inline constexpr int kSiblingStep = 20;

[[nodiscard]] FrontLayout LayOutFront(const McaModel& model, const TreeFontMetrics& f);

// The node a click at content point (x, y) hits, first hit in the front view's order:
// children, C's left then right siblings, P, P's left then right siblings, G.
[[nodiscard]] HierarchyNode* FrontHit(const FrontLayout& l, int x, int y);

// LayoutX and LayoutY of the boxes and the parent's square, clamped to 16 bits.
void StoreFrontPositions(const FrontLayout& l);

// The horizontal scroll position (in units of 8 pixels) that shows C: its left edge
// less half the view's width, at least 0.
[[nodiscard]] int FrontAutoScroll(const FrontLayout& l, int viewWidth);

}  // namespace mca
