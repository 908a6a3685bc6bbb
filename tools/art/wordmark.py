"""The title's wordmark: "Bellacove" drawn as round-capped strokes, a sticker of the game's
pinks with a white rim, a soft shadow and a candy shine.

Every letter is a centre line (a few path commands on a baseline at y 0, x-height 100,
ascenders 185) drawn several times over, widest first: the shadow, the white rim, the berry
edge, the pink body (the e's bar a little thinner, to keep its eye open) and a short shine
on each letter's upper left. Round caps and joins give the soft ends.
"""

import math

import palette as P
import svg

STROKE = 46  # the body's width
RIM = 20  # the white rim outside the berry edge, each side
EDGE = 4  # the berry edge between rim and body, each side
GAP = 64  # between the centre-line boxes of two letters
SHADOW_DROP = 14

BERRY_DEEP = "#A8386A"
PINK_TOP = "#FF9CC2"
PINK_BOTTOM = "#E0558F"

R = 50  # bowl radius
D = 35.36  # R * cos(45 degrees): where c and e end

# Letter -> (width of its centre line, path data with its left edge at x 0).
GLYPHS = {
    "B": (96, "M0,0 V-185 H38 A42.5,42.5 0 0 1 38,-100 H0 M0,-100 H46 A50,50 0 0 1 46,0 H0"),
    "e": (100, "M100,-50 A50,50 0 1 0 %s,%s" % (svg.fmt(R + D), svg.fmt(-R + D))),
    "l": (28, "M0,-185 V-30 A28,28 0 0 0 28,0"),
    "a": (100, "M100,-50 A50,50 0 1 0 0,-50 A50,50 0 1 0 100,-50 M100,-100 V0"),
    "c": (86, "M%s,%s A50,50 0 1 0 %s,%s" % (svg.fmt(R + D), svg.fmt(-R - D), svg.fmt(R + D), svg.fmt(-R + D))),
    "o": (100, "M100,-50 A50,50 0 1 0 0,-50 A50,50 0 1 0 100,-50 Z"),
    "v": (104, "M0,-100 L52,0 L104,-100"),
}


def _bowl_shine(cx, cy, r=50, start=168, end=112):
    """A short arc of the bowl's upper left, where the light falls."""
    a, b = math.radians(start), math.radians(end)
    return "M%s,%s A%s,%s 0 0 1 %s,%s" % tuple(svg.fmt(v) for v in (
        cx + r * math.cos(a), cy - r * math.sin(a), r, r, cx + r * math.cos(b), cy - r * math.sin(b)))


# Letter -> a bar drawn thinner than the body (by BAR_THIN), so the e keeps an open eye.
BARS = {"e": "M8,-50 H100"}
BAR_THIN = 16

# Letter -> the short strokes of light on its upper left.
SHINES = {
    "B": "M0,-150 V-118",
    "e": _bowl_shine(50, -50),
    "l": "M0,-160 V-125",
    "a": _bowl_shine(50, -50),
    "c": _bowl_shine(50, -50),
    "o": _bowl_shine(50, -50),
    "v": "M8,-84 L18,-64",
}


def word_path(word):
    """The word's centre lines as one path data text, and its width."""
    parts = []
    x = 0
    for ch in word:
        width, d = GLYPHS[ch]
        parts.append((x, d))
        x += width + GAP
    return parts, x - GAP


def sparkle(doc, cx, cy, r, colour):
    k = r * 0.28
    doc.path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % tuple(svg.fmt(v) for v in (
        cx, cy - r, cx + k, cy - k, cx + r, cy, cx + k, cy + k, cx, cy + r, cx - k, cy + k, cx - r, cy,
        cx - k, cy - k, cx, cy - r)), fill=colour, stroke=P.WHITE, stroke_width=5, stroke_linejoin="round")


def heart(doc, cx, cy, s, colour):
    doc.path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % tuple(svg.fmt(v) for v in (
        cx, cy + s * 0.9, cx - s * 1.5, cy - s * 0.1, cx - s * 0.6, cy - s * 1.2, cx, cy - s * 0.45,
        cx + s * 0.6, cy - s * 1.2, cx + s * 1.5, cy - s * 0.1, cx, cy + s * 0.9)),
        fill=colour, stroke=P.WHITE, stroke_width=7, stroke_linejoin="round")


def wordmark():
    parts, width = word_path("Bellacove")
    margin = STROKE / 2 + EDGE + RIM + 10
    top = -185 - margin - 30  # room for the heart above the B
    bottom = margin + SHADOW_DROP
    w = width + 2 * margin
    h = bottom - top
    doc = svg.Doc(round(w), round(h), (-margin, top, w, h))
    body = doc.linear([(0, PINK_TOP), (0.55, "#F277A8"), (1, PINK_BOTTOM)], 0, -185 - STROKE / 2, 0,
                      STROKE / 2, user=True)

    # The wide layers fill the letters too, or the rim's own counters would show as dots.
    def layer(stroke, width_, dx=0, dy=0, opacity=None, shapes=None, filled=False):
        doc.open("translate(%s %s)" % (svg.fmt(dx), svg.fmt(dy)), opacity)
        for (x, d), ch in zip(parts, "Bellacove"):
            doc.open("translate(%s 0)" % svg.fmt(x))
            line = dict(stroke=stroke, stroke_linecap="round", stroke_linejoin="round")
            doc.path(shapes[ch] if shapes else d, fill=stroke if filled else "none", stroke_width=width_, **line)
            if ch in BARS and not shapes:
                doc.path(BARS[ch], fill="none", stroke_width=width_ - BAR_THIN, **line)
            doc.close()
        doc.close()

    outer = STROKE + 2 * (EDGE + RIM)
    layer(BERRY_DEEP, outer, 0, SHADOW_DROP, 0.35, filled=True)
    layer(P.WHITE, outer, filled=True)
    layer(BERRY_DEEP, STROKE + 2 * EDGE)
    layer(body, STROKE)
    layer(P.WHITE, 12, -4, -6, 0.75, SHINES)
    heart(doc, 8, -185 - 52, 26, P.ROSE)
    sparkle(doc, width + 6, -150, 30, P.BUTTER)
    sparkle(doc, width - 40, -205, 17, P.BUTTER)
    return doc


def generate(w, read_table):
    w.save("UI/Title_Logo", wordmark())
