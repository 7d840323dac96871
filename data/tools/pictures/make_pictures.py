#!/usr/bin/env python3
"""Draws every picture of the ecology program, and the land-use classes and the
animation buttons of the planning program, deterministically, from simple shapes.

Dialog pictures become PNG files in ecology/window/resources/pictures/,
ecology/results/resources/pictures/, planning/window/resources/pictures/ and
planning/engine/ui/resources/pictures/ (compiled in); the pictures the program reads from
disk become Windows 3.0 BMP files in data/BITMAPS/ (4 and 8 bits per pixel, one with a
colour table shorter than 2^bits).

Usage: make_pictures.py [REPO_ROOT]   (default: three folders up from this file)
"""
import math
import os
import struct
import sys
import zlib

SEA = (70, 130, 200)
LAND = (120, 170, 90)
SAND = (225, 205, 140)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
RED = (200, 40, 40)
ORANGE = (235, 140, 30)
YELLOW = (240, 220, 60)
GREY = (130, 130, 130)
DARK = (40, 60, 90)
BROWN = (140, 90, 50)
PINK = (230, 130, 150)
GREEN = (40, 140, 60)
BLUE = (30, 70, 170)


class Canvas:
    def __init__(self, w, h, background=WHITE):
        self.w, self.h = w, h
        self.px = [[background for _ in range(w)] for _ in range(h)]

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                self.px[y][x] = c

    def ellipse(self, cx, cy, rx, ry, c):
        for y in range(int(cy - ry), int(cy + ry) + 1):
            for x in range(int(cx - rx), int(cx + rx) + 1):
                if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0:
                    self.put(x, y, c)

    def line(self, x0, y0, x1, y1, c, width=1):
        n = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        for i in range(n + 1):
            t = i / n
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            for dy in range(-(width // 2), width - width // 2):
                for dx in range(-(width // 2), width - width // 2):
                    self.put(int(round(x)) + dx, int(round(y)) + dy, c)

    def polygon(self, points, c):
        ys = [p[1] for p in points]
        for y in range(max(0, int(min(ys))), min(self.h, int(max(ys)) + 1)):
            xs = []
            for (xa, ya), (xb, yb) in zip(points, points[1:] + points[:1]):
                if (ya <= y < yb) or (yb <= y < ya):
                    xs.append(xa + (y - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for a, b in zip(xs[::2], xs[1::2]):
                for x in range(int(math.ceil(a)), int(b) + 1):
                    self.put(x, y, c)

    def frame(self, c=BLACK):
        self.line(0, 0, self.w - 1, 0, c)
        self.line(0, self.h - 1, self.w - 1, self.h - 1, c)
        self.line(0, 0, 0, self.h - 1, c)
        self.line(self.w - 1, 0, self.w - 1, self.h - 1, c)


# A pixel left CLEAR is transparent: a canvas holding one is written with an alpha channel.
CLEAR = None


def write_png(path, canvas):
    alpha = any(p is CLEAR for row in canvas.px for p in row)
    if alpha:
        pixel = lambda p: (0, 0, 0, 0) if p is CLEAR else p + (255,)
    else:
        pixel = lambda p: p
    raw = b"".join(b"\0" + bytes(v for p in row for v in pixel(p)) for row in canvas.px)

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    data = (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", canvas.w, canvas.h, 8, 6 if alpha else 2,
                                       0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    with open(path, "wb") as f:
        f.write(data)


def write_bmp(path, canvas, bits, table_size=None):
    """A Windows 3.0 BMP; the colour table holds the picture's colours (at most
    2^bits), written with `table_size` entries (default: all 2^bits)."""
    colours = []
    for row in canvas.px:
        for p in row:
            if p not in colours:
                colours.append(p)
    if len(colours) > (1 << bits):
        raise SystemExit("%s: %d colours do not fit %d bits" % (path, len(colours), bits))
    used = table_size or (1 << bits)
    if used < len(colours):
        raise SystemExit("%s: table too short" % path)
    table = colours + [BLACK] * (used - len(colours))
    index = {c: i for i, c in enumerate(colours)}
    row_bytes = (canvas.w * bits + 31) // 32 * 4
    pixels = bytearray()
    for row in reversed(canvas.px):
        line = bytearray(row_bytes)
        for x, p in enumerate(row):
            i = index[p]
            if bits == 8:
                line[x] = i
            else:
                line[x // 2] |= i << (4 if x % 2 == 0 else 0)
        pixels += line
    offset = 14 + 40 + 4 * used
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, canvas.w, canvas.h, 1, bits, 0, len(pixels),
                       3780, 3780, used if table_size else 0, 0)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in table)
    with open(path, "wb") as f:
        f.write(header + info + palette + bytes(pixels))


# The ecology map file's transform (map coordinates to drawing units) and its size.
MAP_TRANSFORM = (3.81, 9.91, 0.0352)
MAP_UNITS = (176, 140)
OPEN_SEA = (110, 165, 220)
AREA_SEA = {10: (70, 130, 200), 6: (60, 120, 195), 5: (80, 138, 205), 13: (66, 126, 190),
            9: (76, 134, 210)}


def read_map(path):
    """The records of a map file: (region, [parts]), each part a list of drawing-unit
    points (a negative x starts the next part)."""
    dx, dy, s = MAP_TRANSFORM
    records = []
    with open(path) as f:
        lines = [line.split() for line in f if line.strip()]
    i = 0
    while i < len(lines):
        region, _, count = (int(v) for v in lines[i])
        parts = [[]]
        for k in range(count):
            mx, my = (float(v) for v in lines[i + 1 + k])
            if mx < 0 and k > 0:
                parts.append([])
            parts[-1].append(((abs(mx) - dx) / s - 0.5, (dy - my) / s - 0.5))
        records.append((region, parts))
        i += 1 + count
    return records


def bay_from_map(root, scale=2):
    """Skarn Bay as the map file draws it: land beyond the coast, the open sea to the
    north-west, areas A to E in shades of blue, the islands and the river; so that the
    markers placed by area sit on their areas."""
    w, h = MAP_UNITS
    c = Canvas(w * scale, h * scale, LAND)
    records = read_map(os.path.join(root, "data", "KAVRA.MOS"))
    coast = [p for region, parts in records if region == 1 for p in parts[0]]
    at = lambda pts: [(x * scale, y * scale) for x, y in pts]
    # The sea: from the coast's first point round by the top-left corner.
    c.polygon(at(coast + [(0, 0)]), OPEN_SEA)
    for region, parts in records:
        if region in AREA_SEA:
            c.polygon(at(parts[0]), AREA_SEA[region])
    for region, parts in records:
        if region == 2:
            for part in parts:
                c.polygon(at(part), LAND)
        if region in (1, 3):
            pts = at(parts[0])
            for (xa, ya), (xb, yb) in zip(pts, pts[1:]):
                c.line(xa, ya, xb, yb, DARK if region == 1 else BLUE, 2 if region == 3 else 1)
    return c


def icon(draw, w=32, h=32, background=WHITE):
    c = Canvas(w, h, background)
    draw(c)
    return c


def fish(c, colour=ORANGE):
    c.ellipse(c.w * 0.45, c.h * 0.5, c.w * 0.3, c.h * 0.2, colour)
    c.polygon([(c.w * 0.72, c.h * 0.5), (c.w * 0.95, c.h * 0.3), (c.w * 0.95, c.h * 0.7)], colour)
    c.put(int(c.w * 0.3), int(c.h * 0.45), BLACK)


def boat(c):
    c.polygon([(c.w * 0.1, c.h * 0.6), (c.w * 0.9, c.h * 0.6), (c.w * 0.75, c.h * 0.8),
               (c.w * 0.25, c.h * 0.8)], BROWN)
    c.line(c.w * 0.5, c.h * 0.15, c.w * 0.5, c.h * 0.6, BLACK, 2)
    c.polygon([(c.w * 0.52, c.h * 0.18), (c.w * 0.85, c.h * 0.55), (c.w * 0.52, c.h * 0.55)], WHITE)


def factory(c):
    c.rect(int(c.w * 0.15), int(c.h * 0.45), int(c.w * 0.85), int(c.h * 0.85), GREY)
    c.rect(int(c.w * 0.2), int(c.h * 0.15), int(c.w * 0.3), int(c.h * 0.45), DARK)
    c.ellipse(c.w * 0.3, c.h * 0.1, c.w * 0.1, c.h * 0.06, GREY)


def coral(c):
    for k in range(5):
        x = c.w * (0.2 + 0.15 * k)
        c.line(x, c.h * 0.9, x + (k - 2) * 2, c.h * 0.3, PINK, 3)
        c.ellipse(x + (k - 2) * 2, c.h * 0.3, 3, 3, PINK)


def shovel(c):
    c.line(c.w * 0.2, c.h * 0.2, c.w * 0.6, c.h * 0.6, BROWN, 3)
    c.polygon([(c.w * 0.55, c.h * 0.55), (c.w * 0.9, c.h * 0.7), (c.w * 0.7, c.h * 0.9)], GREY)
    c.ellipse(c.w * 0.5, c.h * 0.9, c.w * 0.4, c.h * 0.08, SAND)


def person(c, colour=BLUE):
    c.ellipse(c.w * 0.5, c.h * 0.22, c.w * 0.12, c.h * 0.12, colour)
    c.rect(int(c.w * 0.38), int(c.h * 0.36), int(c.w * 0.62), int(c.h * 0.75), colour)
    c.line(c.w * 0.42, c.h * 0.75, c.w * 0.35, c.h * 0.95, colour, 3)
    c.line(c.w * 0.58, c.h * 0.75, c.w * 0.65, c.h * 0.95, colour, 3)


def waves(c):
    for k in range(3):
        y = c.h * (0.3 + 0.2 * k)
        for x in range(c.w):
            c.put(x, int(y + 3 * math.sin(x / 3.0)), BLUE)
            c.put(x, int(y + 3 * math.sin(x / 3.0)) + 1, BLUE)


def bird(c):
    c.ellipse(c.w * 0.5, c.h * 0.6, c.w * 0.22, c.h * 0.25, BLACK)
    c.ellipse(c.w * 0.5, c.h * 0.65, c.w * 0.12, c.h * 0.17, WHITE)
    c.ellipse(c.w * 0.5, c.h * 0.28, c.w * 0.13, c.h * 0.12, BLACK)
    c.polygon([(c.w * 0.6, c.h * 0.28), (c.w * 0.8, c.h * 0.3), (c.w * 0.6, c.h * 0.33)], ORANGE)


def urchin(c):
    c.ellipse(c.w * 0.5, c.h * 0.55, c.w * 0.35, c.h * 0.3, SAND)
    for k in range(5):
        a = math.pi * (0.5 + 0.4 * k) / 1.0
        c.line(c.w * 0.5, c.h * 0.55, c.w * (0.5 + 0.25 * math.cos(a)),
               c.h * (0.55 - 0.2 * math.sin(a)), BROWN)


def shell(c):
    pts = []
    for k in range(60):
        a = k / 60 * 4 * math.pi
        r = 0.05 + 0.35 * k / 60
        pts.append((c.w * (0.5 + r * math.cos(a)), c.h * (0.5 + r * math.sin(a))))
    for (xa, ya), (xb, yb) in zip(pts, pts[1:]):
        c.line(xa, ya, xb, yb, BROWN, 2)


def flat_fish(c):
    c.ellipse(c.w * 0.5, c.h * 0.5, c.w * 0.35, c.h * 0.25, BROWN)
    for k in range(4):
        c.ellipse(c.w * (0.35 + 0.1 * k), c.h * (0.45 + 0.05 * (k % 2)), 2, 2, ORANGE)
    c.polygon([(c.w * 0.82, c.h * 0.5), (c.w * 0.97, c.h * 0.35), (c.w * 0.97, c.h * 0.65)], BROWN)


def arrow(c):
    c.polygon([(4, 12), (18, 12), (18, 5), (29, 16), (18, 27), (18, 20), (4, 20)], GREEN)


def question(c):
    c.ellipse(16, 16, 14, 14, BLUE)
    c.line(11, 11, 16, 7, WHITE, 3)
    c.line(16, 7, 21, 11, WHITE, 3)
    c.line(21, 11, 16, 17, WHITE, 3)
    c.line(16, 17, 16, 21, WHITE, 3)
    c.rect(15, 24, 18, 27, WHITE)


def disk(c):
    c.rect(4, 4, 28, 28, BLUE)
    c.rect(9, 4, 23, 13, WHITE)
    c.rect(8, 18, 24, 28, GREY)


def folder(c):
    c.rect(3, 9, 29, 27, YELLOW)
    c.rect(3, 6, 13, 10, YELLOW)
    c.line(3, 27, 29, 27, BROWN)


def door(c):
    c.rect(8, 3, 24, 29, BROWN)
    c.ellipse(20, 16, 2, 2, YELLOW)


def plus(c):
    c.rect(13, 5, 19, 27, GREEN)
    c.rect(5, 13, 27, 19, GREEN)


def trash(c):
    c.rect(9, 10, 23, 28, GREY)
    c.rect(7, 6, 25, 9, DARK)
    for x in (12, 16, 20):
        c.line(x, 12, x, 26, DARK)


def bars(c):
    c.line(4, 27, 28, 27, BLACK)
    c.line(4, 4, 4, 27, BLACK)
    for x, top, colour in ((8, 16, BLUE), (15, 8, RED), (22, 12, GREEN)):
        c.rect(x, top, x + 5, 27, colour)


def printer(c):
    c.rect(9, 3, 23, 13, WHITE)
    c.line(9, 3, 22, 3, BLACK)
    c.line(9, 3, 9, 12, BLACK)
    c.line(22, 3, 22, 12, BLACK)
    for y in (6, 8, 10):
        c.line(12, y, 19, y, GREY)
    c.rect(4, 13, 28, 24, GREY)
    c.line(4, 13, 27, 13, BLACK)
    c.rect(23, 16, 26, 18, GREEN)
    c.rect(8, 21, 24, 29, WHITE)
    c.line(8, 28, 23, 28, BLACK)


def info(c):
    c.ellipse(16, 16, 14, 14, BLUE)
    c.rect(14, 13, 18, 25, WHITE)
    c.rect(14, 7, 18, 10, WHITE)


def book(c):
    c.rect(5, 5, 27, 27, RED)
    c.rect(8, 8, 24, 24, WHITE)
    for y in (11, 15, 19):
        c.line(10, y, 22, y, GREY)


def glasses(c):
    c.ellipse(9, 17, 6, 5, DARK)
    c.ellipse(9, 17, 4, 3, WHITE)
    c.ellipse(23, 17, 6, 5, DARK)
    c.ellipse(23, 17, 4, 3, WHITE)
    c.line(14, 15, 18, 15, DARK, 2)


def gauge(c):
    c.ellipse(c.w / 2, c.h / 2, c.w / 2 - 2, c.h / 2 - 2, GREY)
    c.ellipse(c.w / 2, c.h / 2, c.w / 2 - 6, c.h / 2 - 6, WHITE)
    c.line(c.w / 2, c.h / 2, c.w * 0.8, c.h * 0.3, RED, 2)


def ram_panel(w, h):
    c = Canvas(w, h, (235, 240, 245))
    for k in range(4):
        y = int(h * (0.1 + 0.22 * k))
        c.rect(int(w * 0.15), y, int(w * 0.85), y + int(h * 0.15),
               [GREEN, YELLOW, ORANGE, RED][k])
    c.frame(DARK)
    return c


def title(w, h):
    c = Canvas(w, h, SEA)
    for x in range(w):
        c.put(x, int(h * 0.6 + 4 * math.sin(x / 6.0)), WHITE)
    c.rect(0, int(h * 0.75), w, h, SAND)
    return c


def marker(draw):
    return icon(draw, 24, 24)


def sign(c, colour):
    c.ellipse(c.w / 2, c.h / 2, c.w / 2 - 1, c.h / 2 - 1, colour)
    c.ellipse(c.w / 2, c.h / 2, c.w / 2 - 4, c.h / 2 - 4, WHITE)


DIALOG_PICTURES = {
    # Main window and definitions bar.
    "logo": lambda: icon(lambda c: (c.rect(0, 0, 32, 32, SEA), fish(c, YELLOW))),
    "title": lambda: title(140, 20),
    "arrow": lambda: icon(arrow),
    "info": lambda: icon(info),
    "manual": lambda: icon(book),
    "glasses": lambda: icon(glasses),
    "constants": lambda: icon(gauge, 50, 35),
    "raminput": lambda: ram_panel(62, 160),
    "save": lambda: icon(disk),
    "open": lambda: icon(folder),
    # RAM input: loading and saving the RAM constants.
    "LOAD": lambda: icon(lambda c: (folder(c), c.line(16, 4, 16, 14, RED, 2),
                                    c.polygon([(16, 17), (11, 11), (21, 11)], RED))),
    "SAVEC": lambda: icon(lambda c: (disk(c), c.rect(20, 20, 30, 30, RED),
                                     c.rect(22, 22, 28, 28, WHITE))),
    "exit": lambda: icon(door),
    "add": lambda: icon(plus),
    "trash": lambda: icon(trash),
    "analysis": lambda: icon(bars),
    "print": lambda: icon(printer),
    "question": lambda: icon(question),
    "ok": lambda: icon(lambda c: (c.line(6, 16, 13, 24, GREEN, 4), c.line(13, 24, 26, 8, GREEN, 4))),
    # Heads of the scenario values.
    "economy": lambda: icon(lambda c: [c.rect(5 + 6 * k, 26 - 5 * k, 9 + 6 * k, 28, BLUE)
                                       for k in range(4)]),
    "trend": lambda: icon(lambda c: (fish(c, GREEN), c.line(4, 28, 28, 4, RED, 2))),
    "pollution": lambda: icon(lambda c: (c.rect(0, 18, 32, 32, SEA),
                                         c.ellipse(16, 20, 10, 4, DARK))),
    "sealevel": lambda: icon(lambda c: (c.rect(0, 16, 32, 32, SEA), c.rect(4, 10, 10, 16, LAND),
                                        c.line(16, 28, 16, 6, RED, 2),
                                        c.polygon([(16, 3), (21, 9), (11, 9)], RED))),
    # Map of the bay and its pictures (issues and problems, strategies).
    "BIOMAP16": lambda: bay_from_map(ROOT),
    "sleep2": lambda: marker(shovel),
    "FISHPROD": lambda: marker(fish),
    "TOURISM2": lambda: marker(person),
    "KORAAL1": lambda: marker(coral),
    "koraal": lambda: marker(coral),
    "nop": lambda: marker(lambda c: sign(c, GREEN)),
    "BOOT": lambda: marker(boat),
    "INDUSTRY": lambda: marker(factory),
    "HAVEN": lambda: marker(lambda c: (c.rect(2, 14, 22, 22, GREY), boat(c))),
    "golven": lambda: marker(waves),
    "Zeekoeti": lambda: marker(bird),
    "Zeekliti": lambda: marker(urchin),
    "scholi": lambda: marker(flat_fish),
    "wulki": lambda: marker(shell),
    "permit": lambda: marker(lambda c: (c.rect(4, 3, 20, 21, WHITE), c.frame(DARK),
                                        c.line(7, 8, 17, 8, DARK), c.line(7, 13, 17, 13, DARK))),
    "sroute": lambda: marker(lambda c: (c.line(2, 20, 22, 4, RED, 2), boat(c))),
    "dang1": lambda: marker(lambda c: (c.polygon([(12, 2), (22, 21), (2, 21)], RED),
                                       c.polygon([(12, 7), (18, 18), (6, 18)], YELLOW))),
    "inddev": lambda: marker(lambda c: (boat(c), c.line(4, 20, 20, 20, GREEN, 2))),
    "bilgew": lambda: marker(lambda c: (c.rect(6, 6, 18, 20, DARK), c.rect(8, 8, 16, 12, SEA))),
    "sandextr": lambda: marker(shovel),
    "pcb": lambda: marker(lambda c: (factory(c), c.ellipse(18, 20, 4, 2, DARK))),
    "adapt": lambda: marker(lambda c: (c.rect(6, 4, 18, 14, RED), c.rect(8, 14, 10, 22, BROWN),
                                       c.rect(14, 14, 16, 22, BROWN))),
    "retreat": lambda: marker(lambda c: c.polygon([(20, 12), (10, 4), (10, 9), (2, 9), (2, 15),
                                                   (10, 15), (10, 20)], ORANGE)),
    "protect": lambda: marker(lambda c: c.rect(4, 6, 20, 20, GREY)),
}


# The pictures of the result dialogs (the RAM demonstration: the bay, its area tables,
# the way back, charts and help), compiled into the results library.
RESULTS_PICTURES = {
    "BIOMAPt": lambda: bay_from_map(ROOT),
    "DATATBL": lambda: icon(lambda c: (c.rect(3, 5, 29, 27, WHITE), c.frame(DARK),
                                       [c.line(3, 5 + 6 * k, 29, 5 + 6 * k, DARK) for k in range(4)],
                                       c.line(14, 5, 14, 27, DARK)), 30, 26),
    "mapbmp": lambda: icon(lambda c: (c.rect(0, 0, 32, 32, SEA), c.rect(18, 0, 32, 32, LAND),
                                      c.polygon([(14, 10), (4, 16), (14, 22)], RED))),
    "GRAPH05": lambda: icon(lambda c: [c.rect(4 + 7 * k, 24 - 5 * k, 9 + 7 * k, 28, [BLUE, RED][k % 2])
                                       for k in range(4)]),
    "GRAPH07": lambda: icon(lambda c: [c.rect(4 + 7 * k, 8 + 4 * k, 9 + 7 * k, 28, GREEN)
                                       for k in range(4)]),
    "VRAAGT": lambda: icon(question),
}


# The planning program's pictures: the six land-use classes (dialog 1000 shows the
# classes of a conversion) and the erosion animation's pause and play buttons.
NAVY = (30, 30, 120)
SOIL = (170, 120, 70)
MUD = (120, 110, 60)
LEAF = (30, 110, 40)
POND = (80, 150, 210)
DRY = (215, 190, 130)


def agriculture(c):
    c.rect(0, 0, c.w, 10, (200, 225, 245))
    c.rect(0, 10, c.w, c.h, SOIL)
    for k in range(5):  # crop rows running to the horizon
        c.line(4 + 6 * k, c.h - 1, 12 + 2 * k, 11, GREEN, 2)


def shrimp_pond(c):
    c.rect(0, 0, c.w, c.h, SOIL)
    c.rect(3, 3, c.w - 3, c.h - 3, POND)
    for k in range(6):  # a curled body from head to tail
        c.ellipse(9 + 3 * k, 18 - (3 if 1 <= k <= 4 else 0), 3, 3, PINK)
    c.put(9, 17, BLACK)
    c.line(7, 16, 3, 9, PINK)


def houses(c):
    c.rect(0, 0, c.w, c.h, (200, 225, 245))
    c.rect(0, 24, c.w, c.h, GREEN)
    for x0, top in ((3, 12), (17, 8)):
        c.rect(x0, top + 6, x0 + 12, 26, WHITE)
        c.polygon([(x0 - 1, top + 6), (x0 + 6, top), (x0 + 13, top + 6)], RED)
        c.rect(x0 + 5, top + 14, x0 + 8, 26, BROWN)


def mangrove(c):
    c.rect(0, 0, c.w, c.h, (200, 225, 245))
    c.rect(0, 22, c.w, c.h, POND)
    for cx in (9, 23):
        for dx in (-5, -2, 2, 5):  # stilt roots into the water
            c.line(cx, 16, cx + dx, 28, BROWN)
        c.ellipse(cx, 10, 8, 7, LEAF)


def swamp(c):
    c.rect(0, 0, c.w, c.h, (200, 225, 245))
    c.rect(0, 18, c.w, c.h, MUD)
    for x0 in (4, 9, 15, 21, 26):  # reeds with their heads
        c.line(x0, 28, x0 + 1, 9 + x0 % 5, GREEN)
        c.ellipse(x0 + 1, 9 + x0 % 5, 1, 2, BROWN)
    c.ellipse(12, 25, 5, 1, POND)


def abandoned(c):
    c.rect(0, 0, c.w, c.h, DRY)
    for pts in ([(2, 8), (9, 12), (8, 20), (15, 25)], [(9, 12), (18, 10), (24, 4)],
                [(18, 10), (22, 19), (30, 22)]):  # cracks in the dry ground
        for (xa, ya), (xb, yb) in zip(pts, pts[1:]):
            c.line(xa, ya, xb, yb, BROWN)
    stump = (110, 85, 60)  # a dead tree's broken stump
    c.polygon([(12, 25), (12, 15), (14, 12), (15, 15), (17, 11), (19, 14), (19, 25)], stump)
    c.line(19, 18, 24, 14, stump, 2)


def land_use(draw):
    c = icon(draw)
    c.frame(DARK)
    return c


PLANNING_PICTURES = {
    os.path.join("planning", "window", "resources", "pictures"): {
        "landuse_agriculture": lambda: land_use(agriculture),
        "landuse_shrimp": lambda: land_use(shrimp_pond),
        "landuse_residential": lambda: land_use(houses),
        "landuse_mangrove": lambda: land_use(mangrove),
        "landuse_swamps": lambda: land_use(swamp),
        "landuse_abandoned": lambda: land_use(abandoned),
    },
    os.path.join("planning", "engine", "ui", "resources", "pictures"): {
        "pause": lambda: icon(lambda c: (c.rect(8, 6, 14, 26, NAVY), c.rect(18, 6, 24, 26, NAVY)),
                              background=CLEAR),
        "play": lambda: icon(lambda c: c.polygon([(9, 6), (9, 25), (25, 15.5)], NAVY),
                             background=CLEAR),
    },
}


def species(draw, w, h):
    c = Canvas(w, h, (220, 235, 250))
    c.rect(0, int(h * 0.8), w, h, SAND)
    inner = Canvas(w // 2, h // 2)
    draw(inner)
    for y in range(inner.h):
        for x in range(inner.w):
            if inner.px[y][x] != WHITE:
                c.rect(w // 4 + 0, 0, 0, 0, WHITE)
                c.put(w // 4 + x, h // 4 + y, inner.px[y][x])
    c.frame(DARK)
    return c


def opening(w, h):
    c = Canvas(w, h, SEA)
    bay_picture = bay_from_map(ROOT)
    for y in range(h):  # the map stretched over the screen
        for x in range(w):
            c.px[y][x] = bay_picture.px[y * bay_picture.h // h][x * bay_picture.w // w]
    c.rect(0, 0, w, int(h * 0.12), DARK)
    for k in range(6):
        c.ellipse(w * (0.1 + 0.16 * k), h * 0.06, 6, 6, YELLOW)
    return c


# The BitmapView pictures: (name, picture, bits, colour-table entries or None for 2^bits).
BITMAP_FILES = [
    ("OPENSCR", lambda: opening(480, 360), 8, None),
    ("ZEEKOET2", lambda: species(bird, 300, 240), 4, None),
    ("PLAICE2", lambda: species(flat_fish, 300, 240), 4, 12),
    ("URCHIN2", lambda: species(urchin, 300, 240), 8, 16),
    ("WULK2", lambda: species(shell, 300, 240), 4, None),
]


ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")


def main():
    root = ROOT
    pictures = os.path.join(root, "ecology", "window", "resources", "pictures")
    results = os.path.join(root, "ecology", "results", "resources", "pictures")
    bitmaps = os.path.join(root, "data", "BITMAPS")
    os.makedirs(pictures, exist_ok=True)
    os.makedirs(results, exist_ok=True)
    os.makedirs(bitmaps, exist_ok=True)
    for name, make in sorted(DIALOG_PICTURES.items()):
        write_png(os.path.join(pictures, name + ".png"), make())
    for name, make in sorted(RESULTS_PICTURES.items()):
        write_png(os.path.join(results, name + ".png"), make())
    for name, make, bits, table in BITMAP_FILES:
        write_bmp(os.path.join(bitmaps, name + ".BMP"), make(), bits, table)
    for folder, drawn in sorted(PLANNING_PICTURES.items()):
        os.makedirs(os.path.join(root, folder), exist_ok=True)
        for name, make in sorted(drawn.items()):
            write_png(os.path.join(root, folder, name + ".png"), make())


if __name__ == "__main__":
    main()
