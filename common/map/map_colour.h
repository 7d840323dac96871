// Map colours: the hue/saturation/lightness colour function and the two colour ramps
// from which thematic maps take their region colours.
//
// Ramp A runs from green to red, ramp B from blue to yellow, the blue ramp from deep
// to pale blue. A ramp spreads n colours
// over a hue range divided by n - 1, so it needs at least two colours.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace maps {

struct MapColour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend bool operator==(const MapColour&, const MapColour&) = default;
};

// Hue, saturation and lightness, each 0 ... 1 (values outside are clamped), to RGB bytes.
[[nodiscard]] MapColour ColourFromHsl(double hue, double saturation, double lightness);

// Ramp A: hue (n - 1 - i) / (3 (n - 1)), saturation 1, lightness 0.5; nullopt when n < 2.
[[nodiscard]] std::optional<std::vector<MapColour>> RampA(int n);
// Ramp B: hue 2/3 - i / (2 (n - 1)), saturation 1, lightness 0.5; nullopt when n < 2.
[[nodiscard]] std::optional<std::vector<MapColour>> RampB(int n);
// The blue ramp, from a saturated blue to a pale one: with x = i / (n - 1), hue 2/3,
// saturation 0.25 + 0.75 (1 - x), lightness 0.5 (0.25 + 0.75 (1 + x)); nullopt when
// n < 2.
[[nodiscard]] std::optional<std::vector<MapColour>> BlueRamp(int n);

}  // namespace maps
