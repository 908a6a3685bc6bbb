#!/usr/bin/env python3
"""bellacove-qa --serve answers each line before it reads the next, and goes on after a
line that does not parse and after a failed command; the exit status tells what happened.

    serve_answers.py --qa build/debug/apps/bellacove-qa
"""

import argparse
import json
import subprocess
import sys

# (line sent, expected answer fields or None for no answer)
EXCHANGES = [
    ("expect scene Title", {"ok": True, "line": 1, "cmd": "expect scene"}),
    ("# a comment gets no answer", None),
    ("", None),
    ("expect scene Main", {"ok": False, "line": 4, "error": "expected scene Main, found Title"}),
    ("tpa Logo", {"ok": False, "line": 5, "error": 'unknown command "tpa"; did you mean "tap"?'}),
    ('type "unclosed', {"ok": False, "line": 6, "error": "a quoted word is not closed"}),
    ("run 1.5", {"ok": True, "line": 7, "scene": "Intro", "frames": 90}),
    ("store set saveQaServe int 7", {"ok": True, "line": 8, "value": 7}),
    ("expect store saveQaServe 7", {"ok": True, "line": 9}),
]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--qa", required=True)
    args = parser.parse_args()
    proc = subprocess.Popen(
        [args.qa, "--serve"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1
    )
    faults = []
    for sent, want in EXCHANGES:
        proc.stdin.write(sent + "\n")
        proc.stdin.flush()
        if want is None:
            continue
        # Read the answer before sending more: a driver that waited for the end of input
        # would block here.
        answer = json.loads(proc.stdout.readline())
        for key, value in want.items():
            if answer.get(key) != value:
                faults.append(f"{sent!r}: {key} is {answer.get(key)!r}, expected {value!r}")
    proc.stdin.close()
    rest = proc.stdout.read()
    status = proc.wait(timeout=60)
    if rest:
        faults.append(f"answers after the end of input: {rest!r}")
    if status != 2:
        faults.append(f"exit status {status}, expected 2 (lines that did not parse)")
    for f in faults:
        print(f, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
