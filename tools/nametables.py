#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Writes the tables names are compared and checked by, from the Unicode Character Database that
Debian's unicode-data package installs: canonical decompositions, combining classes, full case
folding, and the characters a name may not hold (controls, format characters, line and paragraph
separators). Usage: nametables.py UnicodeData.txt CaseFolding.txt out.inc"""
import sys

unicode_data, case_folding, out = sys.argv[1:4]

decompositions, classes, refused = {}, {}, []
first_of_range = None
for line in open(unicode_data, encoding="utf-8"):
    fields = line.rstrip("\n").split(";")
    code, name, category, ccc, mapping = int(fields[0], 16), fields[1], fields[2], int(fields[3]), fields[5]
    last = code
    if name.endswith(", First>"):
        first_of_range = code
        continue
    start = first_of_range if name.endswith(", Last>") else code
    first_of_range = None
    if category in ("Cc", "Cf", "Zl", "Zp"):
        refused.append((start, last))
    if ccc:
        classes[code] = ccc
    if mapping and not mapping.startswith("<"):
        decompositions[code] = [int(part, 16) for part in mapping.split()]

folding = {}
for line in open(case_folding, encoding="utf-8"):
    line = line.split("#")[0].strip()
    if not line:
        continue
    code, status, mapping = [part.strip() for part in line.split(";")[:3]]
    if status in ("C", "F"):
        folding[int(code, 16)] = [int(part, 16) for part in mapping.split()]

# Adjacent refused ranges joined.
joined = []
for start, last in sorted(refused):
    if joined and start == joined[-1][1] + 1:
        joined[-1] = (joined[-1][0], last)
    else:
        joined.append((start, last))


def mapping_table(name, table):
    pool, rows = [], []
    for code in sorted(table):
        rows.append("{0x%X, %d, %d}" % (code, len(pool), len(table[code])))
        pool.extend(table[code])
    text = "inline constexpr char32_t k%sPool[] = {\n" % name
    text += ",\n".join("    " + ", ".join("0x%X" % c for c in pool[i:i + 12]) for i in range(0, len(pool), 12))
    text += "\n};\ninline constexpr MappedTo k%s[] = {\n" % name
    text += ",\n".join("    " + ", ".join(rows[i:i + 6]) for i in range(0, len(rows), 6))
    return text + "\n};\n"


with open(out, "w", encoding="utf-8") as f:
    f.write("// Made by tools/nametables.py from the Unicode Character Database; not edited by hand.\n")
    f.write(mapping_table("Decompositions", decompositions))
    f.write(mapping_table("Foldings", folding))
    f.write("inline constexpr CombiningClass kCombiningClasses[] = {\n")
    rows = ["{0x%X, %d}" % (code, classes[code]) for code in sorted(classes)]
    f.write(",\n".join("    " + ", ".join(rows[i:i + 8]) for i in range(0, len(rows), 8)))
    f.write("\n};\ninline constexpr CodeRange kRefused[] = {\n")
    f.write(",\n".join("    {0x%X, 0x%X}" % r for r in joined))
    f.write("\n};\n")
