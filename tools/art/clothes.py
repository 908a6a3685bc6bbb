"""Clothes on the shared character canvas. Each category has a handful of cut templates;
an item's variant number picks a cut, a colourway and a pattern, so every row of the dress
table gets its own look while the whole wardrobe stays in one style.

Clothes carry their own colours (they are not tinted).
"""

import math

import palette as P
from shapes import (cubic_point, heart, mirror, outlined, round_star, scatter, sparkle, star, ellipse_path,
                    flower)
from svg import fmt

OW = 4.5  # outline width of clothes

ARM = ((234, 504), (222, 540), (214, 584), (206, 624))


# -- construction helpers ---------------------------------------------------------------

def tube(t0, t1, w0, w1, side=-1, flare=0):
    """A sleeve-like tube along the arm from parameter t0 to t1 (0 shoulder, 1 wrist)."""
    left, right = [], []
    n = 12
    for k in range(n + 1):
        t = t0 + (t1 - t0) * k / n
        x, y = cubic_point(*ARM, t)
        x2, y2 = cubic_point(*ARM, min(1, t + 0.01))
        dx, dy = x2 - x, y2 - y
        L = math.hypot(dx, dy) or 1
        nx, ny = -dy / L, dx / L
        w = (w0 + (w1 - w0) * k / n) / 2 + (flare if k == n else 0)
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    pts = left + list(reversed(right))
    d = "M" + " L".join("%s %s" % (fmt(x), fmt(y)) for x, y in pts)
    d += " Z"
    return d if side < 0 else mirror(d)


def arm_point(t, side=-1):
    x, y = cubic_point(*ARM, t)
    return (x, y) if side < 0 else (600 - x, y)


def gradient(doc, m):
    return doc.linear([(0, P.light(m, 0.25)), (0.5, m), (1, P.shade(m, 0.12))])


def stripes(doc, colour, y0, y1, band, vertical=False, opacity=0.85):
    """Hard-edged stripes as a user-space gradient: no clipping needed, fills any shape."""
    n = max(2, int((y1 - y0) / band))
    stops = []
    for i in range(n):
        a, b = i / n, (i + 1) / n
        op = opacity if i % 2 else 0
        stops += [(a, colour, op), (b, colour, op)]
    if vertical:
        return doc.linear(stops, x1=y0, y1=0, x2=y1, y2=0, user=True)
    return doc.linear(stops, x1=0, y1=y0, x2=0, y2=y1, user=True)


def pattern(doc, paths, kind, colour, box=(180, 420, 420, 960), scale=1.0):
    """Lays a pattern over the given filled paths."""
    if kind in (None, "plain") or not paths:
        return
    x0, y0, x1, y1 = box
    if kind == "stripes":
        g = stripes(doc, colour, y0, y1, 16 * scale)
        for p in paths:
            doc.path(p, fill=g)
    elif kind == "vstripes":
        g = stripes(doc, colour, x0, x1, 14 * scale, vertical=True, opacity=0.7)
        for p in paths:
            doc.path(p, fill=g)
    elif kind == "gingham":
        g1 = stripes(doc, colour, x0, x1, 14 * scale, vertical=True, opacity=0.45)
        g2 = stripes(doc, colour, y0, y1, 14 * scale, opacity=0.45)
        for p in paths:
            doc.path(p, fill=g1)
            doc.path(p, fill=g2)
    else:
        spacing = {"dots": 26, "hearts": 38, "stars": 38, "flowers": 42, "sparkles": 36}[kind] * scale
        r = {"dots": 5.5, "hearts": 8, "stars": 9, "flowers": 10, "sparkles": 9}[kind] * scale
        for x, y in scatter(paths, spacing, r * 0.9, offset=(spacing * 0.3, spacing * 0.35)):
            if kind == "dots":
                doc.circle(x, y, r, fill=colour)
            elif kind == "hearts":
                doc.path(heart(x, y, r), fill=colour)
            elif kind == "stars":
                doc.path(round_star(x, y, r, r * 0.5), fill=colour)
            elif kind == "sparkles":
                doc.path(sparkle(x, y, r), fill=colour)
            else:
                for px, py, pr in flower(x, y, r * 1.1):
                    doc.circle(px, py, pr, fill=colour)
                doc.circle(x, y, r * 0.3, fill=P.BUTTER)


def garment(doc, paths, m, pat=None, pat_colour=None, box=None, scale=1.0):
    """Outlined garment pieces with soft shading and an optional pattern."""
    line = P.line_for(m)
    outlined(doc, [("path", p) for p in paths], gradient(doc, m), line, OW)
    if pat:
        pattern(doc, paths, pat, P.contrasting(m, pat_colour or P.WHITE), box or (150, 400, 450, 980), scale)
    return line


def fold(doc, d, m, width=3.5, opacity=0.6):
    doc.path(d, fill="none", stroke=P.shade(m, 0.35), stroke_width=width, stroke_linecap="round",
             opacity=opacity)


def button(doc, x, y, r, colour, line):
    doc.circle(x, y, r, fill=colour, stroke=line, stroke_width=2.5)
    doc.circle(x - r * 0.3, y - r * 0.3, r * 0.3, fill=P.WHITE, opacity=0.7)


def bow(doc, x, y, s, colour):
    line = P.line_for(colour)
    wings = ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(fmt(v) for v in (
        x, y, x - 10 * s, y - 18 * s, x - 30 * s, y - 16 * s, x - 30 * s, y,
        x - 30 * s, y + 16 * s, x - 10 * s, y + 18 * s, x, y)))
    tails = "M%s %s L%s %s L%s %s L%s %s Z" % tuple(fmt(v) for v in (
        x - 3 * s, y + 2 * s, x - 14 * s, y + 26 * s, x - 6 * s, y + 24 * s, x, y + 6 * s))
    parts = [("path", wings), ("path", mirror(wings, x)), ("path", tails), ("path", mirror(tails, x))]
    outlined(doc, parts, colour, line, 3)
    doc.ellipse(x, y, 7 * s, 8 * s, fill=P.shade(colour, 0.12), stroke=line, stroke_width=3)


def lace(doc, x0, x1, y, colour, r=7):
    n = max(2, int((x1 - x0) / (r * 2)))
    w = (x1 - x0) / n
    for i in range(n):
        doc.circle(x0 + w * (i + 0.5), y, w / 2, fill=colour, stroke=P.line_for(colour), stroke_width=2)


# -- tops ---------------------------------------------------------------------------------

TOP_BODY = ("M262 476 Q300 506 338 476 C366 478 384 490 389 514 C390 546 383 572 381 598 "
            "C380 620 384 638 387 654 Q300 668 213 654 C216 638 220 620 219 598 "
            "C217 572 210 546 211 514 C216 490 234 478 262 476 Z")
CROP_BODY = ("M262 476 Q300 506 338 476 C366 478 384 490 389 514 C390 546 383 570 382 592 "
             "Q300 604 218 592 C217 570 210 546 211 514 C216 490 234 478 262 476 Z")
CAMI_BODY = ("M246 520 Q300 536 354 520 C366 540 378 560 380 598 C380 620 384 638 387 654 Q300 668 213 654 "
             "C216 638 220 620 220 598 C222 560 234 540 246 520 Z")


def top_tshirt(doc, m, t, pat):
    paths = [TOP_BODY, tube(0, 0.42, 46, 44), tube(0, 0.42, 46, 44, side=1)]
    line = garment(doc, paths, m, pat, t)
    doc.path("M262 476 Q300 506 338 476", fill="none", stroke=line, stroke_width=OW)
    doc.path("M266 478 Q300 500 334 478", fill="none", stroke=t, stroke_width=6, stroke_linecap="round")
    fold(doc, "M252 560 Q262 600 256 640", m)
    fold(doc, mirror("M252 560 Q262 600 256 640"), m)
    # A little motif on the chest.
    if not pat:
        doc.path(heart(300, 560, 16), fill=t, stroke=P.line_for(t), stroke_width=3)


def top_blouse(doc, m, t, pat):
    puff = [ellipse_path(226, 528, 36, 32), ellipse_path(374, 528, 36, 32)]
    paths = [TOP_BODY] + puff
    line = garment(doc, paths, m, pat, t)
    for cx in (226, 374):
        doc.path("M%d 552 Q%d 562 %d 552" % (cx - 26, cx, cx + 26), fill="none", stroke=P.shade(m, 0.3),
                 stroke_width=4, stroke_linecap="round")
    # Peter Pan collar.
    collar = "M300 500 C286 518 256 522 248 498 C246 486 256 478 266 476 Q284 492 300 496 Z"
    outlined(doc, [("path", collar), ("path", mirror(collar))], t, P.line_for(t), 3.5)
    for y in (530, 570, 610):
        button(doc, 300, y, 6, t, line)


def top_sweater(doc, m, t, pat):
    paths = [TOP_BODY, tube(0, 0.93, 48, 40), tube(0, 0.93, 48, 40, side=1)]
    garment(doc, paths, m, pat, t)
    # Ribbed cuffs, hem and neck.
    for side in (-1, 1):
        doc.path(tube(0.84, 0.95, 42, 40, side=side), fill=P.shade(m, 0.12), stroke=P.line_for(m), stroke_width=3)
    doc.path("M216 640 Q300 654 384 640 L387 654 Q300 668 213 654 Z", fill=P.shade(m, 0.12),
             stroke=P.line_for(m), stroke_width=3, stroke_linejoin="round")
    doc.path("M262 476 Q300 506 338 476 L342 486 Q300 520 258 486 Z", fill=P.shade(m, 0.12),
             stroke=P.line_for(m), stroke_width=3, stroke_linejoin="round")
    for x in range(226, 380, 12):
        doc.line(x, 644, x, 656, stroke=P.shade(m, 0.3), stroke_width=2)
    if not pat:
        # Cable knit lines.
        for x in (262, 338):
            doc.path("M%d 520 Q%d 540 %d 560 Q%d 580 %d 600 Q%d 620 %d 638" % (x, x + 8, x, x - 8, x, x + 8, x),
                     fill="none", stroke=P.shade(m, 0.22), stroke_width=4)


def top_cami(doc, m, t, pat):
    line = garment(doc, [CAMI_BODY], m, pat, t)
    for x0, x1 in ((258, 262), (342, 338)):
        doc.path("M%d 524 L%d 482" % (x0, x1), stroke=line, stroke_width=9, stroke_linecap="round")
        doc.path("M%d 524 L%d 482" % (x0, x1), stroke=m, stroke_width=4, stroke_linecap="round")
    lace(doc, 250, 350, 526, P.WHITE, 6)
    bow(doc, 300, 540, 0.6, t)


def top_sailor(doc, m, t, pat):
    paths = [TOP_BODY, tube(0, 0.45, 46, 46), tube(0, 0.45, 46, 46, side=1)]
    garment(doc, paths, m, pat, t)
    collar = "M262 476 C240 480 220 490 214 512 L246 540 L300 588 L300 520 Q282 506 262 476 Z"
    outlined(doc, [("path", collar), ("path", mirror(collar))], t, P.line_for(t), 3.5)
    stripe = "M222 514 L250 538 L300 582"
    for p in (stripe, mirror(stripe)):
        doc.path(p, fill="none", stroke=P.WHITE, stroke_width=4)
    bow(doc, 300, 586, 0.9, P.CORAL if t != P.CORAL else P.NAVY)
    for side in (-1, 1):
        doc.path(tube(0.36, 0.45, 47, 46, side=side), fill=t, stroke=P.line_for(t), stroke_width=3)


def top_crop(doc, m, t, pat):
    paths = [CROP_BODY, tube(0, 0.38, 48, 46), tube(0, 0.38, 48, 46, side=1)]
    garment(doc, paths, m, pat, t)
    # Frill along the hem.
    frill = "M216 590 " + " ".join("Q%d 616 %d 592" % (222 + 20 * i, 236 + 20 * i) for i in range(8)) + \
            " L378 592 Q300 606 216 590 Z"
    doc.path(frill, fill=P.light(t, 0.2), stroke=P.line_for(t), stroke_width=3, stroke_linejoin="round")
    doc.path(round_star(300, 540, 18, 9), fill=t, stroke=P.line_for(t), stroke_width=3)


def top_shirt(doc, m, t, pat):
    paths = [TOP_BODY, tube(0, 0.93, 46, 40), tube(0, 0.93, 46, 40, side=1)]
    line = garment(doc, paths, m, pat, t)
    collar = "M300 500 L262 476 L252 500 L280 520 Z"
    outlined(doc, [("path", collar), ("path", mirror(collar))], P.WHITE if m != P.WHITE else P.SKY,
             P.line_for(m), 3.5)
    doc.line(300, 504, 300, 656, stroke=line, stroke_width=3)
    for y in (530, 566, 602, 638):
        button(doc, 308, y, 5, P.WHITE, line)
    for side in (-1, 1):
        doc.path(tube(0.86, 0.95, 42, 40, side=side), fill=P.light(m, 0.4), stroke=line, stroke_width=3)
    # Pocket.
    doc.path("M326 536 L352 536 L352 560 Q339 568 326 560 Z", fill="none", stroke=line, stroke_width=3)


def top_hoodie(doc, m, t, pat):
    hood = "M244 486 C240 456 270 446 300 446 C330 446 360 456 356 486 Q300 470 244 486 Z"
    paths = [TOP_BODY, tube(0, 0.93, 50, 42), tube(0, 0.93, 50, 42, side=1)]
    outlined(doc, [("path", hood)], P.shade(m, 0.1), P.line_for(m), OW)
    line = garment(doc, paths, m, pat, t)
    pocket = "M248 600 L352 600 L362 644 L238 644 Z"
    doc.path(pocket, fill=P.shade(m, 0.06), stroke=line, stroke_width=3.5, stroke_linejoin="round")
    for x in (286, 314):
        doc.path("M%d 486 L%d 540" % (x, x - (4 if x < 300 else -4)), stroke=t, stroke_width=5,
                 stroke_linecap="round")
        doc.circle(x - (4 if x < 300 else -4), 544, 5, fill=t)
    for side in (-1, 1):
        doc.path(tube(0.86, 0.95, 44, 42, side=side), fill=P.shade(m, 0.12), stroke=line, stroke_width=3)


TOPS = [top_tshirt, top_blouse, top_sweater, top_cami, top_sailor, top_crop, top_shirt, top_hoodie]

# -- bottoms ------------------------------------------------------------------------------

def _skirt(flare, length, waist=594):
    return ("M220 %d Q300 %d 380 %d C388 %d %d %d %d %d Q300 %d %d %d C%d %d 212 %d 220 %d Z" % (
        waist, waist + 8, waist, waist + 40, 392 + flare * 0.5, length - 60, 392 + flare, length,
        length + 22, 208 - flare, length, 208 - flare * 0.5, length - 60, waist + 40, waist))


def bottom_aline(doc, m, t, pat):
    sk = _skirt(40, 740)
    line = garment(doc, [sk], m, pat, t)
    doc.path("M220 594 Q300 602 380 594 L382 614 Q300 622 218 614 Z", fill=P.shade(m, 0.1), stroke=line,
             stroke_width=3, stroke_linejoin="round")
    fold(doc, "M262 630 Q256 690 246 744", m)
    fold(doc, mirror("M262 630 Q256 690 246 744"), m)


def bottom_pleated(doc, m, t, pat):
    sk = _skirt(34, 724)
    line = garment(doc, [sk], m, pat, t)
    doc.path("M220 594 Q300 602 380 594 L382 614 Q300 622 218 614 Z", fill=P.shade(m, 0.1), stroke=line,
             stroke_width=3, stroke_linejoin="round")
    for i in range(1, 8):
        x_top = 220 + 160 * i / 8
        x_bot = 180 + 240 * i / 8
        doc.line(x_top, 616, x_bot, 738, stroke=P.shade(m, 0.3), stroke_width=3)
    doc.path("M190 718 Q300 742 410 718", fill="none", stroke=t, stroke_width=6, opacity=0.9)


SHORTS = ("M218 594 Q300 602 382 594 C386 630 392 680 396 718 L308 726 L300 690 L292 726 L204 718 "
          "C208 680 214 630 218 594 Z")
PANTS = ("M218 594 Q300 602 382 594 C388 640 390 700 376 760 C366 810 358 860 354 896 L310 898 "
         "C308 840 306 770 300 700 C294 770 292 840 290 898 L246 896 C242 860 234 810 224 760 "
         "C210 700 212 640 218 594 Z")
CAPRI = ("M218 594 Q300 602 382 594 C388 640 390 700 376 760 C370 786 366 806 364 826 L308 830 "
         "C306 780 304 740 300 700 C296 740 294 780 292 830 L236 826 C234 806 230 786 224 760 "
         "C210 700 212 640 218 594 Z")


def bottom_shorts(doc, m, t, pat):
    line = garment(doc, [SHORTS], m, pat, t)
    doc.path("M218 594 Q300 602 382 594 L383 612 Q300 620 217 612 Z", fill=P.shade(m, 0.1), stroke=line,
             stroke_width=3)
    for x0 in (206, 310):
        doc.path("M%d 706 L%d 712" % (x0, x0 + 86), stroke=t, stroke_width=6, stroke_linecap="round")
    fold(doc, "M300 620 L300 688", m)


def bottom_pants(doc, m, t, pat):
    line = garment(doc, [PANTS], m, pat, t)
    doc.path("M218 594 Q300 602 382 594 L383 612 Q300 620 217 612 Z", fill=P.shade(m, 0.1), stroke=line,
             stroke_width=3)
    fold(doc, "M300 620 L300 690", m)
    fold(doc, "M262 740 Q266 800 268 880", m, opacity=0.4)
    fold(doc, mirror("M262 740 Q266 800 268 880"), m, opacity=0.4)
    for x0, x1 in ((246, 290), (310, 354)):
        doc.path("M%d 884 L%d 886" % (x0 + 2, x1 - 2), stroke=P.shade(m, 0.2), stroke_width=6)


def bottom_tutu(doc, m, t, pat):
    layers = [_skirt(58, 700), _skirt(46, 676)]
    line = P.line_for(m)
    for i, sk in enumerate(layers):
        c = P.light(m, 0.35) if i == 0 else m
        outlined(doc, [("path", sk)], c, line, OW)
    pattern(doc, [layers[1]], pat or "sparkles", P.WHITE, scale=0.8)
    hem = "M162 700 " + " ".join("Q%d 724 %d 700" % (172 + 23 * i, 185 + 23 * i) for i in range(12)) + " L438 700"
    doc.path(hem, fill="none", stroke=P.WHITE, stroke_width=4, opacity=0.8)
    doc.path("M220 594 Q300 602 380 594 L382 614 Q300 622 218 614 Z", fill=t, stroke=P.line_for(t),
             stroke_width=3)
    bow(doc, 340, 606, 0.55, t)


def bottom_jeans(doc, m, t, pat):
    colour = P.DENIM if m in (P.WHITE, P.CREAM) else m
    line = garment(doc, [CAPRI], colour, pat, t)
    doc.path("M218 594 Q300 602 382 594 L383 612 Q300 620 217 612 Z", fill=P.shade(colour, 0.1), stroke=line,
             stroke_width=3)
    stitch = P.BUTTER
    doc.path("M300 620 L300 690", stroke=stitch, stroke_width=2.5, stroke_dasharray="6 5")
    for x0, x1 in ((236, 292), (308, 364)):
        doc.path("M%d 816 L%d 820" % (x0, x1), stroke=P.light(colour, 0.3), stroke_width=10, stroke_linecap="round")
    doc.path("M236 626 Q252 650 272 630", fill="none", stroke=stitch, stroke_width=2.5, stroke_dasharray="6 5")
    doc.path(mirror("M236 626 Q252 650 272 630"), fill="none", stroke=stitch, stroke_width=2.5,
             stroke_dasharray="6 5")
    button(doc, 300, 604, 5, P.HONEY, line)


def bottom_bubble(doc, m, t, pat):
    sk = ("M220 594 Q300 602 380 594 C410 620 420 680 396 712 Q300 736 204 712 C180 680 190 620 220 594 Z")
    line = garment(doc, [sk], m, pat, t)
    doc.path("M206 706 Q300 730 394 706", fill="none", stroke=P.shade(m, 0.3), stroke_width=4)
    doc.path("M220 594 Q300 602 380 594 L382 614 Q300 622 218 614 Z", fill=P.shade(m, 0.1), stroke=line,
             stroke_width=3)
    for x in (250, 300, 350):
        fold(doc, "M%d 624 Q%d 660 %d 700" % (x, x - 6, x), m)


BOTTOMS = [bottom_aline, bottom_pleated, bottom_shorts, bottom_pants, bottom_tutu, bottom_jeans, bottom_bubble]

# -- socks --------------------------------------------------------------------------------

def _sock(top):
    """Left sock from the given height down over the foot."""
    ox = lambda y: 244 + (y - 700) * 0.085
    return ("M%s %s L300 %s C296 %s 294 880 298 906 C304 924 274 938 246 932 C232 926 236 908 %s 890 Z" % (
        fmt(ox(top) - 5), fmt(top), fmt(top), fmt(top + 60), fmt(ox(890) - 4)))


def socks_draw(doc, m, t, pat, top, cuff=None, frill=False):
    paths = [_sock(top), mirror(_sock(top))]
    line = garment(doc, paths, m, pat, t, box=(200, top, 400, 940), scale=0.7)
    if cuff:
        for s in (-1, 1):
            band = "M%d %d L%d %d L%d %d L%d %d Z" % (238 if s < 0 else 304, top, 300 if s < 0 else 362, top,
                                                      299 if s < 0 else 363, top + 16, 239 if s < 0 else 301,
                                                      top + 16)
            doc.path(band, fill=cuff, stroke=line, stroke_width=3)
    if frill:
        for x0 in (238, 302):
            lace(doc, x0, x0 + 60, top, P.WHITE, 6)


SOCKS = [
    lambda d, m, t, p: socks_draw(d, m, t, p, 850, cuff=P.shade(m, 0.1)),
    lambda d, m, t, p: socks_draw(d, m, t, p, 770, cuff=t),
    lambda d, m, t, p: socks_draw(d, m, t, p or "stripes", 790, cuff=P.shade(m, 0.1)),
    lambda d, m, t, p: socks_draw(d, m, t, p, 856, frill=True),
    lambda d, m, t, p: socks_draw(d, m, t, p, 700, cuff=t),
    lambda d, m, t, p: socks_draw(d, m, t, p or "dots", 820, cuff=t),
]

# -- shoes --------------------------------------------------------------------------------

SHOE = "M240 904 C238 884 304 882 306 904 C312 934 236 940 240 904 Z"
SHOE_HI = "M244 880 C244 870 300 868 302 880 L304 904 C312 934 236 940 240 904 Z"


# A pair whose toes touch reads as a pair of lips in a slot of its own; these keep a gap.
SHOE_APART = "M240 904 C238 884 296 882 296 904 C300 932 236 940 240 904 Z"


def shoes_mary(doc, m, t, pat):
    paths = [SHOE_APART, mirror(SHOE_APART)]
    line = garment(doc, paths, m)
    for s in (-1, 1):
        strap = "M248 898 Q270 890 292 898"
        doc.path(strap if s < 0 else mirror(strap), fill="none", stroke=line, stroke_width=7, stroke_linecap="round")
        doc.path(strap if s < 0 else mirror(strap), fill="none", stroke=P.shade(m, 0.1), stroke_width=3)
        button(doc, 286 if s < 0 else 314, 896, 4, P.BUTTER, line)
        doc.ellipse(262 if s < 0 else 338, 912, 9, 4, fill=P.WHITE, opacity=0.6)


def shoes_sneaker(doc, m, t, pat):
    paths = [SHOE_HI, mirror(SHOE_HI)]
    line = garment(doc, paths, m)
    for s in (-1, 1):
        sole = "M238 912 C244 936 306 934 308 910 L306 922 C298 942 240 944 236 922 Z"
        doc.path(sole if s < 0 else mirror(sole), fill=P.WHITE, stroke=line, stroke_width=3, stroke_linejoin="round")
        for y in (884, 894):
            doc.line(260 if s < 0 else 318, y, 282 if s < 0 else 340, y, stroke=P.WHITE, stroke_width=4,
                     stroke_linecap="round")
        doc.path(star(288 if s < 0 else 312, 906, 7, 3), fill=t)


def shoes_boots(doc, m, t, pat):
    boot = "M244 820 L298 820 L300 900 C312 934 236 940 240 904 Z"
    paths = [boot, mirror(boot)]
    line = garment(doc, paths, m)
    for s in (-1, 1):
        cuff = "M240 812 L302 812 L300 836 L242 836 Z"
        doc.path(cuff if s < 0 else mirror(cuff), fill=P.CREAM, stroke=line, stroke_width=3, stroke_linejoin="round")
        for x in range(246, 300, 10):
            doc.circle(x if s < 0 else 600 - x, 824, 4, fill=P.WHITE)
        doc.path("M240 920 C250 938 300 936 306 916" if s < 0 else mirror("M240 920 C250 938 300 936 306 916"),
                 fill="none", stroke=P.shade(m, 0.35), stroke_width=5)


def shoes_flats(doc, m, t, pat):
    paths = [SHOE, mirror(SHOE)]
    garment(doc, paths, m)
    for x in (272, 328):
        bow(doc, x, 896, 0.32, t)


def shoes_sandals(doc, m, t, pat):
    for s in (-1, 1):
        sole = "M238 916 C244 940 306 938 308 914 L306 924 C298 944 240 946 236 924 Z"
        doc.path(sole if s < 0 else mirror(sole), fill=P.COCOA, stroke=P.line_for(P.COCOA), stroke_width=3)
        for strap in ("M244 906 Q272 896 302 906", "M254 880 Q272 874 292 880"):
            p = strap if s < 0 else mirror(strap)
            doc.path(p, fill="none", stroke=P.line_for(m), stroke_width=10, stroke_linecap="round")
            doc.path(p, fill="none", stroke=m, stroke_width=5, stroke_linecap="round")
        doc.path(flower_path(272 if s < 0 else 328, 900, 9), fill=t, stroke=P.line_for(t), stroke_width=2)


def flower_path(cx, cy, r):
    return " ".join(ellipse_path(x, y, pr, pr) for x, y, pr in flower(cx, cy, r))


def shoes_rain(doc, m, t, pat):
    boot = "M242 790 L300 790 L302 900 C312 934 236 940 240 904 Z"
    paths = [boot, mirror(boot)]
    line = garment(doc, paths, m, pat or "dots", P.WHITE, box=(200, 780, 400, 940), scale=0.7)
    for s in (-1, 1):
        doc.path("M242 790 L300 790 L300 804 L242 804 Z" if s < 0 else mirror("M242 790 L300 790 L300 804 L242 804 Z"),
                 fill=P.shade(m, 0.15), stroke=line, stroke_width=3)


SHOES = [shoes_mary, shoes_sneaker, shoes_boots, shoes_flats, shoes_sandals, shoes_rain]

# -- hats ---------------------------------------------------------------------------------

def hat_beret(doc, m, t, pat):
    b = "M150 196 C140 140 230 96 320 100 C420 104 470 150 452 190 C430 214 190 222 150 196 Z"
    line = garment(doc, [b], m, pat, t, box=(140, 90, 470, 230))
    doc.path("M160 194 Q300 222 446 190", fill="none", stroke=P.shade(m, 0.3), stroke_width=6)
    doc.path("M316 100 Q322 84 334 82", fill="none", stroke=line, stroke_width=8, stroke_linecap="round")


def hat_sun(doc, m, t, pat):
    brim = "M80 214 C90 180 190 170 300 170 C410 170 510 180 520 214 C520 240 80 240 80 214 Z"
    crown = "M184 190 C180 110 240 84 300 84 C360 84 420 110 416 190 Q300 206 184 190 Z"
    line = garment(doc, [brim], P.light(m, 0.2))
    garment(doc, [crown], m, pat, t, box=(180, 80, 420, 200))
    doc.path("M186 170 Q300 186 414 170 L416 192 Q300 208 184 192 Z", fill=t, stroke=P.line_for(t), stroke_width=3)
    doc.path(flower_path(390, 178, 20), fill=P.PINK, stroke=P.line_for(P.PINK), stroke_width=2.5)
    doc.circle(390, 178, 6, fill=P.BUTTER)
    doc.path("M110 214 Q300 232 490 214", fill="none", stroke=P.shade(m, 0.2), stroke_width=4, opacity=0.7)


def hat_beanie(doc, m, t, pat):
    cap = "M140 210 C134 120 210 74 300 74 C390 74 466 120 460 210 Q300 226 140 210 Z"
    line = garment(doc, [cap], m, pat or "stripes", t, box=(130, 70, 470, 230))
    doc.path("M136 196 Q300 212 464 196 L466 226 Q300 244 134 226 Z", fill=P.shade(m, 0.12), stroke=line,
             stroke_width=3.5, stroke_linejoin="round")
    for x in range(146, 460, 14):
        doc.line(x, 204 + abs(x - 300) * 0.0, x, 230, stroke=P.shade(m, 0.3), stroke_width=2)
    outlined(doc, [("circle", 300, 66, 30)], P.light(t, 0.3), P.line_for(t), 3.5)


def hat_catears(doc, m, t, pat):
    band = "M150 236 C150 150 220 118 300 118 C380 118 450 150 450 236"
    doc.path(band, fill="none", stroke=P.line_for(m), stroke_width=22, stroke_linecap="round")
    doc.path(band, fill="none", stroke=m, stroke_width=13, stroke_linecap="round")
    ear = "M170 176 L176 80 L252 134 Z"
    outlined(doc, [("path", ear), ("path", mirror(ear))], m, P.line_for(m), OW)
    inner = "M184 160 L188 104 L232 136 Z"
    doc.path(inner, fill=P.PINK)
    doc.path(mirror(inner), fill=P.PINK)
    bow(doc, 420, 168, 0.55, t)


def hat_ribbon(doc, m, t, pat):
    bow(doc, 300, 132, 2.8, m)


def hat_cap(doc, m, t, pat):
    crown = "M150 204 C146 116 220 80 300 80 C380 80 454 116 450 204 Q300 196 150 204 Z"
    bill = "M160 200 Q300 178 440 200 C450 224 150 224 160 200 Z"
    line = garment(doc, [crown], m, pat, t, box=(140, 70, 460, 210))
    garment(doc, [bill], t)
    doc.circle(300, 84, 8, fill=t, stroke=line, stroke_width=3)
    doc.path("M300 84 Q296 140 300 196", fill="none", stroke=P.shade(m, 0.3), stroke_width=3)
    doc.path(heart(300, 150, 20), fill=t, stroke=P.line_for(t), stroke_width=3)


def hat_boater(doc, m, t, pat):
    colour = P.BUTTER if m in (P.CHARCOAL, P.NAVY) else P.mix(P.HONEY, m, 0.25)
    brim = "M100 200 C110 176 200 168 300 168 C400 168 490 176 500 200 C500 224 100 224 100 200 Z"
    crown = "M196 190 L200 110 Q300 96 400 110 L404 190 Q300 204 196 190 Z"
    garment(doc, [brim], colour)
    line = garment(doc, [crown], colour)
    doc.path("M198 160 Q300 172 402 160 L403 184 Q300 196 197 184 Z", fill=m, stroke=P.line_for(m), stroke_width=3)
    for y in (126, 142):
        doc.path("M202 %d Q300 %d 398 %d" % (y, y + 8, y), fill="none", stroke=P.shade(colour, 0.25), stroke_width=2.5)
    bow(doc, 372, 172, 0.5, t)


def hat_flowers(doc, m, t, pat):
    band = "M150 236 C150 160 220 132 300 132 C380 132 450 160 450 236"
    doc.path(band, fill="none", stroke=P.SAGE, stroke_width=10, stroke_linecap="round")
    cols = [m, t, P.BUTTER, m, P.PINK, t, m]
    for i, a in enumerate(range(200, 341, 23)):
        r = math.radians(a)
        x, y = 300 + 150 * math.cos(r), 236 + 104 * math.sin(r)
        c = cols[i % len(cols)]
        doc.path(flower_path(x, y, 24), fill=c, stroke=P.line_for(c), stroke_width=2.5)
        doc.circle(x, y, 7, fill=P.BUTTER if c != P.BUTTER else P.CORAL)
        if i % 2:
            leaf = "M%s %s q14 -18 28 -6 q-12 16 -28 6 Z" % (fmt(x + 12), fmt(y + 10))
            doc.path(leaf, fill=P.SAGE, stroke=P.line_for(P.SAGE), stroke_width=2)


def hat_bunny(doc, m, t, pat):
    ear = "M214 150 C190 80 190 10 222 6 C254 4 262 80 258 150 Z"
    outlined(doc, [("path", ear), ("path", mirror(ear))], m, P.line_for(m), OW)
    inner = "M222 140 C210 90 212 34 226 30 C240 32 244 90 244 140 Z"
    doc.path(inner, fill=P.PINK)
    doc.path(mirror(inner), fill=P.PINK)
    band = "M150 236 C150 150 220 118 300 118 C380 118 450 150 450 236"
    doc.path(band, fill="none", stroke=P.line_for(m), stroke_width=22, stroke_linecap="round")
    doc.path(band, fill="none", stroke=m, stroke_width=13, stroke_linecap="round")


HATS = [hat_beret, hat_sun, hat_beanie, hat_catears, hat_ribbon, hat_cap, hat_boater, hat_flowers, hat_bunny]

# -- outerwear ---------------------------------------------------------------------------

def _coat(length, open_gap=26):
    """Left half of an open-front coat."""
    return ("M%d 476 C%d 500 %d 560 %d %d L%d %d C%d %d 206 %d 208 %d C206 560 206 520 211 508 "
            "C216 488 236 476 262 474 Z" % (
                300 - open_gap - 8, 300 - open_gap, 300 - open_gap, 300 - open_gap, length, 300 - open_gap, length,
                250, length + 10, length, 600))


def outer_cardigan(doc, m, t, pat):
    half = _coat(668)
    paths = [half, mirror(half), tube(0, 0.94, 52, 44), tube(0, 0.94, 52, 44, side=1)]
    line = garment(doc, paths, m, pat, t)
    for y in (530, 574, 618):
        button(doc, 266, y, 6, t, line)
    for side in (-1, 1):
        doc.path(tube(0.84, 0.96, 46, 44, side=side), fill=P.shade(m, 0.12), stroke=line, stroke_width=3)
    doc.path("M206 650 L266 654 L266 670 Q236 678 206 668 Z", fill=P.shade(m, 0.12), stroke=line, stroke_width=3)
    doc.path(mirror("M206 650 L266 654 L266 670 Q236 678 206 668 Z"), fill=P.shade(m, 0.12), stroke=line,
             stroke_width=3)


def outer_denim(doc, m, t, pat):
    colour = P.DENIM if m in (P.WHITE, P.CREAM, P.BUTTER) else m
    half = _coat(630, 30)
    paths = [half, mirror(half), tube(0, 0.94, 52, 46), tube(0, 0.94, 52, 46, side=1)]
    line = garment(doc, paths, colour, pat, t)
    stitch = P.BUTTER
    for p in ("M226 540 L262 540 L262 568 L226 568 Z",):
        doc.path(p, fill="none", stroke=line, stroke_width=3)
        doc.path(mirror(p), fill="none", stroke=line, stroke_width=3)
    collar = "M262 474 L232 500 L264 520 L284 484 Z"
    outlined(doc, [("path", collar), ("path", mirror(collar))], P.shade(colour, 0.08), line, 3)
    doc.path("M210 612 L262 614", stroke=stitch, stroke_width=2.5, stroke_dasharray="6 5")
    doc.path(mirror("M210 612 L262 614"), stroke=stitch, stroke_width=2.5, stroke_dasharray="6 5")
    button(doc, 244, 554, 4, P.HONEY, line)
    button(doc, 356, 554, 4, P.HONEY, line)


def outer_coat(doc, m, t, pat):
    half = _coat(740, 18)
    paths = [half, mirror(half), tube(0, 0.95, 54, 48), tube(0, 0.95, 54, 48, side=1)]
    line = garment(doc, paths, m, pat, t)
    lapel = "M262 474 L240 520 L282 560 L284 490 Z"
    outlined(doc, [("path", lapel), ("path", mirror(lapel))], P.shade(m, 0.08), line, 3)
    doc.path("M206 610 Q300 624 394 610 L394 632 Q300 646 206 632 Z", fill=t, stroke=P.line_for(t), stroke_width=3)
    doc.rect(288, 612, 24, 26, rx=4, fill=P.BUTTER, stroke=P.line_for(P.BUTTER), stroke_width=3)
    for y in (670, 710):
        button(doc, 268, y, 6, P.shade(m, 0.2), line)
        button(doc, 332, y, 6, P.shade(m, 0.2), line)


def outer_hoodie(doc, m, t, pat):
    hood = "M236 490 C224 450 262 436 300 436 C338 436 376 450 364 490 Q300 474 236 490 Z"
    outlined(doc, [("path", hood)], P.shade(m, 0.1), P.line_for(m), OW)
    half = _coat(660, 14)
    paths = [half, mirror(half), tube(0, 0.94, 52, 44), tube(0, 0.94, 52, 44, side=1)]
    line = garment(doc, paths, m, pat, t)
    doc.line(300, 496, 300, 660, stroke=P.GREY, stroke_width=5)
    doc.line(300, 496, 300, 660, stroke=line, stroke_width=2)
    for side in (-1, 1):
        doc.path(tube(0.84, 0.96, 46, 44, side=side), fill=P.shade(m, 0.12), stroke=line, stroke_width=3)
    ear = "M250 452 L256 420 L280 440 Z"
    outlined(doc, [("path", ear), ("path", mirror(ear))], m, line, 3)


def outer_cape(doc, m, t, pat):
    cape = ("M262 474 Q300 500 338 474 C380 480 420 540 434 640 Q300 672 166 640 C180 540 220 480 262 474 Z")
    line = garment(doc, [cape], m, pat, t)
    doc.path("M170 626 Q300 656 430 626", fill="none", stroke=t, stroke_width=8)
    collar = "M262 474 C246 490 240 506 256 514 Q282 508 300 494 Z"
    outlined(doc, [("path", collar), ("path", mirror(collar))], t, P.line_for(t), 3)
    bow(doc, 300, 500, 0.6, t)


def outer_blazer(doc, m, t, pat):
    half = _coat(690, 22)
    paths = [half, mirror(half), tube(0, 0.94, 52, 46), tube(0, 0.94, 52, 46, side=1)]
    line = garment(doc, paths, m, pat or "gingham", P.light(m, 0.5))
    lapel = "M262 474 L236 530 L276 590 L278 500 Z"
    outlined(doc, [("path", lapel), ("path", mirror(lapel))], P.shade(m, 0.1), line, 3)
    doc.path("M338 560 L364 558", stroke=line, stroke_width=3)
    doc.path(heart(350, 546, 7), fill=t)
    button(doc, 270, 620, 6, P.BUTTER, line)


OUTERS = [outer_cardigan, outer_denim, outer_coat, outer_hoodie, outer_cape, outer_blazer]

# -- one-piece dresses ----------------------------------------------------------------------

def dress_draw(doc, m, t, pat, kind):
    bodice = ("M262 476 Q300 506 338 476 C366 478 384 490 389 514 C390 546 383 572 381 598 "
              "Q300 610 219 598 C217 572 210 546 211 514 C216 490 234 478 262 476 Z")
    skirt = _skirt(48 if kind != 1 else 30, 760 if kind != 2 else 720, waist=590)
    sleeves = [ellipse_path(226, 528, 34, 30), ellipse_path(374, 528, 34, 30)] if kind != 1 else []
    paths = [skirt, bodice] + sleeves
    line = garment(doc, paths, m, pat, t)
    doc.path("M219 594 Q300 606 381 594 L382 612 Q300 624 218 612 Z", fill=t, stroke=P.line_for(t), stroke_width=3)
    if kind == 0:
        bow(doc, 300, 602, 0.7, t)
        lace(doc, 176, 424, 770, P.WHITE, 8)
    elif kind == 1:
        collar = "M300 500 C286 518 256 522 248 498 C246 486 256 478 266 476 Q284 492 300 496 Z"
        outlined(doc, [("path", collar), ("path", mirror(collar))], P.WHITE, P.line_for(m), 3)
        for y in (530, 560):
            button(doc, 300, y, 5, P.WHITE, line)
    else:
        doc.path("M190 700 Q300 730 410 700", fill="none", stroke=P.WHITE, stroke_width=6, opacity=0.9)
        doc.path(round_star(300, 540, 16, 8), fill=P.BUTTER, stroke=P.line_for(P.BUTTER), stroke_width=2.5)


DRESSES = [lambda d, m, t, p: dress_draw(d, m, t, p, 0), lambda d, m, t, p: dress_draw(d, m, t, p, 1),
           lambda d, m, t, p: dress_draw(d, m, t, p, 2)]


# -- accessories ----------------------------------------------------------------------------

def acc_necklace(doc, m, t, pat):
    doc.path("M262 480 Q300 540 338 480", fill="none", stroke=P.HONEY, stroke_width=4)
    doc.path(heart(300, 526, 12), fill=m, stroke=P.line_for(m), stroke_width=3)


def acc_glasses(doc, m, t, pat):
    for cx in (232, 368):
        doc.circle(cx, 334, 46, fill=P.WHITE, opacity=0.18)
        doc.circle(cx, 334, 46, fill="none", stroke=P.line_for(m), stroke_width=10)
        doc.circle(cx, 334, 46, fill="none", stroke=m, stroke_width=5)
    doc.path("M278 326 Q300 316 322 326", fill="none", stroke=m, stroke_width=6)


def acc_scarf(doc, m, t, pat):
    wrap = "M252 470 Q300 500 348 470 L356 500 Q300 530 244 500 Z"
    tail = "M320 500 L346 500 L356 600 L326 604 Z"
    garment(doc, [tail, wrap], m, pat or "stripes", t, box=(240, 460, 360, 610), scale=0.6)


def acc_bag(doc, m, t, pat):
    doc.path("M236 500 Q300 560 352 640", fill="none", stroke=P.line_for(m), stroke_width=8)
    doc.path("M236 500 Q300 560 352 640", fill="none", stroke=m, stroke_width=4)
    garment(doc, ["M330 628 L396 628 Q402 680 392 690 L334 690 Q324 680 330 628 Z"], m, pat, t)
    doc.path(heart(363, 660, 10), fill=t)


def acc_choker(doc, m, t, pat):
    doc.path("M262 470 Q300 490 338 470", fill="none", stroke=P.line_for(m), stroke_width=14, stroke_linecap="round")
    doc.path("M262 470 Q300 490 338 470", fill="none", stroke=m, stroke_width=8, stroke_linecap="round")
    bow(doc, 300, 482, 0.6, t)


def acc_sunglasses(doc, m, t, pat):
    for cx in (232, 368):
        doc.path(heart(cx, 334, 44), fill=P.CHARCOAL, opacity=0.75, stroke=P.line_for(m), stroke_width=8)
        doc.path(heart(cx, 334, 44), fill="none", stroke=m, stroke_width=4)
        doc.ellipse(cx - 16, 318, 10, 6, fill=P.WHITE, opacity=0.6)
    doc.path("M274 322 Q300 312 326 322", fill="none", stroke=m, stroke_width=6)


def acc_brooch(doc, m, t, pat):
    doc.path(flower_path(334, 530, 26), fill=m, stroke=P.line_for(m), stroke_width=3)
    doc.circle(334, 530, 8, fill=P.BUTTER, stroke=P.line_for(P.HONEY), stroke_width=2.5)
    for dx in (-1, 1):
        doc.path("M334 548 L%d 584 L%d 578 Z" % (334 + dx * 12, 334 + dx * 2), fill=t, stroke=P.line_for(t),
                 stroke_width=2.5, stroke_linejoin="round")


def acc_pearls(doc, m, t, pat):
    for i in range(13):
        k = i / 12
        doc.circle(262 + 76 * k, 476 + 44 * math.sin(math.pi * k), 7, fill=P.WHITE, stroke=P.line_for(P.GREY),
                   stroke_width=2)
    doc.path(heart(300, 532, 10), fill=m, stroke=P.line_for(m), stroke_width=2.5)


ACCS = [acc_necklace, acc_glasses, acc_scarf, acc_choker, acc_sunglasses, acc_brooch, acc_pearls]


def bag_shoulder(doc, m, t, pat):
    acc_bag(doc, m, t, pat)


def bag_handbag(doc, m, t, pat):
    doc.path("M380 580 Q398 540 416 580", fill="none", stroke=P.line_for(m), stroke_width=10)
    doc.path("M380 580 Q398 540 416 580", fill="none", stroke=m, stroke_width=5)
    garment(doc, ["M366 580 L430 580 Q440 640 426 650 L370 650 Q356 640 366 580 Z"], m, pat, t)
    bow(doc, 398, 598, 0.45, t)


def bag_pouch(doc, m, t, pat):
    doc.path("M220 612 Q300 628 380 612", fill="none", stroke=P.line_for(t), stroke_width=12, stroke_linecap="round")
    doc.path("M220 612 Q300 628 380 612", fill="none", stroke=t, stroke_width=6, stroke_linecap="round")
    line = garment(doc, ["M318 606 Q352 596 384 606 Q392 640 380 660 Q350 670 320 660 Q308 640 318 606 Z"], m, pat, t)
    doc.path("M320 624 Q350 632 382 624", fill="none", stroke=line, stroke_width=3)
    doc.path(heart(351, 646, 8), fill=t)


def bag_heart(doc, m, t, pat):
    doc.path("M236 500 Q310 570 360 640", fill="none", stroke=P.line_for(t), stroke_width=7)
    doc.path("M236 500 Q310 570 360 640", fill="none", stroke=t, stroke_width=3)
    outlined(doc, [("path", heart(370, 666, 34))], m, P.line_for(m), OW)
    doc.path("M350 650 Q356 640 366 638", fill="none", stroke=P.WHITE, stroke_width=5, stroke_linecap="round")


def bag_basket(doc, m, t, pat):
    colour = P.mix(P.HONEY, P.COCOA, 0.4)
    doc.path("M376 600 Q400 552 424 600", fill="none", stroke=P.line_for(colour), stroke_width=10)
    doc.path("M376 600 Q400 552 424 600", fill="none", stroke=colour, stroke_width=5)
    line = garment(doc, ["M364 600 L436 600 L428 660 L372 660 Z"], colour)
    for y in (620, 640):
        doc.line(368, y, 432, y, stroke=line, stroke_width=2.5)
    doc.path(flower_path(400, 604, 12), fill=m, stroke=P.line_for(m), stroke_width=2)


def bag_tote(doc, m, t, pat):
    doc.path("M350 500 Q380 560 392 604", fill="none", stroke=P.line_for(m), stroke_width=12, stroke_linecap="round")
    doc.path("M350 500 Q380 560 392 604", fill="none", stroke=m, stroke_width=6, stroke_linecap="round")
    line = garment(doc, ["M360 600 L440 600 L450 700 L352 700 Z"], m, pat, t, box=(350, 600, 450, 700), scale=0.7)
    doc.path("M364 616 L436 616", stroke=line, stroke_width=3)
    doc.path(heart(401, 660, 12), fill=t, stroke=P.line_for(t), stroke_width=2.5)


def bag_backpack(doc, m, t, pat):
    # The pack's top corners peek out behind the shoulders; the straps come over them.
    for side in (-1, 1):
        corner = "M214 516 C206 488 226 470 252 476 L262 500 Z"
        garment(doc, [corner if side < 0 else mirror(corner)], m)
    for x in (246, 354):
        d = "M%d 486 Q%d 560 %d 640" % (x, x - (8 if x < 300 else -8), x)
        doc.path(d, fill="none", stroke=P.line_for(m), stroke_width=16, stroke_linecap="round")
        doc.path(d, fill="none", stroke=P.shade(m, 0.08), stroke_width=9, stroke_linecap="round")
        doc.rect(x - 9, 560, 18, 14, rx=4, fill=P.BUTTER, stroke=P.line_for(P.HONEY), stroke_width=2.5)
    if pat == "hearts":
        doc.path(heart(246, 520, 8), fill=t)
        doc.path(heart(354, 520, 8), fill=t)


def bag_clutch(doc, m, t, pat):
    line = garment(doc, ["M356 626 L432 626 Q438 660 428 666 L360 666 Q350 660 356 626 Z"], m, pat, t,
                   box=(350, 620, 440, 670), scale=0.6)
    doc.path("M356 626 L394 650 L432 626", fill="none", stroke=line, stroke_width=3.5, stroke_linejoin="round")
    doc.circle(394, 650, 5, fill=P.BUTTER, stroke=P.line_for(P.HONEY), stroke_width=2)


BAGS = [bag_shoulder, bag_handbag, bag_pouch, bag_heart, bag_basket, bag_tote, bag_backpack, bag_clutch]


def dress_sun(doc, m, t, pat):
    bodice = "M246 520 Q300 536 354 520 C366 540 378 560 380 594 Q300 606 220 594 C222 560 234 540 246 520 Z"
    skirt = _skirt(54, 790, waist=590)
    line = garment(doc, [skirt, bodice], m, pat, t)
    for x0, x1 in ((258, 262), (342, 338)):
        doc.path("M%d 524 L%d 482" % (x0, x1), stroke=line, stroke_width=9, stroke_linecap="round")
        doc.path("M%d 524 L%d 482" % (x0, x1), stroke=m, stroke_width=4, stroke_linecap="round")
    doc.path("M166 770 Q300 800 434 770", fill="none", stroke=t, stroke_width=8)


def dress_pinafore(doc, m, t, pat):
    bib = "M250 520 L350 520 L356 596 L244 596 Z"
    skirt = _skirt(30, 730, waist=590)
    line = garment(doc, [skirt, bib], m, pat, t)
    for x0, x1 in ((252, 236), (348, 364)):
        doc.path("M%d 524 L%d 486" % (x0, x1), stroke=line, stroke_width=11, stroke_linecap="round")
        doc.path("M%d 524 L%d 486" % (x0, x1), stroke=m, stroke_width=6, stroke_linecap="round")
    button(doc, 262, 534, 6, t, line)
    button(doc, 338, 534, 6, t, line)
    doc.path("M276 548 L324 548 L322 576 Q300 584 278 576 Z", fill="none", stroke=line, stroke_width=3)




CATEGORIES = {
    "top": TOPS, "bottom": BOTTOMS, "socks": SOCKS, "shoes": SHOES, "hat": HATS, "outer": OUTERS,
    "dress": DRESSES + [dress_sun, dress_pinafore], "acc": ACCS, "bag": BAGS,
}

PATTERNS = [None, "dots", "stripes", "hearts", "gingham", "stars", "flowers", "vstripes", None, "sparkles"]


# Cut names used in the dress table's "look" column, per family.
LOOK_CUTS = {
    "top": {"tshirt": top_tshirt, "blouse": top_blouse, "sweater": top_sweater, "cami": top_cami,
            "sailor": top_sailor, "crop": top_crop, "shirt": top_shirt, "hoodie": top_hoodie},
    "bottom": {"aline": bottom_aline, "pleated": bottom_pleated, "shorts": bottom_shorts, "pants": bottom_pants,
               "tutu": bottom_tutu, "jeans": bottom_jeans, "bubble": bottom_bubble},
    "socks": {"ankle": SOCKS[0], "knee": SOCKS[1], "striped": SOCKS[2], "frilly": SOCKS[3], "thigh": SOCKS[4],
              "dotted": SOCKS[5]},
    "shoes": {"mary": shoes_mary, "sneaker": shoes_sneaker, "boots": shoes_boots, "flats": shoes_flats,
              "sandals": shoes_sandals, "rain": shoes_rain},
    "hat": {"beret": hat_beret, "sun": hat_sun, "beanie": hat_beanie, "catears": hat_catears, "ribbon": hat_ribbon,
            "cap": hat_cap, "boater": hat_boater, "flowers": hat_flowers, "bunny": hat_bunny},
    "outer": {"cardigan": outer_cardigan, "denim": outer_denim, "coat": outer_coat, "hoodie": outer_hoodie,
              "cape": outer_cape, "blazer": outer_blazer},
    "dress": {"frilly": DRESSES[0], "collar": DRESSES[1], "star": DRESSES[2], "sun": dress_sun,
              "pinafore": dress_pinafore},
    "acc": {"necklace": acc_necklace, "glasses": acc_glasses, "scarf": acc_scarf, "choker": acc_choker,
            "sunglasses": acc_sunglasses, "brooch": acc_brooch, "pearls": acc_pearls},
    "bag": {"shoulder": bag_shoulder, "handbag": bag_handbag, "pouch": bag_pouch, "heart": bag_heart,
            "basket": bag_basket, "tote": bag_tote, "backpack": bag_backpack, "clutch": bag_clutch},
}
LOOK_PATTERNS = {"dots": "dots", "hearts": "hearts", "stripes": "stripes", "flowers": "flowers", "stars": "stars",
                 "sparkles": "sparkles", "gingham": "gingham", "plain": None}


def choose(cat_key, variant, colour=None, look=None):
    """Cut, colourway and pattern of an item: from its "look" words (cut, colour, pattern)
    where the table gives them, otherwise from its category and variant number."""
    cuts = CATEGORIES[cat_key]
    i = variant - 1
    cut = cuts[i % len(cuts)]
    offset = sum(ord(c) for c in cat_key)
    _, m, t = P.COLOURWAYS[(i * 7 + offset) % len(P.COLOURWAYS)]
    pat = PATTERNS[(i * 3 + i // len(cuts) * 7 + offset) % len(PATTERNS)]
    if i < len(cuts) and pat in ("gingham", "vstripes"):
        pat = None
    if colour and colour.lower() in P.NAMED:
        m, t = P.NAMED[colour.lower()]
    if look:
        words = look.lower().replace(",", " ").split()
        named = LOOK_CUTS.get(cat_key, {})
        cut = next((named[w] for w in words if w in named), cut)
        colours = [w for w in words if w in P.NAMED]
        if colours:
            m, t = P.NAMED[colours[0]]
            if len(colours) > 1 and colours[1] != colours[0]:
                t = P.NAMED[colours[1]][0]
        pat = next((LOOK_PATTERNS[w] for w in words if w in LOOK_PATTERNS), None)
    return cut, m, t, pat


def draw_item(doc, cat_key, variant, colour=None, look=None):
    cut, m, t, pat = choose(cat_key, variant, colour, look)
    cut(doc, m, t, pat)
