#!/usr/bin/env python3
"""Broken copies of the shipped content, and the QA scenarios that run into them.

    broken_content.py make --content DIR --out DIR --table NAME --fault FAULT [...]
    broken_content.py run  --qa BIN --content DIR --work DIR --script FILE.qa --fault FAULT

A copy is the shipped folder with one table broken: every other entry is a symbolic link
to the original, so a copy costs a few links and one small file. The faults:

    missing   the table's file is gone
    column    the column COLUMN is gone from the header and from every line (the one
              column of a one-column table is renamed instead)
    kind      the cell under COLUMN of one row holds VALUE; the row is named by its line
              (1-based, the header is line 1) or as KEY=TEXT, the first row whose KEY cell
              is TEXT (so the tests survive rows being added to the shipped tables)
    empty     the file is empty (zero bytes)

`run` reads what to break from the script's header lines, makes the copy under WORK, plays
the script on it with the QA driver on a fresh store, and checks that every command passed
and that a `log` command reported the line the header names for that fault:

    # broken-table: Dress
    # broken-column: price
    # broken-cell: image=109_D_Top02 price ten
    # broken-log-missing: CSV/Dress: table not found
    # broken-log-column: CSV/Dress:2: no column "price" in the header
    # broken-log-kind: CSV/Dress:{line}:{column}: column "price" holds the text "ten", ...
    # broken-log-empty: none

In a broken-log line {line} and {column} stand for the line and the 1-based header position
of the broken cell. `none` means the fault logs no data error at all (an empty table is no
error; the game just finds no rows). A log line written with `...` at its end matches any
line that starts with the text before it. Without a broken-log line for the fault the
script fails. `# broken-args:` adds options for the driver.
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys

FAULTS = ("missing", "column", "kind", "empty")
# The options every QA run of the test command uses (tests/qa/RunQa.cmake).
COMMON = ["--seed", "1", "--clock", "2026-12-22T10:00:00", "--culture", "en_US",
          "--time-zone", "UTC"]


def fail(message):
    print("broken_content: " + message, file=sys.stderr)
    sys.exit(1)


def link_tree(source, out, table):
    """out mirrors source through links; CSV is a real folder without `table`."""
    if os.path.lexists(out):
        shutil.rmtree(out)
    os.makedirs(os.path.join(out, "CSV"))
    for entry in sorted(os.listdir(source)):
        if entry != "CSV":
            os.symlink(os.path.abspath(os.path.join(source, entry)), os.path.join(out, entry))
    for entry in sorted(os.listdir(os.path.join(source, "CSV"))):
        if entry != table + ".csv":
            os.symlink(os.path.abspath(os.path.join(source, "CSV", entry)),
                       os.path.join(out, "CSV", entry))


def split_cells(line, path):
    # The shipped tables write no quotes (docs/content.md), so a comma always separates.
    if '"' in line:
        fail(f"{path}: a quote in a line; this tool splits on every comma")
    return line.split(",")


def find_row(lines, header, row, path):
    """The 1-based line that `row` names: a number, or KEY=TEXT."""
    if row.isdigit():
        return int(row)
    key, _, want = row.partition("=")
    if key not in header:
        fail(f"{path}: no column {key!r} to find the row {row!r} by")
    k = header.index(key)
    for n, l in enumerate(lines[1:], start=2):
        cells = split_cells(l, path)
        if len(cells) > k and cells[k] == want:
            return n
    fail(f"{path}: no row with {row!r}")


def broken_text(text, path, fault, column=None, row=None, value=None):
    """The table's text with the fault put in, and the (line, column) of a broken cell."""
    if fault == "empty":
        return "", None
    lines = text.split("\n")
    header = split_cells(lines[0], path)
    if column not in header:
        fail(f"{path}: no column {column!r} in the header {header}")
    at = header.index(column)
    if fault == "column":
        if len(header) == 1:
            # Without it no cell would be left: the rows keep their cells under another name.
            lines[0] = "old_" + column
            return "\n".join(lines), None
        out = []
        for n, l in enumerate(lines):
            cells = split_cells(l, path)
            if len(cells) > at and (n == 0 or l != ""):
                del cells[at]
            out.append(",".join(cells))
        return "\n".join(out), None
    if fault == "kind":
        line = find_row(lines, header, row, path)
        if not 2 <= line <= len(lines):
            fail(f"{path}: no data line {line}")
        cells = split_cells(lines[line - 1], path)
        if len(cells) <= at:
            fail(f"{path}:{line}: the line has no cell for {column!r}")
        cells[at] = value
        lines[line - 1] = ",".join(cells)
        return "\n".join(lines), (line, at + 1)
    fail(f"unknown fault {fault!r}")


def make(source, out, table, fault, column=None, row=None, value=None):
    """Makes the copy; returns (line, column) of the broken cell for the kind fault."""
    path = os.path.join(source, "CSV", table + ".csv")
    if not os.path.isfile(path):
        fail(f"no table {path}")
    link_tree(source, out, table)
    if fault == "missing":
        return None
    with open(path, encoding="utf-8", newline="") as f:
        text = f.read()
    broken, where = broken_text(text, path, fault, column, row, value)
    with open(os.path.join(out, "CSV", table + ".csv"), "w", encoding="utf-8", newline="") as f:
        f.write(broken)
    return where


def headers(script):
    found = {}
    with open(script, encoding="utf-8") as f:
        for l in f:
            m = re.match(r"^# (broken-[a-z-]+): *(.*?) *$", l)
            if m:
                found[m.group(1)] = m.group(2)
    return found


def logged(results):
    """Every line that a `log` command (or a failed command) reported, in order."""
    out = []
    for r in results:
        for entry in r.get("lines", []) + r.get("log", []):
            out.append(entry["message"])
    return out


def run(args):
    h = headers(args.script)
    table = h.get("broken-table") or fail(f"{args.script}: no '# broken-table:' line")
    column, row, value = h.get("broken-column"), None, None
    if args.fault == "kind":
        cell = (h.get("broken-cell") or fail(f"{args.script}: no '# broken-cell:' line")).split(" ", 2)
        if len(cell) != 3:
            fail(f"{args.script}: '# broken-cell:' takes ROW COLUMN VALUE")
        row, column, value = cell
    elif args.fault == "column" and not column:
        fail(f"{args.script}: no '# broken-column:' line")
    want = h.get("broken-log-" + args.fault) or fail(
        f"{args.script}: no '# broken-log-{args.fault}:' line")

    os.makedirs(args.work, exist_ok=True)
    content = os.path.join(args.work, "content")
    store = os.path.join(args.work, "store.db")
    if os.path.exists(store):
        os.remove(store)
    where = make(args.content, content, table, args.fault, column, row, value)
    if where:
        want = want.replace("{line}", str(where[0])).replace("{column}", str(where[1]))
    extra = h.get("broken-args", "").split()
    done = subprocess.run([args.qa, "--store", store, "--content", content] + COMMON + extra +
                          [args.script], cwd=args.work, capture_output=True, text=True)
    sys.stdout.write(done.stdout)
    sys.stderr.write(done.stderr)
    results = [json.loads(l) for l in done.stdout.splitlines() if l.startswith("{")]
    if done.returncode != 0:
        fail(f"{table} {args.fault}: the QA driver exited with {done.returncode}")
    if not results or not all(r.get("ok") for r in results):
        fail(f"{table} {args.fault}: a command failed")
    lines = logged(results)
    errors = [l for l in lines if re.match(r"^CSV/\w+(:\d+)*: ", l)]
    if want == "none":
        if errors:
            fail(f"{table} {args.fault}: expected no data error, the game logged: {errors}")
    else:
        match = (lambda l: l.startswith(want[:-3])) if want.endswith("...") else (
            lambda l: l == want)
        if not any(match(l) for l in lines):
            fail(f"{table} {args.fault}: no log line {want!r}; the game logged: {lines}")
    print(f"{table} {args.fault}: passed ({len(results)} commands, {len(errors)} data errors logged)")


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    sub = p.add_subparsers(dest="command", required=True)
    m = sub.add_parser("make", help="make one broken copy")
    m.add_argument("--content", required=True)
    m.add_argument("--out", required=True)
    m.add_argument("--table", required=True)
    m.add_argument("--fault", required=True, choices=FAULTS)
    m.add_argument("--column")
    m.add_argument("--row", help="the line, or KEY=TEXT")
    m.add_argument("--value")
    r = sub.add_parser("run", help="make the copy a script names and play the script on it")
    r.add_argument("--qa", required=True)
    r.add_argument("--content", required=True)
    r.add_argument("--work", required=True)
    r.add_argument("--script", required=True)
    r.add_argument("--fault", required=True, choices=FAULTS)
    a = p.parse_args()
    if a.command == "make":
        where = make(a.content, a.out, a.table, a.fault, a.column, a.row, a.value)
        if where:
            print(f"line {where[0]}, column {where[1]}")
    else:
        run(a)


if __name__ == "__main__":
    main()
