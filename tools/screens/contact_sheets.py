#!/usr/bin/env python3
"""Golden contact sheets: every screen and panel in every language at every screen shape.

    python3 tools/screens/contact_sheets.py [--qa PATH] [--language NAME ...] [--shape WxH ...]
                                            [--out DIR] [--height PX] [--jobs N] [--shots DIR]

Plays the QA flows (tests/qa/screens/tour.qa, the screens a player meets, and
tests/qa/screens/panels.qa, the panels the tour leaves out) headless with bellacove-qa, once
per language and screen shape, and writes one sheet per pair: docs/screens/<code>_<WxH>.png,
a thumbnail of every shot labelled with its name, in the order the flows take them. The
sheets are made small for the repository (scaled thumbnails, a reduced palette by pngquant
when it is installed); docs/screens.md says how to read them.

The driver is build/release's or build/debug's bellacove-qa unless --qa names one; the
sheets are composed by tools/art's art_contact_sheet, built into build/art (again when its
source changed).
"""

import argparse
import concurrent.futures
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FLOWS = [os.path.join(ROOT, "tests", "qa", "screens", f) for f in ("tour.qa", "panels.qa")]
# The device language names of CSV/Language, with the code that names their sheets.
LANGUAGES = [("English", "en"), ("Korean", "ko"), ("Japanese", "ja"), ("ChineseSimplified", "zh"),
             ("Spanish", "es"), ("French", "fr"), ("German", "de"), ("Portuguese", "pt")]
SHAPES = ["1080x1920", "1242x2688", "1536x2048"]
COLUMNS = 8
SHOT = re.compile(r"^\s*shot\s+(\S+\.png)\s*(#.*)?$")
ARGS = re.compile(r"^# qa-args:(.*)$")


def find_qa(given):
    for path in [given] + [os.path.join(ROOT, "build", p, "apps", "bellacove-qa") for p in ("release", "debug")]:
        if path and os.access(path, os.X_OK):
            return path
    sys.exit("no bellacove-qa: build the release or debug preset, or pass --qa PATH")


def find_composer():
    tool = os.path.join(ROOT, "build", "art", "art_contact_sheet")
    build = os.path.join(ROOT, "build", "art")
    if not os.path.exists(os.path.join(build, "CMakeCache.txt")):
        subprocess.run(["cmake", "-S", os.path.join(ROOT, "tools", "art"), "-B", build], check=True,
                       stdout=subprocess.DEVNULL)
    # Built every time (a no-op when up to date), so a changed composer is never skipped.
    subprocess.run(["cmake", "--build", build, "-j", "4"], check=True, stdout=subprocess.DEVNULL)
    return tool


def flow_shots(flow):
    """The flow's own driver options and the names of its shots, in order."""
    args, shots = [], []
    with open(flow, encoding="utf-8") as f:
        for line in f:
            m = ARGS.match(line)
            if m:
                args += shlex.split(m.group(1))
            m = SHOT.match(line)
            if m:
                shots.append(m.group(1))
    return args, shots


def play(qa, language, shape, work):
    """Plays every flow in its own folder; returns [(label, picture)] or raises with the output."""
    cells = []
    for flow in FLOWS:
        args, shots = flow_shots(flow)
        folder = os.path.join(work, "%s-%s-%s" % (language, shape, os.path.basename(flow)[:-3]))
        os.makedirs(folder, exist_ok=True)
        run = subprocess.run([qa, "--device-language", language, "--screen", shape] + args + [flow], cwd=folder,
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if run.returncode != 0:
            failed = [l for l in run.stdout.splitlines() if '"ok":false' in l]
            raise RuntimeError("%s %s %s: %s" % (os.path.basename(flow), language, shape,
                                                 (failed or run.stdout.splitlines()[-1:] or ["?"])[0][:400]))
        cells += [(name[:-4], os.path.join(folder, name)) for name in shots]
    return cells


def thumbnail_width(shape, height):
    w, h = (int(v) for v in shape.split("x"))
    return round(height * w / h)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--qa", default="")
    ap.add_argument("--language", action="append", help="device language name (default: all eight)")
    ap.add_argument("--shape", action="append", help="screen size WxH (default: the three shapes)")
    ap.add_argument("--out", default=os.path.join(ROOT, "docs", "screens"))
    ap.add_argument("--height", type=int, default=240, help="thumbnail height in pixels")
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--shots", default="", help="also keep every full-size shot under DIR/<code>_<WxH>/")
    opts = ap.parse_args()

    names = dict(LANGUAGES)
    languages = opts.language or [n for n, _ in LANGUAGES]
    for n in languages:
        if n not in names:
            sys.exit("unknown language %s (one of %s)" % (n, ", ".join(names)))
    shapes = opts.shape or SHAPES
    qa = find_qa(opts.qa)
    composer = find_composer()
    os.makedirs(opts.out, exist_ok=True)

    with tempfile.TemporaryDirectory(prefix="bellacove-screens-") as work:
        jobs = {}
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, opts.jobs)) as pool:
            for language in languages:
                for shape in shapes:
                    jobs[(language, shape)] = pool.submit(play, qa, language, shape, work)
        plan, sheets, failures = [], [], []
        for (language, shape), job in jobs.items():
            try:
                cells = job.result()
            except RuntimeError as e:
                failures.append(str(e))
                continue
            sheet = os.path.join(opts.out, "%s_%s.png" % (names[language], shape))
            plan.append("sheet %s %d %d %d FFFFFF" % (sheet, thumbnail_width(shape, opts.height), opts.height,
                                                       COLUMNS))
            for label, picture in cells:
                plan += ["cell " + label, "layer " + picture]
            sheets.append(sheet)
            if opts.shots:
                keep = os.path.join(opts.shots, "%s_%s" % (names[language], shape))
                os.makedirs(keep, exist_ok=True)
                for label, picture in cells:
                    shutil.copyfile(picture, os.path.join(keep, label + ".png"))
        plan_file = os.path.join(work, "sheets.txt")
        with open(plan_file, "w", encoding="utf-8") as f:
            f.write("\n".join(plan) + "\n")
        if sheets:
            subprocess.run([composer, plan_file], check=True)
    quantise = shutil.which("pngquant")
    for sheet in sheets:
        if quantise:
            subprocess.run([quantise, "--force", "--skip-if-larger", "--strip", "--nofs", "--quality", "60-85", "--speed", "1",
                            "--output", sheet, sheet], check=False)
        print("%s  %d KB" % (os.path.relpath(sheet, ROOT), os.path.getsize(sheet) // 1024))
    for failure in failures:
        print("failed: " + failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
