"""Front and back hair on the shared character canvas, in tintable greys.

Front hair covers the crown, the fringe and the locks framing the face; back hair is the
mass behind the head and body (tails, buns, braids). Both are drawn white to mid grey so
the game's multiply tint gives the hair colour, with a light "ring" highlight on top.
"""

import math

import palette as P
from shapes import mirror, outlined
from svg import fmt

LINE = P.T_LINE
STRAND = "#B2B2B2"


def _pts(d_points):
    return " ".join("%s %s" % (fmt(x), fmt(y)) for x, y in d_points)


def _mirror_chain(points):
    """A cubic chain mirrored about x = 300 and reversed, to continue a symmetric outline."""
    return [(600 - x, y) for x, y in reversed(points)]


def _chain(points):
    """Cubic chain [P0, C, C, P1, C, C, P2 ...] as path text without the initial move."""
    out = []
    for i in range(1, len(points), 3):
        out.append("C" + _pts(points[i:i + 3]))
    return " ".join(out)


def _fill(doc):
    return doc.linear([(0, "#E6E6E6"), (0.45, "#D9D9D9"), (1, "#BDBDBD")])


# -- front hair ----------------------------------------------------------------------

def _front_outline(lock_y, lock_x=150, top=120, width=0):
    """Outer edge from the left lock tip over the crown to the right lock tip."""
    w = width
    left = [(lock_x, lock_y), (126 - w, lock_y - 60), (112 - w, 360), (116 - w, 298),
            (122 - w, 196), (200, top + 2), (300, top)]
    return left, _mirror_chain(left)


def front_path(style):
    lock_y = style.get("lock_y", 430)
    lock_x = style.get("lock_x", 152)
    left, right = _front_outline(lock_y, lock_x, style.get("top", 120), style.get("width", 0))
    temple = style.get("temple", (176, 292))
    inner = style.get("lock_inner", [(lock_x, lock_y), (166, lock_y - 40), (176, 360), temple])
    # Inner edge of the right lock, from its tip up to the temple.
    r_inner = [(600 - x, y) for x, y in inner]
    d = "M" + _pts([left[0]]) + " " + _chain(left) + " " + _chain(right)
    d += " C" + _pts(r_inner[1:4])
    d += " " + style["fringe"]
    d += " C" + _pts(list(reversed(inner))[1:4])
    return d + " Z"


def _fringe_points(points, pointy=True):
    """A fringe edge through alternating notch and tip points (right to left), as path text."""
    out = []
    for i in range(1, len(points)):
        (x0, y0), (x1, y1) = points[i - 1], points[i]
        going_down = y1 > y0
        if pointy and going_down:
            cx, cy = x0 + (x1 - x0) * 0.15, y0 + (y1 - y0) * 0.8
        elif pointy:
            cx, cy = x0 + (x1 - x0) * 0.85, y1 + (y0 - y1) * 0.8
        else:
            cx, cy = (x0 + x1) / 2, max(y0, y1) + 10
        out.append("Q%s %s %s %s" % (fmt(cx), fmt(cy), fmt(x1), fmt(y1)))
    return " ".join(out)


def _tips(xs_tips, tip_y, notch_y, start=(424, 292), end=(176, 292)):
    pts = [start]
    for i, x in enumerate(xs_tips):
        ty = tip_y[i] if isinstance(tip_y, (list, tuple)) else tip_y
        pts.append((x, ty))
        if i < len(xs_tips) - 1:
            nx = (x + xs_tips[i + 1]) / 2
            ny = notch_y[i] if isinstance(notch_y, (list, tuple)) else notch_y
            pts.append((nx, ny))
    pts.append(end)
    return pts


FRONT = {
    # 1 blunt fringe, straight side locks
    1: {"fringe": "L424 262 " + " ".join("Q%d 270 %d 262" % (424 - 31 * i - 15, 424 - 31 * (i + 1)) for i in range(8)) +
        " L176 292", "lock_y": 440, "strands": [(250, 262), (300, 262), (350, 262)]},
    # 2 side-swept fringe parting on the right
    2: {"fringe": "Q400 230 372 196 Q340 250 250 270 Q210 280 176 300", "lock_y": 420,
        "strands": [(330, 230), (270, 262)], "part": (372, 150)},
    # 3 curtain fringe parted in the middle
    3: {"fringe": "Q410 280 380 250 Q330 200 300 170 Q270 200 220 250 Q190 280 176 292", "lock_y": 450,
        "strands": [(340, 220), (260, 220)], "part": (300, 140)},
    # 4 fluffy curls
    4: {"fringe": "L430 290 Q440 262 412 254 Q410 226 380 236 Q366 212 340 228 Q322 204 300 226 "
        "Q278 204 260 228 Q234 212 220 236 Q190 226 188 254 Q160 262 170 290", "lock_y": 400,
        "width": 8, "lock_x": 146, "curls": True, "strands": []},
    # 5 short pointy pixie tufts
    5: {"fringe": _fringe_points(_tips([400, 356, 310, 262, 214], [262, 274, 280, 272, 258], 228)),
        "lock_y": 370, "lock_x": 158, "strands": [(356, 274), (262, 272)]},
    # 6 neat fringe with a cowlick
    6: {"fringe": _fringe_points(_tips([396, 340, 280, 224], [268, 278, 278, 266], 236), pointy=False),
        "lock_y": 430, "ahoge": True, "strands": [(340, 278), (280, 278)]},
    # 7 pointed locks, chin-length side locks, cowlick (the default)
    7: {"fringe": _fringe_points(_tips([404, 362, 318, 278, 236, 196], [270, 284, 290, 286, 280, 268],
                                       [232, 238, 236, 232, 228])),
        "lock_y": 446, "ahoge": True, "strands": [(362, 284), (318, 290), (278, 286), (236, 280)]},
    # 9 neat fringe with a braid across the crown
    9: {"fringe": _fringe_points(_tips([396, 340, 280, 224], [268, 278, 278, 266], 236), pointy=False),
        "lock_y": 430, "crown_braid": True, "strands": [(340, 278), (280, 278)]},
    # 10 hime cut: blunt fringe and long straight side locks
    10: {"fringe": "L424 262 " + " ".join("Q%d 270 %d 262" % (424 - 31 * i - 15, 424 - 31 * (i + 1)) for i in range(8)) +
         " L176 292", "lock_y": 560, "lock_x": 158, "strands": [(250, 262), (300, 262), (350, 262)]},
    # 11 messy tufts with a cowlick
    11: {"fringe": _fringe_points(_tips([408, 364, 318, 270, 226, 190], [266, 286, 272, 290, 270, 258],
                                        [226, 240, 230, 236, 226])),
         "lock_y": 420, "ahoge": True, "strands": [(364, 286), (270, 290)]},
    # 12 side swoop with a heart clip (the clip takes the hair colour, lighter)
    12: {"fringe": "Q400 230 372 196 Q340 250 250 270 Q210 280 176 300", "lock_y": 440,
         "strands": [(330, 230), (270, 262)], "part": (372, 150), "clip": "heart"},
    # 13 curls with a star clip
    13: {"fringe": "L430 290 Q440 262 412 254 Q410 226 380 236 Q366 212 340 228 Q322 204 300 226 "
         "Q278 204 260 228 Q234 212 220 236 Q190 226 188 254 Q160 262 170 290", "lock_y": 420,
         "width": 8, "lock_x": 146, "curls": True, "strands": [], "clip": "star"},
    # 8 wispy fringe with long face-framing locks
    8: {"fringe": _fringe_points(_tips([392, 330, 268, 210], [258, 276, 270, 262], [220, 226, 222])),
        "lock_y": 520, "lock_x": 156, "strands": [(330, 276), (268, 270)]},
}


def draw_front(doc, variant=7):
    style = FRONT.get(variant) or FRONT[1 + (variant - 1) % len(FRONT)]
    d = front_path(style)
    fill = _fill(doc)
    if style.get("ahoge"):
        ah = "M300 128 C296 96 318 70 346 74 C326 84 316 104 318 130 Z"
        doc.path(ah, fill=fill, stroke=LINE, stroke_width=10, stroke_linejoin="round")
    doc.path(d, fill=LINE, stroke=LINE, stroke_width=10, stroke_linejoin="round")
    doc.path(d, fill=fill)
    if style.get("ahoge"):
        doc.path("M300 128 C296 96 318 70 346 74 C326 84 316 104 318 130 Z", fill=fill)
    # Strands: soft lines from the crown down into the fringe.
    px, py = style.get("part", (300, 150))
    for tx, ty in style.get("strands", []):
        mx, my = (px + tx) / 2, (py + ty) / 2 - 8
        doc.path("M%s %s Q%s %s %s %s" % (fmt(px + (tx - px) * 0.35), fmt(py + (ty - py) * 0.35), fmt(mx), fmt(my),
                                          fmt(tx), fmt(ty - 14)), fill="none", stroke=STRAND, stroke_width=4,
                 stroke_linecap="round")
    # Side locks get a strand each.
    ly = style.get("lock_y", 430)
    for path in ("M150 300 Q150 360 %d %d" % (158, ly - 30),):
        doc.path(path, fill="none", stroke=STRAND, stroke_width=4, stroke_linecap="round")
        doc.path(mirror(path), fill="none", stroke=STRAND, stroke_width=4, stroke_linecap="round")
    if style.get("curls"):
        for cx, cy in ((200, 190), (300, 160), (400, 190), (150, 290), (450, 290)):
            doc.path("M%d %d q10 -14 22 0" % (cx - 11, cy), fill="none", stroke=STRAND, stroke_width=4,
                     stroke_linecap="round")
    _ring(doc, style.get("ring_y", 196))
    if style.get("crown_braid"):
        for i in range(7):
            a = math.radians(200 + i * 23.3)
            x, y = 300 + 150 * math.cos(a), 262 + 118 * math.sin(a)
            doc.ellipse(x, y, 22, 15, fill="#DADADA", stroke=LINE, stroke_width=4)
            doc.path("M%s %s q10 -6 16 4" % (fmt(x - 10), fmt(y)), fill="none", stroke=STRAND, stroke_width=3)
    clip = style.get("clip")
    if clip:
        from shapes import heart, round_star
        shape = heart(404, 236, 18) if clip == "heart" else round_star(410, 232, 22, 10)
        doc.path(shape, fill=P.T_WHITE, stroke="#6E6E6E", stroke_width=4, stroke_linejoin="round")
        doc.circle(398, 228, 4, fill=P.T_WHITE)


def _ring(doc, cy):
    """The glossy highlight band across the crown, broken into soft dashes."""
    for a0, a1 in ((200, 228), (236, 262), (270, 300), (308, 336)):
        pts = []
        for a in (a0, (a0 + a1) / 2, a1):
            r = math.radians(a)
            pts.append((300 + 150 * math.cos(r), cy + 58 + 70 * math.sin(r)))
        doc.path("M%s %s Q%s %s %s %s" % (fmt(pts[0][0]), fmt(pts[0][1]), fmt(2 * pts[1][0] - (pts[0][0] + pts[2][0]) / 2),
                                          fmt(2 * pts[1][1] - (pts[0][1] + pts[2][1]) / 2), fmt(pts[2][0]),
                                          fmt(pts[2][1])),
                 fill="none", stroke=P.T_WHITE, stroke_width=10, stroke_linecap="round", opacity=0.95)


# -- back hair -----------------------------------------------------------------------

def _mass(length, spread=0, ends="round"):
    """The hair behind the head: from the crown down to the given length."""
    b = length
    w = 150 + spread
    left = [(300, 112), (200, 112), (118, 180), (112, 300), (108, 380), (300 - w + 12, b - 140),
            (300 - w, b - 40)]
    d = "M" + _pts([left[0]]) + " " + _chain(left)
    if ends == "curl":
        d += " Q%s %s %s %s" % (fmt(300 - w + 4), fmt(b + 24), fmt(300 - w + 50), fmt(b))
        d += " Q%s %s 300 %s" % (fmt(230), fmt(b + 20), fmt(b - 6))
        d += " Q%s %s %s %s" % (fmt(370), fmt(b + 20), fmt(300 + w - 50), fmt(b))
        d += " Q%s %s %s %s" % (fmt(300 + w - 4), fmt(b + 24), fmt(300 + w), fmt(b - 40))
    elif ends == "zigzag":
        n = 6
        x0, x1 = 300 - w, 300 + w
        for i in range(n):
            xa = x0 + (x1 - x0) * (i + 0.5) / n
            xb = x0 + (x1 - x0) * (i + 1) / n
            d += " L%s %s L%s %s" % (fmt(xa), fmt(b + 10), fmt(xb), fmt(b - 26 if i < n - 1 else b - 40))
    else:
        d += " Q%s %s 300 %s Q%s %s %s %s" % (fmt(300 - w + 10), fmt(b + 20), fmt(b + 14), fmt(300 + w - 10),
                                            fmt(b + 20), fmt(300 + w), fmt(b - 40))
    right = _mirror_chain(left)
    d += " " + _chain(right) + " Z"
    return d


def _tail(x, top, length, width, curl=0):
    """A hanging tail (twin tail, ponytail), as a closed path, hanging from (x, top)."""
    s = 1 if x > 300 else -1
    return ("M%s %s C%s %s %s %s %s %s Q%s %s %s %s C%s %s %s %s %s %s Z" % tuple(fmt(v) for v in (
        x - width * 0.4, top,
        x - width * 0.9 + s * 10, top + length * 0.3, x - width * 0.5 + s * 30, top + length * 0.75,
        x + s * (20 + curl), top + length,
        x + s * (50 + curl), top + length * 0.9, x + s * (36 + curl), top + length * 0.7,
        x + width * 0.9 + s * 30, top + length * 0.5, x + width * 0.7, top + length * 0.15,
        x + width * 0.4, top)))


def _braid(doc, x, top, n, size, fill):
    parts = [("ellipse", x, top + i * size * 1.5, size, size * 0.95) for i in range(n)]
    parts.append(("ellipse", x, top + n * size * 1.5 - size * 0.2, size * 0.55, size * 0.8))
    outlined(doc, parts, fill, LINE, 5)
    for i in range(n):
        y = top + i * size * 1.5
        doc.path("M%s %s Q%s %s %s %s" % (fmt(x - size * 0.6), fmt(y - size * 0.3), fmt(x), fmt(y + size * 0.5),
                                          fmt(x + size * 0.6), fmt(y - size * 0.3)),
                 fill="none", stroke=STRAND, stroke_width=4, stroke_linecap="round")


BACK = {
    1: {"length": 470},                                   # bob
    2: {"length": 580, "ends": "zigzag"},                  # shoulder length, layered
    3: {"length": 740},                                   # long straight
    4: {"length": 430, "twin": (112, 250, 380)},          # twin tails
    5: {"length": 440, "pony": True},                     # side ponytail
    6: {"length": 460, "bun": (300, 104, 62)},            # top bun
    7: {"length": 700, "ends": "curl", "spread": 20},      # long waves
    8: {"length": 440, "twinbun": True},                  # twin buns
    9: {"length": 600, "ends": "curl", "spread": 8},       # shoulder-length soft waves (default)
    10: {"length": 450, "braids": True},                  # two braids
    11: {"length": 400, "ends": "zigzag", "spread": -8},   # short crop
    12: {"length": 440, "twin": (112, 250, 470), "wavy": True},  # long wavy twin tails
    13: {"length": 470, "fishtail": True},                # one long braid over the shoulder
    14: {"length": 440, "pony_left": True},               # high ponytail
}


def draw_back(doc, variant=9):
    style = BACK.get(variant) or BACK[1 + (variant - 1) % len(BACK)]
    fill = _fill(doc)
    parts = [("path", _mass(style["length"], style.get("spread", 0), style.get("ends", "round")))]
    if "twin" in style:
        tx, ty, tl = style["twin"]
        curl = 12 if style.get("wavy") else 0
        parts += [("path", _tail(600 - tx, ty, tl, 88, curl)), ("path", mirror(_tail(600 - tx, ty, tl, 88, curl)))]
    if style.get("pony"):
        parts.append(("path", _tail(446, 196, 400, 96, 10)))
    if style.get("pony_left"):
        parts.append(("path", _tail(168, 180, 420, 96, 12)))
    if "bun" in style:
        bx, by, br = style["bun"]
        parts.append(("circle", bx, by, br))
    if style.get("twinbun"):
        parts += [("circle", 170, 150, 56), ("circle", 430, 150, 56)]
    outlined(doc, parts, fill, LINE, 5)
    if style.get("braids"):
        _braid(doc, 140, 400, 5, 24, fill)
        _braid(doc, 460, 400, 5, 24, fill)
    if style.get("fishtail"):
        _braid(doc, 430, 430, 7, 22, fill)
    # Strands and a darker inner shade where the hair falls behind the neck.
    doc.path("M215 430 Q300 470 385 430 L385 %d Q300 %d 215 %d Z" % (
        min(style["length"] - 20, 560), min(style["length"] - 10, 580), min(style["length"] - 20, 560)),
        fill=P.T_SHADE, opacity=0.7)
    L = style["length"]
    for x in (170, 210, 390, 430):
        if L > 520:
            doc.path("M%d 360 Q%d %d %d %d" % (x, x + (-10 if x < 300 else 10), (360 + L) / 2, x + (-6 if x < 300 else 6),
                                              L - 60), fill="none", stroke=STRAND, stroke_width=4,
                     stroke_linecap="round")
    if "twin" in style:
        tx, ty, tl = style["twin"]
        for sx in (tx, 600 - tx):
            s = 1 if sx > 300 else -1
            doc.path("M%d %d Q%d %d %d %d" % (sx, ty + 30, sx + s * 10, ty + tl * 0.5, sx + s * 26, ty + tl * 0.85),
                     fill="none", stroke=STRAND, stroke_width=4, stroke_linecap="round")
            # A little tie where the tail starts; drawn in grey it takes the hair colour.
            doc.ellipse(sx, ty + 6, 20, 14, fill="#9C9C9C", stroke=LINE, stroke_width=4)
    if style.get("pony"):
        doc.ellipse(446, 202, 24, 16, fill="#9C9C9C", stroke=LINE, stroke_width=4)
    if style.get("pony_left"):
        doc.ellipse(168, 186, 24, 16, fill="#9C9C9C", stroke=LINE, stroke_width=4)
    if "bun" in style or style.get("twinbun"):
        buns = [style["bun"]] if "bun" in style else [(170, 150, 56), (430, 150, 56)]
        for bx, by, br in buns:
            doc.path("M%s %s Q%s %s %s %s" % (fmt(bx - br * 0.6), fmt(by - br * 0.2), fmt(bx), fmt(by - br * 0.9),
                                              fmt(bx + br * 0.6), fmt(by - br * 0.2)),
                     fill="none", stroke=P.T_WHITE, stroke_width=8, stroke_linecap="round")
