// The layers of one map window, read from the variant's files, with the operations the
// hosting dialogs use to colour regions.
//
// A file that cannot be read completely leaves its layer with what was read (nothing when
// it cannot be opened) and clears the maps-loaded flag; the other layers are read as
// usual, and every layer gets its colour list and initial values either way.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/map/map_layer.h"
#include "common/map/map_variant.h"

namespace maps {

struct MapLoadReport {
    bool mapsLoaded = true;
    int failedLayer = 0;     // number of the last layer that failed, 0 when none
    std::string failedFile;  // its file name
    std::vector<std::string> errors;
};

class MapSet {
  public:
    explicit MapSet(MapVariant variant);

    // Reads every layer. With `directory` the files are read from there only; otherwise
    // they are looked up as the variant says.
    MapLoadReport Load(const std::optional<std::filesystem::path>& directory = std::nullopt);

    [[nodiscard]] const MapVariant& Variant() const { return variant_; }
    [[nodiscard]] int LayerCount() const { return static_cast<int>(layers_.size()); }
    // Layer by number (1 ... LayerCount()); nullptr for any other number.
    [[nodiscard]] MapLayer* Layer(int number);
    [[nodiscard]] const MapLayer* Layer(int number) const;
    // Whether a layer is drawn with these show flags.
    [[nodiscard]] bool Shown(int number, bool showSectors, bool showMorphology) const;

    // Values for the variant's zone regions, in their order; false (nothing changed) when
    // the count does not match.
    bool SetZoneValues(std::span<const double> values);
    // Planning map: River, Gulf S, Gulf M, Cape R., Bay, North 1, North 2.
    bool SetSectorValues(std::span<const double, 7> values) { return SetZoneValues(values); }
    // Ecology map: areas A to E.
    bool SetAreaValues(std::span<const double, 5> values) { return SetZoneValues(values); }

  private:
    std::optional<std::filesystem::path> Locate(
        const std::string& file, const std::optional<std::filesystem::path>& dir) const;

    MapVariant variant_;
    std::vector<MapLayer> layers_;
};

}  // namespace maps
