/*
 * Paints the objective tree twice, as rows and as boxes, from layouts computed afresh from the
 * model and the font metrics for each paint, click and range update. Painting and hit testing use
 * the same layout and scroll positions, which keeps a click on the node drawn under it. A click
 * writes the model's current index, schedules a repaint of its own view and last calls the
 * selected callback, through which the owner can bring the other view along. Both views hold
 * references to the model and the style, which must outlive them.
 */
#include "planning/mca/ui/tree_views.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

#include "planning/mca/ui/mca_texts.h"

namespace mca_ui {

namespace {
const QColor kWeightColour(0, 0, 255);
const QColor kCurrentColour(255, 0, 0);
// Pixels per scroll bar step in the front view. Range, painting and clicks all convert with these
// two, so a different factor in one place would make clicks miss the boxes.
constexpr int kFrontUnitX = 8;
constexpr int kFrontUnitY = 15;

// Counts the scroll steps that bring the hidden part into view, rounded up so the last partial
// step is reachable: content 205, client 100, unit 8 gives (105 + 7) / 8 = 14. Content that fits
// gives 0, and so does a unit of 0, before anything is divided by it.
int Range(int content, int client, int unit) {
    return content > client && unit > 0 ? (content - client + unit - 1) / unit : 0;
}
}  // namespace

TreeStyle::TreeStyle() : main("MS Sans Serif"), small("MS Sans Serif") {
    main.setBold(true);
    small.setBold(true);
    Scale(1, 1);
}

// Each call starts from the design size, so scales replace one another and don't accumulate. The
// divisor must not be 0; the lower bound of 1 is there because Qt wants a pixel size above 0.
void TreeStyle::Scale(int num, int den) {
    // Character heights 8 and 8 x 11 / 13 logical units on the design screen, at the
    // pixel sizes that show them there.
    main.setPixelSize(std::max(1, 11 * num / den));
    // Multiplying first leaves a single rounding: at 1/1 this is 121 / 13 = 9, at 3/2 it is 363 /
    // 26 = 13.
    small.setPixelSize(std::max(1, 11 * 11 * num / (13 * den)));
}

mca::TreeFontMetrics TreeStyle::Metrics() const {
    const QFontMetrics fm(main);
    mca::TreeFontMetrics m;
    m.cw = fm.averageCharWidth();
    m.ch = fm.height();
    m.sh = QFontMetrics(small).height();
    // The lambda owns a copy of the metrics and so stays usable after this function returns. The
    // length is passed on because a string_view need not end in a null character.
    m.textWidth = [fm](std::string_view text) {
        return fm.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
    };
    return m;
}

// Mode 2 gives an empty string, which callers take as nothing to draw; mode 0 takes the local
// weight and every other value the global one. Three decimals make a finite number at least five
// characters long, so the field width of 4 never pads it.
QString WeightLabel(const mca::McaModel& model, const mca::HierarchyNode& n) {
    if (model.WeightLabelMode == 2)
        return {};
    const double w = model.WeightLabelMode == 0 ? n.LocalWeight : n.GlobalWeight;
    return QString("%1").arg(w, 4, 'f', 3);
}

SidewaysView::SidewaysView(mca::McaModel& model, const TreeStyle& style, QWidget* parent)
    : QAbstractScrollArea(parent), model_(model), style_(style) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Placeholder ranges: the resize and paint handlers replace them with ones worked out from the
    // layout.
    horizontalScrollBar()->setRange(0, 1000);
    verticalScrollBar()->setRange(0, model_.Nodes.Count());
    viewport()->setAutoFillBackground(true);
}

mca::SidewaysLayout SidewaysView::Layout() const {
    return mca::LayOutSideways(model_, style_.Metrics());
}

void SidewaysView::UpdateRanges() {
    const mca::SidewaysLayout l = Layout();
    const QSize client = viewport()->size();
    horizontalScrollBar()->setRange(0, Range(l.rightEdge + 2, client.width(), l.unitX));
    // The content height is the node rows, the header row and one spare row. With 10 nodes, rows
    // of 16 and a client height of 100 that is 192, so (92 + 15) / 16 = 6 steps.
    verticalScrollBar()->setRange(
        0, Range((l.count + 1) * l.rowHeight + l.rowHeight, client.height(), l.rowHeight));
    horizontalScrollBar()->setPageStep(std::max(1, client.width() / std::max(1, l.unitX)));
    verticalScrollBar()->setPageStep(std::max(1, client.height() / std::max(1, l.rowHeight)));
}

void SidewaysView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateRanges();
}

void SidewaysView::paintEvent(QPaintEvent*) {
    // The tree or the fonts may have changed since the last paint. Setting the ranges clamps the
    // scroll values, so this has to come before they are read below.
    UpdateRanges();
    const mca::SidewaysLayout l = Layout();
    const int r = l.rowHeight;
    const int xPos = horizontalScrollBar()->value();
    const int yPos = verticalScrollBar()->value();
    QPainter p(viewport());
    p.setFont(style_.main);
    // From here on everything is drawn in content coordinates, the header included, which
    // therefore scrolls away with the rows.
    p.translate(-xPos * l.unitX, -yPos * r);
    const QFontMetrics fm(style_.main);
    // The layout gives the top of a text but drawText wants its baseline, hence the ascent.
    auto text = [&](int x, int top, const QString& s) { p.drawText(x, top + fm.ascent(), s); };

    // The header row above the first node row, in the window colour on black.
    p.fillRect(QRect(QPoint(2, 0), QPoint(l.rightEdge, r)), Qt::black);
    p.setPen(palette().color(QPalette::Window));
    text(l.weightX, l.textTop - r, Text(kTextWeights));
    text(l.nameX, l.textTop - r, Text(kTextNodes));

    // Limits the work to rows near the viewport. At position 5 with a height of 100 and rows of
    // 16, rows 3 to 5 + 84 / 16 = 10 are drawn, cut off at the last node.
    const int first = std::max(0, yPos - 2);
    const int last = std::min(l.count - 1, yPos + (viewport()->height() - r) / r);
    QPen dotted(Qt::black, 1, Qt::DotLine);
    auto row = [&](int i) {
        const mca::HierarchyNode& n = *model_.Nodes.At(i);
        p.setPen(i == model_.CurrentIndex ? kCurrentColour : QColor(Qt::black));
        text(l.NameX(n.Level), i * r + l.textTop, QString::fromStdString(n.Name()));
        p.setPen(dotted);
        p.drawLine(2, l.RowTop(i), 2, l.RowTop(i + 1));
        p.drawLine(2, l.RowTop(i + 1), l.rightEdge, l.RowTop(i + 1));
        p.drawLine(l.rightEdge, l.RowTop(i + 1), l.rightEdge, l.RowTop(i));
        p.drawLine(l.separatorX, l.RowTop(i), l.separatorX, l.RowTop(i + 1));
        const QString weight = WeightLabel(model_, n);
        if (!weight.isEmpty()) {
            p.setPen(kWeightColour);
            text(l.weightX, i * r + l.textTop, weight);
        }
    };
    for (int i = first; i <= last; ++i)
        row(i);
    // The current row is drawn a second time, after its neighbours, so its red name lies on top.
    // The bounds also keep an index outside the list away from the node lookup.
    if (model_.CurrentIndex >= first && model_.CurrentIndex <= last)
        row(model_.CurrentIndex);
}

void SidewaysView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    // The scroll positions go in as steps, not pixels; the front view converts them before its own
    // hit test.
    const auto hit = mca::SidewaysHit(Layout(), at.x(), at.y(), horizontalScrollBar()->value(),
                                      verticalScrollBar()->value());
    if (!hit)
        return;
    // The index is stored in 16 bits. It is set before the callback runs, so the callback already
    // finds the new node in the model.
    model_.CurrentIndex = static_cast<std::int16_t>(*hit);
    viewport()->update();
    if (selected)
        selected();
}

// Qt delivers the second press of a double-click here and not as an ordinary press; passing it on
// lets quick successive clicks each select.
void SidewaysView::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void SidewaysView::ShowRowOf(int index) {
    const mca::SidewaysLayout l = Layout();
    const int yPos = verticalScrollBar()->value();
    const int perPage = viewport()->height() / std::max(1, l.rowHeight);
    // The 2 allows for the header and the row's own height. At position 0 with 6 rows per page,
    // index 4 stays put (6 is not above 6) while index 5 scrolls. The repaint below is needed even
    // without scrolling, as the highlight may have moved.
    if (index + 2 < yPos || index + 2 > yPos + perPage)
        verticalScrollBar()->setValue(index);
    viewport()->update();
}

FrontView::FrontView(mca::McaModel& model, const TreeStyle& style, QWidget* parent)
    : QAbstractScrollArea(parent), model_(model), style_(style) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Besides being starting values, these maxima act as a lower limit, because painting only ever
    // raises them.
    horizontalScrollBar()->setRange(0, 100);
    verticalScrollBar()->setRange(0, 100);
    viewport()->setAutoFillBackground(true);
}

mca::FrontLayout FrontView::Layout() const {
    return mca::LayOutFront(model_, style_.Metrics());
}

void FrontView::DrawBox(QPainter& p, const mca::FrontLayout& l, const mca::FrontItem& item) const {
    const mca::HierarchyNode& n = *item.node;
    const int x = item.x;
    const int y = item.y;
    // Compares addresses, not names, so nodes with equal names are not confused. The red frame
    // lies 2 pixels outside the box and stays visible around its white fill.
    if (model_.Current() == &n) {
        p.setPen(kCurrentColour);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(QPoint(x - 2, y - 2), QPoint(x + l.w + 2, y + l.h + 2)));
    }
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(QRect(QPoint(x, y), QPoint(x + l.w, y + l.h)));
    // Reaches half the gap down towards the children's cross line. The extra pixel makes up for
    // halving an odd gap: 15 / 2 is 7 from each side, only 14 together.
    if (n.FirstChild)
        p.drawLine(x + l.w / 2, y + l.h, x + l.w / 2, y + l.h + l.gy / 2 + 1);
    const QFontMetrics fm(style_.small);
    const int sh = fm.height();
    p.setFont(style_.small);
    const QString name = QString::fromStdString(n.Name());
    // Centres the name: a box at 100, 80 wide, with a 30 pixel name starts it at 100 + 40 - 15 =
    // 125. The name begins a quarter line below the top edge and the weight one full line lower.
    p.drawText(x + l.w / 2 - fm.horizontalAdvance(name) / 2, y + sh / 4 + fm.ascent(), name);
    const QString weight = WeightLabel(model_, n);
    if (!weight.isEmpty()) {
        p.setPen(kWeightColour);
        p.drawText(x + l.w / 2 - fm.horizontalAdvance(weight) / 2, y + 5 * sh / 4 + fm.ascent(),
                   weight);
        p.setPen(Qt::black);
    }
    // Node 0 is treated as the top of the tree and gets no line upwards.
    if (model_.Nodes.At(0) != &n)
        p.drawLine(x + l.w / 2, y, x + l.w / 2, y - l.gy / 2 - 1);
}

void FrontView::paintEvent(QPaintEvent*) {
    const mca::FrontLayout l = Layout();
    // Without a current node nothing is drawn, and a pending focus change is kept for a later
    // paint.
    if (!l.current.node)
        return;
    mca::StoreFrontPositions(l);
    // The scroll range grows with the drawing.
    const QSize client = viewport()->size();
    // The old maximum is kept when the new drawing is smaller, so setting the range never clamps
    // the user's scroll position.
    horizontalScrollBar()->setRange(0,
                                    std::max(horizontalScrollBar()->maximum(),
                                             Range(l.rightEdge + 10, client.width(), kFrontUnitX)));
    verticalScrollBar()->setRange(0,
                                  std::max(verticalScrollBar()->maximum(),
                                           Range(l.bottomEdge + 10, client.height(), kFrontUnitY)));
    // Comes after the ranges, since setValue is clamped to them, and before the painter reads the
    // positions. Clearing the flag makes the view recentre once per focus change, after which the
    // user can scroll freely.
    if (focusChanged_) {
        focusChanged_ = false;
        horizontalScrollBar()->setValue(mca::FrontAutoScroll(l, client.width()));
        verticalScrollBar()->setValue(0);
    }
    QPainter p(viewport());
    p.translate(-horizontalScrollBar()->value() * kFrontUnitX,
                -verticalScrollBar()->value() * kFrontUnitY);
    p.setPen(Qt::black);
    const int gy = l.gy;
    if (!l.children.empty()) {
        for (const mca::FrontItem& c : l.children)
            DrawBox(p, l, c);
        // The cross line runs between the centres of the first and last child; with one child it
        // shrinks to a point.
        const int lineY = l.children.front().y - gy / 2;
        p.drawLine(l.children.front().x + l.w / 2, lineY, l.children.back().x + l.w / 2, lineY);
    }
    DrawBox(p, l, l.current);
    p.setBrush(Qt::black);
    p.setPen(Qt::black);
    auto square = [&](const mca::FrontItem& s, bool up, bool down) {
        p.drawRect(QRect(s.x, s.y, mca::kSquare, mca::kSquare));
        if (up)
            p.drawLine(s.x + 5, s.y, s.x + 5, s.y - gy / 2 - 1);
        // Stops 4 pixels short of half the gap: with a gap of 20 the stub is 6 long, a sign that
        // there are children which are not drawn here.
        if (down && s.node->FirstChild)
            p.drawLine(s.x + 5, s.y + 10, s.x + 5, s.y + 10 + gy / 2 - 4);
    };
    for (const auto* list : {&l.leftSiblings, &l.rightSiblings})
        for (const mca::FrontItem& s : *list)
            square(s, true, true);
    if (l.parent) {
        const int cy = l.current.y;
        // Middle of the bar over the current node and its siblings, rounded down: 40 to 101 gives
        // 70. The parent's connecting lines share this x.
        const int m = l.barA + (l.barB - l.barA) / 2;
        p.drawLine(l.barA, cy - gy / 2, l.barB, cy - gy / 2);
        p.drawLine(m, cy - gy / 2, m, cy - gy - 1);
        square(*l.parent, false, false);
        if (l.grandparent) {
            const int py = l.parent->y;
            p.drawLine(m, py, m, py - gy / 2);
            for (const auto* list : {&l.parentLeft, &l.parentRight})
                for (const mca::FrontItem& s : *list)
                    square(s, true, true);
            const int m2 = l.parentBarA + (l.parentBarB - l.parentBarA) / 2;
            p.drawLine(l.parentBarA, py - gy / 2, l.parentBarB, py - gy / 2);
            p.drawLine(m2, py - gy / 2, m2, py - gy - 1);
            square(*l.grandparent, false, false);
            // A half-gap stub shows that the tree goes on above the topmost square.
            if (l.grandparent->node->Parent) {
                const int gy0 = l.grandparent->y;
                p.drawLine(m2, gy0, m2, gy0 - gy / 2);
            }
        }
    }
}

void FrontView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    // Undoes the painter's translation: a click at x 30 with the bar at 5 means content x 30 + 5 *
    // 8 = 70.
    mca::HierarchyNode* hit =
        mca::FrontHit(Layout(), at.x() + horizontalScrollBar()->value() * kFrontUnitX,
                      at.y() + verticalScrollBar()->value() * kFrontUnitY);
    if (!hit)
        return;
    model_.CurrentIndex = static_cast<std::int16_t>(model_.Nodes.IndexOf(hit));
    // Makes the next paint scroll to the new neighbourhood, because the whole drawing is rebuilt
    // around the clicked node.
    focusChanged_ = true;
    viewport()->update();
    if (selected)
        selected();
}

}  // namespace mca_ui
