#!/usr/bin/env python3
"""Draws the program icons: a scalable SVG and PNGs at the usual hicolor sizes.

kavratrv: sky, sun, a sandy shore and the sea, as in the program's logo.
kavrabio: a fish above a sandy seabed in the bay.

Each icon is a list of shapes in unit coordinates (0..1, y down), drawn in order inside
a rounded square. The PNGs are rasterised here with 4 x 4 samples per pixel, so the
script needs nothing beyond Python's standard library.

Usage: make_icons.py OUTPUT_DIR
"""
import math
import os
import struct
import sys
import zlib

SIZES = (16, 24, 32, 48, 64, 128, 256)
CORNER = 0.18
WAVE_STEPS = 48


def wave(base, amplitude, turns, phase):
    return lambda x: base + amplitude * math.sin(2 * math.pi * (turns * x + phase))


# Shapes: ("below", colour, curve) fills everything under a curve y = curve(x);
# ("circle", colour, cx, cy, r); ("ellipse", colour, cx, cy, rx, ry);
# ("triangle", colour, (x, y), (x, y), (x, y)); ("fill", colour).
ICONS = {
    "kavratrv": [
        ("fill", "#d9ebfb"),
        ("circle", "#f4b63c", 0.74, 0.27, 0.12),
        ("below", "#e2c288", wave(0.50, 0.045, 1.1, 0.10)),
        ("below", "#3478c0", wave(0.63, 0.040, 1.3, 0.55)),
        ("below", "#1f5a9e", wave(0.80, 0.030, 1.6, 0.20)),
    ],
    "kavrabio": [
        ("fill", "#2f7fc4"),
        ("below", "#1e5c99", wave(0.40, 0.030, 1.2, 0.30)),
        ("below", "#dcbf86", wave(0.82, 0.035, 1.4, 0.05)),
        ("triangle", "#f6f1e4", (0.64, 0.47), (0.86, 0.32), (0.86, 0.62)),
        ("ellipse", "#f6f1e4", 0.44, 0.47, 0.25, 0.14),
        ("circle", "#16365c", 0.31, 0.44, 0.028),
        ("circle", "#bfe0f7", 0.22, 0.22, 0.035),
        ("circle", "#bfe0f7", 0.30, 0.13, 0.025),
    ],
}


def rgb(colour):
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))


def inside_rounded_square(x, y):
    cx = min(max(x, CORNER), 1 - CORNER)
    cy = min(max(y, CORNER), 1 - CORNER)
    return (x - cx) ** 2 + (y - cy) ** 2 <= CORNER ** 2 and 0 <= x <= 1 and 0 <= y <= 1


def covers(shape, x, y):
    kind = shape[0]
    if kind == "fill":
        return True
    if kind == "below":
        return y >= shape[2](x)
    if kind == "circle":
        _, _, cx, cy, r = shape
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    if kind == "ellipse":
        _, _, cx, cy, rx, ry = shape
        return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1
    if kind == "triangle":
        (ax, ay), (bx, by), (qx, qy) = shape[2:]
        d1 = (x - bx) * (ay - by) - (ax - bx) * (y - by)
        d2 = (x - qx) * (by - qy) - (bx - qx) * (y - qy)
        d3 = (x - ax) * (qy - ay) - (qx - ax) * (y - ay)
        return not ((d1 < 0 or d2 < 0 or d3 < 0) and (d1 > 0 or d2 > 0 or d3 > 0))
    raise ValueError(kind)


def colour_at(shapes, x, y):
    if not inside_rounded_square(x, y):
        return None
    found = None
    for shape in shapes:
        if covers(shape, x, y):
            found = shape[1]
    return rgb(found)


def png(shapes, size, samples=4):
    rows = []
    for py in range(size):
        row = bytearray([0])
        for px in range(size):
            r = g = b = a = 0
            for sy in range(samples):
                for sx in range(samples):
                    c = colour_at(shapes, (px + (sx + 0.5) / samples) / size,
                                  (py + (sy + 0.5) / samples) / size)
                    if c is not None:
                        r, g, b, a = r + c[0], g + c[1], b + c[2], a + 1
            n = samples * samples
            row += bytes((r // a, g // a, b // a, 255 * a // n) if a else (0, 0, 0, 0))
        rows.append(bytes(row))

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def svg(shapes):
    s = 256

    def n(v):
        return f"{v * s:.1f}".rstrip("0").rstrip(".")

    parts = []
    for shape in shapes:
        kind, colour = shape[0], shape[1]
        if kind == "fill":
            parts.append(f'<rect width="{s}" height="{s}" fill="{colour}"/>')
        elif kind == "below":
            points = " ".join(f"L{n(i / WAVE_STEPS)},{n(shape[2](i / WAVE_STEPS))}"
                              for i in range(WAVE_STEPS + 1))
            parts.append(f'<path d="M0,{s} {points} L{s},{s} Z" fill="{colour}"/>')
        elif kind == "circle":
            parts.append(f'<circle cx="{n(shape[2])}" cy="{n(shape[3])}" r="{n(shape[4])}" '
                         f'fill="{colour}"/>')
        elif kind == "ellipse":
            parts.append(f'<ellipse cx="{n(shape[2])}" cy="{n(shape[3])}" rx="{n(shape[4])}" '
                         f'ry="{n(shape[5])}" fill="{colour}"/>')
        elif kind == "triangle":
            points = " ".join(f"{n(x)},{n(y)}" for x, y in shape[2:])
            parts.append(f'<polygon points="{points}" fill="{colour}"/>')
    body = "\n    ".join(parts)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{s}" height="{s}" '
            f'viewBox="0 0 {s} {s}">\n'
            f'  <clipPath id="c"><rect width="{s}" height="{s}" rx="{n(CORNER)}"/></clipPath>\n'
            f'  <g clip-path="url(#c)">\n    {body}\n  </g>\n</svg>\n')


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    for name, shapes in ICONS.items():
        with open(os.path.join(out, f"{name}.svg"), "w") as f:
            f.write(svg(shapes))
        for size in SIZES:
            with open(os.path.join(out, f"{name}-{size}.png"), "wb") as f:
                f.write(png(shapes, size))


if __name__ == "__main__":
    main()
