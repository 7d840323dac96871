// The vector map model: a layer holds regions, a region holds parts (rings or lines),
// a part holds points in drawing units (16-bit integers, y downwards).
//
// A part whose last point equals its first is closed and is drawn filled; any other part
// is an open line. A region's thematic value chooses its colour from the layer's colour
// list (see map_view.h). Region geometry (centroid, bounding box) is derived from the
// stored points and is kept up to date by the operations here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/map/map_colour.h"

namespace maps {

struct MapPoint {
    std::int16_t x = 0;
    std::int16_t y = 0;

    friend bool operator==(const MapPoint&, const MapPoint&) = default;
};

struct MapPart {
    float firstX = 0.0f;  // first point as read, in map units (x without its sign)
    float firstY = 0.0f;
    std::vector<MapPoint> points;
    std::uint8_t flag = 0;  // 0: first part of a record; 1: started by a negative x

    [[nodiscard]] bool Closed() const {
        return points.size() >= 2 && points.front() == points.back();
    }
};

inline constexpr double kNoBound = 1e100;

struct MapRegion {
    std::int16_t id = 0;
    double value = 0.0;
    std::vector<MapPart> parts;
    double centroidX = 0.0;
    double centroidY = 0.0;
    double minX = kNoBound;
    double minY = kNoBound;
    double maxX = -kNoBound;
    double maxY = -kNoBound;
    std::string name;  // never set by the map files; kept for hosts

    [[nodiscard]] bool HasBounds() const { return minX <= maxX && minY <= maxY; }
};

inline constexpr std::int16_t kNoHatch = -1;

struct MapLayer {
    std::vector<MapRegion> regions;  // in order of first appearance in the file
    std::vector<MapColour> colours;
    std::int16_t hatchStyle = kNoHatch;
    bool hatch = false;
};

// Centroid (mean of all points of all parts) and bounding box of the region.
void RecomputeGeometry(MapRegion& region);

// First region with that id, or nullptr.
[[nodiscard]] MapRegion* FindRegion(MapLayer& layer, std::int16_t id);
[[nodiscard]] const MapRegion* FindRegion(const MapLayer& layer, std::int16_t id);

// Sets the value of the first region with that id; false when there is none.
bool SetRegionValue(MapLayer& layer, std::int16_t id, double value);
void SetAllValues(MapLayer& layer, double value);

// Gives `values[k]` to region `ids[k]` for every k present in both (missing regions are
// skipped). Returns false when the two lists differ in length (nothing is changed).
bool SetValuesInOrder(MapLayer& layer, std::span<const std::int16_t> ids,
                      std::span<const double> values);

// Moves an existing point of a region's part to (x, y), rounded half to even and
// clamped to the 16-bit range, and updates the region's geometry. Returns false, and
// changes nothing, when the part or point does not exist or a coordinate is NaN.
bool SetRegionPoint(MapRegion& region, std::size_t part, std::size_t index, double x, double y);

// Rounds half to even and clamps into the 16-bit range (NaN gives 0).
[[nodiscard]] std::int16_t ClampToInt16(double v);

}  // namespace maps
