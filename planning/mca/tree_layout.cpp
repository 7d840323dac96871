/*
 * Computes pixel positions for a row-per-node view and for a view around the current node, then
 * maps clicks back to rows or nodes from those same positions. A front layout holds raw node
 * pointers, so it is good only until the tree, the names, the current node or the font change.
 * SidewaysHit takes the scroll positions itself, while FrontHit expects content coordinates.
 * LayOutFront has to run before FrontHit, StoreFrontPositions and FrontAutoScroll, and of these
 * only StoreFrontPositions writes to the nodes.
 */
#include "planning/mca/tree_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mca {

namespace {

int SiblingsBefore(const HierarchyNode& n) {
    int k = 0;
    for (const HierarchyNode* s = n.PrevSibling; s; s = s->PrevSibling)
        ++k;
    return k;
}

// Squares of the siblings of a node drawn at (x, y) `width` wide: left ones end 10
// before the previous step, right ones start 10 after it.
void SiblingSquares(const HierarchyNode& n, int x, int y, int width, std::vector<FrontItem>& left,
                    std::vector<FrontItem>& right) {
    // With x 100 and width 60 the left squares start at 80, 60 and so on, the right ones at 170,
    // 190 and so on. The last entry is the farthest, which is where the bars in LayOutFront end.
    int k = 1;
    for (HierarchyNode* s = n.PrevSibling; s; s = s->PrevSibling, ++k)
        left.push_back({s, x - kSiblingStep * k, y});
    k = 1;
    for (HierarchyNode* s = n.NextSibling; s; s = s->NextSibling, ++k)
        right.push_back({s, x + width + kSiblingStep * (k - 1) + 10, y});
}

bool InSquare(const FrontItem& s, int x, int y) {
    return x >= s.x && x <= s.x + kSquare && y >= s.y && y <= s.y + kSquare;
}

std::int16_t Clamp16(int v) {
    // Clamping comes before the cast: 40000 becomes 32767, where a bare cast would wrap to -25536.
    return static_cast<std::int16_t>(std::clamp<int>(v, std::numeric_limits<std::int16_t>::min(),
                                                     std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

SidewaysLayout LayOutSideways(const McaModel& model, const TreeFontMetrics& f) {
    SidewaysLayout l;
    l.rowHeight = 7 * f.ch / 5;
    l.weightX = 2 * f.cw;
    l.separatorX = 14 * f.cw;
    l.nameX = 16 * f.cw;
    l.indent = 3 * f.cw;
    l.textTop = 8 * f.ch / 5;
    l.unitX = 4 * f.cw;
    l.count = model.Nodes.Count();
    int widest = 0;
    int deepest = 0;
    for (int i = 0; i < l.count; ++i) {
        const HierarchyNode& n = *model.Nodes.At(i);
        widest = std::max(widest, f.textWidth(n.Name()));
        deepest = std::max<int>(deepest, n.Level);
    }
    const int t = f.cw + widest;
    const int hn = f.textWidth("Nodes");
    // The column has to hold its heading and the widest name at the deepest level. The two maxima
    // may come from different nodes, so the edge can lie beyond every name but never cuts one off.
    l.rightEdge = hn < deepest * l.indent + t ? l.nameX + deepest * l.indent + t : l.nameX + hn;
    return l;
}

std::optional<int> SidewaysHit(const SidewaysLayout& l, int px, int py, int xPos, int yPos) {
    const int r = l.rowHeight;
    // A row height of 0 would divide by zero below.
    if (r <= 0 || l.count == 0)
        return std::nullopt;
    const bool inColumn = px >= l.separatorX - xPos * l.unitX && px <= l.rightEdge - xPos * l.unitX;
    const bool inRows = py >= r - yPos * r && py < (l.count - yPos) * r + r;
    if (!inColumn || !inRows)
        return std::nullopt;
    // Row 0 starts one row height down, under the heading, hence the - 1. With r 11 and yPos 0, py
    // 25 gives 0 + 2 - 1 = row 1, which covers 22 to 32.
    return std::min(yPos + py / r - 1, l.count - 1);
}

FrontLayout LayOutFront(const McaModel& model, const TreeFontMetrics& f) {
    FrontLayout l;
    HierarchyNode* c = model.Current();
    // Without a current node the layout stays empty: FrontHit then finds nothing and
    // StoreFrontPositions writes nothing.
    if (!c)
        return l;
    int widest = 0;
    for (int i = 0; i < model.Nodes.Count(); ++i)
        widest = std::max(widest, f.textWidth(model.Nodes.At(i)->Name()));
    l.w = std::max(widest + f.cw / 2, f.textWidth("8.8888"));
    l.h = model.WeightLabelMode != 2 ? 5 * f.sh / 2 : 3 * f.sh / 2;
    l.gx = 4 * f.cw;
    // Halves round to even in the default rounding mode: ch 6 gives 7.5 and so 8, ch 10 gives 12.5
    // and so 12.
    l.gy = static_cast<int>(std::nearbyint(2.5 * f.ch / 2));
    const int w = l.w;
    const int nL = SiblingsBefore(*c);
    const int nLP = c->Parent ? SiblingsBefore(*c->Parent) : 0;

    int x0 = f.cw;
    int o = 0;
    const int children = ChildCount(*c);
    if (children > 0) {
        // x0 is the first child's left edge and o + w / 2 the way from there to C's, half the way
        // to the last child's, so C is centred over the row. With w 60, gx 24 and three children,
        // last is 168, o is 54 and C starts at x0 + 84, straight above the second child.
        const int last = (children - 1) * (l.gx + w);
        o = last / 2 - w / 2;
        // If C's left siblings need more room than there is, everything moves right until the
        // farthest square starts at cw. With the numbers above, cw 6 and five left siblings, 100 >
        // 90 makes x0 22 and C's edge 106, so the fifth square starts at 6. A single child makes o
        // negative and also comes here; with no left siblings x0 then stays as it was.
        if (kSiblingStep * nL > x0 + o + w / 2 || o < 0)
            x0 = kSiblingStep * nL + x0 - w / 2 - o;
        // Tested with x0 as already moved, so making room for P's left siblings never takes back
        // the first shift.
        if (kSiblingStep * nLP > x0 + o + w / 2)
            x0 = kSiblingStep * nLP + x0 - w / 2 - o;
    } else {
        if (kSiblingStep * nL > x0 + w / 2)
            x0 = kSiblingStep * nL + x0 - w / 2;
        if (kSiblingStep * nLP > x0 + w / 2)
            x0 = kSiblingStep * nLP + x0 - w / 2;
    }
    // Leaves room above C for P and G: with ch 8, gy is 10 and C is at 40, P at 20 and G at 0.
    const int cy = 5 * f.ch;
    int k = 0;
    for (HierarchyNode* child = c->FirstChild; child; child = child->NextSibling, ++k)
        l.children.push_back({child, x0 + k * (l.gx + w), cy + l.h + l.gy});
    l.current = {c, x0 + o + w / 2, cy};
    const int cx = l.current.x;
    SiblingSquares(*c, cx, cy, w, l.leftSiblings, l.rightSiblings);

    if (HierarchyNode* p = c->Parent) {
        const int nR = static_cast<int>(l.rightSiblings.size());
        // The bar runs between the middles of the outermost siblings, C's own middle standing in
        // on a side without any, and P is centred on it. With C at 106, w 60, five left siblings
        // and no right ones, it runs from 11 to 136 and P's square starts at 68.
        l.barA = nL == 0 ? cx + w / 2 : cx - kSiblingStep * nL + 5;
        l.barB = nR == 0 ? cx + w / 2 : cx + w + kSiblingStep * nR - 5;
        const int m = l.barA + (l.barB - l.barA) / 2;
        l.parent = FrontItem{p, m - 5, cy - l.gy - 10};
        const int px = l.parent->x;
        const int py = l.parent->y;
        SiblingSquares(*p, px, py, kSquare, l.parentLeft, l.parentRight);
        if (HierarchyNode* g = p->Parent) {
            const int nRP = static_cast<int>(l.parentRight.size());
            l.parentBarA = l.parentLeft.empty() ? px + 5 : px - kSiblingStep * nLP + 5;
            l.parentBarB = l.parentRight.empty() ? px + 5 : px + 10 + kSiblingStep * nRP - 5;
            const int m2 = l.parentBarA + (l.parentBarB - l.parentBarA) / 2;
            l.grandparent = FrontItem{g, m2 - 5, py - l.gy - 10};
        }
    }

    l.rightEdge = cx + w;
    l.bottomEdge = cy + l.h;
    // Left squares end before C's right edge, so only the children and the right-hand squares can
    // widen the extent.
    auto extend = [&l](const FrontItem& i, int width, int height) {
        l.rightEdge = std::max(l.rightEdge, i.x + width);
        l.bottomEdge = std::max(l.bottomEdge, i.y + height);
    };
    for (const FrontItem& i : l.children)
        extend(i, w, l.h + l.gy);
    for (const auto* list : {&l.rightSiblings, &l.parentRight})
        for (const FrontItem& i : *list)
            extend(i, kSquare, kSquare);
    return l;
}

// C's own box is not tested, so a click on it gives nullptr just like a click on empty space. Both
// edges count as inside.
HierarchyNode* FrontHit(const FrontLayout& l, int x, int y) {
    for (const FrontItem& b : l.children) {
        if (x >= b.x && x <= b.x + l.w && y >= b.y && y <= b.y + l.h)
            return b.node;
    }
    for (const auto* list : {&l.leftSiblings, &l.rightSiblings}) {
        for (const FrontItem& s : *list) {
            if (InSquare(s, x, y))
                return s.node;
        }
    }
    if (l.parent && InSquare(*l.parent, x, y))
        return l.parent->node;
    for (const auto* list : {&l.parentLeft, &l.parentRight}) {
        for (const FrontItem& s : *list) {
            if (InSquare(s, x, y))
                return s.node;
        }
    }
    if (l.grandparent && InSquare(*l.grandparent, x, y))
        return l.grandparent->node;
    return nullptr;
}

// The siblings' squares and G are not written, so those nodes keep the LayoutX and LayoutY they
// had.
void StoreFrontPositions(const FrontLayout& l) {
    auto store = [](const FrontItem& i) {
        if (!i.node)
            return;
        i.node->LayoutX = Clamp16(i.x);
        i.node->LayoutY = Clamp16(i.y);
    };
    for (const FrontItem& b : l.children)
        store(b);
    store(l.current);
    if (l.parent)
        store(*l.parent);
}

int FrontAutoScroll(const FrontLayout& l, int viewWidth) {
    // With C at 500 and a view 400 wide, 300 / 8 = 37.5 rounds to 38. If C lies in the left half
    // of the first screen the value is negative and becomes 0.
    const int p = static_cast<int>(std::nearbyint((l.current.x - 0.5 * viewWidth) / 8.0));
    return std::max(0, p);
}

}  // namespace mca
