"""Furniture for the player's room and the shop interiors, walls and floors.

Pieces are drawn front-on with a hint of their top, at 100 px per world unit, each on its
own canvas trimmed to the piece (with a little floor shadow). A piece is chosen from words
in its image name or category ("Bed", "Sofa", "Lamp", "Rack", ...) and coloured by its
variant number, so new rows of the tables get fitting pictures without new code.
"""

import math

import palette as P
from shapes import heart, rounded_rect, round_star, sparkle, ellipse_path, flower, scallop, polygon
from svg import Doc

OW = 5

WOOD = "#D9A77E"
WOOD_DARK = "#B98260"
WOOD_LIGHT = "#EDC9A5"
METAL = "#E4D7C9"
GLASS = "#CFEAF7"

PIECE_COLOURS = [P.PINK, P.MINT, P.SKY, P.LAVENDER, P.BUTTER, P.PEACH, P.CORAL, P.LILAC, P.SAGE, P.TEAL, P.ROSE,
                 P.CREAM]


_MAIN = []   # a main colour set by piece() from the row's look or the shop's theme


def col(v, k=0):
    if k == 0 and _MAIN:
        return _MAIN[-1]
    return PIECE_COLOURS[(v * 5 + k * 3) % len(PIECE_COLOURS)]


def o(doc, d, fill, line=None, w=OW, **kw):
    doc.path(d, fill=fill, stroke=line or P.line_for(fill if fill.startswith("#") else WOOD),
             stroke_width=w, stroke_linejoin="round", **kw)


def grad(doc, c, t=0.3):
    return doc.linear([(0, P.light(c, t)), (1, P.shade(c, 0.08))])


def rr(doc, x, y, w, h, r, c, line=None, g=True):
    doc.path(rounded_rect(x, y, w, h, r), fill=grad(doc, c) if g else c, stroke=line or P.line_for(c),
             stroke_width=OW, stroke_linejoin="round")


def floor_shadow(doc, cx, y, rx, ry=None):
    doc.ellipse(cx, y, rx, ry or rx * 0.14, fill=doc.radial([(0, "#5E4452", 0.28), (1, "#5E4452", 0)]))


def shine(doc, x, y, w, h, r=None):
    doc.path(rounded_rect(x, y, w, h, r if r is not None else h / 2), fill=P.WHITE, opacity=0.45)


# -- room pieces ------------------------------------------------------------------------------

def bed(v):
    d = Doc(440, 330)
    c, c2 = col(v), col(v, 1)
    floor_shadow(d, 220, 312, 210, 20)
    rr(d, 20, 40, 90, 250, 30, WOOD)                       # headboard
    d.path(heart(65, 110, 22), fill=c, stroke=P.line_for(c), stroke_width=3)
    rr(d, 40, 170, 380, 120, 24, WOOD)                     # frame
    rr(d, 50, 140, 360, 110, 34, P.WHITE)                  # mattress
    rr(d, 150, 132, 270, 140, 40, c)                       # quilt
    for x in range(185, 400, 45):
        d.path(heart(x, 200, 9), fill=c2, opacity=0.9)
    rr(d, 64, 112, 100, 70, 30, P.WHITE)                   # pillow
    shine(d, 170, 142, 200, 18)
    for x in (60, 400):
        rr(d, x - 12, 270, 24, 40, 8, WOOD_DARK)
    return d


def sofa(v):
    d = Doc(400, 250)
    c = col(v)
    floor_shadow(d, 200, 236, 190, 16)
    rr(d, 60, 20, 280, 130, 50, P.light(c, 0.15))           # back
    rr(d, 20, 90, 70, 130, 34, c)                           # arms
    rr(d, 310, 90, 70, 130, 34, c)
    rr(d, 70, 120, 260, 100, 30, c)                         # seat
    for x in (130, 200, 270):
        d.line(x, 126, x, 210, stroke=P.shade(c, 0.25), stroke_width=3)
    rr(d, 100, 70, 80, 70, 26, P.WHITE)                     # cushion
    d.path(heart(140, 105, 14), fill=col(v, 2))
    shine(d, 90, 30, 220, 16)
    for x in (50, 350):
        rr(d, x - 10, 214, 20, 26, 6, WOOD_DARK)
    return d


def chair(v):
    d = Doc(180, 260)
    c = col(v)
    floor_shadow(d, 90, 248, 80, 12)
    rr(d, 30, 10, 120, 130, 50, c)                          # back
    shine(d, 50, 22, 80, 14)
    d.path(heart(90, 78, 18), fill=P.WHITE, opacity=0.9)
    for x in (42, 138):
        d.path("M%d 160 L%d 244" % (x, x - (6 if x < 90 else -6)), stroke=P.line_for(WOOD), stroke_width=14,
               stroke_linecap="round")
        d.path("M%d 160 L%d 244" % (x, x - (6 if x < 90 else -6)), stroke=WOOD, stroke_width=7,
               stroke_linecap="round")
    rr(d, 18, 132, 144, 40, 18, WOOD_LIGHT)
    return d


def table(v):
    d = Doc(280, 200)
    c = col(v)
    floor_shadow(d, 140, 188, 130, 12)
    for x in (40, 240):
        rr(d, x - 10, 60, 20, 124, 8, WOOD_DARK)
    rr(d, 10, 40, 260, 34, 16, WOOD)
    d.path("M30 40 Q140 20 250 40", fill="none", stroke=P.WHITE, stroke_width=6, opacity=0.4)
    # A tablecloth runner and a little vase.
    d.path("M100 42 L180 42 L184 92 Q170 100 160 90 Q150 100 140 90 Q130 100 120 90 Q110 100 96 92 Z",
           fill=c, stroke=P.line_for(c), stroke_width=3, stroke_linejoin="round")
    o(d, "M128 40 Q120 10 140 8 Q160 10 152 40 Z", P.SKY, P.line_for(P.SKY), 3)
    d.circle(140, 6, 10, fill=P.CORAL, stroke=P.line_for(P.CORAL), stroke_width=3)
    return d


def desk(v):
    d = Doc(320, 260)
    c = col(v)
    floor_shadow(d, 160, 248, 150, 12)
    rr(d, 20, 100, 280, 30, 12, WOOD)
    rr(d, 200, 126, 90, 120, 12, WOOD_LIGHT)
    for y in (150, 195):
        rr(d, 210, y, 70, 36, 8, P.light(c, 0.3))
        d.circle(245, y + 18, 5, fill=P.line_for(WOOD))
    rr(d, 30, 126, 18, 120, 6, WOOD_DARK)
    rr(d, 60, 40, 80, 62, 10, c)                             # books
    rr(d, 150, 20, 22, 82, 8, col(v, 1))
    rr(d, 176, 32, 20, 70, 8, col(v, 2))
    o(d, "M230 100 L250 40 L290 40 L270 100 Z", METAL, P.line_for(METAL), 4)   # lamp
    return d


def lamp(v):
    d = Doc(150, 330)
    c = col(v)
    floor_shadow(d, 75, 318, 60, 10)
    d.path("M75 120 L75 300", stroke=P.line_for(WOOD), stroke_width=14, stroke_linecap="round")
    d.path("M75 120 L75 300", stroke=WOOD, stroke_width=7, stroke_linecap="round")
    o(d, "M35 312 Q75 286 115 312 Z", WOOD_DARK, P.line_for(WOOD_DARK), 4)
    d.circle(75, 120, 60, fill=d.radial([(0, "#FFF6C8", 0.9), (1, "#FFF6C8", 0)]))
    o(d, "M40 30 L110 30 L132 120 L18 120 Z", c, P.line_for(c))
    d.path("M18 120 " + scallop(18, 132, 120, 6, 6), fill="none", stroke=P.line_for(c), stroke_width=4)
    shine(d, 46, 40, 20, 60, 10)
    return d


def plant(v):
    d = Doc(170, 270)
    c = col(v)
    floor_shadow(d, 85, 258, 64, 10)
    leaves = ["M85 150 C40 140 14 90 30 50 C60 70 84 110 85 150 Z", "M85 150 C130 140 156 90 140 50 C110 70 86 110 85 150 Z",
              "M85 150 C70 100 70 40 88 10 C104 40 104 100 85 150 Z", "M85 160 C50 170 20 150 10 120 C40 116 70 130 85 160 Z",
              "M85 160 C120 170 150 150 160 120 C130 116 100 130 85 160 Z"]
    for lf in leaves:
        o(d, lf, P.SAGE if v % 2 else P.MINT, P.line_for(P.SAGE), 4)
    if v % 3 == 0:
        for x, y in ((50, 70), (120, 66), (88, 30)):
            d.path(" ".join(ellipse_path(px, py, pr, pr) for px, py, pr in flower(x, y, 18)), fill=P.PINK,
                   stroke=P.line_for(P.PINK), stroke_width=2)
            d.circle(x, y, 5, fill=P.BUTTER)
    o(d, "M40 160 L130 160 L118 252 L52 252 Z", c, P.line_for(c))
    rr(d, 34, 152, 102, 24, 10, P.light(c, 0.2))
    return d


def shelf(v):
    d = Doc(260, 330)
    c = col(v)
    floor_shadow(d, 130, 318, 120, 12)
    rr(d, 20, 20, 220, 292, 18, WOOD)
    rr(d, 36, 36, 188, 260, 10, WOOD_LIGHT, g=False)
    for y in (120, 204):
        rr(d, 30, y, 200, 16, 6, WOOD)
    # Things on the shelves: books, a jar, a small plant and a bear.
    for i, x in enumerate(range(48, 130, 20)):
        rr(d, x, 62 + (i % 2) * 8, 18, 58 - (i % 2) * 8, 5, col(v, i))
    o(d, "M150 74 L200 74 L196 120 L154 120 Z", GLASS, P.line_for(GLASS), 4)
    d.circle(175, 98, 12, fill=P.CORAL, opacity=0.8)
    teddy_small(d, 80, 190, 0.7)
    o(d, "M160 170 L204 170 L198 204 L166 204 Z", P.light(c, 0.3), P.line_for(c), 4)
    d.path("M182 170 C170 140 176 130 182 126 C190 136 192 150 182 170 Z", fill=P.SAGE)
    rr(d, 48, 238, 80, 56, 10, col(v, 3))
    d.path(heart(88, 266, 12), fill=P.WHITE)
    rr(d, 140, 250, 70, 44, 10, col(v, 4))
    return d


def teddy_small(d, cx, cy, s):
    c = P.COCOA
    line = P.line_for(c)
    for dx in (-22, 22):
        d.circle(cx + dx * s, cy - 30 * s, 10 * s, fill=c, stroke=line, stroke_width=3)
    d.ellipse(cx, cy + 20 * s, 26 * s, 24 * s, fill=c, stroke=line, stroke_width=3)
    d.circle(cx, cy - 10 * s, 24 * s, fill=c, stroke=line, stroke_width=3)
    d.ellipse(cx, cy - 4 * s, 10 * s, 7 * s, fill=P.CREAM)
    for dx in (-9, 9):
        d.circle(cx + dx * s, cy - 14 * s, 3 * s, fill=P.INK_DARK)


def teddy(v):
    d = Doc(170, 200)
    floor_shadow(d, 85, 190, 64, 10)
    teddy_small(d, 85, 110, 2.0)
    d.path(heart(85, 150, 12), fill=col(v))
    bowc = col(v, 1)
    d.path("M85 124 L60 112 L60 136 Z M85 124 L110 112 L110 136 Z", fill=bowc, stroke=P.line_for(bowc), stroke_width=3)
    return d


def rug(v):
    d = Doc(520, 220)
    c = col(v)
    shape = v % 3
    if shape == 0:
        o(d, ellipse_path(260, 110, 240, 90), c)
        d.ellipse(260, 110, 190, 66, fill=P.light(c, 0.4), stroke=P.WHITE, stroke_width=5, stroke_dasharray="14 10")
        d.path(heart(260, 110, 26), fill=c)
    elif shape == 1:
        rr(d, 20, 30, 480, 160, 40, c)
        for x in range(60, 480, 60):
            d.path(round_star(x, 110, 16, 8), fill=P.WHITE, opacity=0.8)
        for x in range(30, 500, 22):
            d.line(x, 190, x, 206, stroke=P.line_for(c), stroke_width=4)
            d.line(x, 14, x, 30, stroke=P.line_for(c), stroke_width=4)
    else:
        pts = [(260 + 240 * math.cos(math.radians(a)) * (1 if i % 2 == 0 else 0.92),
                110 + 90 * math.sin(math.radians(a)) * (1 if i % 2 == 0 else 0.92)) for i, a in enumerate(range(0, 360, 10))]
        o(d, polygon(pts), c)
        for k, r in enumerate((0.7, 0.45)):
            d.ellipse(260, 110, 240 * r, 90 * r, fill=P.light(c, 0.25 + 0.2 * k))
    return d


def window(v):
    d = Doc(320, 360)
    c = col(v)
    rr(d, 30, 30, 260, 280, 120, P.WHITE)
    d.path(rounded_rect(50, 50, 220, 240, 104), fill=d.linear([(0, "#BFE3FA"), (1, "#E9F6FF")]))
    d.ellipse(120, 120, 40, 18, fill=P.WHITE, opacity=0.9)
    d.ellipse(200, 170, 50, 20, fill=P.WHITE, opacity=0.8)
    d.line(160, 50, 160, 290, stroke=P.WHITE, stroke_width=12)
    d.line(50, 170, 270, 170, stroke=P.WHITE, stroke_width=12)
    # Curtains and a sill.
    for s in (-1, 1):
        x0 = 30 if s < 0 else 290
        cur = "M%d 20 L%d 20 Q%d 160 %d 330 L%d 330 Z" % (x0 + s * 8, x0 - s * 70, x0 - s * 30, x0 - s * 10, x0 + s * 8)
        o(d, cur, c, P.line_for(c))
        d.path("M%d 40 Q%d 180 %d 320" % (x0 - s * 40, x0 - s * 20, x0 - s * 12), fill="none",
               stroke=P.shade(c, 0.2), stroke_width=4)
    rr(d, 10, 10, 300, 26, 12, P.shade(c, 0.1))
    rr(d, 20, 300, 280, 30, 10, WOOD)
    return d


def frame_pic(v):
    d = Doc(200, 180)
    c = col(v)
    rr(d, 10, 10, 180, 150, 14, P.HONEY if v % 2 else WOOD)
    d.rect(30, 30, 140, 110, rx=8, fill=P.light(c, 0.5))
    kind = v % 3
    if kind == 0:
        d.path("M30 140 L80 80 L110 110 L130 90 L170 140 Z", fill=P.SAGE)
        d.circle(140, 60, 14, fill=P.BUTTER)
    elif kind == 1:
        d.path(heart(100, 86, 34), fill=c, stroke=P.line_for(c), stroke_width=3)
    else:
        d.path(" ".join(ellipse_path(px, py, pr, pr) for px, py, pr in flower(100, 84, 50)), fill=c)
        d.circle(100, 84, 12, fill=P.BUTTER)
    return d


def clock(v):
    d = Doc(160, 160)
    c = col(v)
    d.circle(80, 84, 70, fill=P.shade(c, 0.2))
    d.circle(80, 80, 70, fill=grad(d, c), stroke=P.line_for(c), stroke_width=OW)
    d.circle(80, 80, 54, fill=P.WHITE, stroke=P.line_for(c), stroke_width=3)
    for i in range(12):
        a = math.radians(i * 30)
        d.circle(80 + 44 * math.cos(a), 80 + 44 * math.sin(a), 3.5 if i % 3 else 5, fill=P.line_for(c))
    d.path("M80 80 L80 46 M80 80 L104 92", stroke=P.INK, stroke_width=6, stroke_linecap="round")
    d.circle(80, 80, 6, fill=P.ROSE)
    return d


def mirror_piece(v):
    d = Doc(180, 320)
    c = col(v)
    floor_shadow(d, 90, 308, 70, 10)
    o(d, ellipse_path(90, 130, 76, 116), P.HONEY, P.line_for(P.HONEY))
    d.ellipse(90, 130, 60, 100, fill=d.linear([(0, "#DDF1FB"), (1, "#BFE0F2")]))
    d.path("M56 90 Q70 56 96 50", fill="none", stroke=P.WHITE, stroke_width=10, stroke_linecap="round", opacity=0.8)
    d.path("M60 250 L40 300 M120 250 L140 300", stroke=P.line_for(P.HONEY), stroke_width=10, stroke_linecap="round")
    d.path(heart(90, 18, 14), fill=c, stroke=P.line_for(c), stroke_width=3)
    return d


def wardrobe(v):
    d = Doc(280, 400)
    c = col(v)
    floor_shadow(d, 140, 388, 130, 14)
    rr(d, 20, 20, 240, 350, 26, c)
    d.path("M140 40 L140 350", stroke=P.line_for(c), stroke_width=4)
    for x in (120, 160):
        d.circle(x, 200, 8, fill=P.BUTTER, stroke=P.line_for(P.HONEY), stroke_width=3)
    for x in (50, 170):
        d.path(rounded_rect(x, 60, 60, 100, 24), fill="none", stroke=P.WHITE, stroke_width=5, opacity=0.7)
        d.path(rounded_rect(x, 230, 60, 100, 24), fill="none", stroke=P.WHITE, stroke_width=5, opacity=0.7)
    rr(d, 10, 8, 260, 28, 12, P.shade(c, 0.1))
    for x in (50, 230):
        rr(d, x - 12, 366, 24, 24, 6, WOOD_DARK)
    d.path(heart(140, 26, 10), fill=P.WHITE)
    return d


def cushion(v):
    d = Doc(150, 130)
    c = col(v)
    floor_shadow(d, 75, 120, 60, 8)
    o(d, "M20 30 Q75 10 130 30 Q144 65 130 100 Q75 120 20 100 Q6 65 20 30 Z", c)
    d.path(heart(75, 65, 20), fill=P.WHITE, opacity=0.9)
    d.circle(20, 30, 6, fill=P.shade(c, 0.2))
    d.circle(130, 30, 6, fill=P.shade(c, 0.2))
    return d


def tv(v):
    d = Doc(280, 260)
    c = col(v)
    floor_shadow(d, 140, 248, 120, 12)
    rr(d, 40, 160, 200, 80, 14, WOOD)
    rr(d, 20, 20, 240, 150, 24, c)
    d.path(rounded_rect(40, 40, 200, 110, 14), fill=d.linear([(0, "#8A7FA0"), (1, "#5E5575")]))
    d.path("M60 60 Q100 50 130 56", fill="none", stroke=P.WHITE, stroke_width=6, opacity=0.5, stroke_linecap="round")
    d.path(heart(140, 96, 20), fill=P.PINK, opacity=0.9)
    d.path("M110 20 L90 0 M170 20 L190 0", stroke=P.line_for(c), stroke_width=5, stroke_linecap="round")
    return d


def vase(v):
    d = Doc(130, 220)
    c = col(v)
    floor_shadow(d, 65, 210, 44, 8)
    for x, y, cc in ((40, 50, P.PINK), (90, 44, P.BUTTER), (65, 24, P.CORAL)):
        d.path("M65 110 Q%d %d %d %d" % ((65 + x) / 2, 80, x, y), stroke=P.SAGE, stroke_width=5, fill="none")
        d.path(" ".join(ellipse_path(px, py, pr, pr) for px, py, pr in flower(x, y, 22)), fill=cc,
               stroke=P.line_for(cc), stroke_width=2)
        d.circle(x, y, 5, fill=P.WHITE)
    o(d, "M44 100 L86 100 Q110 150 92 200 L38 200 Q20 150 44 100 Z", c)
    shine(d, 44, 120, 12, 50, 6)
    return d


def dresser(v):
    d = Doc(300, 280)
    c = col(v)
    floor_shadow(d, 150, 268, 140, 12)
    rr(d, 20, 40, 260, 210, 20, c)
    for y in (60, 124, 188):
        rr(d, 36, y, 228, 54, 12, P.light(c, 0.3))
        d.circle(150, y + 27, 7, fill=P.BUTTER, stroke=P.line_for(P.HONEY), stroke_width=3)
    rr(d, 10, 28, 280, 24, 10, WOOD)
    for x in (40, 260):
        rr(d, x - 10, 246, 20, 24, 6, WOOD_DARK)
    return d


def toybox(v):
    d = Doc(240, 200)
    c = col(v)
    floor_shadow(d, 120, 190, 110, 10)
    teddy_small(d, 80, 66, 0.8)
    d.circle(160, 60, 26, fill=P.SKY, stroke=P.line_for(P.SKY), stroke_width=4)
    d.path("M140 50 Q160 40 180 52", fill="none", stroke=P.WHITE, stroke_width=5)
    rr(d, 20, 90, 200, 96, 16, c)
    d.path(round_star(120, 138, 24, 11), fill=P.WHITE)
    return d


def balloon(v):
    d = Doc(200, 330)
    for k, (x, y) in enumerate(((60, 80), (140, 70), (100, 40))):
        c = col(v, k)
        d.path("M%d %d Q%d 220 100 310" % (x, y + 60, x), fill="none", stroke=P.INK_SOFT, stroke_width=3)
        o(d, ellipse_path(x, y, 44, 56), c)
        d.ellipse(x - 16, y - 22, 9, 14, fill=P.WHITE, opacity=0.7)
    rr(d, 86, 296, 28, 24, 8, P.ROSE)
    return d


def fireplace(v):
    d = Doc(340, 300)
    c = col(v)
    floor_shadow(d, 170, 290, 160, 12)
    rr(d, 20, 30, 300, 260, 20, P.light(c, 0.4))
    d.path("M90 290 L90 170 Q170 90 250 170 L250 290 Z", fill="#6B4A57")
    for fx, fc in ((150, P.CORAL), (190, P.HONEY), (170, P.BUTTER)):
        d.path("M%d 280 C%d 240 %d 220 %d 190 C%d 220 %d 240 %d 280 Z" % (fx - 26, fx - 30, fx - 6, fx, fx + 6, fx + 30,
                                                                          fx + 26), fill=fc)
    rr(d, 6, 16, 328, 30, 12, WOOD)
    return d


def piano(v):
    d = Doc(340, 300)
    c = col(v)
    floor_shadow(d, 170, 290, 160, 12)
    rr(d, 20, 30, 300, 180, 24, c)
    rr(d, 20, 160, 300, 50, 10, P.WHITE)
    for x in range(34, 310, 22):
        d.line(x, 160, x, 208, stroke="#D7CCD3", stroke_width=3)
    for x in range(45, 300, 44):
        d.rect(x, 160, 12, 30, rx=3, fill=P.INK)
    for x in (40, 300):
        rr(d, x - 12, 206, 24, 84, 8, P.shade(c, 0.15))
    d.path("M140 60 L150 100 M160 56 L176 96", stroke=P.WHITE, stroke_width=5, stroke_linecap="round")
    d.circle(146, 104, 9, fill=P.WHITE)
    d.circle(172, 100, 9, fill=P.WHITE)
    return d


def bookcase(v):
    return shelf(v + 3)


def garland(v):
    d = Doc(520, 160)
    d.path("M10 30 Q260 120 510 30", fill="none", stroke=P.INK_SOFT, stroke_width=4)
    for i in range(9):
        t = (i + 0.5) / 9
        x = 10 + 500 * t
        y = 30 + 90 * 4 * t * (1 - t) * 0.98
        c = col(v, i)
        d.path("M%g %g L%g %g L%g %g Z" % (x - 22, y - 4, x + 22, y - 4, x, y + 44), fill=c, stroke=P.line_for(c),
               stroke_width=3, stroke_linejoin="round")
    return d


def gift(v):
    d = Doc(180, 180)
    c = col(v)
    floor_shadow(d, 90, 170, 70, 8)
    rr(d, 26, 70, 128, 96, 12, c)
    rr(d, 16, 50, 148, 34, 10, P.light(c, 0.2))
    d.rect(80, 50, 20, 116, fill=P.BUTTER)
    d.path("M90 50 C60 10 30 30 56 50 M90 50 C120 10 150 30 124 50", fill="none", stroke=P.line_for(P.HONEY),
           stroke_width=8, stroke_linecap="round")
    d.path("M90 50 C60 10 30 30 56 50 M90 50 C120 10 150 30 124 50", fill="none", stroke=P.BUTTER, stroke_width=4,
           stroke_linecap="round")
    return d


# -- shop pieces ------------------------------------------------------------------------------

def rack(v):
    d = Doc(320, 340)
    floor_shadow(d, 160, 328, 150, 12)
    d.path("M30 40 L290 40 M40 40 L40 320 M280 40 L280 320 M20 320 L60 320 M260 320 L300 320", stroke=P.line_for(METAL),
           stroke_width=14, stroke_linecap="round")
    d.path("M30 40 L290 40 M40 40 L40 320 M280 40 L280 320 M20 320 L60 320 M260 320 L300 320", stroke=METAL,
           stroke_width=7, stroke_linecap="round")
    for i, x in enumerate(range(70, 260, 48)):
        c = col(v, i)
        d.path("M%d 40 L%d 56" % (x, x), stroke=P.INK_SOFT, stroke_width=3)
        o(d, "M%d 56 L%d 56 L%d 80 L%d 200 L%d 200 L%d 80 Z" % (x - 20, x + 20, x + 26, x + 24, x - 24, x - 26), c)
        d.path("M%d 60 L%d 60" % (x - 12, x + 12), stroke=P.WHITE, stroke_width=4, opacity=0.7)
    return d


def mannequin(v):
    d = Doc(200, 380)
    c = col(v)
    floor_shadow(d, 100, 368, 70, 10)
    d.path("M100 250 L100 350", stroke=P.line_for(WOOD), stroke_width=14, stroke_linecap="round")
    d.path("M100 250 L100 350", stroke=WOOD, stroke_width=7, stroke_linecap="round")
    o(d, "M60 356 Q100 336 140 356 Z", WOOD_DARK, P.line_for(WOOD_DARK), 4)
    d.circle(100, 40, 26, fill=METAL, stroke=P.line_for(METAL), stroke_width=OW)
    o(d, "M70 74 Q100 64 130 74 L146 150 L128 160 Q140 210 162 262 Q100 280 38 262 Q60 210 72 160 L54 150 Z", c)
    d.path("M72 160 Q100 170 128 160", fill="none", stroke=P.WHITE, stroke_width=5)
    d.path(heart(100, 120, 12), fill=P.WHITE, opacity=0.9)
    return d


def counter(v, w=700, h=380, colour=None):
    d = Doc(w, h)
    c = colour or col(v)
    floor_shadow(d, w / 2, h - 12, w / 2 - 10, 16)
    rr(d, 20, 120, w - 40, h - 140, 30, c)
    rr(d, 6, 96, w - 12, 44, 20, WOOD_LIGHT)
    n = 5
    pw = (w - 100 - (n - 1) * 24) / n
    for i in range(n):
        d.path(rounded_rect(50 + i * (pw + 24), 170, pw, h - 230, 20), fill=P.light(c, 0.35))
    d.path(heart(w / 2, 230, 34), fill=P.WHITE, stroke=P.line_for(c), stroke_width=4)
    # Register and a jar of sweets on top.
    rr(d, w - 220, 40, 130, 64, 14, P.light(P.SKY, 0.2))
    rr(d, w - 200, 10, 90, 40, 10, P.WHITE)
    o(d, "M90 40 L150 40 L146 100 L94 100 Z", GLASS, P.line_for(GLASS), 4)
    for x, y, cc in ((108, 80, P.PINK), (126, 70, P.BUTTER), (118, 90, P.MINT)):
        d.circle(x, y, 9, fill=cc)
    return d


def display_table(v):
    d = Doc(320, 240)
    c = col(v)
    floor_shadow(d, 160, 228, 150, 12)
    rr(d, 30, 80, 260, 140, 24, c)
    rr(d, 14, 64, 292, 30, 14, WOOD_LIGHT)
    for i, x in enumerate((60, 130, 200)):
        cc = col(v, i + 1)
        rr(d, x, 34, 60, 34, 10, cc)
        d.line(x + 6, 50, x + 54, 50, stroke=P.WHITE, stroke_width=3, opacity=0.7)
    d.path(round_star(160, 150, 26, 12), fill=P.WHITE, opacity=0.9)
    return d


def fitting_room(v):
    d = Doc(300, 420)
    c = col(v)
    floor_shadow(d, 150, 408, 140, 12)
    d.path("M30 30 L270 30", stroke=P.line_for(METAL), stroke_width=14, stroke_linecap="round")
    d.path("M30 30 L270 30", stroke=METAL, stroke_width=7, stroke_linecap="round")
    cur = "M36 36 L264 36 Q250 200 270 400 L30 400 Q50 200 36 36 Z"
    o(d, cur, c)
    for x in (80, 120, 160, 200, 240):
        d.path("M%d 40 Q%d 220 %d 396" % (x, x - 8, x + 4), fill="none", stroke=P.shade(c, 0.25), stroke_width=4)
    d.path(heart(150, 120, 22), fill=P.WHITE)
    return d


def chandelier(v):
    d = Doc(280, 240)
    d.path("M140 0 L140 60", stroke=P.HONEY, stroke_width=5)
    d.circle(140, 130, 100, fill=d.radial([(0, "#FFF6C8", 0.7), (1, "#FFF6C8", 0)]))
    o(d, "M60 100 Q140 150 220 100 L200 120 Q140 160 80 120 Z", P.BUTTER, P.line_for(P.HONEY), 4)
    for x in (60, 100, 140, 180, 220):
        d.path("M%d 110 L%d 150" % (x, x), stroke=P.HONEY, stroke_width=3)
        o(d, "M%d 150 L%d 176 L%d 150 L%d 124 Z" % (x - 10, x, x + 10, x), GLASS, P.line_for(GLASS), 3)
    for x in (70, 140, 210):
        o(d, "M%d 60 L%d 100 L%d 100 Z" % (x, x - 14, x + 14), P.CREAM, P.line_for(P.HONEY), 3)
        d.ellipse(x, 52, 6, 10, fill=P.CORAL)
    return d


def sign(v):
    d = Doc(300, 200)
    c = col(v)
    d.path("M80 10 L60 60 M220 10 L240 60", stroke=P.INK_SOFT, stroke_width=4)
    rr(d, 20, 56, 260, 130, 40, c)
    d.path(rounded_rect(40, 74, 220, 94, 28), fill=P.WHITE, opacity=0.85)
    d.path(heart(150, 122, 30), fill=c, stroke=P.line_for(c), stroke_width=3)
    for x in (70, 230):
        d.path(sparkle(x, 120, 14), fill=P.BUTTER)
    return d


def shoe_shelf(v):
    d = Doc(280, 300)
    c = col(v)
    floor_shadow(d, 140, 288, 130, 12)
    rr(d, 20, 20, 240, 266, 18, WOOD_LIGHT)
    for k, y in enumerate((96, 180, 264)):
        rr(d, 28, y, 224, 14, 6, WOOD)
        for i, x in enumerate((60, 140, 220)):
            cc = col(v, i + k)
            o(d, "M%d %d C%d %d %d %d %d %d L%d %d Q%d %d %d %d Z" % (
                x - 30, y, x - 30, y - 30, x - 10, y - 34, x + 4, y - 22, x + 30, y - 14, x + 36, y - 4, x + 34, y),
              cc, None, 4)
    return d


def hat_stand(v):
    d = Doc(200, 360)
    floor_shadow(d, 100, 348, 64, 10)
    d.path("M100 80 L100 330", stroke=P.line_for(WOOD), stroke_width=14, stroke_linecap="round")
    d.path("M100 80 L100 330", stroke=WOOD, stroke_width=7, stroke_linecap="round")
    o(d, "M56 340 Q100 318 144 340 Z", WOOD_DARK, P.line_for(WOOD_DARK), 4)
    for k, (x, y) in enumerate(((100, 60), (50, 140), (150, 130))):
        c = col(v, k)
        o(d, "M%d %d Q%d %d %d %d L%d %d Q%d %d %d %d Q%d %d %d %d Z" % (
            x - 46, y + 10, x - 46, y, x - 28, y - 2, x - 24, y - 30, x, y - 46, x + 24, y - 30, x + 46, y, x + 46,
            y + 10), c, None, 4)
        d.path("M%d %d Q%d %d %d %d" % (x - 24, y - 10, x, y - 4, x + 24, y - 10), fill="none", stroke=P.WHITE,
               stroke_width=5)
    return d


def bag_wall(v):
    d = Doc(320, 260)
    d.path("M20 40 L300 40", stroke=P.line_for(WOOD), stroke_width=14, stroke_linecap="round")
    d.path("M20 40 L300 40", stroke=WOOD, stroke_width=7, stroke_linecap="round")
    for i, x in enumerate((70, 160, 250)):
        c = col(v, i)
        d.path("M%d 40 Q%d 70 %d 90 M%d 40 Q%d 70 %d 90" % (x, x - 30, x - 30, x, x + 30, x + 30), fill="none",
               stroke=P.line_for(c), stroke_width=5)
        rr(d, x - 44, 90, 88, 110 + (i % 2) * 30, 18, c)
        d.path(heart(x, 150, 12), fill=P.WHITE)
    return d


def cake_stand(v):
    d = Doc(220, 240)
    floor_shadow(d, 110, 230, 80, 10)
    o(d, "M30 180 L190 180 L110 200 Z", P.WHITE, P.line_for(P.GREY), 4)
    d.path("M110 200 L110 226", stroke=P.line_for(P.GREY), stroke_width=8)
    for i, (x, y) in enumerate(((70, 150), (150, 150), (110, 110))):
        c = col(v, i)
        o(d, "M%d %d L%d %d L%d %d L%d %d Z" % (x - 30, y, x + 30, y, x + 24, y + 30, x - 24, y + 30), P.CREAM, None, 4)
        o(d, "M%d %d Q%d %d %d %d Z" % (x - 32, y, x, y - 36, x + 32, y), c, None, 4)
        d.circle(x, y - 26, 6, fill=P.CORAL)
    return d


def neon_heart(v):
    d = Doc(220, 200)
    c = col(v)
    d.path(heart(110, 100, 100), fill=d.radial([(0, P.light(c, 0.4), 0.6), (1, c, 0)]))
    d.path(heart(110, 100, 70), fill="none", stroke=P.line_for(c), stroke_width=16)
    d.path(heart(110, 100, 70), fill="none", stroke=P.light(c, 0.5), stroke_width=8)
    return d


# -- pieces named by the furniture and management tables -------------------------------------------

def armchair(v):
    d = Doc(240, 250)
    c = col(v)
    floor_shadow(d, 120, 238, 110, 14)
    rr(d, 40, 20, 160, 150, 60, c)
    for x in (80, 120, 160):
        d.circle(x, 70, 5, fill=P.shade(c, 0.3))
    rr(d, 14, 100, 56, 120, 28, P.shade(c, 0.06))
    rr(d, 170, 100, 56, 120, 28, P.shade(c, 0.06))
    rr(d, 54, 130, 132, 80, 26, P.light(c, 0.12))
    shine(d, 64, 32, 110, 14)
    for x in (40, 200):
        rr(d, x - 9, 212, 18, 26, 6, WOOD_DARK)
    return d


def vanity(v):
    d = Doc(300, 360)
    c = col(v)
    floor_shadow(d, 150, 348, 140, 12)
    o(d, ellipse_path(150, 110, 90, 90), P.WHITE, P.line_for(c))
    d.ellipse(150, 110, 72, 72, fill=d.linear([(0, "#DDF1FB"), (1, "#BFE0F2")]))
    d.path("M110 80 Q120 60 140 56", fill="none", stroke=P.WHITE, stroke_width=8, stroke_linecap="round")
    for i in range(10):
        a = math.radians(i * 36)
        d.circle(150 + 90 * math.cos(a), 110 + 90 * math.sin(a), 9, fill=P.BUTTER, stroke=P.line_for(P.HONEY),
                 stroke_width=2.5)
    rr(d, 30, 196, 240, 34, 14, c)
    rr(d, 44, 224, 212, 80, 14, P.light(c, 0.3))
    d.circle(150, 264, 7, fill=P.BUTTER, stroke=P.line_for(P.HONEY), stroke_width=3)
    for x in (54, 246):
        rr(d, x - 9, 296, 18, 52, 6, P.shade(c, 0.1))
    o(d, "M200 196 L206 170 L222 170 L228 196 Z", P.PINK, None, 3)
    return d


def candles(v):
    d = Doc(200, 200)
    floor_shadow(d, 100, 190, 80, 10)
    o(d, "M20 170 Q100 150 180 170 L170 186 Q100 196 30 186 Z", P.HONEY, P.line_for(P.HONEY), 4)
    for x, h, c in ((60, 70, P.PINK), (100, 100, P.CREAM), (140, 56, P.LAVENDER)):
        d.circle(x, 172 - h - 20, 22, fill=d.radial([(0, "#FFF3B0", 0.9), (1, "#FFF3B0", 0)]))
        rr(d, x - 16, 172 - h, 32, h, 8, c)
        d.path("M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d Z" % (x, 172 - h - 4, x - 10, 172 - h - 14, x - 4, 172 - h - 26,
                                                                x, 172 - h - 34, x + 4, 172 - h - 26, x + 10, 172 - h - 14,
                                                                x, 172 - h - 4), fill=P.HONEY, stroke=P.CORAL,
               stroke_width=2)
    return d


def snow_globe(v):
    d = Doc(180, 210)
    floor_shadow(d, 90, 200, 64, 10)
    o(d, "M36 160 L144 160 L156 196 L24 196 Z", WOOD, None, 4)
    d.circle(90, 94, 70, fill=d.radial([(0, "#FFFFFF", 0.7), (1, GLASS, 0.9)]), stroke=P.line_for(GLASS),
             stroke_width=OW)
    o(d, "M60 150 L90 96 L120 150 Z", P.SAGE, None, 3)
    d.ellipse(90, 150, 56, 12, fill=P.WHITE)
    for x, y in ((60, 60), (110, 50), (130, 100), (50, 110), (90, 70), (100, 124)):
        d.circle(x, y, 4, fill=P.WHITE)
    d.path("M50 54 Q62 36 80 32", fill="none", stroke=P.WHITE, stroke_width=7, stroke_linecap="round", opacity=0.8)
    return d


def music_box(v):
    d = Doc(220, 260)
    c = col(v)
    floor_shadow(d, 110, 248, 96, 12)
    rr(d, 20, 180, 180, 62, 16, c)
    d.path(heart(110, 210, 12), fill=P.WHITE)
    d.path("M110 20 L110 180", stroke=P.HONEY, stroke_width=6)
    o(d, "M30 76 Q110 10 190 76 Z", P.light(c, 0.3), P.line_for(c), 4)
    d.path("M30 76 " + scallop(30, 190, 76, 6, 6), fill="none", stroke=P.line_for(c), stroke_width=3)
    for x, cc in ((60, P.PINK), (160, P.SKY)):
        d.path("M%d 80 L%d 160" % (x, x), stroke=P.HONEY, stroke_width=4)
        o(d, "M%d 130 C%d 110 %d 104 %d 112 L%d 140 Q%d 150 %d 140 Z" % (x - 20, x - 14, x + 4, x + 18, x + 20, x, x - 20),
          cc, None, 3)
    d.circle(110, 16, 8, fill=P.BUTTER, stroke=P.line_for(P.HONEY), stroke_width=3)
    return d


def bunny_plush(v):
    d = Doc(170, 220)
    c = col(v) if _MAIN else P.WHITE
    line = P.line_for(P.PINK)
    floor_shadow(d, 85, 210, 60, 10)
    for x in (62, 108):
        o(d, "M%d 80 C%d 40 %d 6 %d 8 C%d 10 %d 44 %d 80 Z" % (x - 12, x - 18, x - 8, x, x + 8, x + 18, x + 12), c, line, 4)
        d.path("M%d 74 C%d 44 %d 22 %d 22 C%d 24 %d 44 %d 74 Z" % (x - 5, x - 8, x - 4, x, x + 4, x + 8, x + 5),
               fill=P.PINK)
    d.ellipse(85, 168, 50, 40, fill=c, stroke=line, stroke_width=4)
    d.circle(85, 110, 44, fill=c, stroke=line, stroke_width=4)
    for x in (70, 100):
        d.circle(x, 106, 5, fill=P.INK_DARK)
    d.path("M80 122 Q85 128 90 122", fill="none", stroke=line, stroke_width=3)
    d.ellipse(60, 122, 8, 5, fill=P.PINK, opacity=0.7)
    d.ellipse(110, 122, 8, 5, fill=P.PINK, opacity=0.7)
    return d


def cat_clock(v):
    d = Doc(170, 190)
    c = col(v) if _MAIN else P.CHARCOAL
    o(d, "M30 60 L36 10 L70 40 L100 40 L134 10 L140 60 Z", c, None, 4)
    d.circle(85, 100, 70, fill=c, stroke=P.line_for(c), stroke_width=OW)
    d.circle(85, 104, 52, fill=P.WHITE, stroke=P.line_for(c), stroke_width=3)
    for i in range(12):
        a = math.radians(i * 30)
        d.circle(85 + 42 * math.cos(a), 104 + 42 * math.sin(a), 3.5, fill=P.line_for(c))
    d.path("M85 104 L85 74 M85 104 L106 114", stroke=P.INK, stroke_width=5, stroke_linecap="round")
    for x in (64, 106):
        d.ellipse(x, 60, 7, 9, fill=P.BUTTER)
    d.path("M85 176 Q110 186 120 170", fill="none", stroke=P.line_for(c), stroke_width=8, stroke_linecap="round")
    return d


def gold_frame(v):
    d = Doc(200, 240)
    o(d, ellipse_path(100, 120, 86, 106), P.HONEY, P.line_for(P.HONEY))
    d.ellipse(100, 120, 70, 90, fill=d.linear([(0, "#E4F3FB"), (1, "#C6E3F3")]))
    d.path("M66 80 Q78 54 100 48", fill="none", stroke=P.WHITE, stroke_width=8, stroke_linecap="round")
    for a in range(0, 360, 45):
        r = math.radians(a)
        d.circle(100 + 86 * math.cos(r), 120 + 106 * math.sin(r), 8, fill=P.BUTTER, stroke=P.line_for(P.HONEY),
                 stroke_width=2.5)
    return d


def tea_table(v):
    d = Doc(260, 200)
    c = col(v) if _MAIN else P.WHITE
    floor_shadow(d, 130, 190, 100, 12)
    d.path("M130 80 L130 176", stroke=P.line_for(WOOD), stroke_width=18, stroke_linecap="round")
    d.path("M130 80 L130 176", stroke=WOOD, stroke_width=10, stroke_linecap="round")
    o(d, "M90 186 Q130 166 170 186 Z", WOOD_DARK, None, 4)
    o(d, ellipse_path(130, 76, 116, 30), c, P.line_for(WOOD))
    d.path("M24 80 " + scallop(24, 236, 86, 8, 8), fill="none", stroke=P.PINK, stroke_width=5)
    o(d, "M96 60 L96 44 Q110 38 124 44 L124 60 Q110 66 96 60 Z", P.WHITE, P.line_for(P.PINK), 3)
    d.path("M124 48 Q134 50 126 58", fill="none", stroke=P.line_for(P.PINK), stroke_width=3)
    o(d, "M146 62 Q160 30 174 62 Z", P.PINK, None, 3)
    return d


def tulips(v):
    d = Doc(140, 230)
    c = col(v) if _MAIN else P.LAVENDER
    floor_shadow(d, 70, 220, 44, 8)
    for x, y, cc in ((44, 48, P.CORAL), (70, 30, P.PINK), (98, 50, P.BUTTER)):
        d.path("M70 120 Q%d %d %d %d" % ((70 + x) / 2, 90, x, y + 20), fill="none", stroke=P.SAGE, stroke_width=5)
        o(d, "M%d %d Q%d %d %d %d L%d %d L%d %d L%d %d Q%d %d %d %d Z" % (
            x - 16, y, x - 18, y + 30, x, y + 34, x + 16, y, x + 8, y + 10, x, y - 4, x - 8, y + 10, x - 16, y),
          cc, None, 3)
    o(d, "M46 110 L94 110 Q112 160 96 210 L44 210 Q28 160 46 110 Z", c)
    shine(d, 48, 126, 10, 50, 5)
    return d


def cactus(v):
    d = Doc(150, 220)
    floor_shadow(d, 75, 210, 54, 9)
    g = P.SAGE
    o(d, "M56 140 L56 50 Q56 24 75 24 Q94 24 94 50 L94 140 Z", g, P.line_for(g))
    o(d, "M56 100 L40 100 Q28 100 28 86 L28 64 Q28 54 36 54 Q44 54 44 64 L44 84 L56 84 Z", g, P.line_for(g))
    o(d, "M94 90 L110 90 Q122 90 122 76 L122 58 Q122 48 114 48 Q106 48 106 58 L106 74 L94 74 Z", g, P.line_for(g))
    for x, y in ((66, 50), (84, 70), (66, 96), (84, 118)):
        d.line(x - 4, y, x + 4, y, stroke=P.WHITE, stroke_width=3)
    d.path(" ".join(ellipse_path(px, py, pr, pr) for px, py, pr in flower(75, 24, 18)), fill=P.PINK,
           stroke=P.line_for(P.PINK), stroke_width=2)
    c = col(v) if _MAIN else P.PINK
    o(d, "M36 140 L114 140 L104 206 L46 206 Z", c)
    rr(d, 30, 132, 90, 20, 8, P.light(c, 0.2))
    return d


def ivy_basket(v):
    d = Doc(200, 300)
    d.path("M100 0 L40 110 M100 0 L160 110", stroke=P.INK_SOFT, stroke_width=4)
    for k, x in enumerate((40, 70, 130, 160)):
        path = "M%d 130 Q%d 200 %d 280" % (x, x + (-16 if k % 2 else 16), x - 6)
        d.path(path, fill="none", stroke=P.line_for(P.SAGE), stroke_width=4)
        for t in range(4):
            y = 150 + t * 34
            d.path("M%d %d q-14 -6 -16 8 q14 6 16 -8 Z" % (x + (8 if t % 2 else -8), y), fill=P.SAGE,
                   stroke=P.line_for(P.SAGE), stroke_width=2)
    for x in range(40, 170, 28):
        d.path("M%d 110 q-14 -20 0 -34 q14 14 0 34 Z" % x, fill=P.MINT, stroke=P.line_for(P.SAGE), stroke_width=2)
    c = P.mix(P.HONEY, P.COCOA, 0.4)
    o(d, "M30 104 L170 104 L156 150 L44 150 Z", c)
    for y in (118, 134):
        d.line(36, y, 164, y, stroke=P.line_for(c), stroke_width=2.5)
    return d


def monstera(v):
    d = Doc(220, 300)
    floor_shadow(d, 110, 290, 74, 10)
    g = "#8CC7A0"
    for x, y, a in ((60, 100, -30), (150, 80, 25), (110, 50, 0), (60, 170, -50), (160, 160, 45)):
        d.open(transform="rotate(%d %d %d)" % (a, x, y))
        o(d, "M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d Z" % (x, y + 50, x - 50, y + 30, x - 40, y - 40, x, y - 46,
                                                                x + 40, y - 40, x + 50, y + 30, x, y + 50), g,
          P.line_for(g), 4)
        d.path("M%d %d L%d %d" % (x, y - 40, x, y + 44), stroke=P.line_for(g), stroke_width=3)
        for dy in (-16, 8):
            d.path("M%d %d L%d %d M%d %d L%d %d" % (x - 40, y + dy, x - 14, y + dy + 4, x + 40, y + dy, x + 14,
                                                    y + dy + 4), stroke=P.WHITE, stroke_width=5)
        d.close()
    c = P.mix(P.HONEY, P.CREAM, 0.4)
    o(d, "M56 200 L164 200 L150 286 L70 286 Z", c)
    for y in (220, 244, 268):
        d.path("M62 %d L158 %d" % (y, y), stroke=P.line_for(c), stroke_width=2.5, stroke_dasharray="8 6")
    return d


def lemon_tree(v):
    d = Doc(220, 320)
    floor_shadow(d, 110, 310, 70, 10)
    d.path("M110 150 L110 250", stroke=P.line_for(WOOD), stroke_width=16, stroke_linecap="round")
    d.path("M110 150 L110 250", stroke=WOOD, stroke_width=9, stroke_linecap="round")
    for x, y, r in ((110, 90, 70), (60, 120, 44), (160, 120, 44), (110, 150, 40)):
        d.circle(x, y, r, fill=P.SAGE, stroke=P.line_for(P.SAGE), stroke_width=4)
    for x, y in ((80, 80), (140, 70), (100, 130), (150, 130), (60, 120)):
        o(d, ellipse_path(x, y, 12, 9), P.BUTTER, P.line_for(P.HONEY), 3)
    c = col(v) if _MAIN else P.CREAM
    o(d, "M60 240 L160 240 L148 310 L72 310 Z", c)
    return d


def bonsai(v):
    d = Doc(240, 240)
    floor_shadow(d, 120, 230, 90, 10)
    d.path("M120 190 C118 150 90 140 96 110 M112 160 C130 140 160 140 168 110", fill="none",
           stroke=P.line_for(WOOD_DARK), stroke_width=14, stroke_linecap="round")
    d.path("M120 190 C118 150 90 140 96 110 M112 160 C130 140 160 140 168 110", fill="none", stroke=WOOD_DARK,
           stroke_width=7, stroke_linecap="round")
    for x, y, r in ((90, 90, 40), (160, 90, 36), (126, 70, 40), (60, 110, 26), (190, 112, 24)):
        d.circle(x, y, r, fill=P.light(P.PINK, 0.2), stroke=P.line_for(P.PINK), stroke_width=4)
        for k in range(3):
            a = math.radians(k * 120 + x)
            d.path(" ".join(ellipse_path(px, py, pr, pr) for px, py, pr in flower(x + r * 0.5 * math.cos(a),
                                                                                  y + r * 0.5 * math.sin(a), 10)),
                   fill=P.WHITE, opacity=0.9)
    o(d, "M50 190 L190 190 L176 226 L64 226 Z", P.NAVY)
    return d


def mushroom_lamp(v):
    d = Doc(170, 300)
    floor_shadow(d, 85, 290, 60, 10)
    d.circle(85, 110, 80, fill=d.radial([(0, "#FFF6C8", 0.8), (1, "#FFF6C8", 0)]))
    rr(d, 64, 110, 42, 170, 20, P.CREAM)
    c = col(v) if _MAIN else P.CORAL
    o(d, "M10 120 C10 40 160 40 160 120 Q85 140 10 120 Z", c)
    for x, y, r in ((50, 80, 12), (96, 64, 10), (126, 96, 11)):
        d.circle(x, y, r, fill=P.WHITE)
    return d


def moon_lamp(v):
    d = Doc(200, 260)
    floor_shadow(d, 100, 250, 60, 10)
    d.circle(100, 110, 96, fill=d.radial([(0, "#FFF6C8", 0.8), (1, "#FFF6C8", 0)]))
    o(d, "M130 30 A80 80 0 1 0 150 190 A64 64 0 1 1 130 30 Z", P.BUTTER, P.line_for(P.HONEY))
    d.path(sparkle(150, 80, 14), fill=P.WHITE)
    d.path("M100 196 L100 240", stroke=P.HONEY, stroke_width=6)
    o(d, "M60 248 Q100 226 140 248 Z", WOOD, None, 4)
    return d


def canopy_bed(v):
    d = bed(v)
    c = col(v)
    d.path("M30 20 L430 20", stroke=P.line_for(WOOD), stroke_width=12, stroke_linecap="round")
    for x0, s in ((30, 1), (430, -1)):
        cur = "M%d 20 L%d 20 Q%d 140 %d 300 L%d 300 Z" % (x0, x0 + s * 70, x0 + s * 30, x0 + s * 40, x0)
        o(d, cur, P.light(c, 0.3), P.line_for(c))
    d.path("M30 20 " + scallop(30, 430, 22, 10, 10), fill="none", stroke=P.line_for(c), stroke_width=4)
    return d


def princess_bed(v):
    d = bed(v)
    o(d, round_star(65, 60, 54, 26), P.BUTTER, P.line_for(P.HONEY))
    d.path(sparkle(120, 40, 14), fill=P.BUTTER)
    return d


def cloud_sofa(v):
    d = Doc(400, 250)
    floor_shadow(d, 200, 238, 190, 16)
    c = col(v) if _MAIN else P.WHITE
    line = P.line_for(P.SKY)
    for x, y, r in ((80, 90, 60), (160, 60, 70), (250, 60, 70), (320, 90, 60)):
        d.circle(x, y, r, fill=c, stroke=line, stroke_width=OW)
    rr(d, 20, 100, 360, 120, 56, c, line)
    for x, y, r in ((80, 90, 56), (160, 60, 66), (250, 60, 66), (320, 90, 56)):
        d.circle(x, y, r, fill=c)
    d.path("M60 150 Q200 170 340 150", fill="none", stroke=P.light(P.SKY, 0.3), stroke_width=6)
    d.path(heart(200, 120, 16), fill=P.PINK)
    return d


def grand_piano(v):
    d = Doc(360, 300)
    c = col(v) if _MAIN else P.WHITE
    line = P.line_for(P.GREY)
    floor_shadow(d, 180, 290, 170, 12)
    for x in (44, 190, 316):
        rr(d, x - 10, 160, 20, 120, 8, P.shade(c, 0.05), line)
    o(d, "M200 276 L220 276 L216 240 L204 240 Z", P.HONEY, P.line_for(P.HONEY), 3)
    o(d, "M30 110 L60 24 Q200 20 300 64 L250 110 Z", P.shade(c, 0.04), line)        # raised lid
    d.path("M200 110 L190 60", stroke=line, stroke_width=5)
    o(d, "M20 110 L250 110 C300 110 340 126 340 156 L340 172 L20 172 Z", c, line)     # body
    rr(d, 28, 120, 140, 30, 6, P.WHITE, line)
    for x in range(40, 166, 14):
        d.line(x, 120, x, 150, stroke="#D7CCD3", stroke_width=2)
    for x in range(46, 160, 28):
        d.rect(x, 120, 8, 18, rx=2, fill=P.INK)
    d.path("M260 130 Q300 132 326 150", fill="none", stroke=P.WHITE, stroke_width=6, opacity=0.6,
           stroke_linecap="round")
    return d


def rug_shaped(v, look):
    d = Doc(520, 220)
    c = col(v)
    if "heart" in look:
        d.open(transform="translate(260 116) scale(2.6 1.2)")
        o(d, heart(0, 0, 70), c, P.line_for(c), 3)
        d.path(heart(0, -4, 48), fill=P.light(c, 0.35))
        d.close()
    elif "star" in look:
        d.open(transform="translate(260 112) scale(2.4 1)")
        o(d, round_star(0, 0, 100, 56), c, P.line_for(c), 2.5)
        d.path(round_star(0, 2, 64, 34), fill=P.light(c, 0.35))
        d.close()
    elif "cloud" in look or "sheepskin" in look:
        for x, y, r in ((120, 110, 80), (220, 80, 90), (320, 86, 86), (400, 120, 76), (260, 140, 90)):
            d.circle(x, y, r, fill=P.WHITE, stroke="#D9D2D8", stroke_width=OW)
        for x, y, r in ((120, 110, 76), (220, 80, 86), (320, 86, 82), (400, 120, 72), (260, 140, 86)):
            d.circle(x, y, r, fill=P.WHITE)
        for x, y in ((150, 100), (240, 70), (330, 110), (270, 150), (390, 130)):
            d.path("M%d %d q10 -12 20 0" % (x, y), fill="none", stroke="#E4DDE2", stroke_width=4)
    elif "stripe" in look or "rag" in look:
        rr(d, 20, 30, 480, 160, 40, P.CREAM)
        for i, y in enumerate(range(44, 180, 22)):
            d.path("M40 %d L480 %d" % (y, y), stroke=col(v, i + 1), stroke_width=12, stroke_linecap="round")
        for x in range(30, 500, 22):
            d.line(x, 190, x, 206, stroke=P.line_for(P.CREAM), stroke_width=4)
            d.line(x, 14, x, 30, stroke=P.line_for(P.CREAM), stroke_width=4)
    else:
        return rug(v)
    return d


def record_player(v):
    d = Doc(260, 220)
    c = col(v)
    floor_shadow(d, 130, 208, 110, 10)
    rr(d, 20, 90, 220, 110, 18, c)
    o(d, ellipse_path(116, 88, 84, 26), P.CHARCOAL, P.line_for(P.CHARCOAL))
    d.ellipse(116, 86, 30, 10, fill=P.PINK)
    d.path("M212 70 L180 96", stroke=METAL, stroke_width=8, stroke_linecap="round")
    o(d, "M176 10 L206 10 Q220 30 214 64 L196 64 Q190 36 176 10 Z", P.BUTTER, P.line_for(P.HONEY), 4)
    for x in (60, 200):
        d.circle(x, 150, 12, fill=P.light(c, 0.4), stroke=P.line_for(c), stroke_width=3)
    d.path("M110 140 Q120 120 134 132", fill="none", stroke=P.WHITE, stroke_width=5)
    return d


def aquarium(v):
    d = Doc(300, 300)
    floor_shadow(d, 150, 290, 140, 12)
    rr(d, 30, 200, 240, 90, 14, WOOD)
    rr(d, 20, 30, 260, 180, 20, GLASS, P.line_for(P.SKY))
    d.path(rounded_rect(30, 60, 240, 140, 14), fill=d.linear([(0, "#A9DDF2"), (1, "#6FC1D8")]))
    d.path("M30 190 Q80 170 130 190 Q180 170 270 186 L270 200 L30 200 Z", fill=P.BUTTER)
    for x in (60, 230):
        d.path("M%d 196 Q%d 150 %d 110" % (x, x - 14, x), fill="none", stroke=P.SAGE, stroke_width=8)
    for x, y, cc, s in ((110, 100, P.CORAL, 1), (190, 140, P.BUTTER, -1), (150, 80, P.PINK, 1)):
        o(d, "M%d %d Q%d %d %d %d Q%d %d %d %d Z M%d %d L%d %d L%d %d Z" % (
            x - 20 * s, y, x, y - 16, x + 20 * s, y, x, y + 16, x - 20 * s, y,
            x + 18 * s, y, x + 34 * s, y - 12, x + 34 * s, y + 12), cc, None, 3)
        d.circle(x - 8 * s, y - 3, 3, fill=P.INK_DARK)
    for x, y in ((130, 60), (140, 44), (200, 100)):
        d.circle(x, y, 6, fill="none", stroke=P.WHITE, stroke_width=2.5)
    return d


def showcase(v):
    d = Doc(260, 340)
    c = col(v)
    floor_shadow(d, 130, 330, 120, 12)
    rr(d, 20, 20, 220, 300, 20, c)
    d.path(rounded_rect(36, 36, 188, 200, 12), fill=d.linear([(0, "#EAF6FC"), (1, "#CDE8F4")]))
    rr(d, 36, 136, 188, 12, 4, P.WHITE)
    d.path(heart(90, 108, 20), fill=P.PINK, stroke=P.line_for(P.PINK), stroke_width=3)
    d.path(round_star(170, 106, 22, 10), fill=P.BUTTER, stroke=P.line_for(P.HONEY), stroke_width=3)
    o(d, "M70 230 L70 196 Q100 170 130 196 L130 230 Z", P.LAVENDER, None, 3)
    d.circle(180, 210, 20, fill=P.MINT, stroke=P.line_for(P.MINT), stroke_width=3)
    d.path("M50 50 L80 50 M50 160 L70 160", stroke=P.WHITE, stroke_width=6, stroke_linecap="round", opacity=0.8)
    rr(d, 36, 250, 188, 56, 10, P.light(c, 0.3))
    d.circle(130, 278, 7, fill=P.BUTTER, stroke=P.line_for(P.HONEY), stroke_width=3)
    return d


def cat_bed(v):
    d = Doc(260, 180)
    c = col(v)
    floor_shadow(d, 130, 168, 120, 12)
    o(d, ellipse_path(130, 110, 116, 56), c)
    d.ellipse(130, 100, 88, 34, fill=P.light(c, 0.4))
    # A sleeping kitten curled in it.
    o(d, "M70 100 C70 60 190 60 190 100 C190 120 70 120 70 100 Z", P.CREAM, P.line_for(P.PEACH), 4)
    o(d, "M80 80 L86 56 L104 72 Z M120 72 L136 56 L140 80 Z", P.CREAM, P.line_for(P.PEACH), 3)
    d.path("M92 90 Q98 96 104 90 M118 90 Q124 96 130 90", fill="none", stroke=P.INK, stroke_width=3)
    d.path("M150 104 C190 110 196 80 170 76", fill="none", stroke=P.PEACH, stroke_width=10, stroke_linecap="round")
    d.path("M200 60 L214 60 L200 74 L214 74", fill="none", stroke=P.INK_SOFT, stroke_width=3)
    return d


def runway(v):
    d = Doc(600, 260)
    c = col(v)
    floor_shadow(d, 300, 246, 290, 14)
    o(d, "M150 40 L450 40 L580 220 L20 220 Z", P.light(c, 0.3), P.line_for(c))
    d.path("M300 40 L300 220", stroke=P.WHITE, stroke_width=10, stroke_dasharray="24 18")
    for t in (0.2, 0.5, 0.8):
        xl = 150 - 130 * t
        xr = 450 + 130 * t
        y = 40 + 180 * t
        d.circle(xl + 14, y, 8, fill=P.BUTTER, stroke=P.line_for(P.HONEY), stroke_width=2.5)
        d.circle(xr - 14, y, 8, fill=P.BUTTER, stroke=P.line_for(P.HONEY), stroke_width=2.5)
    rr(d, 20, 216, 560, 26, 10, c)
    return d


def fountain(v):
    d = Doc(300, 320)
    c = col(v) if _MAIN else P.SKY
    floor_shadow(d, 150, 308, 140, 12)
    o(d, ellipse_path(150, 260, 136, 40), P.WHITE, P.line_for(P.GREY))
    d.ellipse(150, 256, 116, 28, fill=d.linear([(0, "#BFE6F7"), (1, "#8FD0EA")]))
    d.path("M138 256 L138 130 L162 130 L162 256 Z", fill=P.WHITE, stroke=P.line_for(P.GREY), stroke_width=4)
    o(d, ellipse_path(150, 128, 70, 18), P.WHITE, P.line_for(P.GREY))
    for s in (-1, 1):
        d.path("M150 70 Q%d 60 %d 120" % (150 + s * 60, 150 + s * 70), fill="none", stroke=c, stroke_width=8,
               stroke_linecap="round", opacity=0.9)
        d.path("M150 120 Q%d 150 %d 240" % (150 + s * 90, 150 + s * 110), fill="none", stroke=c, stroke_width=7,
               stroke_linecap="round", opacity=0.8)
    d.path("M150 126 L150 60", stroke=c, stroke_width=10, stroke_linecap="round")
    d.circle(150, 52, 12, fill=P.WHITE, stroke=c, stroke_width=4)
    for x, y in ((90, 70), (214, 96), (120, 200)):
        d.path(sparkle(x, y, 10), fill=P.WHITE)
    return d


def shop_window(v):
    return window(v)


PIECES = [
    ("picture frame", frame_pic), ("canopy", canopy_bed), ("princess", princess_bed), ("cloud-shaped", cloud_sofa), ("grand piano", grand_piano),
    ("armchair", armchair), ("vanity", vanity), ("candle", candles), ("snow globe", snow_globe), ("globe", snow_globe),
    ("music", music_box), ("bunny", bunny_plush), ("cat wall clock", cat_clock), ("mirror frame", gold_frame),
    ("tea table", tea_table), ("tulip", tulips), ("cactus", cactus), ("ivy", ivy_basket), ("monstera", monstera),
    ("lemon", lemon_tree), ("bonsai", bonsai), ("cherry blossom", bonsai), ("mushroom", mushroom_lamp),
    ("moon lamp", moon_lamp), ("record", record_player), ("aquarium", aquarium), ("showcase", showcase),
    ("catbed", cat_bed), ("cat bed", cat_bed), ("runway", runway), ("fountain", fountain), ("hatstand", hat_stand),
    ("shoeshelf", shoe_shelf), ("bagwall", bag_wall), ("fittingroom", fitting_room), ("plush", teddy),
    ("bed", bed), ("sofa", sofa), ("couch", sofa), ("loveseat", sofa), ("chair", chair), ("stool", chair),
    ("desk", desk), ("display", display_table), ("table", table), ("lamp", lamp), ("light", lamp), ("plant", plant),
    ("fern", plant), ("flower", vase), ("vase", vase), ("bookcase", bookcase), ("book", bookcase), ("shelf", shelf),
    ("teddy", teddy), ("bear", teddy), ("doll", teddy), ("rug", rug), ("carpet", rug), ("mat", rug),
    ("window", window), ("curtain", window), ("frame", frame_pic), ("picture", frame_pic), ("poster", frame_pic),
    ("painting", frame_pic), ("clock", clock), ("mirror", mirror_piece), ("wardrobe", wardrobe),
    ("closet", wardrobe), ("cabinet", dresser), ("dresser", dresser), ("drawer", dresser), ("cushion", cushion),
    ("pillow", cushion), ("tv", tv), ("toy", toybox), ("balloon", balloon), ("fireplace", fireplace),
    ("piano", piano), ("garland", garland), ("gift", gift), ("rack", rack), ("hanger", rack),
    ("mannequin", mannequin), ("torso", mannequin), ("counter", counter), ("cashier", counter),
    ("fitting", fitting_room), ("chandelier", chandelier), ("sign", sign), ("shoe", shoe_shelf), ("hat", hat_stand),
    ("bag", bag_wall), ("cake", cake_stand), ("sweet", cake_stand), ("neon", neon_heart), ("heart", neon_heart),
]
ROOM_FALLBACK = [sofa, lamp, plant, shelf, rug, chair, frame_pic, clock, teddy, vase, wardrobe, cushion, toybox,
                 balloon, dresser, piano]
SHOP_FALLBACK = [rack, mannequin, display_table, mirror_piece, plant, fitting_room, shoe_shelf, hat_stand, chandelier,
                 bag_wall, sign, sofa, lamp, cake_stand, neon_heart, rug]


def variant_of(name):
    digits = "".join(ch for ch in name[-2:] if ch.isdigit())
    return int(digits) if digits else 1


LOOK_COLOURS = dict((k, v[0]) for k, v in P.NAMED.items())
LOOK_COLOURS.update({"gold": P.HONEY, "golden": P.HONEY, "red": P.CORAL, "oak": WOOD_LIGHT, "walnut": WOOD_DARK,
                     "velvet": P.PLUM, "wooden": WOOD})


def piece(name, category="", shop=False, index=0, look="", colour=None):
    """The picture of a piece from words in its look, name or category; its main colour
    from a colour word of the look, or the given (shop theme) colour."""
    look = (look or "").lower()
    key = look + " " + (name + " " + (category or "")).lower()
    v = variant_of(name)
    words = look.replace("-", " ").split()
    # "a white bed with a pink quilt": the colour naming the soft part wins over the frame's.
    feature = next((LOOK_COLOURS[a] for a, b in zip(words, words[1:])
                    if a in LOOK_COLOURS and b in ("quilt", "curtains", "pot", "cushion")), None)
    main = colour or feature or next((LOOK_COLOURS[w] for w in words if w in LOOK_COLOURS), None)
    if main:
        _MAIN.append(main)
    try:
        if "rug" in key and look:
            return rug_shaped(v, look)
        for word, fn in PIECES:
            if word in key:
                return fn(v)
        table = SHOP_FALLBACK if shop else ROOM_FALLBACK
        return table[index % len(table)](v)
    finally:
        if main:
            _MAIN.pop()


# -- walls and floors -------------------------------------------------------------------------

WALL_COLOURS = [P.PINK, P.MINT, P.SKY, P.LAVENDER, P.BUTTER, P.PEACH, P.LILAC, P.SAGE, P.CREAM, P.TEAL]
WALL_MOTIFS = ["pinstripes", "dots", "hearts", "gingham", "daisies", "stars", "clouds", "moons", "damask", "bows",
               "buttons", "stripes"]
MOTIF_WORDS = [("pinstripe", "pinstripes"), ("polka", "dots"), ("dot", "dots"), ("heart", "hearts"),
               ("gingham", "gingham"), ("check", "gingham"), ("dais", "daisies"), ("flower", "daisies"),
               ("star", "stars"), ("cloud", "clouds"), ("moon", "moons"), ("damask", "damask"), ("bow", "bows"),
               ("button", "buttons"), ("stripe", "stripes"), ("wave", "stripes")]


def _look_colours(look, default, default_accent):
    words = (look or "").lower().replace("-", " ").split()
    found = [LOOK_COLOURS[w] for w in words if w in LOOK_COLOURS]
    base = found[0] if found else default
    accent = found[1] if len(found) > 1 else default_accent
    return base, accent


def _motif(look, default):
    key = (look or "").lower()
    return next((m for word, m in MOTIF_WORDS if word in key), default)


def _moon(cx, cy, r):
    return "M%g %g A%g %g 0 1 0 %g %g A%g %g 0 0 1 %g %g Z" % (
        cx + r * 0.3, cy - r, r, r, cx + r * 0.3, cy + r, r * 1.2, r * 1.2, cx + r * 0.3, cy - r)


def wallpaper(d, w, h, v, top=0, look=None):
    base, accent = _look_colours(look, WALL_COLOURS[(v - 1) % len(WALL_COLOURS)], P.WHITE)
    dark = P.luminance(base) < 0.55
    c = P.light(base, 0.15 if dark else 0.35)
    if accent == P.WHITE and not dark and P.luminance(c) > 0.9:
        accent = P.light(P.ROSE, 0.3)
    motif = _motif(look, WALL_MOTIFS[(v - 1) % len(WALL_MOTIFS)])
    d.rect(0, top, w, h, fill=d.linear([(0, P.light(c, 0.2)), (1, c)]))
    grid = lambda step, off=0: [(x + (j % 2) * step / 2 + off, y) for j, y in enumerate(range(top + step // 2, top + h, step))
                                for x in range(step // 2, w + step // 2, step)]
    if motif == "pinstripes":
        for x in range(0, w, 50):
            d.rect(x, top, 6, h, fill=accent, opacity=0.55)
    elif motif == "stripes":
        for x in range(0, w, 80):
            d.rect(x, top, 40, h, fill=accent, opacity=0.4)
    elif motif == "dots":
        for x, y in grid(70):
            d.circle(x, y, 9, fill=accent, opacity=0.8)
    elif motif == "hearts":
        for x, y in grid(90):
            d.path(heart(x, y, 14), fill=accent, opacity=0.75)
    elif motif == "gingham":
        for x in range(0, w, 60):
            d.rect(x, top, 30, h, fill=accent, opacity=0.3)
        for y in range(top, top + h, 60):
            d.rect(0, y, w, 30, fill=accent, opacity=0.3)
    elif motif == "daisies":
        for x, y in grid(100):
            d.path(" ".join(ellipse_path(px, py, pr, pr) for px, py, pr in flower(x, y, 22)), fill=P.WHITE,
                   opacity=0.85)
            d.circle(x, y, 4.5, fill=P.HONEY)
    elif motif == "stars":
        for x, y in grid(90):
            d.path(round_star(x, y, 14, 6), fill=accent if accent != P.WHITE or dark else P.WHITE, opacity=0.8)
    elif motif == "clouds":
        for x, y in grid(140):
            for dx, dy, r in ((-16, 4, 14), (0, -6, 18), (18, 4, 14)):
                d.circle(x + dx, y + dy, r, fill=P.WHITE, opacity=0.8)
            d.rect(x - 30, y + 2, 60, 16, rx=8, fill=P.WHITE, opacity=0.8)
    elif motif == "moons":
        for i, (x, y) in enumerate(grid(110)):
            if i % 3 == 0:
                d.path(_moon(x, y, 16), fill=P.BUTTER, opacity=0.85)
            else:
                d.path(sparkle(x, y, 8), fill=P.WHITE, opacity=0.7)
    elif motif == "damask":
        for x, y in grid(120):
            d.path("M%g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Z" % (
                x, y - 34, x + 10, y - 10, x + 24, y, x + 10, y + 10, x, y + 34, x - 10, y + 10, x - 24, y,
                x - 10, y - 10, x, y - 34), fill=P.light(c, 0.45), opacity=0.8)
            d.circle(x, y, 5, fill=accent if accent != P.WHITE else P.HONEY, opacity=0.7)
    elif motif == "bows":
        for x, y in grid(100):
            d.path("M%g %g L%g %g L%g %g Z M%g %g L%g %g L%g %g Z" % (x, y, x - 16, y - 10, x - 16, y + 10, x, y,
                                                                    x + 16, y - 10, x + 16, y + 10),
                   fill=accent, opacity=0.8)
            d.circle(x, y, 4, fill=accent)
    elif motif == "buttons":
        for i, (x, y) in enumerate(grid(100)):
            cc = (P.ROSE, P.SKY, P.BUTTER, P.MINT)[i % 4]
            d.circle(x, y, 12, fill=cc, opacity=0.8)
            for dx, dy in ((-3, -3), (3, -3), (-3, 3), (3, 3)):
                d.circle(x + dx, y + dy, 1.8, fill=P.WHITE)
    if look and "gold" in look.lower() and "trim" in look.lower():
        d.rect(0, top + 30, w, 8, fill=P.HONEY)
    return c


def wall(v, look=None):
    w, h = 1100, 700
    d = Doc(w, h)
    c = wallpaper(d, w, h, v, look=look)
    trim = P.HONEY if look and "gold" in look.lower() else P.WHITE
    # Wainscot and skirting along the bottom.
    d.rect(0, 470, w, 230, fill=P.light(c, 0.45) if P.luminance(c) > 0.5 else P.light(c, 0.25))
    for x in range(20, w, 110):
        d.path(rounded_rect(x, 500, 80, 150, 16), fill="none", stroke=P.shade(c, 0.12), stroke_width=4)
    d.rect(0, 460, w, 20, fill=trim)
    d.rect(0, 660, w, 40, fill=P.shade(c, 0.18))
    d.rect(0, 0, w, 24, fill=trim, opacity=0.8)
    return d


FLOOR_WOODS = [WOOD, WOOD_LIGHT, "#E6B9A0", "#CFA7D0", "#B8D6C4", "#F2D29C", "#C9B49F", "#E8C0C8"]
FLOOR_KINDS = [("board", "planks"), ("plank", "planks"), ("check", "checks"), ("parquet", "herringbone"),
               ("herringbone", "herringbone"), ("tile", "tiles"), ("carpet", "carpet"), ("marble", "marble")]
FLOOR_BASES = {"oak": WOOD_LIGHT, "walnut": "#A8775A", "honey": "#E8B872", "marble": "#F7F3F4"}


def floor(v, look=None):
    w, h = 1100, 1100
    d = Doc(w, h)
    key = (look or "").lower()
    kind = next((k for word, k in FLOOR_KINDS if word in key),
                ["planks", "checks", "carpet", "herringbone", "hexagons"][(v - 1) % 5])
    c = next((col_ for word, col_ in FLOOR_BASES.items() if word in key), None)
    if c is None:
        c = _look_colours(look, FLOOR_WOODS[(v - 1) % len(FLOOR_WOODS)], None)[0]
        if look and kind in ("tiles", "carpet", "checks"):
            c = P.light(c, 0.15)
    if "dark" in key:
        c = P.shade(c, 0.15)
    d.rect(0, 0, w, h, fill=d.linear([(0, P.shade(c, 0.1)), (1, P.light(c, 0.15))]))
    if kind == "planks":
        for j, y in enumerate(range(0, h, 110)):
            d.line(0, y, w, y, stroke=P.shade(c, 0.25), stroke_width=4)
            for x in range((j % 2) * 180, w, 360):
                d.line(x, y, x, y + 110, stroke=P.shade(c, 0.25), stroke_width=4)
            d.line(0, y + 30, w, y + 30, stroke=P.WHITE, stroke_width=3, opacity=0.25)
    elif kind == "checks":
        for j, y in enumerate(range(0, h, 137)):
            for i, x in enumerate(range(0, w, 137)):
                if (i + j) % 2 == 0:
                    d.rect(x, y, 137, 137, fill=P.WHITE, opacity=0.6)
    elif kind == "carpet":
        d.path(rounded_rect(60, 60, w - 120, h - 120, 60), fill=P.light(c, 0.3), stroke=P.WHITE, stroke_width=10,
               stroke_dasharray="30 20")
        starry = "star" in key
        for j, y in enumerate(range(140, h - 100, 120)):
            for x in range(140 + (j % 2) * 60, w - 100, 120):
                if starry:
                    d.path(round_star(x, y, 14, 6), fill=P.BUTTER, opacity=0.8)
                else:
                    d.path(heart(x, y, 12), fill=P.WHITE, opacity=0.5)
    elif kind == "herringbone":
        for j, y in enumerate(range(0, h - 40, 80)):
            for i, x in enumerate(range(-60, w + 60, 160)):
                d.path(polygon([(x, y), (x + 80, y + 40), (x + 80, y + 80), (x, y + 40)]), fill=P.light(c, 0.2),
                       stroke=P.shade(c, 0.2), stroke_width=3)
                d.path(polygon([(x + 80, y + 40), (x + 160, y), (x + 160, y + 40), (x + 80, y + 80)]),
                       fill=P.shade(c, 0.05), stroke=P.shade(c, 0.2), stroke_width=3)
    elif kind == "tiles":
        for j, y in enumerate(range(0, h, 110)):
            for i, x in enumerate(range(0, w, 110)):
                d.path(rounded_rect(x + 6, y + 6, 98, 98, 18), fill=P.WHITE if (i + j) % 2 else P.light(c, 0.35),
                       opacity=0.6, stroke=P.shade(c, 0.15), stroke_width=3)
    elif kind == "marble":
        for i in range(14):
            x0 = (i * 173) % w
            d.path("M%d 0 C%d %d %d %d %d %d" % (x0, x0 + 80, h * 0.3, x0 - 60, h * 0.6, x0 + 40, h), fill="none",
                   stroke="#D9D0D6", stroke_width=3 + i % 3, opacity=0.7)
        for j, y in enumerate(range(0, h, 275)):
            d.line(0, y, w, y, stroke="#E6DEE3", stroke_width=4)
        for x in range(0, w, 275):
            d.line(x, 0, x, h, stroke="#E6DEE3", stroke_width=4)
    else:              # soft hexagon tiles
        r = 60
        for j in range(0, 11):
            for i in range(0, 11):
                cx = i * r * 1.75 + (j % 2) * r * 0.87
                cy = r + j * r * 1.5
                pts = [(cx + r * math.cos(math.radians(a + 30)), cy + r * math.sin(math.radians(a + 30)))
                       for a in range(0, 360, 60)]
                d.path(polygon(pts), fill=P.WHITE if (i + j) % 3 == 0 else "none", opacity=0.35,
                       stroke=P.shade(c, 0.2), stroke_width=3)
    # Light from the room falls towards the front.
    d.rect(0, 0, w, h, fill=d.linear([(0, "#5E4452", 0.18), (0.3, "#5E4452", 0), (1, "#FFFFFF", 0.12)]))
    return d


def icon_of(doc, size=180):
    """A list icon showing the whole piece, centred, with room around it."""
    w, h = doc.width, doc.height
    side = max(w, h) * 1.08
    out = Doc(size, size, (round((w - side) / 2, 1), round((h - side) / 2, 1), round(side, 1), round(side, 1)))
    out.defs = list(doc.defs)
    out.body = list(doc.body)
    return out
