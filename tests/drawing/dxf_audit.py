"""Audits DXF files with readers other than the one that wrote them.

ezdxf recovers each file and audits the document; anything either step
reports, an error or a repair, is a fault. Then the file's own group codes
are read here, line by line: every handle referred to (owners 330, pointers
340 to 369 and 390) must be defined once (groups 5 and 105), the handle seed
must lie above them all, and every layer (8), linetype (6) and text style (7)
an entity or layer names must be an entry of its table.

Usage: dxf_audit.py FILE...; prints each fault and exits 1 when there is one.
"""

import sys

from ezdxf import recover

REFERENCE_CODES = set(range(330, 370)) | {390}


def ezdxf_faults(path):
    doc, recovered = recover.readfile(path)
    faults = [f"recover: {e.message}" for e in recovered.errors + recovered.fixes]
    audited = doc.audit()
    faults += [f"audit: {e.message}" for e in audited.errors + audited.fixes]
    return faults


def groups(path):
    with open(path, encoding="ascii", newline="") as f:
        lines = f.read().split("\n")
    if lines[-1] == "":
        lines.pop()
    if len(lines) % 2:
        raise ValueError("odd number of lines")
    return [(int(lines[i]), lines[i + 1]) for i in range(0, len(lines), 2)]


def own_faults(path):
    faults = []
    tags = groups(path)
    if tags[-1] != (0, "EOF"):
        faults.append("the file does not end with 0 EOF")

    defined = {}
    references = []
    tables = {"LAYER": set(), "LTYPE": set(), "STYLE": set()}
    named = []  # (kind, name, where)
    section = None
    table = None
    record = None
    objects = 0  # records so far in the OBJECTS section; the first is the root dictionary
    seed = None
    for i, (code, value) in enumerate(tags):
        if code == 0:
            record = value
            if value == "SECTION":
                section = tags[i + 1][1]
                objects = 0
            elif section == "OBJECTS":
                objects += 1
            elif value == "TABLE":
                table = tags[i + 1][1]
            elif value == "ENDTAB":
                table = None
            continue
        where = f"{record} in {section}" + (f"/{table}" if table else "")
        if code == 9 and value == "$HANDSEED":
            seed = int(tags[i + 1][1], 16)
        if code in (5, 105) and section != "HEADER":
            if value in defined:
                faults.append(f"handle {value} defined twice ({defined[value]}, {where})")
            defined[value] = where
        elif code in REFERENCE_CODES:
            root = section == "OBJECTS" and objects == 1
            references.append((code, value, where, root))
        if section == "TABLES" and table in tables and record == table and code == 2:
            tables[table].add(value)
        if section in ("ENTITIES", "BLOCKS") or (section == "TABLES" and record == "LAYER"):
            kind = {8: "LAYER", 6: "LTYPE", 7: "STYLE"}.get(code)
            if kind and not (section == "TABLES" and kind != "LTYPE"):
                named.append((kind, value, where))

    for code, value, where, root in references:
        if code == 330 and value == "0" and root:
            continue  # the root dictionary has no owner
        if value not in defined:
            faults.append(f"{where}: group {code} refers to {value}, which no object defines")
    if seed is None:
        faults.append("no $HANDSEED")
    elif defined and seed <= max(int(h, 16) for h in defined):
        faults.append(f"$HANDSEED {seed:X} does not lie above every handle")
    for kind, name, where in named:
        if name not in tables[kind]:
            faults.append(f"{where}: {kind} {name!r} is not in its table {sorted(tables[kind])}")
    return faults


def main(paths):
    failed = False
    for path in paths:
        faults = ezdxf_faults(path) + own_faults(path)
        for fault in faults:
            print(f"{path}: {fault}")
        failed = failed or bool(faults)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
