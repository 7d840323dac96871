#!/usr/bin/env python3
"""Writes the map files of both programs into data/.

Planning map (drawing units 0..294 x 0..244, x east, y south) of the Varnek river basin,
bay and coast:
  BORDER.EXP   region 3 sea, 2 the grey zone outside the study area, 1 the study-area land,
               4 an island
  RIVER.EXP    region 1 the main river, 2 its tributaries and a coastal stream, 3 a reservoir
  SECTOR.EXP   the water-quality locations River 6, Gulf S 8, Gulf M 7, Cape R. 4, Bay 5,
               North 1 3, North 2 2 (closed rings)
  SECTOR2.EXP  land-use zones: mangroves 3, 6, 9; shrimp farms 13 to 18; an industrial
               estate 1
  STAD.EXP     towns
  MORPH.EXP    region 2: the coast line, ten points, one per erosion cell 1 to 10 in cell
               order (cells 6 to 8 inside the bay)
Ecology map (drawing units 0..176 x 0..140) of Skarn Bay:
  KAVRA.MOS    areas A to E as regions 10, 6, 5, 13, 9; region 1 the coast line,
               region 2 an island

The coast of the planning map follows the erosion cells: cell k runs along the heading of
its shore angle (degrees from north), land on the left; cells 6 to 8 line a bay behind
the cape. Lengths are stretched for the drawing, not to scale.

Every point is written so that the programs' transform gives back the intended drawing
unit exactly: x = dx + (X + 0.5) s, y = dy - (Y + 0.5) s.

Usage: python3 data/tools/maps/make_maps.py [output folder, default data/]
The output is deterministic (fixed random seeds).
"""

import math
import os
import random
import sys

PLAN = (23.0, 22.5, 0.06)
ECO = (3.81, 9.91, 0.0352)
PLAN_W, PLAN_H = 294, 244
ECO_W, ECO_H = 176, 140


# ---------------------------------------------------------------------------------------
# geometry helpers (float points, drawing units)

def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def mul(a, k):
    return (a[0] * k, a[1] * k)


def norm(a):
    n = math.hypot(a[0], a[1])
    return (a[0] / n, a[1] / n) if n > 0 else (0.0, 0.0)


def heading(deg):
    """Unit vector of a heading in degrees from north, y downwards."""
    r = math.radians(deg)
    return (math.sin(r), -math.cos(r))


def right_normal(d):
    """Normal on the right of a direction (the sea side when land is on the left)."""
    return (-d[1], d[0])


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def densify(points, step):
    out = [points[0]]
    for a, b in zip(points, points[1:]):
        n = max(1, int(math.ceil(math.hypot(b[0] - a[0], b[1] - a[1]) / step)))
        for k in range(1, n + 1):
            out.append(lerp(a, b, k / n))
    return out


def fractal(key, rng, rough=0.2, min_len=2.5, cap=3.0):
    """A natural line through the key points: every segment is split at its middle,
    displaced across the segment by up to `rough` times its length (at most `cap`), down
    to `min_len`. Returns the points and the index of each key point among them."""
    out = [key[0]]
    index = [0]

    def split(a, b, depth):
        length = math.hypot(b[0] - a[0], b[1] - a[1])
        if length < min_len or depth > 12:
            out.append(b)
            return
        n = right_normal(norm(sub(b, a)))
        m = add(lerp(a, b, 0.5), mul(n, rng.uniform(-1, 1) * min(rough * length, cap)))
        split(a, m, depth + 1)
        split(m, b, depth + 1)

    for a, b in zip(key, key[1:]):
        split(a, b, 0)
        index.append(len(out) - 1)
    return out, index


def thin(points, spacing=2.0):
    """Drops points closer than `spacing` to the last kept one (the ends are kept)."""
    out = [points[0]]
    for p in points[1:-1]:
        if math.hypot(p[0] - out[-1][0], p[1] - out[-1][1]) >= spacing:
            out.append(p)
    out.append(points[-1])
    return out


def smooth_curve(points, iterations=2):
    """Chaikin corner cutting (end points kept)."""
    for _ in range(iterations):
        out = [points[0]]
        for a, b in zip(points, points[1:]):
            out.append(lerp(a, b, 0.25))
            out.append(lerp(a, b, 0.75))
        out.append(points[-1])
        points = out
    return points


def offset_polyline(points, dist):
    """Offsets a polyline along its (right) normals, normals averaged over neighbours."""
    out = []
    for i, p in enumerate(points):
        a = points[max(0, i - 2)]
        b = points[min(len(points) - 1, i + 2)]
        out.append(add(p, mul(right_normal(norm(sub(b, a))), dist)))
    return out


def ellipse(c, rx, ry, n, rng, rough=0.12, turn=0.0):
    pts = []
    for k in range(n):
        t = 2 * math.pi * k / n
        r = 1 + rng.uniform(-rough, rough)
        x, y = math.cos(t) * rx * r, math.sin(t) * ry * r
        ct, st = math.cos(turn), math.sin(turn)
        pts.append((c[0] + x * ct - y * st, c[1] + x * st + y * ct))
    return pts


def nearest_index(points, p):
    return min(range(len(points)), key=lambda i: math.hypot(points[i][0] - p[0],
                                                             points[i][1] - p[1]))


def clamp_point(p, w, h):
    return (min(max(p[0], 0.0), float(w)), min(max(p[1], 0.0), float(h)))


# ---------------------------------------------------------------------------------------
# map-file writing

class MapFile:
    def __init__(self, transform, w, h):
        self.dx, self.dy, self.s = transform
        self.w, self.h = w, h
        self.lines = []

    def to_units(self, p):
        x, y = clamp_point(p, self.w, self.h)
        return int(round(x)), int(round(y))

    def part_points(self, pts, closed):
        # Lines drop points closer than 2 units to the last kept one: on the integer grid of
        # drawing units they would only draw stair steps. Rings are kept as given, because
        # neighbouring rings share their edges point for point.
        spacing = 0.0 if closed else 2.0
        ints = []
        last = len(pts) - 1
        for k, p in enumerate(pts):
            q = self.to_units(p)
            if ints and (ints[-1] == q or (k != last and math.hypot(q[0] - ints[-1][0],
                                                                 q[1] - ints[-1][1]) < spacing)):
                continue
            ints.append(q)
        if closed:
            if ints[0] != ints[-1]:
                ints.append(ints[0])
        elif len(ints) > 1 and ints[0] == ints[-1]:
            ints.pop()  # an open line must not look closed
        return ints

    def record(self, region, parts):
        """parts: list of (points, closed)."""
        rows = []
        for k, (pts, closed) in enumerate(parts):
            ints = self.part_points(pts, closed)
            for j, (x, y) in enumerate(ints):
                mx = self.dx + (x + 0.5) * self.s
                my = self.dy - (y + 0.5) * self.s
                if k > 0 and j == 0:
                    mx = -mx  # a negative x starts the next part
                rows.append("%.5f %.5f" % (mx, my))
        self.lines.append("%d 0 %d" % (region, len(rows)))
        self.lines.extend(rows)

    def write(self, path):
        with open(path, "w", newline="\n") as f:
            f.write("\n".join(self.lines) + "\n")


# ---------------------------------------------------------------------------------------
# planning map

CELLS = [  # (shore angle, drawn length) of erosion cells 1 to 10
    (345, 34), (340, 34), (320, 34), (300, 30), (270, 16),
    (150, 58), (300, 80), (335, 58), (345, 30), (330, 30),
]


def planning_coast(rng):
    start = (250.0, 238.0)
    corners = [start]
    for angle, length in CELLS:
        corners.append(add(corners[-1], mul(heading(angle), length)))
    south = (start[0] + 1.5, float(PLAN_H))
    top = add(corners[-1], mul(heading(338), 36.0))
    north = (top[0], 0.0)
    # Key points: the cell corners and, between them, the cells' middles, where the coast
    # line of the morphology layer has its points.
    # The coast runs straight for a few units on either side of a middle, so that the coast
    # line there has the direction of its cell.
    # Sharp corners are cut by this much on either side (the bay head most).
    cut = {3: 4.0, 4: 4.0, 5: 3.0, 6: 12.0, 7: 6.0}
    key = [south]
    corner_key = []
    mid_key = []

    def add_corner(k):
        corner_key.append(len(key))
        r = cut.get(k, 0.0)
        if r == 0.0 or k == 0 or k == len(corners) - 1:
            key.append(corners[k])
            return
        d_in = norm(sub(corners[k], corners[k - 1]))
        d_out = norm(sub(corners[k + 1], corners[k]))
        key.extend([sub(corners[k], mul(d_in, r)), add(corners[k], mul(d_out, r))])

    add_corner(0)
    for k in range(1, len(corners)):
        a, c = corners[k - 1], corners[k]
        m = lerp(a, c, 0.5)
        d = norm(sub(c, a))
        key.append(sub(m, mul(d, 5.0)))
        mid_key.append(len(key))
        key += [m, add(m, mul(d, 5.0))]
        add_corner(k)
    key.append(north)
    pts, index = fractal(key, rng, 0.16, 2.2, 3.5)
    bidx = [index[k] for k in corner_key]  # cell corners B0 .. B10 on the detailed coast
    mids = [index[k] for k in mid_key]  # cell middles 1 .. 10
    return pts, bidx, corners, mids


def coast_slice(coast, a, b):
    return coast[a:b + 1] if a <= b else list(reversed(coast[b:a + 1]))


def river(key, rng, rough=0.22):
    return smooth_curve(fractal(key, rng, rough, 3.0)[0], 2)


def make_planning(out):
    rng = random.Random(1993)
    coast, bidx, B, mids = planning_coast(rng)
    n_coast = len(coast)
    b = bidx

    def cell_mid(k):  # index of the middle of cell k (1..10)
        return mids[k - 1]

    def along(k, t):  # index a fraction t along cell k
        return int(round(b[k - 1] + (b[k] - b[k - 1]) * t))

    def sea_normal(i, reach=8):
        a = coast[max(0, i - reach)]
        c = coast[min(n_coast - 1, i + reach)]
        return right_normal(norm(sub(c, a)))

    def sea_off(i, dist, normal=None):
        return add(coast[i], mul(normal or sea_normal(i), dist))

    # ---- border layer: sea, grey zone, study-area land, island
    divide, _ = fractal([(44, 0), (32, 60), (41, 118), (28, 178), (38, 244)], rng, 0.12, 3.0)
    border = MapFile(PLAN, PLAN_W, PLAN_H)
    border.record(3, [([(0, 0), (PLAN_W, 0), (PLAN_W, PLAN_H), (0, PLAN_H)], True)])
    border.record(2, [([(0, 0)] + divide + [(0, PLAN_H)], True)])
    land = list(coast) + list(divide)  # the coast south to north, the divide north to south
    border.record(1, [(land, True)])
    island, _ = fractal([(258, 104), (270, 100), (274, 108), (263, 113), (258, 104)], rng,
                        0.18, 2.0)
    border.record(4, [(island, True)])
    border.write(os.path.join(out, "BORDER.EXP"))

    # ---- rivers
    mouth_i = along(7, 0.36)  # the delta on the bay head
    mouth = coast[mouth_i]
    lake_c = (70, 128)
    main = river([(34, 214), (62, 204), (92, 212), (118, 203), (140, 197), (160, 188),
                  mouth], rng)
    junction_a = main[nearest_index(main, (118, 203))]
    junction_b = main[nearest_index(main, (92, 212))]
    trib1 = river([(44, 70), (58, 98), (66, 120)], rng)
    trib1b = river([(74, 131), (90, 160), (106, 178), junction_a], rng)
    trib2 = river([(98, 243), (102, 228), junction_b], rng)
    trib3 = river([(58, 160), (74, 184), (84, 205), junction_b], rng, 0.18)
    north_i = cell_mid(10)
    stream = river([(48, 34), (70, 46), coast[north_i]], rng)
    east_i = along(1, 0.45)
    stream2 = river([(206, 232), (226, 222), coast[east_i]], rng, 0.15)
    rivers = MapFile(PLAN, PLAN_W, PLAN_H)
    rivers.record(1, [(main, False)])
    rivers.record(2, [(trib1, False), (trib1b, False), (trib2, False), (trib3, False),
                      (stream, False), (stream2, False)])
    lake, _ = fractal([(62, 124), (70, 119), (79, 126), (77, 134), (68, 132), (62, 124)], rng,
                      0.15, 2.0)
    rivers.record(3, [(lake, True)])
    rivers.write(os.path.join(out, "RIVER.EXP"))

    # ---- water-quality locations
    south_i, top_i = 0, n_coast - 1
    # The bay mouth runs from the cape tip (B5) to the west shore, three quarters along
    # cell 8, so that cells 6 to 8 all lie on the bay.
    mouth_line_i = along(8, 0.7)
    east = (1.0, 0.0)
    off_s = sea_off(south_i, 36, east)
    off_b1 = sea_off(b[1], 36)
    off_b3 = sea_off(b[3], 34)
    off_b5 = sea_off(b[5], 30, (0.0, -1.0))
    off_b9 = sea_off(b[9], 30)
    off_top = sea_off(top_i, 30, east)
    gulf_s = coast_slice(coast, south_i, b[1]) + [off_b1, sea_off(cell_mid(1), 36), off_s]
    gulf_m = coast_slice(coast, b[1], b[3]) + [off_b3, sea_off(cell_mid(3), 35),
                                               sea_off(cell_mid(2), 36), off_b1]
    cape = coast_slice(coast, b[3], b[5]) + [off_b5, sea_off(cell_mid(4), 32), off_b3]
    bay = coast_slice(coast, b[5], mouth_line_i)
    north1 = coast_slice(coast, mouth_line_i, b[9]) + [off_b9, sea_off(cell_mid(9), 30),
                                                        lerp(off_b9, off_b5, 0.6), off_b5,
                                                        coast[b[5]]]
    north2 = coast_slice(coast, b[9], top_i) + [off_top, sea_off(cell_mid(10), 30), off_b9]
    # River: the estuary, the last reach of the main river widening into the bay.
    reach = main[nearest_index(main, (162, 186)):]
    left, right = [], []
    for k, p in enumerate(reach):
        j0, j1 = max(0, k - 2), min(len(reach) - 1, k + 2)
        n = right_normal(norm(sub(reach[j1], reach[j0])))
        w = 1.2 + 2.6 * (k / max(1, len(reach) - 1)) ** 2
        left.append(add(p, mul(n, -w)))
        right.append(add(p, mul(n, w)))
    tip = add(reach[-1], mul(norm(sub(reach[-1], reach[-4])), 3.0))
    estuary = thin(left + [tip] + list(reversed(right)), 1.5)
    sectors = MapFile(PLAN, PLAN_W, PLAN_H)
    for region, ring in ((8, gulf_s), (7, gulf_m), (4, cape), (5, bay), (3, north1),
                         (2, north2), (6, estuary)):
        sectors.record(region, [(ring, True)])
    sectors.write(os.path.join(out, "SECTOR.EXP"))

    # ---- land use
    def land_band(a, c, inner, outer):
        """Band on the land side of the coast between indices a..c, inner..outer inland."""
        seg = smooth_curve(coast_slice(coast, a, c), 1)
        near = offset_polyline(seg, -inner) if inner > 0 else seg
        far = smooth_curve(offset_polyline(seg, -outer), 2)
        return thin(near + list(reversed(far)))

    landuse = MapFile(PLAN, PLAN_W, PLAN_H)
    landuse.record(9, [(land_band(along(6, 0.08), along(6, 0.92), 0, 6), True)])
    landuse.record(6, [(land_band(along(7, 0.06), mouth_i - 4, 0, 7), True),
                       (land_band(mouth_i + 4, along(7, 0.95), 0, 7), True)])
    landuse.record(3, [(land_band(along(8, 0.04), mouth_line_i - 2, 0, 6), True)])
    landuse.record(13, [(land_band(along(1, 0.05), east_i - 3, 3, 10), True)])
    landuse.record(14, [(land_band(east_i + 3, along(2, 0.6), 3, 10), True)])
    landuse.record(15, [(land_band(along(3, 0.15), along(3, 0.85), 3, 9), True)])
    landuse.record(16, [(land_band(along(9, 0.1), along(9, 0.9), 2, 8), True)])
    landuse.record(17, [(land_band(along(10, 0.1), north_i - 4, 2, 8), True)])
    landuse.record(18, [(land_band(along(8, 0.15), along(8, 0.45), 8, 16), True)])
    landuse.record(1, [(fractal([(104, 150), (114, 148), (116, 156), (106, 158), (104, 150)],
                                rng, 0.1, 2.0)[0], True)])  # industrial estate
    landuse.write(os.path.join(out, "SECTOR2.EXP"))

    # ---- towns (the port city on the bay's west shore first)
    towns = MapFile(PLAN, PLAN_W, PLAN_H)
    places = [((109, 137), 6.5, 5.0), ((202, 168), 3.5, 3.0), ((232, 216), 3.5, 3.0),
              ((94, 74), 3.5, 3.0), ((80, 196), 3.0, 2.5), ((128, 196), 3.0, 2.5),
              ((84, 30), 3.0, 2.5), ((170, 208), 3.0, 2.5), ((56, 110), 2.5, 2.0)]
    for k, (c, rx, ry) in enumerate(places, start=1):
        towns.record(k, [(thin(ellipse(c, rx, ry, 9, rng, 0.2), 1.5), True)])
    towns.write(os.path.join(out, "STAD.EXP"))

    # ---- morphology: the coast line, one point per erosion cell in cell order
    morph = MapFile(PLAN, PLAN_W, PLAN_H)
    cells = [coast[cell_mid(k)] for k in range(1, 11)]
    assert len({morph.to_units(p) for p in cells}) == 10
    morph.record(2, [(cells, False)])
    morph.write(os.path.join(out, "MORPH.EXP"))


# ---------------------------------------------------------------------------------------
# ecology map

def make_ecology(out):
    rng = random.Random(2024)
    # Skarn Bay opens to the north-west; the mainland lies east and south, with a harbour
    # inlet in the east and a river on the south shore.
    key = [(118, 0), (122, 12), (134, 24), (142, 38), (154, 46), (160, 60), (156, 72),
           (164, 84), (172, 94), (160, 100), (146, 104), (132, 114), (112, 122), (96, 126),
           (80, 122), (62, 118), (48, 108), (38, 96), (30, 88), (22, 80), (10, 76), (0, 78)]
    coast, K = fractal(key, rng, 0.14, 1.8)
    north, ab, bd, dc, ce, west = K[2], K[4], K[7], K[10], K[15], K[19]
    j1 = (110, 70)
    j2 = (74, 84)

    def line(a, c, rough=0.07):
        return fractal([a, c], rng, rough, 3.0)[0]

    outer = thin(smooth_curve([coast[west], (70, 46), coast[north]], 3), 3.0)
    d_ab = line(coast[ab], j1)
    d_bd = line(coast[bd], j1)
    d_dc = line(coast[dc], j1)
    d_12 = line(j1, j2)
    d_ce = line(coast[ce], j2)
    d_ea = line(j2, coast[west])

    def rev(pts):
        return list(reversed(pts))

    area_a = outer + coast_slice(coast, north, ab) + d_ab + d_12 + d_ea
    area_b = coast_slice(coast, ab, bd) + d_bd + rev(d_ab)
    area_d = coast_slice(coast, bd, dc) + d_dc + rev(d_bd)
    area_c = coast_slice(coast, dc, ce) + d_ce + rev(d_12) + rev(d_dc)
    area_e = coast_slice(coast, ce, west) + rev(d_ea) + rev(d_ce)
    mos = MapFile(ECO, ECO_W, ECO_H)
    # Areas A to E first, then the outlines over them.
    for region, ring in ((10, area_a), (6, area_b), (5, area_c), (13, area_d), (9, area_e)):
        mos.record(region, [(ring, True)])
    mos.record(1, [(coast, False)])
    island, _ = fractal([(30, 24), (44, 18), (54, 26), (42, 32), (30, 24)], rng, 0.12, 1.8)
    islet, _ = fractal([(70, 12), (77, 10), (79, 15), (71, 16), (70, 12)], rng, 0.2, 1.5)
    mos.record(2, [(island, True), (islet, True)])
    stream = smooth_curve(fractal([(84, 140), (90, 134), coast[K[13]]], rng, 0.2, 2.5)[0], 2)
    mos.record(3, [(stream, False)])
    mos.write(os.path.join(out, "KAVRA.MOS"))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", ".."))
    make_planning(out)
    make_ecology(out)


if __name__ == "__main__":
    main()
