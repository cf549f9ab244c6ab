#!/usr/bin/env python3
"""Compares the layout our RTF reader builds with LibreOffice's layout reference.

usage: compare_rtf_layout.py RTF_COUNT_TOOL REFERENCE_FOLDER [NAME ...]

For every NAME.json in the reference folder (or the names given), runs
`RTF_COUNT_TOOL ../NAME.rtf --layout` and compares:
- tables, paired in document order: rows, columns, cells and covered cells per
  row, spans, borders, and column widths within 2 pt;
- paragraphs that align with the reference by their text (longest matching
  runs of texts): alignment, indents and spacing within 1 pt, line spacing,
  and tab stops (positions within 1 pt, same kinds).
Prints one line per file and the totals; with -v, each difference.
"""
import difflib
import json
import subprocess
import sys
from pathlib import Path

LENGTHS = ("left_pt", "right_pt", "first_line_pt", "before_pt", "after_pt")


def close(a, b, tolerance):
    return abs(float(a) - float(b)) <= tolerance


def same_line(ours, theirs):
    if ours is None or theirs is None:
        return ours is None and theirs is None
    if set(ours) != set(theirs):
        return False
    (key,) = theirs
    return close(ours[key], theirs[key], 1.0)


def same_tabs(ours, theirs):
    return len(ours) == len(theirs) and all(
        close(a["pos"], b["pos"], 1.0) and a["type"] == b["type"]
        for a, b in zip(ours, theirs))


def paragraph_differences(ours, theirs):
    out = []
    if ours["align"] != theirs["align"]:
        out.append("align %s/%s" % (ours["align"], theirs["align"]))
    for key in LENGTHS:
        if not close(ours[key], theirs[key], 1.0):
            out.append("%s %s/%s" % (key, ours[key], theirs[key]))
    if not same_line(ours["line"], theirs["line"]):
        out.append("line %s/%s" % (ours["line"], theirs["line"]))
    if not same_tabs(ours["tabs_pt"], theirs["tabs_pt"]):
        out.append("tabs %s/%s" % (ours["tabs_pt"], theirs["tabs_pt"]))
    return out


def table_differences(ours, theirs):
    out = []
    for key in ("depth", "rows", "cols", "cells_per_row", "covered_per_row", "spans",
                "borders"):
        if ours[key] != theirs[key]:
            out.append("%s %s/%s" % (key, ours[key], theirs[key]))
    widths_ours, widths_theirs = ours["col_widths_pt"], theirs["col_widths_pt"]
    if len(widths_ours) != len(widths_theirs) or not all(
            close(a, b, 2.0) for a, b in zip(widths_ours, widths_theirs)):
        out.append("col_widths_pt %s/%s" % (widths_ours, widths_theirs))
    return out


def compare(tool, reference, verbose):
    rtf = reference.parent.parent / (reference.stem + ".rtf")
    theirs = json.loads(reference.read_text(encoding="utf-8"))
    result = subprocess.run([tool, str(rtf), "--layout"], capture_output=True, check=True,
                            timeout=120)
    ours = json.loads(result.stdout)

    tables_right = 0
    for index, table in enumerate(theirs["tables"]):
        if index >= len(ours["tables"]):
            if verbose:
                print("  table %d: missing" % index)
            continue
        differences = table_differences(ours["tables"][index], table)
        if differences:
            if verbose:
                print("  table %d: %s" % (index, "; ".join(d[:300] for d in differences)))
        else:
            tables_right += 1
    if verbose and len(ours["tables"]) > len(theirs["tables"]):
        print("  %d tables more than the reference" %
              (len(ours["tables"]) - len(theirs["tables"])))

    our_texts = [p["text"] for p in ours["paragraphs"]]
    their_texts = [p["text"] for p in theirs["paragraphs"]]
    matcher = difflib.SequenceMatcher(None, our_texts, their_texts, autojunk=False)
    aligned = right = 0
    for block in matcher.get_matching_blocks():
        for k in range(block.size):
            a = ours["paragraphs"][block.a + k]
            b = theirs["paragraphs"][block.b + k]
            aligned += 1
            differences = paragraph_differences(a, b)
            if differences:
                if verbose:
                    print("  paragraph %r: %s" % (b["text"][:30], "; ".join(differences)))
            else:
                right += 1
    default_tab = close(ours["default_tab_pt"], theirs["default_tab_pt"], 1.0)
    return {
        "tables": len(theirs["tables"]), "tables_right": tables_right,
        "our_tables": len(ours["tables"]),
        "paragraphs": len(theirs["paragraphs"]), "aligned": aligned, "right": right,
        "default_tab": default_tab,
    }


def main(argv):
    verbose = "-v" in argv
    argv = [a for a in argv if a != "-v"]
    if len(argv) < 3:
        print(__doc__)
        return 2
    tool, folder = argv[1], Path(argv[2])
    names = argv[3:]
    references = ([folder / (n + ".json") for n in names] if names
                  else sorted(folder.glob("*.json")))
    totals = {"tables": 0, "tables_right": 0, "aligned": 0, "right": 0, "paragraphs": 0,
              "default_tab": 0}
    for reference in references:
        if verbose:
            print(reference.stem)
        r = compare(tool, reference, verbose)
        print("%-45s tables %d/%d (ours %d)  paragraphs %d/%d aligned of %d  default tab %s" % (
            reference.stem, r["tables_right"], r["tables"], r["our_tables"], r["right"],
            r["aligned"], r["paragraphs"], "ok" if r["default_tab"] else "differs"))
        for key in totals:
            totals[key] += int(r[key])
    share = 100.0 * totals["right"] / max(1, totals["aligned"])
    print("TOTAL: tables %d/%d right; paragraphs %d/%d aligned right (%.1f %%), %d in the "
          "reference; default tab right in %d/%d files" % (
              totals["tables_right"], totals["tables"], totals["right"], totals["aligned"],
              share, totals["paragraphs"], totals["default_tab"], len(references)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
