"""Shopping-bag parts: every row of the bag table as "DesignBag/" + image (600 x 700), its
choice icon "DesignBag/I_" + image (160 x 160) and the small bag "DesignBag/Small_" + image
(150 x 175, the same drawing scaled).

All bodies share one silhouette and a blank label plate (the shop's name is printed there
by the game), so any pattern and any handle fit any body: layers body, pattern, handle.
"""

import math

import furniture as F
import palette as P
from shapes import heart, round_star, rounded_rect, sparkle, ellipse_path, flower, scatter, polygon
from svg import Doc, reframe

W, H = 600, 700
BODY = "M110 250 L490 250 L530 650 Q530 668 512 668 L88 668 Q70 668 70 650 Z"
FOLD = "M110 250 L490 250 L494 290 L106 290 Z"
PLATE = (190, 400, 220, 110)   # x, y, w, h of the name plate

COLOURS = [P.ROSE, P.SKY, P.MINT, P.BUTTER, P.LAVENDER, P.CORAL, P.CREAM, P.NAVY, P.PEACH, P.TEAL, P.BERRY, P.SAGE]
FALLBACK = ([{"category": "Body", "image": "ShoppingBag_Body%02d" % i} for i in range(1, 7)] +
            [{"category": "Handle", "image": "ShoppingBag_Handle%02d" % i} for i in range(1, 7)] +
            [{"category": "Pattern", "image": "ShoppingBag_Pattern%02d" % i} for i in range(1, 9)])


def variant(image):
    digits = "".join(ch for ch in image[-2:] if ch.isdigit())
    return int(digits) if digits else 1


KRAFT = "#D9B48C"
BAG_COLOURS = {"kraft brown": KRAFT, "white kraft": "#FBF5EC", "brown": KRAFT, "kraft": KRAFT, "gold": P.HONEY,
               "wooden": "#D9A77E", "paper": "#E8CBA6"}


def look_colour(look, default):
    key = (look or "").lower()
    for word, c in BAG_COLOURS.items():
        if word in key:
            return c
    for w in key.replace("-", " ").split():
        if w in P.NAMED:
            return P.NAMED[w][0]
    return default


def body(v, look=None):
    d = Doc(W, H)
    c = look_colour(look, COLOURS[(v - 1) % len(COLOURS)])
    line = P.line_for(c)
    d.ellipse(300, 676, 240, 18, fill="#5E4452", opacity=0.18)
    d.path(BODY, fill=d.linear([(0, P.light(c, 0.3)), (1, c)]), stroke=line, stroke_width=8, stroke_linejoin="round")
    d.path(FOLD, fill=P.shade(c, 0.1), stroke=line, stroke_width=6, stroke_linejoin="round")
    d.path("M120 300 L96 640", stroke=P.WHITE, stroke_width=12, opacity=0.35, stroke_linecap="round")
    if look and "kraft" in look.lower():
        # Paper fibres: short soft strokes.
        for i in range(40):
            x, y = 120 + (i * 97) % 360, 310 + (i * 53) % 340
            d.line(x, y, x + 14, y + 2, stroke=P.shade(c, 0.12), stroke_width=2, opacity=0.5)
    style = (v - 1) % 3
    if style == 1:
        d.path("M86 560 L514 560 L520 610 L80 610 Z", fill=P.WHITE, opacity=0.6)
    elif style == 2:
        for x in (150, 450):
            d.path(heart(x, 600, 20), fill=P.WHITE, opacity=0.7)
    x, y, w, h = PLATE
    d.path(rounded_rect(x - 6, y + 6, w + 12, h, 30), fill=P.shade(c, 0.2), opacity=0.5)
    d.path(rounded_rect(x, y, w, h, 28), fill=P.WHITE, stroke=line, stroke_width=5)
    d.path(rounded_rect(x + 10, y + 10, w - 20, h - 20, 20), fill="none", stroke=c, stroke_width=3,
           stroke_dasharray="10 7")
    return d


HANDLE_KINDS = [("rope", 0), ("striped", 6), ("ribbon", 1), ("twisted", 2), ("paper", 2), ("bow", 3), ("loop", 4),
                ("chain", 5), ("bead", 5), ("ring", 7)]


def handle(v, look=None):
    d = Doc(W, H)
    key = (look or "").lower()
    c = look_colour(look, COLOURS[(v + 3) % len(COLOURS)])
    if "twisted paper" in key:
        c = KRAFT
    line = P.line_for(c)
    kind = next((k for word, k in HANDLE_KINDS if word in key), (v - 1) % 6)
    if kind == 0:      # round cord
        for path in ("M190 256 Q190 90 300 90 Q410 90 410 256",):
            d.path(path, fill="none", stroke=line, stroke_width=30, stroke_linecap="round")
            d.path(path, fill="none", stroke=c, stroke_width=18, stroke_linecap="round")
            d.path(path, fill="none", stroke=P.WHITE, stroke_width=5, opacity=0.5, stroke_dasharray="16 14")
    elif kind == 1:    # flat ribbon
        d.path("M180 256 L200 110 Q300 70 400 110 L420 256", fill="none", stroke=line, stroke_width=40,
               stroke_linejoin="round", stroke_linecap="round")
        d.path("M180 256 L200 110 Q300 70 400 110 L420 256", fill="none", stroke=c, stroke_width=28,
               stroke_linejoin="round", stroke_linecap="round")
    elif kind == 2:    # twisted rope
        for k in range(2):
            path = "M200 256 C%d 80 %d 80 400 256" % (180 + 40 * k, 420 - 40 * k)
            d.path(path, fill="none", stroke=line, stroke_width=22, stroke_linecap="round")
            d.path(path, fill="none", stroke=c if k == 0 else P.light(c, 0.45), stroke_width=12,
                   stroke_linecap="round")
    elif kind == 3:    # cut-out style: a handle with a bow
        path = "M200 256 Q200 110 300 110 Q400 110 400 256"
        d.path(path, fill="none", stroke=line, stroke_width=28, stroke_linecap="round")
        d.path(path, fill="none", stroke=c, stroke_width=16, stroke_linecap="round")
        bow(d, 300, 110, 1.6, P.PINK if c != P.PINK else P.SKY)
    elif kind == 4:    # two loops
        for x0 in (170, 330):
            path = "M%d 256 Q%d 130 %d 130 Q%d 130 %d 256" % (x0, x0, x0 + 50, x0 + 100, x0 + 100)
            d.path(path, fill="none", stroke=line, stroke_width=22, stroke_linecap="round")
            d.path(path, fill="none", stroke=c, stroke_width=12, stroke_linecap="round")
    elif kind == 5:    # chain of links (gold) or beads
        for i in range(17):
            t = i / 16
            a = math.pi * (1 - t)
            x = 300 + 110 * math.cos(a)
            y = 256 - 150 * math.sin(a)
            if "chain" in key:
                d.ellipse(x, y, 13, 9 if i % 2 else 13, fill="none", stroke=P.line_for(P.HONEY), stroke_width=10)
                d.ellipse(x, y, 13, 9 if i % 2 else 13, fill="none", stroke=P.BUTTER, stroke_width=5)
            else:
                d.circle(x, y, 15, fill=F.col(v, i % 3), stroke=P.line_for(F.col(v, i % 3)), stroke_width=4)
    elif kind == 6:    # striped ribbon
        path = "M180 256 L200 110 Q300 70 400 110 L420 256"
        d.path(path, fill="none", stroke=line, stroke_width=40, stroke_linejoin="round", stroke_linecap="round")
        d.path(path, fill="none", stroke=P.WHITE, stroke_width=28, stroke_linejoin="round", stroke_linecap="round")
        d.path(path, fill="none", stroke=c if c != P.WHITE else P.ROSE, stroke_width=28, stroke_dasharray="14 14",
               stroke_linejoin="round")
    else:              # two round wooden rings
        wood = "#D9A77E"
        for x0 in (230, 370):
            d.circle(x0, 170, 62, fill="none", stroke=P.line_for(wood), stroke_width=30)
            d.circle(x0, 170, 62, fill="none", stroke=wood, stroke_width=18)
            d.path("M%d 120 A50 50 0 0 1 %d 140" % (x0 - 30, x0 + 30), fill="none", stroke=P.WHITE, stroke_width=5,
                   opacity=0.5)
    # Rivets where the handle meets the bag.
    for x in (200, 400):
        d.circle(x, 262, 12, fill=P.BUTTER, stroke=P.line_for(P.HONEY), stroke_width=4)
    return d


def bow(d, x, y, s, c):
    line = P.line_for(c)
    for sx in (-1, 1):
        d.path("M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z" % (
            x, y, x + sx * 12 * s, y - 22 * s, x + sx * 36 * s, y - 18 * s, x + sx * 36 * s, y,
            x + sx * 36 * s, y + 18 * s, x + sx * 12 * s, y + 22 * s, x, y), fill=c, stroke=line, stroke_width=4)
    d.circle(x, y, 9 * s, fill=P.shade(c, 0.1), stroke=line, stroke_width=4)


PATTERN_KINDS = [("dot", 0), ("stripe", 1), ("heart", 2), ("sparkle", 3), ("star", 4), ("big heart", 5),
                 ("dais", 6), ("flower", 6), ("gingham", 7), ("check", 7), ("bow", 8), ("cherr", 9), ("paw", 10)]


def pattern(v, look=None):
    d = Doc(W, H)
    key = (look or "").lower()
    kind = next((k for word, k in PATTERN_KINDS if word in key), (v - 1) % 8)
    c = [P.WHITE, P.BUTTER, P.PINK, P.WHITE, P.BUTTER, P.WHITE, P.WHITE, P.LAVENDER, P.ROSE, P.CORAL, P.COCOA][kind]
    # A soft outline keeps every motif readable on any body colour, white bags included.
    edge = dict(stroke=P.line_for(c), stroke_width=2.5, stroke_opacity=0.6)
    px, py, pw, ph = PLATE
    area = [BODY]

    def free(x, y, r):
        return not (px - r - 8 < x < px + pw + r + 8 and py - r - 8 < y < py + ph + r + 8) and y > 300 + r

    if kind in (0, 2, 4, 6):
        motif = {0: "dots", 2: "hearts", 4: "stars", 6: "flowers"}[kind]
        spacing, r = {"dots": (46, 11), "hearts": (64, 16), "stars": (64, 17), "flowers": (70, 18)}[motif]
        for x, y in scatter(area, spacing, r + 8, offset=(20, 20)):
            if not free(x, y, r):
                continue
            if motif == "dots":
                d.circle(x, y, r, fill=c, **edge)
            elif motif == "hearts":
                d.path(heart(x, y, r), fill=c, **edge)
            elif motif == "stars":
                d.path(round_star(x, y, r, r * 0.5), fill=c, **edge)
            else:
                d.path(" ".join(ellipse_path(a, b, pr, pr) for a, b, pr in flower(x, y, r * 1.2)), fill=c, **edge)
                d.circle(x, y, r * 0.35, fill=P.BUTTER)
    elif kind == 1:    # stripes across the lower bag, each trimmed to the body's sides
        for y in range(320, 630, 56):
            if py - 20 < y < py + ph + 10:
                continue
            x0 = 110 - (y - 250) * 40 / 400 + 8
            d.path(polygon([(x0, y), (600 - x0, y), (600 - x0 + 2.8, y + 28), (x0 - 2.8, y + 28)]), fill=c,
                   opacity=0.8)
    elif kind == 3:    # confetti sparkles
        for i, (x, y) in enumerate(scatter(area, 60, 26, offset=(10, 30))):
            if free(x, y, 18):
                d.path(sparkle(x + (i % 3) * 6, y, 16 if i % 2 else 10), fill=(P.WHITE, P.BUTTER, P.PINK)[i % 3])
    elif kind == 5:    # a big heart over the lower half
        d.path(heart(300, 590, 66), fill=c, opacity=0.85)
        d.path(heart(150, 340, 26), fill=c, opacity=0.7)
        d.path(heart(450, 340, 26), fill=c, opacity=0.7)
    elif kind == 7:    # diagonal gingham-like squares
        for x, y in scatter(area, 52, 22, offset=(0, 10), stagger=False):
            if free(x, y, 18) and (int(x / 52) + int(y / 52)) % 2 == 0:
                d.path(polygon([(x, y - 18), (x + 18, y), (x, y + 18), (x - 18, y)]), fill=c, opacity=0.7)
    else:              # small motifs: bows, cherries, paw prints
        for i, (x, y) in enumerate(scatter(area, 70, 26, offset=(16, 24))):
            if not free(x, y, 22):
                continue
            if kind == 8:
                bow(d, x, y, 0.7, c)
            elif kind == 9:
                d.path("M%g %g Q%g %g %g %g M%g %g Q%g %g %g %g" % (x - 9, y + 6, x - 4, y - 14, x + 4, y - 20,
                                                                    x + 9, y + 6, x + 8, y - 12, x + 4, y - 20),
                       fill="none", stroke=P.SAGE, stroke_width=3)
                d.circle(x - 9, y + 10, 9, fill=c, stroke=P.line_for(c), stroke_width=2)
                d.circle(x + 9, y + 10, 9, fill=c, stroke=P.line_for(c), stroke_width=2)
                d.path("M%g %g q8 -8 14 -2 q-8 6 -14 2 Z" % (x + 4, y - 20), fill=P.SAGE)
            else:
                d.ellipse(x, y + 6, 11, 9, fill=c, opacity=0.75)
                for dx, dy in ((-11, -8), (-4, -14), (4, -14), (11, -8)):
                    d.circle(x + dx, y + dy, 4.5, fill=c, opacity=0.75)
    return d


def small(doc):
    return reframe(doc, 150, 175, (0, 0, W, H))


def icon(doc, category):
    """Choice icon: the part on a soft card; patterns over a grey bag so they read."""
    vx, vy, vs = (40, 190, 520) if category != "Handle" else (130, 20, 340)
    out = Doc(160, 160, (vx, vy, vs, vs))
    out.path(rounded_rect(vx + 8, vy + 8, vs - 16, vs - 16, vs * 0.16), fill="#FFF6F8", stroke="#F0CFDA",
             stroke_width=vs * 0.025)
    if category == "Pattern":
        out.path(BODY, fill="#CFC6CD", stroke="#A99DA7", stroke_width=8, stroke_linejoin="round")
    out.extend(doc)
    return out


def generate(w, read_table):
    rows = read_table("DesignBag") or FALLBACK
    for row in rows:
        image, cat = row.get("image"), row.get("category", "")
        if not image:
            continue
        v = variant(image)
        doc = {"Body": body, "Handle": handle, "Pattern": pattern}.get(cat, pattern)(v, row.get("look"))
        w.save("DesignBag/" + image, doc)
        w.save("DesignBag/Small_" + image, small(doc))
        w.save("DesignBag/I_" + image, icon(doc, cat))
