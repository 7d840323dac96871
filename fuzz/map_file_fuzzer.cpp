// Map files: any text reads (up to the first fault; what was read stays in the layer, as
// the map window keeps it). The layer, written back as text in drawing units (one record
// per part, a part started by a negative x again started so), reads back; from the
// second write on the text no longer changes. (The first read normalises: points that
// truncate to the same drawing point are thinned only on the next read.) Both map
// windows' layer sets are also loaded from a folder where every file they read holds
// the input, and coloured as their hosts colour them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "common/map/map_file.h"
#include "common/map/map_set.h"
#include "common/map/map_variant.h"
#include "common/map/map_view.h"
#include "fuzz/fuzz_support.h"

namespace {

// Written coordinates are drawing units plus this offset, so that every x is positive
// and only a part's first point carries the sign that starts a part.
constexpr int kOffset = 40000;
constexpr maps::MapTransform kWrittenTransform{kOffset, 0.0, 1.0};

std::string Write(const maps::MapLayer& layer) {
    std::string text;
    for (const maps::MapRegion& region : layer.regions) {
        const std::string id = std::to_string(region.id);
        if (region.parts.empty())
            text += id + " 0 0\n";
        for (const maps::MapPart& part : region.parts) {
            text += id + " 0 " + std::to_string(part.points.size()) + "\n";
            for (std::size_t i = 0; i < part.points.size(); ++i) {
                const int x = part.points[i].x + kOffset;
                const bool starts = i == 0 && part.flag == 1;
                text += std::to_string(starts ? -x : x) + " " +
                        std::to_string(-static_cast<int>(part.points[i].y)) + "\n";
            }
        }
    }
    return text;
}

void RoundTrip(const maps::MapLayer& layer) {
    const std::string once = Write(layer);
    const maps::MapReadResult second = maps::ParseMapText(once, kWrittenTransform, "once");
    fuzz::Check(second.Ok(), "written layer reads");
    fuzz::Check(second.layer.regions.size() == layer.regions.size(), "same regions");
    const std::string twice = Write(second.layer);
    const maps::MapReadResult third = maps::ParseMapText(twice, kWrittenTransform, "twice");
    fuzz::Check(third.Ok() && Write(third.layer) == twice, "second write is a fixpoint");
}

// Every file of both map variants, in the scratch folder, names the input file.
void LinkMapFiles() {
    static const bool linked = [] {
        for (const maps::MapVariant& v : {maps::PlanningMapVariant(), maps::EcologyMapVariant()}) {
            for (const maps::LayerSpec& layer : v.layers) {
                std::error_code ec;
                std::filesystem::create_symlink("input.map", fuzz::ScratchPath(layer.file), ec);
            }
        }
        return true;
    }();
    (void)linked;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const maps::MapTransform& t : {maps::kPlanningTransform, maps::kEcologyTransform}) {
        maps::MapReadResult read = maps::ParseMapText(text, t, "input");
        fuzz::Check(read.Ok() == read.message.empty(), "a fault says why");
        RoundTrip(read.layer);
        for (maps::MapRegion& region : read.layer.regions) {
            for (const maps::MapPart& part : region.parts) {
                (void)maps::StyleForPart(region.value, static_cast<int>(read.layer.colours.size()),
                                         part.Closed(), true);
            }
            if (!region.parts.empty() && !region.parts[0].points.empty())
                (void)maps::SetRegionPoint(region, 0, 0, region.centroidX, region.centroidY);
        }
    }

    LinkMapFiles();
    fuzz::WriteScratch("input.map", std::span(data, size));
    maps::MapSet ecology(maps::EcologyMapVariant());
    (void)ecology.Load(fuzz::ScratchPath(""));
    const std::array<double, 5> areas = {0.0, 0.25, 0.5, 0.75, 1.0};
    (void)ecology.SetAreaValues(areas);
    maps::MapSet planning(maps::PlanningMapVariant());
    (void)planning.Load(fuzz::ScratchPath(""));
    const std::array<double, 7> sectors = {-1.0, 0.0, 0.1, 0.5, 0.9, 1.0, 2.0};
    (void)planning.SetSectorValues(sectors);
    // The erosion view moves the working coast line, one point per cell.
    if (maps::MapLayer* coast = planning.Layer(maps::kCoastWorkingLayer)) {
        if (maps::MapRegion* line = maps::FindRegion(*coast, maps::kCoastLineRegion)) {
            for (std::size_t i = 0; i < 12; ++i)
                (void)maps::SetRegionPoint(*line, 0, i, 100.0 * static_cast<double>(i), -40000.0);
        }
    }
    return 0;
}
