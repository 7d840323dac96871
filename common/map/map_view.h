// The drawing arithmetic of the thematic map window, independent of any window system:
// which colour a region's part takes, and the zoom and scroll state.
//
// Drawing units map to pixels through a logical extent of 1000 x 1000 shown on a
// viewport of nint(1000 Z) x nint(1000 Z) pixels; the scroll position is counted in
// units of 10 pixels.
#pragma once

#include <optional>

namespace maps {

// Colour index for a region value with n colours: none (outline only) when the value is
// below -100 or not finite, or when there are no colours; else 0 for v <= 0, n - 1 for
// v >= 1, trunc(v n) between.
[[nodiscard]] std::optional<int> ColourIndex(double value, int colourCount);

// How one part is drawn. No fill means outline only; no pen colour means the thin black
// pen (one pixel at every zoom), a pen colour the width-1 pen of that colour.
struct PartStyle {
    std::optional<int> fill;
    std::optional<int> pen;
};

// Closed parts are outlined in black; open parts take the colour of their region when
// `colouredLines` is set (the planning map) and are black otherwise.
[[nodiscard]] PartStyle StyleForPart(double value, int colourCount, bool closed,
                                     bool colouredLines);

inline constexpr int kScrollUnit = 10;
inline constexpr double kZoomStep = 1.5;
inline constexpr double kZoomInLimit = 20.0;  // zooming in only while Z is below this
inline constexpr double kMinZoom = 0.01;      // bounds of a zoom a host may set
inline constexpr double kMaxZoom = 1000.0;

// Side of the viewport extent for zoom Z: nint(1000 Z).
[[nodiscard]] int ViewportExtent(double zoom);

// Scroll range (in scroll units) of one direction: with content nint(window Z) - 2,
// ceil((content - client) / 10) when the content is larger than the client area, else 0.
[[nodiscard]] int ScrollRange(int windowExtent, double zoom, int clientExtent);

// Window and client sizes in pixels, as the zoom and range arithmetic sees them.
struct ViewGeometry {
    int width = 0;
    int height = 0;
    int clientWidth = 0;
    int clientHeight = 0;
};

struct MapViewState {
    double zoom = 1.0;
    int xPos = 0;  // scroll position in scroll units
    int yPos = 0;
    int xRange = 0;
    int yRange = 0;

    // Recomputes both ranges and keeps the position inside them.
    void SetRanges(const ViewGeometry& g);
    // Z times 1.5 while Z < 20, with the position following the centre; false when at limit.
    bool ZoomIn(const ViewGeometry& g);
    // Z divided by 1.5 while Z > 1; false when at 1 or below.
    bool ZoomOut(const ViewGeometry& g);
    // A host's zoom (for example times a screen adaptation factor); a value that is not
    // finite or not positive is refused, others are kept within kMinZoom ... kMaxZoom.
    bool SetZoom(double zoom, const ViewGeometry& g);
};

}  // namespace maps
