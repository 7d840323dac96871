/*
 * Holds the layers of one map variant and fills them from its files. The constructor makes a layer
 * for each layer spec, with colours but no regions; Load then reads every file and lays the
 * variant's colours and values over the result. layers_ and variant_.layers share their indices,
 * while callers number layers from 1.
 */
#include "common/map/map_set.h"

#include "common/core/file_io.h"
#include "common/core/program_folders.h"

namespace maps {

MapSet::MapSet(MapVariant variant) : variant_(std::move(variant)) {
    // Reads the member, as the parameter has been moved from.
    layers_.resize(variant_.layers.size());
    for (std::size_t k = 0; k < layers_.size(); ++k)
        layers_[k].colours = variant_.layers[k].colours;
}

std::optional<std::filesystem::path> MapSet::Locate(
    const std::string& file, const std::optional<std::filesystem::path>& dir) const {
    // A given directory is used alone, without falling back to the program's files.
    if (dir)
        return *dir / file;
    // A map is one of the program's own files: never one of the current directory.
    const std::filesystem::path programDir = core::ProgramDirectory();
    if (programDir.empty())
        return std::nullopt;
    // Not found: the path beside the program, which the read reports as missing.
    return core::FindShippedFile(programDir, core::ShippedKind::kData, file)
        .value_or(programDir / file);
}

MapLoadReport MapSet::Load(const std::optional<std::filesystem::path>& directory) {
    MapLoadReport report;
    for (std::size_t k = 0; k < variant_.layers.size(); ++k) {
        const LayerSpec& wanted = variant_.layers[k];
        MapReadResult read;
        if (const auto path = Locate(wanted.file, directory)) {
            read = ReadMapFile(*path, variant_.transform);
        } else {
            read.error = MapFileError::kCannotOpen;
            read.message = "cannot find " + wanted.file;
        }
        // A failure does not end the loop: `errors` gathers every message, while failedLayer and
        // failedFile keep the last. If layers 1 and 3 fail, failedLayer is 3.
        if (!read.Ok()) {
            report.mapsLoaded = false;
            report.failedLayer = static_cast<int>(k) + 1;
            report.failedFile = wanted.file;
            report.errors.push_back(read.message);
        }
        MapLayer& layer = layers_[k];
        // Taken over even after a failure, with the regions read before the fault. Pointers to the
        // layer stay valid, those to its former regions do not.
        layer = std::move(read.layer);
        layer.colours = wanted.colours;
        // The general value goes first, or it would overwrite the values of single regions.
        SetAllValues(layer, wanted.initialValue);
        for (const RegionValue& rv : wanted.regionValues)
            SetRegionValue(layer, rv.id, rv.value);
    }
    return report;
}

MapLayer* MapSet::Layer(int number) {
    if (number < 1 || number > LayerCount())
        return nullptr;
    return &layers_[static_cast<std::size_t>(number - 1)];
}

const MapLayer* MapSet::Layer(int number) const {
    // Shares the range check; the other overload changes no member.
    return const_cast<MapSet*>(this)->Layer(number);
}

bool MapSet::Shown(int number, bool showSectors, bool showMorphology) const {
    if (number < 1 || number > LayerCount())
        return false;
    switch (variant_.layers[static_cast<std::size_t>(number - 1)].shown) {
        case LayerShown::kWithSectors:
            return showSectors;
        case LayerShown::kWithMorphology:
            return showMorphology;
        case LayerShown::kAlways:
            break;
    }
    return true;
}

// Gives values[k] to the region zoneRegions[k]. False, with nothing changed, when the zone layer
// does not exist or the lengths differ.
bool MapSet::SetZoneValues(std::span<const double> values) {
    MapLayer* layer = Layer(variant_.zoneLayer);
    if (layer == nullptr)
        return false;
    return SetValuesInOrder(*layer, variant_.zoneRegions, values);
}

}  // namespace maps
