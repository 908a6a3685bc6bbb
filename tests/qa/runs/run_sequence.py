#!/usr/bin/env python3
"""Plays the QA scripts of one folder one after another on one store, each run with its own
options, as a player who closes the game, changes her phone's settings and opens it again.

    run_sequence.py --qa BIN --work DIR FOLDER

The scripts run in name order (1.qa, 2.qa, ...), each on the same --store under WORK, with
the options every QA test uses (tests/qa/RunQa.cmake) and then the script's own from its
"# qa-args:" lines, which override them (a later --culture wins). Every command of every
run must pass; the output of each run is printed.
"""

import argparse
import os
import shlex
import subprocess
import sys

COMMON = ["--seed", "1", "--clock", "2026-12-22T10:00:00", "--culture", "en_US",
          "--time-zone", "UTC"]


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("--qa", required=True)
    p.add_argument("--work", required=True)
    p.add_argument("folder")
    a = p.parse_args()
    scripts = sorted(f for f in os.listdir(a.folder) if f.endswith(".qa"))
    if not scripts:
        sys.exit(f"run_sequence: no .qa scripts in {a.folder}")
    os.makedirs(a.work, exist_ok=True)
    store = os.path.join(a.work, "store.db")
    for suffix in ("", "-wal", "-shm"):
        if os.path.exists(store + suffix):
            os.remove(store + suffix)
    for name in scripts:
        path = os.path.abspath(os.path.join(a.folder, name))
        extra = []
        with open(path, encoding="utf-8") as f:
            for line in f:
                if line.startswith("# qa-args:"):
                    extra += shlex.split(line[len("# qa-args:"):])
        command = [a.qa, "--store", store] + COMMON + extra + [path]
        print("$ " + " ".join(shlex.quote(c) for c in command[1:]), flush=True)
        done = subprocess.run(command, cwd=a.work, capture_output=True, text=True)
        sys.stdout.write(done.stdout)
        sys.stderr.write(done.stderr)
        if done.returncode != 0:
            sys.exit(f"run_sequence: {name} exited with {done.returncode}")
    print(f"run_sequence: {len(scripts)} runs on one store passed")


if __name__ == "__main__":
    main()
