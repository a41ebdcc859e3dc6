"""Checks the nested stock sheets of a DXF of chamber parts, read with ezdxf.

Usage:
  dxf_nest_check.py WIDTH HEIGHT GAP PARTS FILE.dxf
      Each stock sheet is a closed rectangle WIDTH x HEIGHT mm on a layer of
      its own, STOCK-1 to STOCK-N. The file holds PARTS outlines on layer
      CUT; each lies inside exactly one sheet, and two outlines on a sheet
      neither cross nor hold one another and stand at least GAP mm apart,
      measured between the outlines (arcs followed within a micrometre).

Prints the number of sheets, then the number of outlines that reach inside
another's convex hull (a part nested in another's arc), then each fault, and
exits 1 when there is one.
"""

import math
import sys

import ezdxf
from ezdxf import path

EDGE = 1e-6  # on the sheet, mm
APART = 0.01  # the gap, mm: the nesting works on chords of the arcs
FOLLOW = 0.001  # the arcs' flattening, mm


def points_of(entity):
    return [(v.x, v.y) for v in path.make_path(entity).flattening(FOLLOW)]


def box(points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return min(xs), min(ys), max(xs), max(ys)


def segment_distance(a, b, c, d):
    """The least distance between segments ab and cd (0 when they cross)."""

    def orient(p, q, r):
        return (q[0] - p[0]) * (r[1] - p[1]) - (q[1] - p[1]) * (r[0] - p[0])

    d1, d2, d3, d4 = orient(c, d, a), orient(c, d, b), orient(a, b, c), orient(a, b, d)
    if ((d1 > 0) != (d2 > 0)) and ((d3 > 0) != (d4 > 0)) and d1 and d2 and d3 and d4:
        return 0.0

    def to_segment(p, q, r):
        dx, dy = r[0] - q[0], r[1] - q[1]
        length = dx * dx + dy * dy
        t = 0.0 if length == 0 else max(0.0, min(1.0, ((p[0] - q[0]) * dx + (p[1] - q[1]) * dy) / length))
        return math.hypot(p[0] - q[0] - t * dx, p[1] - q[1] - t * dy)

    return min(to_segment(a, c, d), to_segment(b, c, d), to_segment(c, a, b), to_segment(d, a, b))


def inside(polygon, p):
    result = False
    j = len(polygon) - 1
    for i in range(len(polygon)):
        a, b = polygon[i], polygon[j]
        if (a[1] > p[1]) != (b[1] > p[1]) and p[0] < (b[0] - a[0]) * (p[1] - a[1]) / (b[1] - a[1]) + a[0]:
            result = not result
        j = i
    return result


def hull(points):
    """The convex hull, counter-clockwise (Andrew's monotone chain)."""
    ps = sorted(set(points))

    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])

    lower, upper = [], []
    for p in ps:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(ps):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    return lower[:-1] + upper[:-1]


def reaches_into_hull(a, b):
    """Whether some point of outline a lies inside the convex hull of b by
    more than the flattening."""
    h = hull(b)
    for p in a:
        if all((h[(i + 1) % len(h)][0] - h[i][0]) * (p[1] - h[i][1]) -
               (h[(i + 1) % len(h)][1] - h[i][1]) * (p[0] - h[i][0]) >
               math.dist(h[i], h[(i + 1) % len(h)]) * 1e-3 for i in range(len(h))):
            return True
    return False


def distance(a, b, gap):
    """The least distance between two closed outlines, or a figure at
    least `gap` when they are farther apart than that."""
    ba, bb = box(a), box(b)
    if max(bb[0] - ba[2], ba[0] - bb[2], bb[1] - ba[3], ba[1] - bb[3]) >= gap:
        return gap
    if inside(a, b[0]) or inside(b, a[0]):
        return 0.0
    near = []
    for j in range(len(b)):
        c, d = b[j], b[(j + 1) % len(b)]
        near.append((min(c[0], d[0]) - gap, min(c[1], d[1]) - gap, max(c[0], d[0]) + gap, max(c[1], d[1]) + gap, c, d))
    least = gap
    for i in range(len(a)):
        p, q = a[i], a[(i + 1) % len(a)]
        x0, y0, x1, y1 = min(p[0], q[0]), min(p[1], q[1]), max(p[0], q[0]), max(p[1], q[1])
        for nx0, ny0, nx1, ny1, c, d in near:
            if x1 < nx0 or nx1 < x0 or y1 < ny0 or ny1 < y0:
                continue
            least = min(least, segment_distance(p, q, c, d))
    return least


def main():
    width, height, gap = float(sys.argv[1]), float(sys.argv[2]), float(sys.argv[3])
    parts = int(sys.argv[4])
    space = ezdxf.readfile(sys.argv[5]).modelspace()
    faults = []
    sheets = {}
    for e in space.query("LWPOLYLINE"):
        if e.dxf.layer.startswith("STOCK-"):
            sheets[int(e.dxf.layer[len("STOCK-"):])] = box(points_of(e))
    print(f"sheets {len(sheets)}")
    if sorted(sheets) != list(range(1, len(sheets) + 1)) or not sheets:
        faults.append(f"the stock layers are not STOCK-1 to STOCK-N: {sorted(sheets)}")
    for n, (x0, y0, x1, y1) in sorted(sheets.items()):
        if abs(x1 - x0 - width) > EDGE or abs(y1 - y0 - height) > EDGE:
            faults.append(f"sheet {n} is {x1 - x0} x {y1 - y0}, not {width} x {height}")
    cuts = [points_of(e) for e in space.query("LWPOLYLINE[layer=='CUT']")]
    if len(cuts) != parts:
        faults.append(f"{len(cuts)} outlines on CUT, not {parts}")
    on_sheet = {n: [] for n in sheets}
    for k, outline in enumerate(cuts):
        bx0, by0, bx1, by1 = box(outline)
        holding = [n for n, (x0, y0, x1, y1) in sheets.items()
                   if bx0 >= x0 - EDGE and by0 >= y0 - EDGE and bx1 <= x1 + EDGE and by1 <= y1 + EDGE]
        if len(holding) != 1:
            faults.append(f"outline {k + 1} lies inside {len(holding)} sheets, not one")
        for n in holding:
            on_sheet[n].append((k, outline))
    pocketed = set()
    for n, outlines in sorted(on_sheet.items()):
        for i in range(len(outlines)):
            for j in range(len(outlines)):
                if i != j and reaches_into_hull(outlines[i][1], outlines[j][1]):
                    pocketed.add(outlines[i][0])
    print(f"in arcs {len(pocketed)}")
    for n, outlines in sorted(on_sheet.items()):
        if not outlines:
            faults.append(f"sheet {n} holds no part")
        for i in range(len(outlines)):
            for j in range(i + 1, len(outlines)):
                apart = distance(outlines[i][1], outlines[j][1], gap)
                if apart < gap - APART:
                    faults.append(f"sheet {n}: outlines {outlines[i][0] + 1} and {outlines[j][0] + 1} "
                                  f"stand {apart:.4f} mm apart, under {gap}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
