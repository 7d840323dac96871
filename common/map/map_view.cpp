/*
 * Turns region values into colour indices and keeps zoom, scroll ranges and scroll position
 * consistent. Each accepted zoom change ends in SetRanges(), which clamps the position to the new
 * range. The steps also move the position to hold the centre, whereas SetZoom() only clamps it.
 */
#include "common/map/map_view.h"

#include <algorithm>
#include <cmath>

namespace maps {

std::optional<int> ColourIndex(double value, int colourCount) {
    if (colourCount <= 0 || !std::isfinite(value) || value < -100.0)
        return std::nullopt;
    if (value <= 0.0)
        return 0;
    if (value >= 1.0)
        return colourCount - 1;
    // With 5 colours 0.5 gives trunc(2.5) = 2. The clamp catches a product that rounds up to n.
    const int k = static_cast<int>(std::trunc(value * colourCount));
    return std::clamp(k, 0, colourCount - 1);
}

PartStyle StyleForPart(double value, int colourCount, bool closed, bool colouredLines) {
    PartStyle style;
    style.fill = ColourIndex(value, colourCount);
    if (style.fill && !closed && colouredLines)
        style.pen = style.fill;
    return style;
}

int ViewportExtent(double zoom) {
    return static_cast<int>(std::nearbyint(1000.0 * zoom));
}

int ScrollRange(int windowExtent, double zoom, int clientExtent) {
    // A 300-pixel window at zoom 1.5 has content 448; with a client width of 298 the range is 159
    // / 10 = 15.
    const long long content = static_cast<long long>(std::nearbyint(windowExtent * zoom)) - 2;
    if (content <= clientExtent)
        return 0;
    return static_cast<int>((content - clientExtent + kScrollUnit - 1) / kScrollUnit);
}

void MapViewState::SetRanges(const ViewGeometry& g) {
    xRange = ScrollRange(g.width, zoom, g.clientWidth);
    yRange = ScrollRange(g.height, zoom, g.clientHeight);
    xPos = std::clamp(xPos, 0, xRange);
    yPos = std::clamp(yPos, 0, yRange);
}

bool MapViewState::ZoomIn(const ViewGeometry& g) {
    if (!(zoom < kZoomInLimit))
        return false;
    zoom *= kZoomStep;
    // Holding the centre needs 10 x' + w/2 = 1.5 (10 x + w/2), so x' = 1.5 x + w/40. For w = 300
    // and x = 0 that is 7.
    xPos = xPos * 3 / 2 + g.width / 40;
    yPos = yPos * 3 / 2 + g.height / 40;
    SetRanges(g);
    return true;
}

bool MapViewState::ZoomOut(const ViewGeometry& g) {
    if (!(zoom > 1.0))
        return false;
    zoom /= kZoomStep;
    // The inverse step can go negative, for example 7 * 2 / 3 - 5 = -1, which SetRanges() lifts to
    // 0.
    xPos = xPos * 2 / 3 - g.width / 60;
    yPos = yPos * 2 / 3 - g.height / 60;
    SetRanges(g);
    return true;
}

bool MapViewState::SetZoom(double value, const ViewGeometry& g) {
    if (!std::isfinite(value) || !(value > 0.0))
        return false;
    zoom = std::clamp(value, kMinZoom, kMaxZoom);
    SetRanges(g);
    return true;
}

}  // namespace maps
