/*
 * Shows a MapSet in a Qt scroll area and keeps three things in step: the layers, the zoom and
 * scroll state in view_, and the scroll bars. SetUp loads the files, after which the setters
 * change layer data and request a repaint. Zooming and resizing go through ApplyRanges, which
 * pushes view_ into the bars, while scrollContentsBy carries the user's scrolling back into view_.
 * paintEvent builds one transform from view_ and hands each shown layer to PaintLayer, which works
 * out colours from the region values on every paint, so no drawing state is cached.
 */
#include "common/map/ui/map_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>
#include <QScrollBar>

#include <cmath>

namespace maps {

QColor ToQColor(const MapColour& c) {
    return QColor(c.r, c.g, c.b);
}

namespace {

// No pattern means no hatch: SetHatch derives the layer's flag from this and PaintLayer takes its
// brush from it.
std::optional<Qt::BrushStyle> HatchPattern(std::int16_t style) {
    switch (style) {
        case 0:
            return Qt::HorPattern;
        case 1:
            return Qt::VerPattern;
        case 2:
            return Qt::FDiagPattern;
        case 3:
            return Qt::BDiagPattern;
        case 4:
            return Qt::CrossPattern;
        case 5:
            return Qt::DiagCrossPattern;
        default:
            return std::nullopt;
    }
}

QPolygon ToPolygon(const MapPart& part) {
    QPolygon polygon;
    polygon.reserve(static_cast<int>(part.points.size()));
    for (const MapPoint& p : part.points)
        polygon.append(QPoint(p.x, p.y));
    return polygon;
}

// The comparisons are inclusive, so a region of zero width or height, such as a straight line,
// still counts. A region without bounds is skipped.
bool Intersects(const MapRegion& r, const QRectF& area) {
    return r.HasBounds() && r.minX <= area.right() && r.maxX >= area.left() &&
           r.minY <= area.bottom() && r.maxY >= area.top();
}

}  // namespace

MapWindow::MapWindow(MapVariant variant, bool showSectors, bool showMorphology, QWidget* parent)
    : QAbstractScrollArea(parent),
      maps_(std::move(variant)),
      showSectors_(showSectors),
      showMorphology_(showMorphology) {
    // The parameter has been moved into maps_, so the settings must be read from there.
    const MapVariant& v = maps_.Variant();
    setObjectName(QString::fromStdString(v.windowClass));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    const Qt::ScrollBarPolicy bars = v.scrollBars ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    setHorizontalScrollBarPolicy(bars);
    setVerticalScrollBarPolicy(bars);
    // One step is one scroll unit, which is 10 pixels.
    horizontalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setSingleStep(1);
    QPalette pal = viewport()->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::Base, Qt::white);
    viewport()->setPalette(pal);
    viewport()->setAutoFillBackground(true);
    setGeometry(v.initialX, v.initialY, v.initialWidth, v.initialHeight);
    messages_ = [this](const QString& caption, const QString& text) {
        QMessageBox::warning(this, caption, text);
    };
}

MapWindow* MapWindow::CreatePlanning(bool showSectors, bool showMorphology, QWidget* parent) {
    return new MapWindow(PlanningMapVariant(), showSectors, showMorphology, parent);
}

// Both flags can be off because the single ecology layer is marked as always shown.
MapWindow* MapWindow::CreateEcology(QWidget* parent) {
    return new MapWindow(EcologyMapVariant(), false, false, parent);
}

QSize MapWindow::sizeHint() const {
    return {maps_.Variant().initialWidth, maps_.Variant().initialHeight};
}

// The ranges are applied before the message appears, so the window is consistent while a message
// box is open. zoomScale multiplies the current zoom, so two calls with 1.5 take 1.0 to 2.25. The
// returned reference is to report_, which the next call overwrites.
const MapLoadReport& MapWindow::SetUp(const std::optional<std::filesystem::path>& directory,
                                      double zoomScale) {
    report_ = maps_.Load(directory);
    ApplyRanges();
    viewport()->update();
    if (!report_.mapsLoaded && messages_) {
        const MapVariant& v = maps_.Variant();
        const QString caption = v.captionIsFileName ? QString::fromStdString(report_.failedFile)
                                                    : QCoreApplication::applicationName();
        messages_(caption, QString::fromStdString(v.missingMessage));
    }
    if (zoomScale != 1)
        (void)SetZoom(view_.zoom * zoomScale);
    return report_;
}

// The outer size includes the frame, while the viewport size is the area actually drawn on.
ViewGeometry MapWindow::Geometry() const {
    return {width(), height(), viewport()->width(), viewport()->height()};
}

// Call this after any change of zoom or size. Without scroll bars the position is pinned to the
// origin.
void MapWindow::ApplyRanges() {
    if (!maps_.Variant().scrollBars) {
        view_.xPos = view_.yPos = 0;
        return;
    }
    view_.SetRanges(Geometry());
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    // Unblocked, a change in one bar would reach scrollContentsBy, which copies both bars into
    // view_ and would overwrite the new position with the other bar's old value.
    const QSignalBlocker blockH(h);
    const QSignalBlocker blockV(v);
    h->setRange(0, view_.xRange);
    v->setRange(0, view_.yRange);
    // A page is the visible width in scroll units, so 300 pixels give 30; the minimum of 1 keeps
    // paging working in a tiny window.
    h->setPageStep(std::max(1, viewport()->width() / kScrollUnit));
    v->setPageStep(std::max(1, viewport()->height() / kScrollUnit));
    h->setValue(view_.xPos);
    v->setValue(view_.yPos);
}

void MapWindow::ZoomIn() {
    if (!maps_.Variant().zoomable)
        return;
    if (view_.ZoomIn(Geometry())) {
        ApplyRanges();
        viewport()->update();
    }
}

void MapWindow::ZoomOut() {
    if (!maps_.Variant().zoomable)
        return;
    if (view_.ZoomOut(Geometry())) {
        ApplyRanges();
        viewport()->update();
    }
}

QSizeF MapWindow::Extent() const {
    // A default QSizeF is (-1, -1), so the result stays empty when no shown region has bounds.
    QSizeF extent;
    for (int k = 1; k <= maps_.LayerCount(); ++k) {
        if (!maps_.Shown(k, showSectors_, showMorphology_))
            continue;
        for (const MapRegion& region : maps_.Layer(k)->regions) {
            if (region.HasBounds())
                extent = extent.expandedTo(QSizeF(region.maxX, region.maxY));
        }
    }
    return extent;
}

// Unlike ZoomIn and ZoomOut, this ignores the variant's zoomable flag, so a host can scale the
// ecology map too.
bool MapWindow::SetZoom(double zoom) {
    if (!view_.SetZoom(zoom, Geometry()))
        return false;
    ApplyRanges();
    viewport()->update();
    return true;
}

// Returns false, with the values unchanged, when the variant does not have seven zone regions.
bool MapWindow::SetSectorValues(std::span<const double, 7> values) {
    const bool ok = maps_.SetSectorValues(values);
    MapChanged();
    return ok;
}

bool MapWindow::SetAreaValues(std::span<const double, 5> values) {
    const bool ok = maps_.SetAreaValues(values);
    MapChanged();
    return ok;
}

bool MapWindow::SetRegionValue(int layer, std::int16_t region, double value) {
    MapLayer* l = maps_.Layer(layer);
    // The maps:: prefix is needed because the member function of the same name hides the free one.
    const bool ok = l != nullptr && maps::SetRegionValue(*l, region, value);
    MapChanged();
    return ok;
}

bool MapWindow::SetAllValues(int layer, double value) {
    MapLayer* l = maps_.Layer(layer);
    if (l == nullptr)
        return false;
    maps::SetAllValues(*l, value);
    MapChanged();
    return true;
}

bool MapWindow::SetColours(int layer, std::vector<MapColour> colours) {
    MapLayer* l = maps_.Layer(layer);
    if (l == nullptr)
        return false;
    // Region values stay as they are and are spread over the new list: 0.5 picks index 1 of three
    // colours but index 2 of five.
    l->colours = std::move(colours);
    MapChanged();
    return true;
}

bool MapWindow::SetHatch(int layer, std::int16_t style) {
    MapLayer* l = maps_.Layer(layer);
    if (l == nullptr)
        return false;
    // A style outside 0 to 5 is stored but turns the hatch off.
    l->hatchStyle = style;
    l->hatch = HatchPattern(style).has_value();
    MapChanged();
    return true;
}

bool MapWindow::SetRegionPoint(int layer, std::int16_t region, std::size_t part, std::size_t index,
                               double x, double y) {
    MapLayer* l = maps_.Layer(layer);
    MapRegion* r = l != nullptr ? FindRegion(*l, region) : nullptr;
    const bool ok = r != nullptr && maps::SetRegionPoint(*r, part, index, x, y);
    if (ok)
        MapChanged();
    return ok;
}

void MapWindow::MapChanged() {
    viewport()->update();
}

bool MapWindow::viewportEvent(QEvent* event) {
    // The scroll ranges depend on the client area, so they are recomputed whenever the viewport
    // changes size.
    if (event->type() == QEvent::Resize) {
        ApplyRanges();
        viewport()->update();
    }
    return QAbstractScrollArea::viewportEvent(event);
}

// The deltas are ignored; reading the absolute bar values keeps view_ from drifting.
void MapWindow::scrollContentsBy(int, int) {
    view_.xPos = horizontalScrollBar()->value();
    view_.yPos = verticalScrollBar()->value();
    viewport()->update();
}

void MapWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, true);

    // Taken from the rounded viewport extent, so zoom 0.4444 draws at 444 / 1000 = 0.444. A zero
    // scale would leave the transform without an inverse.
    const double scale = ViewportExtent(view_.zoom) / 1000.0;
    if (!(scale > 0.0))
        return;
    // Half a pixel puts a drawing unit's lines on pixel centres, so that a width-1 line at
    // zoom 1 covers exactly one pixel row instead of blurring over two.
    QTransform transform;
    // Qt applies the later call to the points first, so the offset stays in pixels. At zoom 1.5
    // and scroll position 3, x = 100 lands at 150 + 0.5 - 30 = 120.5.
    transform.translate(0.5 - view_.xPos * kScrollUnit, 0.5 - view_.yPos * kScrollUnit);
    transform.scale(scale, scale);
    painter.setTransform(transform);

    // The update area, grown by a pen's width at this zoom, in drawing units.
    const int grow = static_cast<int>(std::nearbyint(view_.zoom));
    const QRectF logical =
        transform.inverted().mapRect(QRectF(event->rect().adjusted(-grow, -grow, grow, grow)));

    // Later layers paint over earlier ones, so the layer order is also the stacking order.
    for (int k = 1; k <= maps_.LayerCount(); ++k) {
        if (maps_.Shown(k, showSectors_, showMorphology_))
            PaintLayer(painter, *maps_.Layer(k), logical);
    }
}

void MapWindow::PaintLayer(QPainter& painter, const MapLayer& layer, const QRectF& logical) const {
    const int n = static_cast<int>(layer.colours.size());
    // Width 0 makes a cosmetic pen, one pixel wide at any scale; the coloured pen below has width
    // 1 in drawing units and grows with the zoom.
    const QPen blackPen(Qt::black, 0);
    const std::optional<Qt::BrushStyle> hatch =
        layer.hatch ? HatchPattern(layer.hatchStyle) : std::nullopt;
    const bool colouredLines = maps_.Variant().colouredLines;

    for (const MapRegion& region : layer.regions) {
        if (!Intersects(region, logical))
            continue;
        for (const MapPart& part : region.parts) {
            const bool closed = part.Closed();
            // n is the size of this layer's colour list, so the indices in the style can be used
            // on it directly.
            const PartStyle style = StyleForPart(region.value, n, closed, colouredLines);
            const QColor fill = style.fill ? ToQColor(layer.colours[*style.fill]) : QColor();
            painter.setBrush(style.fill ? QBrush(fill) : QBrush(Qt::NoBrush));
            if (style.pen) {
                QPen pen(ToQColor(layer.colours[*style.pen]), 1);
                pen.setCapStyle(Qt::RoundCap);
                pen.setJoinStyle(Qt::RoundJoin);
                painter.setPen(pen);
            } else {
                painter.setPen(blackPen);
            }
            const QPolygon polygon = ToPolygon(part);
            // The first pass draws the plain fill and the second lays the black hatch over it; the
            // fill shows between the hatch lines.
            for (int pass = 0; pass < (hatch ? 2 : 1); ++pass) {
                if (pass == 1)
                    painter.setBrush(QBrush(Qt::black, *hatch));
                // With the odd-even rule, areas that the outline encloses twice stay unfilled. A
                // polyline takes no brush, so hatching does not alter open parts.
                if (closed)
                    painter.drawPolygon(polygon, Qt::OddEvenFill);
                else
                    painter.drawPolyline(polygon);
            }
        }
    }
}

}  // namespace maps
