"""Checks the cut outlines of a DXF of chamber parts, read with ezdxf.

Usage:
  dxf_parts_check.py develop DESIGN.json SHEET SEAM FILE.dxf
      DESIGN.json is the driver's --json output for the design. Each part's
      outline on layer CUT (port to tailpipe) must be closed and agree with
      the part's development on the sheet's mid-surface, computed here from
      the inputs by the chamber's closed forms (the exact design, not the
      tenths shown): arcs' radii and sweeps, straight edges' lengths, the
      seam strip's width; and the parts, rolled up, must meet their
      neighbours' ends.
  dxf_parts_check.py exact DESIGN.json FILE.dxf
      With no sheet and no seam, the cones' radii, sweeps and corners must be
      the exact patterns' a, b and t, to a millionth, from the closed forms.

Prints each fault and exits 1 when there is one.
"""

import json
import math
import sys

import ezdxf

MM = 0.01  # development, mm
DEGREES = 0.01  # development, degrees
MEET = 0.01  # rolled-up ends, mm
SAME = 1e-6  # exact patterns, mm and degrees


class Edge:
    """One edge of a polyline: a line, or an arc with its circle."""

    def __init__(self, start, end, bulge):
        self.start, self.end, self.bulge = start, end, bulge
        dx, dy = end[0] - start[0], end[1] - start[1]
        self.chord = math.hypot(dx, dy)
        if bulge == 0:
            return
        # Included angle 4 atan(bulge); the centre on the chord's
        # perpendicular, r cos(angle / 2) to the left for a positive angle.
        self.angle = 4 * math.atan(bulge)
        self.radius = self.chord / (2 * math.sin(abs(self.angle) / 2))
        along = self.radius * math.cos(self.angle / 2) * (1 if self.angle > 0 else -1)
        ux, uy = dx / self.chord, dy / self.chord
        self.centre = ((start[0] + end[0]) / 2 - uy * along, (start[1] + end[1]) / 2 + ux * along)

    @property
    def is_arc(self):
        return self.bulge != 0


def cut_outlines(path):
    doc = ezdxf.readfile(path)
    outlines = []
    for e in doc.modelspace():
        if e.dxf.layer != "CUT":
            continue
        if e.dxftype() != "LWPOLYLINE":
            outlines.append((e.dxftype(), False, []))
            continue
        points = [(x, y, b) for x, y, b in e.get_points("xyb")]
        edges = [Edge(points[i][:2], points[(i + 1) % len(points)][:2], points[i][2]) for i in range(len(points))]
        outlines.append(("LWPOLYLINE", e.closed, edges))
    etch = [(l.dxf.start, l.dxf.end) for l in doc.modelspace().query("LINE") if l.dxf.layer == "ETCH"]
    return outlines, etch, dashed_etch(doc)


def is_dashed(doc, name):
    """Whether the LTYPE table holds the linetype with gaps in its pattern."""
    if name.upper() in ("BYLAYER", "BYBLOCK", "CONTINUOUS") or name not in doc.linetypes:
        return False
    tags = doc.linetypes.get(name).pattern_tags.tags
    return any(tag.code == 49 and tag.value < 0 for tag in tags) and any(tag.code == 49 and tag.value > 0 for tag in tags)


def dashed_etch(doc):
    """The ETCH lines drawn dashed: their own linetype, or their layer's."""
    layer_dashed = {layer.dxf.name: is_dashed(doc, layer.dxf.linetype) for layer in doc.layers}
    lines = []
    for l in doc.modelspace().query("LINE"):
        if l.dxf.layer != "ETCH":
            continue
        linetype = l.dxf.get("linetype", "BYLAYER")
        if is_dashed(doc, linetype) or (linetype.upper() == "BYLAYER" and layer_dashed.get(l.dxf.layer, False)):
            lines.append((l.dxf.start, l.dxf.end))
    return lines


def design_inputs(path):
    with open(path, encoding="utf-8") as f:
        state = json.load(f)["state"]
    return {k: float(v.replace(",", ".")) for k, v in state["inputs"].items()}


def exact_design(i):
    """The chamber from its inputs by the closed forms: sections and both
    cones' slant radii and sector angles."""
    d1, d3, d5 = i["d1"], i["d1"] * i["d3"], i["d1"] * i["d5"]
    lr = i["seb"] * i["szog"] / (12 * i["ford"]) * 1000

    def cone(half_angle, narrow, wide):
        alpha = math.radians(half_angle)
        return {"alpha": alpha, "length": (wide - narrow) / 2 / math.tan(alpha), "a": wide / (2 * math.sin(alpha)),
                "b": narrow / (2 * math.sin(alpha)), "t": 360 * math.sin(alpha)}

    diffuzor, konfuzor = cone(i["dsz"], d1, d3), cone(i["ksz"], d5, d3)
    return {"D1": d1, "D3": d3, "D5": d5, "L1": d1 * i["l1"],
            "L3": lr - konfuzor["length"] / 2 - diffuzor["length"] - d1 * i["l1"], "L5": d5 * i["l5"],
            "diffuzor": diffuzor, "konfuzor": konfuzor}


def expected_parts(design, thickness, seam):
    parts = []

    def cylinder(name, diameter, length):
        if length > 0:
            parts.append({"name": name, "cone": False, "D": diameter, "L": length,
                          "width": math.pi * (diameter + thickness)})

    def cone(name, values, port_narrow):
        grow = thickness / math.sin(2 * values["alpha"])
        parts.append({"name": name, "cone": True, "alpha": values["alpha"], "port_narrow": port_narrow,
                      "outer": values["a"] + grow, "inner": values["b"] + grow, "sweep": values["t"]})

    cylinder("Header", design["D1"], design["L1"])
    cone("Diffuzor", design["diffuzor"], True)
    cylinder("Belly", design["D3"], design["L3"])
    cone("Konfuzor", design["konfuzor"], False)
    cylinder("Tailpipe", design["D5"], design["L5"])
    return parts


def near(p, q, tolerance):
    return math.hypot(p[0] - q[0], p[1] - q[1]) <= tolerance


def has_etch_line(etch, p, q, tolerance):
    return any((near(a, p, tolerance) and near(b, q, tolerance)) or (near(a, q, tolerance) and near(b, p, tolerance))
               for a, b in etch)


def lengths_fault(found, wanted):
    found, wanted = sorted(found), sorted(wanted)
    if len(found) != len(wanted) or any(abs(f - w) > MM for f, w in zip(found, wanted)):
        return f"straight edges {[round(f, 4) for f in found]} mm, the development gives {[round(w, 4) for w in wanted]}"
    return None


def check_cone(part, edges, etch, thickness, seam, faults):
    """Returns the inside diameters at the port and far ends, from the flat."""
    name = part["name"]
    arcs = [e for e in edges if e.is_arc]
    centre = arcs[0].centre
    for a in arcs:
        if not near(a.centre, centre, MM):
            faults.append(f"{name}: the arcs do not share one centre")
    groups = {}
    for a in arcs:
        key = min(groups, key=lambda r: abs(r - a.radius), default=None)
        if key is None or abs(key - a.radius) > 1:
            key = a.radius
        groups.setdefault(key, []).append(a)
    if len(groups) != 2:
        faults.append(f"{name}: arcs of {len(groups)} radii, not 2")
        return None
    inner_r, outer_r = sorted(groups)
    diameters = {}
    for which, radius in (("outer", outer_r), ("inner", inner_r)):
        arcs_here = groups[radius]
        sweep = math.degrees(sum(abs(a.angle) for a in arcs_here))
        for a in arcs_here:
            if abs(a.radius - part[which]) > MM:
                faults.append(f"{name}: {which} radius {a.radius:.4f} mm, the development gives {part[which]:.4f}")
        if abs(sweep - part["sweep"]) > DEGREES:
            faults.append(f"{name}: {which} arc sweeps {sweep:.4f} degrees, the development {part['sweep']:.4f}")
        for a in arcs_here:
            if abs(math.degrees(a.angle)) > 180 + 1e-9:
                faults.append(f"{name}: an arc of {math.degrees(a.angle):.2f} degrees, past half a circle")
        # The end's mid-surface circumference, back to the inside diameter.
        arc_length = sum(a.radius * abs(a.angle) for a in arcs_here)
        diameters[which] = arc_length / math.pi - thickness / math.cos(part["alpha"])
    slant = part["outer"] - part["inner"]
    wanted = [slant, slant] + ([seam, seam] if seam > 0 else [])
    fault = lengths_fault([e.chord for e in edges if not e.is_arc], wanted)
    if fault:
        faults.append(f"{name}: {fault}")
    # The seam edge at the sector's angle from the first edge (along +x:
    # the part is only moved); the strip beyond it, `seam` wide.
    t = math.radians(part["sweep"])
    corner = lambda r, by=0: (centre[0] + r * math.cos(t) - by * math.sin(t), centre[1] + r * math.sin(t) + by * math.cos(t))
    corners = [e.start for e in edges]
    if seam > 0:
        if not has_etch_line(etch, corner(part["inner"]), corner(part["outer"]), MM):
            faults.append(f"{name}: no dashed seam line along the seam edge")
        for r in (part["inner"], part["outer"]):
            if not any(near(c, corner(r, seam), MM) for c in corners):
                faults.append(f"{name}: the seam strip is not {seam} mm wide at radius {r:.4f}")
    else:
        for r in (part["inner"], part["outer"]):
            if not any(near(c, corner(r), MM) for c in corners):
                faults.append(f"{name}: no corner of the seam edge at radius {r:.4f}")
    narrow, wide = diameters["inner"], diameters["outer"]
    return (narrow, wide) if part["port_narrow"] else (wide, narrow)


def check_cylinder(part, edges, etch, thickness, seam, faults):
    name = part["name"]
    if any(e.is_arc for e in edges):
        faults.append(f"{name}: a cylinder's outline has arcs")
        return None
    fault = lengths_fault([e.chord for e in edges], [part["width"] + seam, part["L"]] * 2)
    if fault:
        faults.append(f"{name}: {fault}")
    x0 = min(e.start[0] for e in edges)
    x1 = max(e.start[0] for e in edges)
    y0 = min(e.start[1] for e in edges)
    # The flat width is the cut's less the strip; the seam line stands there.
    width = x1 - x0 - seam
    if seam > 0 and not has_etch_line(etch, (x0 + width, y0), (x0 + width, y0 + part["L"]), MM):
        faults.append(f"{name}: no dashed seam line {seam} mm inside the far edge")
    diameter = width / math.pi - thickness
    return diameter, diameter


def develop(design_json, thickness, seam, dxf):
    thickness, seam = float(thickness), float(seam)
    parts = expected_parts(exact_design(design_inputs(design_json)), thickness, seam)
    outlines, _, etch = cut_outlines(dxf)
    faults = []
    # The seam lines, one a part, are the only marks drawn dashed.
    if len(etch) != (len(parts) if seam > 0 else 0):
        faults.append(f"{len(etch)} dashed marks for {len(parts)} parts with a seam of {seam} mm")
    if len(outlines) != len(parts):
        return [f"{len(outlines)} cut outlines for {len(parts)} parts"]
    ends = []
    for part, (kind, closed, edges) in zip(parts, outlines):
        if kind != "LWPOLYLINE" or not closed or len(edges) < 3:
            faults.append(f"{part['name']}: the cut is not one closed polyline ({kind})")
            ends.append(None)
            continue
        if any(e.chord <= 1e-9 for e in edges):
            faults.append(f"{part['name']}: an edge of no length")
        check = check_cone if part["cone"] else check_cylinder
        if part["cone"] != any(e.is_arc for e in edges):
            faults.append(f"{part['name']}: the outline is not a {'cone' if part['cone'] else 'cylinder'}'s")
            ends.append(None)
            continue
        ends.append(check(part, edges, etch, thickness, seam, faults))
    for (a, ea), (b, eb) in zip(zip(parts, ends), zip(parts[1:], ends[1:])):
        if ea and eb and abs(ea[1] - eb[0]) > MEET:
            faults.append(f"{a['name']} ends at {ea[1]:.4f} mm inside, {b['name']} starts at {eb[0]:.4f}")
    return faults


def exact(design_json, dxf):
    design = exact_design(design_inputs(design_json))
    outlines, _, _ = cut_outlines(dxf)
    cones = [edges for _, _, edges in outlines if any(e.is_arc for e in edges)]
    if len(cones) != 2:
        return [f"{len(cones)} cone outlines, not 2"]
    faults = []
    for name, edges in zip(("diffuzor", "konfuzor"), cones):
        a, b, t = design[name]["a"], design[name]["b"], design[name]["t"]
        arcs = [e for e in edges if e.is_arc]
        apex = arcs[0].centre
        for arc in arcs:
            wanted = a if abs(arc.radius - a) < abs(arc.radius - b) else b
            if abs(arc.radius - wanted) > SAME * max(1, a):
                faults.append(f"{name}: radius {arc.radius!r}, the exact pattern {wanted!r}")
        for wanted, other in ((a, b), (b, a)):
            sweep = math.degrees(sum(abs(e.angle) for e in arcs if abs(e.radius - wanted) < abs(e.radius - other)))
            if abs(sweep - t) > SAME:
                faults.append(f"{name}: an arc of radius {wanted:.4f} sweeps {sweep!r} degrees, the exact t {t!r}")
        corners = [(e.start[0] - apex[0], e.start[1] - apex[1]) for e in edges]
        tt = math.radians(t)
        for r, angle in ((b, 0), (a, 0), (b, tt), (a, tt)):
            corner = (r * math.cos(angle), r * math.sin(angle))
            if not any(near(c, corner, SAME * max(1, a)) for c in corners):
                faults.append(f"{name}: no corner at {corner} from the apex")
    return faults


def main(argv):
    if len(argv) == 6 and argv[1] == "develop":
        faults = develop(*argv[2:])
    elif len(argv) == 4 and argv[1] == "exact":
        faults = exact(*argv[2:])
    else:
        print(__doc__, file=sys.stderr)
        return 2
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
