/*
 * Builds the two map variants as plain data, which MapSet reads to load layers and route zone
 * values, and MapWindow to set up its window. Each function starts from the MapVariant defaults
 * and fills in layer files, colours, start values and zone regions. Layer order matters, since a
 * layer's number is its position in the list plus one.
 */
#include "common/map/map_variant.h"

namespace maps {

namespace {

// An empty ramp becomes an empty colour list, which ColourIndex turns into outline only.
std::vector<MapColour> Ramp(std::optional<std::vector<MapColour>> ramp) {
    return ramp ? std::move(*ramp) : std::vector<MapColour>{};
}

}  // namespace

MapVariant PlanningMapVariant() {
    MapVariant v;
    v.windowClass = "TRVMapWin";
    v.transform = kPlanningTransform;
    const std::vector<MapColour> coast{{0, 0, 0}, {255, 0, 0}};
    // Values pick colours by trunc(v n): in BORDER.EXP, with three colours, 0.0 gives index 0, 0.5
    // gives 1 and 1.0 gives 2.
    v.layers = {
        {"BORDER.EXP",
         {{255, 255, 127}, {191, 191, 191}, {127, 127, 255}},
         0.0,
         {{2, 0.5}, {3, 1.0}, {4, 0.0}},
         LayerShown::kAlways},
        {"RIVER.EXP", Ramp(RampB(5)), 0.0, {}, LayerShown::kAlways},
        {"SECTOR.EXP", Ramp(RampA(5)), -1000.0, {}, LayerShown::kWithSectors},
        {"SECTOR2.EXP",
         {{255, 0, 255}, {0, 127, 0}, {255, 127, 127}},
         0.0,
         {{3, 0.5},
          {6, 0.5},
          {9, 0.5},
          {13, 1.0},
          {14, 1.0},
          {15, 1.0},
          {16, 1.0},
          {17, 1.0},
          {18, 1.0}},
         LayerShown::kAlways},
        {"STAD.EXP", Ramp(RampA(5)), 1.0, {}, LayerShown::kAlways},
        {"MORPH.EXP", coast, 0.0, {}, LayerShown::kWithMorphology},
        {"MORPH.EXP", coast, 1.0, {}, LayerShown::kWithMorphology},
    };
    // Water-quality locations River, Gulf S, Gulf M, Cape R., Bay, North 1, North 2.
    v.zoneLayer = kSectorLayer;
    // The first value goes to region 6, the second to region 8; SetSectorValues needs exactly
    // seven entries here.
    v.zoneRegions = {6, 8, 7, 4, 5, 3, 2};
    v.missingMessage = "TERVIK-ZOD maps not found";
    v.captionIsFileName = true;
    v.scrollBars = true;
    v.zoomable = true;
    v.colouredLines = true;
    return v;
}

MapVariant EcologyMapVariant() {
    MapVariant v;
    v.windowClass = "BIOMapWin";
    v.transform = kEcologyTransform;
    std::vector<MapColour> colours;
    // The hue argument falls from 4/12 for i = 0 to 0 for i = 4, in steps of 1/12.
    for (int i = 0; i < 5; ++i)
        colours.push_back(ColourFromHsl((4.0 - i) / 12.0, 0.5, 0.66));
    v.layers = {{"KAVRA.MOS", colours, -1000.0, {}, LayerShown::kAlways}};
    // Areas A to E.
    v.zoneLayer = 1;
    v.zoneRegions = {10, 6, 5, 13, 9};
    v.missingMessage = "KAVRA.MOS not found";
    v.captionIsFileName = false;
    v.scrollBars = false;
    v.zoomable = false;
    v.colouredLines = false;
    return v;
}

}  // namespace maps
