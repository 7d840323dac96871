/*
 * Draws a schematic coast and, on top of it, a labelled box for each marker of the strategy last
 * passed to Show. Show only stores the marker numbers and asks for a repaint; paintEvent then
 * walks the table of places and skips markers not in that set. Positions are fractions of the
 * widget's size, so the picture scales with the dialog.
 */
#include "planning/window/strategy_map.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

#include "planning/data/strategy_markers.h"

namespace workbench {

namespace {

// Where each marker sits on the map (fractions of its width and height), its short
// label and whether it stands for a gain (green), a loss (red) or a measure (yellow).
enum class Tone { Gain, Loss, Measure };
// x and y give the centre of the marker's box, not its corner.
struct MarkerPlace {
    int marker;
    double x;
    double y;
    const char* label;
    Tone tone;
};

// Each number from 106 to 132 has one row; a marker without a row would not be drawn. Several
// share a place, such as 106 and 121 or 115, 116 and 119. Rows are painted in table order, so if
// two of these were shown together the later would cover the earlier.
constexpr std::array<MarkerPlace, 27> kPlaces = {{
    {106, 0.18, 0.30, "Agr", Tone::Gain},      {121, 0.18, 0.30, "Agr", Tone::Loss},
    {107, 0.40, 0.62, "Shr", Tone::Gain},      {124, 0.40, 0.62, "Shr", Tone::Loss},
    {130, 0.30, 0.78, "Res", Tone::Gain},      {129, 0.30, 0.78, "Res", Tone::Loss},
    {125, 0.52, 0.44, "Man", Tone::Gain},      {126, 0.52, 0.44, "Man", Tone::Loss},
    {110, 0.12, 0.56, "Swa", Tone::Gain},      {122, 0.12, 0.56, "Swa", Tone::Loss},
    {114, 0.30, 0.14, "Aba", Tone::Gain},      {123, 0.30, 0.14, "Aba", Tone::Loss},
    {109, 0.44, 0.26, "CD", Tone::Measure},    {127, 0.44, 0.26, "CD+T", Tone::Measure},
    {111, 0.22, 0.44, "Reg", Tone::Measure},   {131, 0.22, 0.44, "Reg+S", Tone::Measure},
    {132, 0.08, 0.38, "Res.", Tone::Measure},  {113, 0.10, 0.72, "Div", Tone::Measure},
    {128, 0.20, 0.90, "N.Res", Tone::Measure}, {115, 0.66, 0.22, "Prot", Tone::Measure},
    {116, 0.66, 0.22, "Adpt", Tone::Measure},  {119, 0.66, 0.22, "Retr", Tone::Measure},
    {112, 0.42, 0.90, "WWTP1", Tone::Measure}, {118, 0.42, 0.90, "WWTP2", Tone::Measure},
    {120, 0.56, 0.70, "Shr%", Tone::Measure},  {108, 0.62, 0.88, "Port%", Tone::Measure},
    {117, 0.08, 0.88, "Ind%", Tone::Measure},
}};

QColor ToneColour(Tone tone) {
    switch (tone) {
        case Tone::Gain:
            return QColor(60, 170, 60);
        case Tone::Loss:
            return QColor(210, 50, 40);
        case Tone::Measure:
            return QColor(250, 210, 60);
    }
    // Reached only by a value outside the enum.
    return Qt::white;
}

void PaintArea(QPainter& p, const QRectF& r) {
    p.fillRect(r, QColor(120, 170, 220));  // the sea and the bay
    // Turns fractions into widget coordinates: in an area 400 wide starting at 0, x = 0.62 lands
    // at 248.
    const auto at = [&r](double x, double y) {
        return QPointF(r.left() + x * r.width(), r.top() + y * r.height());
    };
    QPainterPath land;
    land.moveTo(at(0, 0));
    land.lineTo(at(0.62, 0));
    land.cubicTo(at(0.60, 0.20), at(0.70, 0.30), at(0.62, 0.40));
    land.cubicTo(at(0.50, 0.50), at(0.66, 0.58), at(0.74, 0.62));  // the bay's northern cape
    land.cubicTo(at(0.70, 0.76), at(0.78, 0.90), at(0.82, 1.0));
    land.lineTo(at(0, 1));
    land.closeSubpath();
    p.setPen(QPen(QColor(90, 110, 60), 1));
    p.setBrush(QColor(200, 220, 160));
    p.drawPath(land);
    QPainterPath river;
    river.moveTo(at(0, 0.48));
    river.cubicTo(at(0.2, 0.40), at(0.35, 0.55), at(0.58, 0.47));
    p.setPen(QPen(QColor(70, 120, 200), 2));
    // Without this the land's brush would still be set, and drawPath would fill the open river
    // curve as if it were closed.
    p.setBrush(Qt::NoBrush);
    p.drawPath(river);
}

}  // namespace

// With an area, it becomes the parent and owner, and its layout keeps the map at full size;
// without one, the creator must delete the map.
StrategyMap::StrategyMap(QWidget* area) : QWidget(area) {
    setObjectName("strategyMap");
    if (area) {
        auto* layout = new QVBoxLayout(area);
        layout->setContentsMargins(1, 1, 1, 1);
        layout->addWidget(this);
    }
}

void StrategyMap::Show(const planning::Strategy* s) {
    shown_ = s ? planning::ShownMarkers(*s) : std::vector<int>{};
    update();
}

bool StrategyMap::IsShown(int marker) const {
    // Binary search needs shown_ in ascending order, so it relies on ShownMarkers returning the
    // numbers sorted.
    return std::binary_search(shown_.begin(), shown_.end(), marker);
}

void StrategyMap::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    PaintArea(p, r);
    QFont font = p.font();
    // The label size follows the height but stays at 8 pixels or more: a height of 440 gives 20, a
    // height of 150 would give 6 and is raised to 8.
    font.setPixelSize(std::max(8, static_cast<int>(r.height() / 22)));
    p.setFont(font);
    const QFontMetrics metrics(font);
    for (const MarkerPlace& m : kPlaces) {
        if (!IsShown(m.marker))
            continue;
        const QString label = QString::fromLatin1(m.label);
        const QSizeF size(metrics.horizontalAdvance(label) + 6, metrics.height() + 2);
        // Half the box size is subtracted to centre it: at x = 0.18 in a width of 400, a box 36
        // wide starts at 72 - 18 = 54.
        const QRectF box(r.left() + m.x * r.width() - size.width() / 2,
                         r.top() + m.y * r.height() - size.height() / 2, size.width(),
                         size.height());
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(ToneColour(m.tone));
        p.drawRoundedRect(box, 3, 3);
        p.drawText(box, Qt::AlignCenter, label);
    }
}

}  // namespace workbench
