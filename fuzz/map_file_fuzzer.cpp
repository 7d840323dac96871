// Map files: any text reads (up to the first fault; what was read stays in the layer, as
// the map window keeps it). The layer, written back as text in drawing units (one record
// per part, a part started by a negative x again started so), reads back; from the
// second write on the text no longer changes. (The first read normalises: points that
// truncate to the same drawing point are thinned only on the next read.) The ecology
// map is also loaded from a folder holding the input as "KAVRA.MOS", and its areas are
// coloured.
#include <array>
#include <cstddef>
#include <cstdint>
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

    fuzz::WriteScratch("KAVRA.MOS", std::span(data, size));
    maps::MapSet set(maps::EcologyMapVariant());
    (void)set.Load(fuzz::ScratchPath(""));
    const std::array<double, 5> areas = {0.0, 0.25, 0.5, 0.75, 1.0};
    (void)set.SetAreaValues(areas);
    return 0;
}
