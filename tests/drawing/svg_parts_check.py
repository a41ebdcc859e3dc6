"""Checks an SVG sheet of chamber parts against the DXF of the same parts.

Usage: svg_parts_check.py [--nested] FILE.svg FILE.dxf

The SVG, parsed with xml.etree, must hold the groups CUT, ETCH and TEXT; in
CUT one closed path per part, each a single contour. Each path, turned over
to the DXF's upward y, must run through the corners of the part's cut
polyline as ezdxf reads it from the DXF, each arc through the middle of the
DXF's arc; and its extent (its arcs' extreme points included) must be the
polyline's. The parts lie on the sheet, their extents at least GAP mm apart;
--nested, they lie as the nesting places them (dxf_nest_check.py measures
their outlines), and each stock sheet's rectangle stands in a group of its
own, STOCK-1 to STOCK-N, as the DXF's on its layer.
Prints each fault and exits 1 when there is one.
"""

import math
import re
import sys
import xml.etree.ElementTree as ET

import ezdxf

SVG = "{http://www.w3.org/2000/svg}"
SAME = 1e-6  # mm
GAP = 30  # mm between two parts' extents, across or up
# A nested part is turned, so a half circle's ends are no longer exactly a
# diameter apart, and the centre found from the radius moves by the root of
# that rounding; a wrong sweep still misses by the whole diameter.
TURNED_MIDDLE = 1e-3  # mm


def svg_arc_centre(start, end, radius, positive):
    """The centre of an SVG arc of at most half a circle, y down: a positive
    sweep turns clockwise as seen, round a centre on the right."""
    dx, dy = end[0] - start[0], end[1] - start[1]
    chord = math.hypot(dx, dy)
    along = math.sqrt(max(0.0, radius * radius - chord * chord / 4))
    right = (-dy / chord, dx / chord)
    sign = 1 if positive else -1
    return (start[0] + end[0]) / 2 + sign * along * right[0], (start[1] + end[1]) / 2 + sign * along * right[1]


def svg_arc_middle(start, end, radius, positive):
    cx, cy = svg_arc_centre(start, end, radius, positive)
    # The middle lies across the chord from the centre.
    mx, my = (start[0] + end[0]) / 2 - cx, (start[1] + end[1]) / 2 - cy
    length = math.hypot(mx, my)
    if length == 0:  # half a circle: the middle is square to the chord
        dx, dy = end[0] - start[0], end[1] - start[1]
        sign = -1 if positive else 1
        mx, my, length = sign * -dy, sign * dx, math.hypot(dx, dy)
    return cx + radius * mx / length, cy + radius * my / length


def dxf_arc_middle(start, end, bulge):
    """The middle of a DXF arc: the sagitta, bulge * chord / 2, to the right
    of the chord for a counter-clockwise arc (y up)."""
    dx, dy = end[0] - start[0], end[1] - start[1]
    return (start[0] + end[0]) / 2 + dy * bulge / 2, (start[1] + end[1]) / 2 - dx * bulge / 2


def arc_extent(start, end, radius, positive):
    """Extreme points of an SVG arc of at most half a circle, y down."""
    cx, cy = svg_arc_centre(start, end, radius, positive)
    a0 = math.atan2(start[1] - cy, start[0] - cx)
    a1 = math.atan2(end[1] - cy, end[0] - cx)
    # In SVG coordinates a positive sweep runs towards growing angles.
    span = (a1 - a0) % (2 * math.pi) if positive else -((a0 - a1) % (2 * math.pi))
    points = [start, end]
    for k in range(-4, 5):
        axis = k * math.pi / 2
        offset = (axis - a0) if positive else (a0 - axis)
        offset %= 2 * math.pi
        if offset <= abs(span):
            points.append((cx + radius * math.cos(axis), cy + radius * math.sin(axis)))
    return points


def polyline_extent(polyline, height):
    """The extent of a DXF polyline with bulges, in SVG coordinates: each
    edge's ends, and the points where an arc crosses an axis."""
    points = [(x, height - y, b) for x, y, b in polyline.get_points("xyb")]
    extent = []
    for i, (x, y, b) in enumerate(points):
        end = points[(i + 1) % len(points)][:2]
        if b == 0:
            extent += [(x, y), end]
            continue
        angle = 4 * math.atan(b)
        chord = math.hypot(end[0] - x, end[1] - y)
        radius = chord / (2 * math.sin(abs(angle) / 2))
        # Counter-clockwise on the sheet is the SVG's negative sense.
        extent += arc_extent((x, y), end, radius, b < 0)
    xs, ys = [p[0] for p in extent], [p[1] for p in extent]
    return min(xs), min(ys), max(xs), max(ys)


def path_edges(d):
    """(start, end, radius or 0, sweep flag) of each edge, y down."""
    tokens = d.split()
    edges, start, at, moves, closed = [], None, None, 0, False
    i = 0
    while i < len(tokens):
        command = tokens[i]
        i += 1
        if command == "M":
            start = at = (float(tokens[i]), float(tokens[i + 1]))
            i += 2
            moves += 1
        elif command == "L":
            end = (float(tokens[i]), float(tokens[i + 1]))
            edges.append((at, end, 0, False))
            at = end
            i += 2
        elif command == "A":
            if tokens[i + 3] != "0":
                raise ValueError("an arc past half a circle")
            radius, positive = float(tokens[i]), tokens[i + 4] == "1"
            end = (float(tokens[i + 5]), float(tokens[i + 6]))
            edges.append((at, end, radius, positive))
            at = end
            i += 7
        elif command == "Z":
            if at != start:
                edges.append((at, start, 0, False))
            closed = i == len(tokens)
        else:
            raise ValueError(f"path command {command}")
    return edges, moves == 1 and closed


def path_extent(edges):
    points = []
    for start, end, radius, positive in edges:
        points += arc_extent(start, end, radius, positive) if radius else [start, end]
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return min(xs), min(ys), max(xs), max(ys)


def edges_fault(edges, polyline, height, middle_within=SAME):
    """Where the path leaves the polyline's corners and arcs, or None."""
    points = [(x, y, b) for x, y, b in polyline.get_points("xyb")]
    if len(edges) != len(points):
        return f"{len(edges)} edges, the DXF's outline {len(points)}"
    flip = lambda p: (p[0], height - p[1])
    for i, ((start, end, radius, positive), (x, y, b)) in enumerate(zip(edges, points)):
        to = points[(i + 1) % len(points)][:2]
        if math.dist(flip(start), (x, y)) > SAME or math.dist(flip(end), to) > SAME:
            return f"edge {i + 1} runs from {flip(start)} to {flip(end)}, the DXF's from {(x, y)} to {to}"
        if (radius == 0) != (b == 0):
            return f"edge {i + 1} is {'straight' if radius == 0 else 'an arc'} in one file only"
        if radius and math.dist(flip(svg_arc_middle(start, end, radius, positive)), dxf_arc_middle((x, y), to, b)) > middle_within:
            return f"edge {i + 1}: the arc misses the middle of the DXF's"
    return None


def check(svg_path, dxf_path, nested=False):
    root = ET.parse(svg_path).getroot()
    faults = []
    groups = {g.get("id"): g for g in root.iter(f"{SVG}g")}
    for name in ("CUT", "ETCH", "TEXT"):
        if name not in groups:
            faults.append(f"no group {name}")
    if faults:
        return faults
    width, height = (float(v) for v in root.get("viewBox").split()[2:])
    cut = groups["CUT"]
    if any(child.tag not in (f"{SVG}path",) for child in cut):
        faults.append("the group CUT holds more than paths")
    paths = cut.findall(f"{SVG}path")
    doc = ezdxf.readfile(dxf_path)
    polylines = [e for e in doc.modelspace() if e.dxf.layer == "CUT"]
    if len(paths) != len(polylines):
        return faults + [f"{len(paths)} cut paths, {len(polylines)} parts in the DXF"]
    extents = []
    for i, (path, polyline) in enumerate(zip(paths, polylines)):
        title = path.find(f"{SVG}title")
        name = title.text if title is not None else f"path {i + 1}"
        edges, single = path_edges(path.get("d"))
        if not single:
            faults.append(f"{name}: not one closed contour")
        fault = edges_fault(edges, polyline, height, TURNED_MIDDLE if nested else SAME)
        if fault:
            faults.append(f"{name}: {fault}")
        extent = path_extent(edges)
        wanted = polyline_extent(polyline, height)
        if any(abs(a - b) > SAME for a, b in zip(extent, wanted)):
            faults.append(f"{name}: extent {extent}, the DXF's {wanted}")
        if extent[0] < 0 or extent[1] < 0 or extent[2] > width or extent[3] > height:
            faults.append(f"{name}: extent {extent} leaves the sheet of {width} x {height} mm")
        extents.append((name, extent))
    for i, (a, ea) in enumerate(extents if not nested else []):
        for b, eb in extents[i + 1:]:
            apart = max(eb[0] - ea[2], ea[0] - eb[2], eb[1] - ea[3], ea[1] - eb[3])
            if apart < GAP - SAME:
                faults.append(f"{a} and {b} lie {apart:.3f} mm apart, less than {GAP}")
    if not groups["ETCH"].findall(f"{SVG}line"):
        faults.append("no marks in ETCH")
    if not groups["TEXT"].findall(f"{SVG}text"):
        faults.append("no texts in TEXT")
    return faults


def stock_faults(svg_path, dxf_path):
    """The SVG's stock rectangles against the DXF's, sheet by sheet."""
    root = ET.parse(svg_path).getroot()
    height = float(root.get("viewBox").split()[3])
    svg_sheets = {}
    for group in root.iter(f"{SVG}g"):
        if group.get("id", "").startswith("STOCK-"):
            r = group.find(f"{SVG}rect")
            x, y, w, h = (float(r.get(k)) for k in ("x", "y", "width", "height"))
            svg_sheets[group.get("id")] = (x, height - y - h, x + w, height - y)
    dxf_sheets = {}
    for e in ezdxf.readfile(dxf_path).modelspace().query("LWPOLYLINE"):
        if e.dxf.layer.startswith("STOCK-"):
            xs = [p[0] for p in e.get_points()]
            ys = [p[1] for p in e.get_points()]
            dxf_sheets[e.dxf.layer] = (min(xs), min(ys), max(xs), max(ys))
    faults = []
    if sorted(svg_sheets) != sorted(dxf_sheets) or not svg_sheets:
        faults.append(f"stock groups {sorted(svg_sheets)} against the DXF's layers {sorted(dxf_sheets)}")
    for name in sorted(set(svg_sheets) & set(dxf_sheets)):
        if any(abs(a - b) > SAME for a, b in zip(svg_sheets[name], dxf_sheets[name])):
            faults.append(f"{name} is {svg_sheets[name]} in the SVG, {dxf_sheets[name]} in the DXF")
    return faults


def main(argv):
    nested = "--nested" in argv
    argv = [a for a in argv if a != "--nested"]
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    faults = check(argv[1], argv[2], nested)
    if nested:
        faults += stock_faults(argv[1], argv[2])
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
