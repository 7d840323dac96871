/*
 * Finds, recolours and reshapes the regions of a layer held in memory. Value changes look the
 * region up by id and touch only its value, while a point change also re-derives the region's
 * centroid and bounds. Because the lookup takes the first match, a second region with the same id
 * would be passed over.
 */
#include "common/map/map_layer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace maps {

void RecomputeGeometry(MapRegion& region) {
    double sumX = 0.0;
    double sumY = 0.0;
    std::size_t count = 0;
    // The box starts inverted so that the first point sets all four sides. Without points it stays
    // inverted, which is how HasBounds() tells an empty region.
    region.minX = region.minY = kNoBound;
    region.maxX = region.maxY = -kNoBound;
    for (const MapPart& part : region.parts) {
        for (const MapPoint& p : part.points) {
            sumX += p.x;
            sumY += p.y;
            ++count;
            region.minX = std::min(region.minX, static_cast<double>(p.x));
            region.minY = std::min(region.minY, static_cast<double>(p.y));
            region.maxX = std::max(region.maxX, static_cast<double>(p.x));
            region.maxY = std::max(region.maxY, static_cast<double>(p.y));
        }
    }
    // A region without points keeps a centroid of (0, 0) and no bounding box.
    region.centroidX = count > 0 ? sumX / static_cast<double>(count) : 0.0;
    region.centroidY = count > 0 ? sumY / static_cast<double>(count) : 0.0;
}

MapRegion* FindRegion(MapLayer& layer, std::int16_t id) {
    auto it = std::find_if(layer.regions.begin(), layer.regions.end(),
                           [id](const MapRegion& r) { return r.id == id; });
    return it == layer.regions.end() ? nullptr : &*it;
}

const MapRegion* FindRegion(const MapLayer& layer, std::int16_t id) {
    // The cast is sound because the other overload only reads the layer, and the result becomes
    // const again.
    return FindRegion(const_cast<MapLayer&>(layer), id);
}

bool SetRegionValue(MapLayer& layer, std::int16_t id, double value) {
    MapRegion* region = FindRegion(layer, id);
    if (region == nullptr)
        return false;
    region->value = value;
    return true;
}

void SetAllValues(MapLayer& layer, double value) {
    for (MapRegion& region : layer.regions)
        region.value = value;
}

bool SetValuesInOrder(MapLayer& layer, std::span<const std::int16_t> ids,
                      std::span<const double> values) {
    if (ids.size() != values.size())
        return false;
    // An id listed twice keeps the later value.
    for (std::size_t k = 0; k < ids.size(); ++k)
        SetRegionValue(layer, ids[k], values[k]);
    return true;
}

std::int16_t ClampToInt16(double v) {
    if (std::isnan(v))
        return 0;
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4. The clamp must precede the cast,
    // since converting an out-of-range double is undefined; infinities end at the range limits.
    const double r = std::nearbyint(v);
    return static_cast<std::int16_t>(std::clamp(r, double{std::numeric_limits<std::int16_t>::min()},
                                                double{std::numeric_limits<std::int16_t>::max()}));
}

bool SetRegionPoint(MapRegion& region, std::size_t part, std::size_t index, double x, double y) {
    if (part >= region.parts.size() || index >= region.parts[part].points.size())
        return false;
    // ClampToInt16 would turn NaN into 0 and drag the point onto an axis.
    if (std::isnan(x) || std::isnan(y))
        return false;
    region.parts[part].points[index] = {ClampToInt16(x), ClampToInt16(y)};
    // The old position may have been an extreme, so the box cannot just be widened.
    RecomputeGeometry(region);
    return true;
}

}  // namespace maps
