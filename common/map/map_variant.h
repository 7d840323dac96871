// What distinguishes the two programs' map windows, as data: the layer files with their
// colour lists and initial values, the transform of the map files, where the files are
// looked up, the message for missing files, which regions receive the zone values, and
// the window's behaviour (scroll bars, zoom, line colours).
//
// The planning map has seven layers (1 border, 2 rivers, 3 water-quality zones,
// 4 land-use zones, 5 towns, 6 coast line as read, 7 coast line moved by a host); the
// ecology map has one layer with the five areas of the bay.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/map/map_colour.h"
#include "common/map/map_file.h"

namespace maps {

enum class LayerShown { kAlways, kWithSectors, kWithMorphology };

struct RegionValue {
    std::int16_t id = 0;
    double value = 0.0;
};

struct LayerSpec {
    std::string file;
    std::vector<MapColour> colours;
    double initialValue = 0.0;              // every region
    std::vector<RegionValue> regionValues;  // then these regions
    LayerShown shown = LayerShown::kAlways;
};

struct MapVariant {
    std::string windowClass;
    MapTransform transform;
    std::vector<LayerSpec> layers;  // layer k is layers[k - 1]
    // Zone values go to these regions of this layer, value k to region zoneRegions[k].
    int zoneLayer = 1;
    std::vector<std::int16_t> zoneRegions;
    std::string missingMessage;
    bool captionIsFileName = false;  // else the application's name is the caption
    bool scrollBars = true;
    bool zoomable = true;
    bool colouredLines = true;  // open parts in their region's colour
    int initialX = 100;
    int initialY = 100;
    int initialWidth = 300;
    int initialHeight = 250;
};

inline constexpr MapTransform kPlanningTransform{23.0, 22.5, 0.06};
inline constexpr MapTransform kEcologyTransform{3.81, 9.91, 0.0352};

// Layer numbers of the planning map.
inline constexpr int kBorderLayer = 1;
inline constexpr int kRiverLayer = 2;
inline constexpr int kSectorLayer = 3;
inline constexpr int kLandUseLayer = 4;
inline constexpr int kTownLayer = 5;
inline constexpr int kCoastAsReadLayer = 6;
inline constexpr int kCoastWorkingLayer = 7;
// Region of the morphology layers holding the coast line, one point per erosion cell.
inline constexpr std::int16_t kCoastLineRegion = 2;

[[nodiscard]] MapVariant PlanningMapVariant();
[[nodiscard]] MapVariant EcologyMapVariant();

}  // namespace maps
