// Reader of the vector map files (text, one file per layer).
//
// Layout: a sequence of region records until the end of the file.
//   header line   region-id  ignored-integer  N          (three integers)
//   N point lines x  y                                    (two reals, map units)
// A point whose x is negative starts a new part of the same region (its x is taken as
// |x|). A region id may occur in several records; all their parts belong to it.
// Blank lines are skipped; tokens after the expected numbers on a line are ignored.
//
// Each point is transformed while it is read: X = x - dx, Y = dy - y, stored as
// (trunc(X / s), trunc(Y / s)). A point that is no farther than 0 from the last stored
// point of a part of at least two points replaces that point instead of being appended.
//
// Nothing in the file is trusted: nothing is allocated from a point count; a non-number,
// a record that runs past the end of the file, a region id or point count that does not
// fit 16 bits, or a point whose stored value does not fit 16 bits ends the read with an
// error code. What was read up to that point stays in the layer.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "common/map/map_layer.h"

namespace maps {

struct MapTransform {
    double dx = 0.0;
    double dy = 0.0;
    double s = 1.0;
};

// Error codes of a map read; the values follow the I/O result codes of the original
// programs' runtime, so a reported number means the same thing as there.
enum class MapFileError : int {
    kNone = 0,
    kCannotOpen = 2,     // missing or unreadable file
    kReadPastEnd = 100,  // a record or line ends before its numbers
    kBadNumber = 106,    // a token that is not a (finite) number
    kOutOfRange = 201,   // a value that does not fit 16 bits
};

struct MapReadResult {
    MapLayer layer;
    MapFileError error = MapFileError::kNone;
    std::string message;  // empty when the whole file was read
    int line = 0;         // line of the fault (1-based), 0 when none

    [[nodiscard]] bool Ok() const { return error == MapFileError::kNone; }
};

// Map files are small; anything larger than this is refused unread.
inline constexpr std::size_t kMaxMapFileBytes = 32u << 20;

// Reads a map file. The layer gets ramp A with 11 colours, no hatch.
[[nodiscard]] MapReadResult ReadMapFile(const std::filesystem::path& path,
                                        const MapTransform& transform);
// The same from text already in memory (`name` only labels messages).
[[nodiscard]] MapReadResult ParseMapText(std::string_view text, const MapTransform& transform,
                                         std::string_view name = "map");

}  // namespace maps
