#!/usr/bin/env python3
"""Writes the game's desktop icon, packaging/icons/bellacove.svg: the title's shopping bag on
a soft rounded tile, in the game's palette. The build renders the PNG sizes from it.

    python3 tools/art/app_icon.py

Like generate.py, its output is committed and the build never runs it.
"""

import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import palette as P  # noqa: E402
from shapes import heart, rounded_rect, sparkle  # noqa: E402
from svg import Doc  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(ROOT, "packaging", "icons", "bellacove.svg")


def app_icon():
    d = Doc(512, 512)
    # The tile: cream to blush, with a thin berry edge that still reads at 16 pixels.
    d.path(rounded_rect(16, 16, 480, 480, 112), fill=d.linear([(0, "#FFF6EE"), (1, "#FFD3E0")]),
           stroke=P.line_for(P.ROSE), stroke_width=10)
    for x, y, s in ((112, 120, 16), (404, 392, 12), (92, 380, 10)):
        d.path(heart(x, y, s), fill=P.WHITE, opacity=0.8)
    # The bag, larger and simpler than the title's so its shape survives small sizes.
    d.ellipse(256, 442, 150, 16, fill="#C98F9F", opacity=0.35)
    handle = "M178 196 Q178 92 256 92 Q334 92 334 196"
    d.path(handle, fill="none", stroke=P.line_for(P.BERRY), stroke_width=34, stroke_linecap="round")
    d.path(handle, fill="none", stroke=P.BERRY, stroke_width=20, stroke_linecap="round")
    d.path("M118 186 L394 186 L420 430 L92 430 Z", fill=d.linear([(0, "#FFC6D6"), (1, P.ROSE)]),
           stroke=P.line_for(P.ROSE), stroke_width=10, stroke_linejoin="round")
    d.path("M118 186 L394 186 L399 232 L113 232 Z", fill=P.light(P.ROSE, 0.5), stroke=P.line_for(P.ROSE),
           stroke_width=7, stroke_linejoin="round")
    d.path(heart(256, 320, 66), fill=P.WHITE, stroke=P.line_for(P.ROSE), stroke_width=7)
    d.path(heart(256, 320, 38), fill=P.PINK)
    d.path(sparkle(402, 118, 34), fill=P.BUTTER, stroke=P.line_for(P.HONEY), stroke_width=3)
    return d


if __name__ == "__main__":
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    app_icon().save(OUT)
    print(os.path.relpath(OUT, ROOT))
