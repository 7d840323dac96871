/*
 * Converts hue, saturation and lightness into RGB bytes by way of integer levels on a 0 to 256
 * scale, and builds colour ramps by calling that conversion once per step. Colour inputs outside
 * their range are clamped, whereas a ramp length outside 2 to 4096 gives nullopt.
 */
#include "common/map/map_colour.h"

#include <algorithm>
#include <cmath>

namespace maps {

namespace {

// Rounds halves to even, as every rounding of the map arithmetic does.
int Nint(double v) {
    return static_cast<int>(std::nearbyint(v));
}

// Anything not finite becomes 0, infinity included; std::clamp would let a NaN through to the
// integer casts below.
double Clamp01(double v) {
    return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0;
}

std::uint8_t Byte(int v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0, 255));
}

// Ramps are limited so that a caller cannot ask for an absurd allocation.
constexpr int kMaxRampColours = 4096;

}  // namespace

MapColour ColourFromHsl(double hue, double saturation, double lightness) {
    const double h = Clamp01(hue);
    const double s = Clamp01(saturation);
    const double l = Clamp01(lightness);

    double sixth = 6.0 * h;
    // Hue 1 is the same red as hue 0. Left at 6 it would reach the default case with frac 0 and
    // give magenta.
    if (sixth >= 6.0)
        sixth = 0.0;
    // a and b are the highest and lowest levels at full saturation and c is the grey of the same
    // lightness; s blends from c towards them. For l = 0.75 and s = 1: whole = 384, a = 256, b =
    // 128, c = 192, so max = 256, cut to 255, and min = 128.
    const int whole = static_cast<int>(std::trunc(512.0 * l));
    const int a = std::min(whole, 256);
    const int b = whole - a;
    const int c = static_cast<int>(std::trunc(256.0 * l));
    int max = c + Nint((a - c) * s);
    if (max >= 255)
        max = 255;
    int min = c + Nint((b - c) * s);
    if (min >= 255)
        min = 255;
    const double frac = sixth - std::trunc(sixth);
    const int m = Nint(frac * (max - min));
    switch (static_cast<int>(std::trunc(sixth))) {
        case 0:
            return {Byte(max), Byte(min + m), Byte(min)};
        case 1:
            return {Byte(max - m), Byte(max), Byte(min)};
        case 2:
            return {Byte(min), Byte(max), Byte(min + m)};
        case 3:
            return {Byte(min), Byte(max - m), Byte(max)};
        case 4:
            return {Byte(min + m), Byte(min), Byte(max)};
        default:
            return {Byte(max), Byte(min), Byte(max - m)};
    }
}

std::optional<std::vector<MapColour>> RampA(int n) {
    // n - 1 is a divisor below. For n = 11 the hue runs from 10/30 (green) down to 0 (red).
    if (n < 2 || n > kMaxRampColours)
        return std::nullopt;
    std::vector<MapColour> out;
    out.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        out.push_back(ColourFromHsl((n - 1.0 - i) / (3.0 * (n - 1)), 1.0, 0.5));
    return out;
}

std::optional<std::vector<MapColour>> RampB(int n) {
    if (n < 2 || n > kMaxRampColours)
        return std::nullopt;
    std::vector<MapColour> out;
    out.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        out.push_back(ColourFromHsl(2.0 / 3.0 - i / (2.0 * (n - 1)), 1.0, 0.5));
    return out;
}

std::optional<std::vector<MapColour>> BlueRamp(int n) {
    if (n < 2 || n > kMaxRampColours)
        return std::nullopt;
    std::vector<MapColour> out;
    out.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // x = 0 gives saturation 1 and lightness 0.5; x = 1 gives 0.25 and 0.875.
        const double x = i / (n - 1.0);
        out.push_back(
            ColourFromHsl(2.0 / 3.0, 0.25 + 0.75 * (1 - x), 0.5 * (0.25 + 0.75 * (1 + x))));
    }
    return out;
}

}  // namespace maps
