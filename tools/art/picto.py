"""Pictograms for buttons, tabs and badges, each drawn in a 100 x 100 box.

draw(doc, name, x, y, size) places pictogram `name` with its box at (x, y) scaled to size.
They share the soft outline of the rest of the art; no text anywhere.
"""

import math

import palette as P
from shapes import heart, round_star, rounded_rect, sparkle, ellipse_path, flower

LW = 5  # outline width in the 100-unit box


def _o(doc, d, fill, line=None, w=LW):
    doc.path(d, fill=fill, stroke=line or P.line_for(fill if fill.startswith("#") else P.PINK), stroke_width=w,
             stroke_linejoin="round", stroke_linecap="round")


def _s(doc, d, colour, w=LW):
    doc.path(d, fill="none", stroke=colour, stroke_width=w, stroke_linecap="round", stroke_linejoin="round")


def hanger(doc, c):
    _s(doc, "M50 30 C50 20 62 20 62 28 C62 34 52 36 50 42 L14 66 Q10 72 18 72 L82 72 Q90 72 86 66 L50 42",
       P.line_for(c), 11)
    _s(doc, "M50 30 C50 20 62 20 62 28 C62 34 52 36 50 42 L14 66 Q10 72 18 72 L82 72 Q90 72 86 66 L50 42", c, 5)


def dress(doc, c):
    _o(doc, "M38 12 L62 12 L64 30 Q74 40 70 44 L82 86 Q50 96 18 86 L30 44 Q26 40 36 30 Z", c)
    _s(doc, "M30 46 Q50 52 70 46", P.WHITE, 5)
    doc.path(heart(50, 66, 7), fill=P.WHITE)


def tshirt(doc, c):
    _o(doc, "M36 16 Q50 26 64 16 L88 30 L80 46 L70 42 L70 86 L30 86 L30 42 L20 46 L12 30 Z", c)
    doc.path(heart(50, 56, 8), fill=P.WHITE)


def skirt(doc, c):
    _o(doc, "M30 22 L70 22 L88 78 Q50 90 12 78 Z", c)
    _s(doc, "M30 30 L70 30", P.line_for(c), 4)
    for x0, x1 in ((42, 34), (58, 66), (50, 50)):
        _s(doc, "M%d 32 L%d 82" % (x0, x1), P.shade(c, 0.3), 3)


def pants(doc, c):
    _o(doc, "M28 14 L72 14 L80 88 L58 88 L50 40 L42 88 L20 88 Z", c)
    _s(doc, "M28 24 L72 24", P.line_for(c), 4)


def sock(doc, c):
    _o(doc, "M36 10 L62 10 L62 60 Q66 70 76 72 Q90 76 86 88 L50 90 Q34 88 36 70 Z", c)
    _s(doc, "M36 22 L62 22", P.WHITE, 6)


def shoe(doc, c):
    _o(doc, "M12 66 C12 48 30 44 44 50 L60 56 C78 58 90 62 90 74 Q90 84 78 84 L20 84 Q12 84 12 66 Z", c)
    _s(doc, "M16 80 L86 80", P.WHITE, 4)
    _s(doc, "M34 50 Q44 60 56 54", P.WHITE, 4)


def hat(doc, c):
    _o(doc, "M8 70 Q8 58 28 56 L30 30 Q50 16 70 30 L72 56 Q92 58 92 70 Q50 84 8 70 Z", c)
    _s(doc, "M30 48 Q50 56 70 48", P.WHITE, 6)


def jacket(doc, c):
    _o(doc, "M34 12 L50 24 L66 12 L88 26 L84 88 L16 88 L12 26 Z", c)
    _s(doc, "M50 24 L50 88", P.line_for(c), 4)
    _s(doc, "M34 12 L42 44 L50 24 M66 12 L58 44 L50 24", P.line_for(c), 4)
    doc.circle(44, 60, 3.5, fill=P.WHITE)
    doc.circle(44, 74, 3.5, fill=P.WHITE)


def face(doc, c):
    _o(doc, ellipse_path(50, 52, 38, 36), P.SKIN, P.line_for(P.SKIN))
    for x in (36, 64):
        doc.ellipse(x, 52, 7, 9, fill=P.INK_DARK)
        doc.circle(x - 2, 48, 2.5, fill=P.WHITE)
    doc.ellipse(26, 64, 6, 4, fill=P.BLUSH, opacity=0.8)
    doc.ellipse(74, 64, 6, 4, fill=P.BLUSH, opacity=0.8)
    _s(doc, "M44 68 Q50 74 56 68", P.BERRY, 3.5)


def eye(doc, c):
    _o(doc, ellipse_path(50, 54, 26, 32), c, P.INK_DARK)
    doc.ellipse(50, 56, 12, 15, fill=P.INK_DARK)
    doc.ellipse(42, 44, 7, 8, fill=P.WHITE)
    doc.circle(58, 66, 3.5, fill=P.WHITE)
    _s(doc, "M20 34 Q36 12 62 18 L80 10", P.INK_DARK, 6)


def eyebrow(doc, c):
    _s(doc, "M16 60 Q50 26 84 50", P.line_for(c), 14)
    _s(doc, "M16 60 Q50 26 84 50", c, 7)


def cheek(doc, c):
    doc.ellipse(50, 50, 36, 24, fill=c, opacity=0.9)
    doc.ellipse(50, 50, 24, 14, fill=P.light(c, 0.4), opacity=0.9)
    for x in (36, 50, 64):
        _s(doc, "M%d 60 L%d 40" % (x - 4, x + 4), P.WHITE, 4)


def lips(doc, c):
    _o(doc, "M14 48 Q30 30 50 42 Q70 30 86 48 Q70 78 50 78 Q30 78 14 48 Z", c)
    _s(doc, "M18 50 Q50 58 82 50", P.line_for(c), 4)
    doc.ellipse(60, 64, 6, 3, fill=P.WHITE, opacity=0.8)


def hair(doc, c):
    _o(doc, "M14 88 C6 40 24 10 50 10 C76 10 94 40 86 88 L70 88 C72 60 68 46 58 38 Q44 50 24 52 C26 66 28 78 30 88 Z",
       c)
    _s(doc, "M30 26 Q50 18 70 26", P.WHITE, 5)


def hair_back(doc, c):
    _o(doc, "M18 60 C10 20 34 8 50 8 C66 8 90 20 82 60 C86 76 92 86 84 92 L16 92 C8 86 14 76 18 60 Z", c)
    _o(doc, ellipse_path(50, 44, 24, 26), P.SKIN, P.line_for(P.SKIN))
    _s(doc, "M30 18 Q50 10 70 18", P.WHITE, 5)


def body(doc, c):
    line = P.line_for(P.SKIN)
    _o(doc, ellipse_path(50, 28, 20, 19), P.SKIN, line)
    _o(doc, "M34 50 Q50 44 66 50 L70 78 L30 78 Z", P.SKIN, line)
    _s(doc, "M40 80 L40 94 M60 80 L60 94", line, 9)
    _s(doc, "M40 80 L40 94 M60 80 L60 94", P.SKIN, 4)


def bag(doc, c):
    _s(doc, "M34 40 Q34 12 50 12 Q66 12 66 40", P.line_for(c), 8)
    _o(doc, "M18 36 L82 36 L88 88 L12 88 Z", c)
    doc.path(heart(50, 62, 11), fill=P.WHITE)


def gem(doc, c):
    _o(doc, "M22 36 L36 18 L64 18 L78 36 L50 86 Z", c)
    _s(doc, "M22 36 L78 36 M36 18 L44 36 L50 86 L56 36 L64 18", P.line_for(c), 3)
    doc.path("M30 34 L38 24 L42 34 Z", fill=P.WHITE, opacity=0.8)


def coin(doc, c=None):
    c = P.HONEY
    doc.circle(50, 54, 38, fill=P.shade(c, 0.25))
    _o(doc, ellipse_path(50, 50, 38, 38), P.BUTTER, P.line_for(c))
    doc.circle(50, 50, 27, fill="none", stroke=P.HONEY, stroke_width=5)
    doc.path(round_star(50, 51, 17, 8), fill=P.HONEY)
    doc.path("M28 36 Q36 24 50 22", fill="none", stroke=P.WHITE, stroke_width=5, stroke_linecap="round")


def cash(doc, c=None):
    gem(doc, P.ROSE)
    doc.path(sparkle(80, 20, 10), fill=P.WHITE)


def sofa(doc, c):
    _o(doc, "M20 30 Q20 20 30 20 L70 20 Q80 20 80 30 L80 56 L20 56 Z", P.light(c, 0.2))
    _o(doc, "M8 50 Q8 40 18 42 L24 44 L24 58 L76 58 L76 44 L82 42 Q92 40 92 50 L90 76 L10 76 Z", c)
    _s(doc, "M16 76 L16 86 M84 76 L84 86", P.line_for(c), 6)


def lamp(doc, c):
    _o(doc, "M30 14 L70 14 L80 46 L20 46 Z", c)
    _s(doc, "M50 46 L50 82", P.line_for(c), 6)
    _o(doc, "M32 88 Q50 78 68 88 Z", P.shade(c, 0.2))


def plant(doc, c):
    for d in ("M50 56 C30 50 20 30 30 14 C46 22 54 40 50 56 Z", "M50 56 C70 50 80 30 70 14 C54 22 46 40 50 56 Z"):
        _o(doc, d, P.SAGE)
    _o(doc, "M30 56 L70 56 L64 90 L36 90 Z", c)


def frame(doc, c):
    _o(doc, rounded_rect(16, 16, 68, 68, 8), c)
    doc.rect(28, 28, 44, 44, rx=4, fill=P.SKY)
    doc.path("M28 72 L44 52 L56 64 L64 56 L72 72 Z", fill=P.SAGE)
    doc.circle(60, 40, 6, fill=P.BUTTER)


def wall(doc, c):
    _o(doc, rounded_rect(12, 14, 76, 72, 8), c)
    for x in (31, 50, 69):
        _s(doc, "M%d 18 L%d 82" % (x, x), P.WHITE, 4)
    doc.path(heart(50, 46, 8), fill=P.WHITE)


def floor(doc, c):
    _o(doc, "M10 46 L90 46 L96 84 L4 84 Z", c)
    for x0, x1 in ((30, 24), (50, 50), (70, 76)):
        _s(doc, "M%d 46 L%d 84" % (x0, x1), P.shade(c, 0.3), 3)
    _s(doc, "M8 64 L92 64", P.shade(c, 0.3), 3)


def bed(doc, c):
    _o(doc, "M14 30 Q14 20 24 20 L30 20 L30 50 L14 50 Z", P.COCOA)
    _o(doc, "M14 50 L88 50 Q92 50 92 56 L92 74 L14 74 Z", c)
    _o(doc, "M32 40 Q32 32 40 32 L52 32 Q58 32 58 40 L58 50 L32 50 Z", P.WHITE)
    _s(doc, "M16 74 L16 86 M90 74 L90 86", P.line_for(P.COCOA), 6)


def table(doc, c):
    _o(doc, "M8 36 L92 36 L92 48 L8 48 Z", c)
    _s(doc, "M18 48 L18 88 M82 48 L82 88", P.line_for(c), 8)
    _s(doc, "M18 48 L18 88 M82 48 L82 88", c, 3)


def shop(doc, c):
    _o(doc, "M16 40 L84 40 L84 88 L16 88 Z", P.CREAM)
    _o(doc, "M10 22 L90 22 L90 44 Q80 54 70 44 Q60 54 50 44 Q40 54 30 44 Q20 54 10 44 Z", c)
    _o(doc, rounded_rect(40, 58, 22, 30, 4), P.light(c, 0.2))
    _o(doc, rounded_rect(66, 56, 14, 14, 3), P.SKY)


def upgrade(doc, c):
    shop(doc, c)
    _o(doc, "M74 8 L92 28 L82 28 L82 42 L66 42 L66 28 L56 28 Z", P.MINT)


def clipboard(doc, c):
    _o(doc, rounded_rect(18, 14, 64, 78, 8), c)
    _o(doc, rounded_rect(34, 8, 32, 14, 5), P.CREAM)
    for y in (38, 54, 70):
        doc.circle(32, y, 4, fill=P.WHITE)
        _s(doc, "M42 %d L70 %d" % (y, y), P.WHITE, 5)


def mirror(doc, c):
    _o(doc, ellipse_path(50, 42, 28, 34), P.HONEY)
    doc.ellipse(50, 42, 20, 26, fill=P.SKY)
    doc.path("M38 30 Q44 20 54 20", fill="none", stroke=P.WHITE, stroke_width=5, stroke_linecap="round")
    _s(doc, "M50 76 L50 90 M34 92 L66 92", P.line_for(P.HONEY), 7)


def trophy(doc, c):
    _o(doc, "M28 14 L72 14 Q72 56 50 60 Q28 56 28 14 Z", P.BUTTER, P.line_for(P.HONEY))
    _s(doc, "M28 22 Q10 22 16 38 Q20 46 32 46 M72 22 Q90 22 84 38 Q80 46 68 46", P.line_for(P.HONEY), 5)
    _o(doc, "M44 60 L56 60 L58 76 L42 76 Z", P.HONEY)
    _o(doc, rounded_rect(30, 76, 40, 12, 4), P.COCOA)
    doc.path(round_star(50, 34, 10, 5), fill=P.WHITE)


def gear(doc, c):
    teeth = []
    for i in range(8):
        a = math.radians(i * 45)
        teeth.append("M%.1f %.1f L%.1f %.1f" % (50 + 28 * math.cos(a), 50 + 28 * math.sin(a),
                                                 50 + 42 * math.cos(a), 50 + 42 * math.sin(a)))
    _s(doc, " ".join(teeth), P.line_for(c), 20)
    _s(doc, " ".join(teeth), c, 11)
    _o(doc, ellipse_path(50, 50, 30, 30), c)
    _o(doc, ellipse_path(50, 50, 11, 11), P.WHITE)


def wrench(doc, c):
    # A spanner leaning to the right: a round head with its jaw open at the top.
    handle = "M30 78 L58 50"
    _s(doc, handle, P.line_for(c), 22)
    _s(doc, handle, c, 13)
    _o(doc, "M56 26 A20 20 0 1 0 74 44 L66 42 L58 34 Z", c)
    _o(doc, ellipse_path(30, 78, 5, 5), P.WHITE)


def play(doc, c):
    _o(doc, rounded_rect(8, 20, 84, 60, 14), c)
    _o(doc, "M42 34 L64 50 L42 66 Z", P.WHITE)


def gift(doc, c):
    _o(doc, rounded_rect(14, 40, 72, 48, 6), c)
    _o(doc, rounded_rect(10, 28, 80, 16, 5), P.light(c, 0.2))
    doc.rect(44, 28, 12, 60, fill=P.BUTTER)
    _s(doc, "M50 28 C36 10 22 18 30 28 M50 28 C64 10 78 18 70 28", P.line_for(P.BUTTER), 6)


def close(doc, c):
    _s(doc, "M28 28 L72 72 M72 28 L28 72", P.line_for(c), 20)
    _s(doc, "M28 28 L72 72 M72 28 L28 72", c, 11)


def arrow_left(doc, c):
    d = "M62 20 L32 50 L62 80"
    _s(doc, d, P.line_for(c), 22)
    _s(doc, d, c, 12)


def arrow_right(doc, c):
    d = "M38 20 L68 50 L38 80"
    _s(doc, d, P.line_for(c), 22)
    _s(doc, d, c, 12)


def arrow_up(doc, c):
    _o(doc, "M50 12 L86 50 L64 50 L64 88 L36 88 L36 50 L14 50 Z", c)


def plus(doc, c):
    _s(doc, "M50 22 L50 78 M22 50 L78 50", P.line_for(c), 22)
    _s(doc, "M50 22 L50 78 M22 50 L78 50", c, 12)


def check(doc, c):
    d = "M22 52 L42 72 L80 30"
    _s(doc, d, P.line_for(c), 22)
    _s(doc, d, c, 12)


def trash(doc, c):
    _o(doc, "M24 30 L76 30 L70 90 L30 90 Z", c)
    _o(doc, rounded_rect(16, 20, 68, 12, 5), P.light(c, 0.2))
    _o(doc, rounded_rect(40, 10, 20, 12, 4), P.light(c, 0.2))
    for x in (40, 50, 60):
        _s(doc, "M%d 42 L%d 80" % (x, x), P.WHITE, 4)


def eye_open(doc, c):
    _o(doc, "M8 50 Q50 6 92 50 Q50 94 8 50 Z", P.WHITE, P.line_for(c))
    doc.circle(50, 50, 18, fill=c)
    doc.circle(50, 50, 9, fill=P.INK_DARK)
    doc.circle(44, 44, 4, fill=P.WHITE)


def broom(doc, c):
    _s(doc, "M70 10 L50 52", P.line_for(P.COCOA), 10)
    _s(doc, "M70 10 L50 52", P.COCOA, 5)
    _o(doc, "M36 46 L66 58 L60 92 L16 76 Z", c)
    for x0 in (28, 38, 48):
        _s(doc, "M%d 60 L%d 82" % (x0 + 6, x0), P.shade(c, 0.3), 3)


def refresh(doc, c):
    """Two chasing arrows around a circle."""
    line = P.line_for(c)
    for start in (200, 20):
        a0, a1 = math.radians(start), math.radians(start + 130)
        r = 30
        x0, y0 = 50 + r * math.cos(a0), 50 + r * math.sin(a0)
        x1, y1 = 50 + r * math.cos(a1), 50 + r * math.sin(a1)
        d = "M%.1f %.1f A%d %d 0 0 1 %.1f %.1f" % (x0, y0, r, r, x1, y1)
        _s(doc, d, line, 17)
        _s(doc, d, c, 8)
        tx, ty = -math.sin(a1), math.cos(a1)      # direction of travel at the arc's end
        nx, ny = math.cos(a1), math.sin(a1)
        tip = (x1 + tx * 16, y1 + ty * 16)
        head = "M%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (x1 + nx * 14, y1 + ny * 14, tip[0], tip[1],
                                                      x1 - nx * 14, y1 - ny * 14)
        _o(doc, head, c, line, 4)


def globe(doc, c):
    _o(doc, ellipse_path(50, 50, 38, 38), c)
    _s(doc, "M12 50 L88 50 M50 12 Q30 50 50 88 M50 12 Q70 50 50 88 M20 30 Q50 40 80 30 M20 70 Q50 60 80 70",
       P.WHITE, 3.5)


def shield(doc, c):
    _o(doc, "M50 8 L84 22 Q84 70 50 92 Q16 70 16 22 Z", c)
    check_d = "M34 50 L46 62 L68 38"
    _s(doc, check_d, P.WHITE, 8)


def chat(doc, c):
    _o(doc, "M14 24 Q14 12 26 12 L74 12 Q86 12 86 24 L86 60 Q86 72 74 72 L44 72 L26 88 L30 72 L26 72 Q14 72 14 60 Z",
       c)
    doc.path(heart(50, 42, 13), fill=P.WHITE)


def lock(doc, c):
    _s(doc, "M32 46 L32 32 Q32 12 50 12 Q68 12 68 32 L68 46", P.line_for(c), 14)
    _s(doc, "M32 46 L32 32 Q32 12 50 12 Q68 12 68 32 L68 46", P.light(c, 0.5), 6)
    _o(doc, rounded_rect(20, 42, 60, 48, 10), c)
    doc.circle(50, 62, 7, fill=P.line_for(c))
    doc.rect(47, 62, 6, 14, rx=3, fill=P.line_for(c))


def hammer(doc, c):
    # A wooden handle under a crosswise head with a striking face at each end: the T shape is
    # what tells a hammer from a spatula or a ladle.
    doc.open(transform="rotate(-32 50 54)")
    _o(doc, rounded_rect(44, 34, 12, 60, 6), P.HONEY, P.line_for(P.COCOA))
    _o(doc, rounded_rect(42.5, 72, 15, 20, 6), P.ROSE)
    _s(doc, "M46 80 L54 78 M46 86 L54 84", P.light(P.ROSE, 0.5), 2.5)
    _o(doc, rounded_rect(22, 14, 56, 26, 9), c)
    for x in (10, 76):
        _o(doc, rounded_rect(x, 10, 14, 34, 5), P.shade(c, 0.22))
    doc.path(rounded_rect(28, 18, 40, 6, 3), fill=P.WHITE, opacity=0.6)
    doc.path(rounded_rect(13, 14, 4, 24, 2), fill=P.WHITE, opacity=0.45)
    doc.close()


def star_icon(doc, c):
    _o(doc, round_star(50, 52, 42, 20), c)
    doc.path("M36 40 Q40 32 48 30", fill="none", stroke=P.WHITE, stroke_width=5, stroke_linecap="round")


def heart_icon(doc, c):
    _o(doc, heart(50, 50, 38), c)
    doc.path("M30 36 Q34 26 44 26", fill="none", stroke=P.WHITE, stroke_width=6, stroke_linecap="round")


def question(doc, c):
    _s(doc, "M34 36 Q34 16 52 16 Q70 16 70 34 Q70 46 54 52 L52 64", P.line_for(c), 18)
    _s(doc, "M34 36 Q34 16 52 16 Q70 16 70 34 Q70 46 54 52 L52 64", c, 9)
    doc.circle(52, 84, 9, fill=c, stroke=P.line_for(c), stroke_width=4)


def exclaim(doc, c):
    _s(doc, "M50 18 L50 58", c, 16)
    doc.circle(50, 80, 9, fill=c)


def hand(doc, c):
    line = P.line_for(P.SKIN)
    _o(doc, "M40 92 L40 60 L30 52 Q24 44 32 40 L42 46 L42 14 Q42 6 50 6 Q58 6 58 14 L58 40 Q66 36 72 42 "
            "Q80 40 84 48 L84 76 Q84 92 68 92 Z", P.WHITE, line)
    _s(doc, "M58 40 L58 54 M72 42 L72 56", line, 3.5)


def palette_icon(doc, c):
    _o(doc, "M50 10 C80 10 94 34 90 54 C86 70 70 64 64 72 C58 82 70 92 52 92 C24 92 8 72 10 48 C12 26 28 10 50 10 Z",
       P.CREAM, P.line_for(P.COCOA))
    for (x, y), col in zip(((30, 40), (48, 26), (70, 32), (30, 64)), (P.ROSE, P.BUTTER, P.SKY, P.MINT)):
        doc.circle(x, y, 8, fill=col)


def closet(doc, c):
    _o(doc, rounded_rect(14, 8, 72, 84, 8), c)
    _s(doc, "M50 12 L50 88", P.line_for(c), 4)
    doc.circle(44, 50, 4, fill=P.BUTTER)
    doc.circle(56, 50, 4, fill=P.BUTTER)
    _s(doc, "M22 92 L22 96 M78 92 L78 96", P.line_for(c), 6)


def sparkles(doc, c):
    doc.path(sparkle(42, 54, 32), fill=c, stroke=P.line_for(c), stroke_width=3)
    doc.path(sparkle(76, 24, 14), fill=c)
    doc.path(sparkle(78, 78, 10), fill=c)


def window(doc, c):
    _o(doc, rounded_rect(16, 12, 68, 76, 30), P.WHITE, P.line_for(c))
    doc.rect(24, 20, 52, 60, rx=24, fill=P.SKY)
    _s(doc, "M50 20 L50 80 M24 50 L76 50", P.WHITE, 5)


def rug(doc, c):
    _o(doc, ellipse_path(50, 56, 44, 26), c)
    doc.ellipse(50, 56, 30, 16, fill=P.light(c, 0.4))
    doc.path(heart(50, 56, 8), fill=c)


def cat(doc, c):
    line = P.line_for(c)
    _o(doc, "M18 40 L22 10 L42 28 Q50 26 58 28 L78 10 L82 40 Q90 70 50 86 Q10 70 18 40 Z", c, line)
    for x in (38, 62):
        doc.ellipse(x, 52, 5, 7, fill=P.INK_DARK)
    doc.path("M46 62 L54 62 L50 67 Z", fill=P.ROSE)
    _s(doc, "M12 58 L28 60 M12 68 L28 66 M88 58 L72 60 M88 68 L72 66", line, 2.5)


def pattern_icon(doc, c):
    _o(doc, rounded_rect(12, 12, 76, 76, 16), P.CREAM, P.line_for(c))
    for x, y in ((32, 32), (68, 32), (50, 50), (32, 68), (68, 68)):
        doc.path(heart(x, y, 8), fill=c)


def handle_icon(doc, c):
    _s(doc, "M20 80 Q20 14 50 14 Q80 14 80 80", P.line_for(c), 16)
    _s(doc, "M20 80 Q20 14 50 14 Q80 14 80 80", c, 8)


def flower_icon(doc, c):
    for x, y, r in flower(50, 50, 44):
        doc.circle(x, y, r, fill=c, stroke=P.line_for(c), stroke_width=3)
    doc.circle(50, 50, 10, fill=P.BUTTER, stroke=P.line_for(P.BUTTER), stroke_width=3)


PICTOS = {
    "hanger": hanger, "dress": dress, "tshirt": tshirt, "skirt": skirt, "pants": pants, "sock": sock, "shoe": shoe,
    "hat": hat, "jacket": jacket, "face": face, "eye": eye, "eyebrow": eyebrow, "cheek": cheek, "lips": lips,
    "hair": hair, "hair_back": hair_back, "body": body, "bag": bag, "gem": gem, "coin": coin, "cash": cash,
    "sofa": sofa, "lamp": lamp, "plant": plant, "frame": frame, "wall": wall, "floor": floor, "bed": bed,
    "table": table, "shop": shop, "upgrade": upgrade, "clipboard": clipboard, "mirror": mirror, "trophy": trophy,
    "gear": gear, "wrench": wrench, "play": play, "gift": gift, "close": close, "arrow_left": arrow_left, "arrow_right": arrow_right,
    "arrow_up": arrow_up, "plus": plus, "check": check, "trash": trash, "eye_open": eye_open, "broom": broom,
    "refresh": refresh, "globe": globe, "shield": shield, "chat": chat, "lock": lock, "hammer": hammer,
    "star": star_icon, "heart": heart_icon, "question": question, "exclaim": exclaim, "hand": hand,
    "palette": palette_icon, "closet": closet, "sparkles": sparkles, "window": window, "rug": rug, "cat": cat,
    "pattern": pattern_icon, "handle": handle_icon, "flower": flower_icon,
}


def draw(doc, name, x, y, size, colour=P.ROSE):
    doc.open(transform="translate(%g %g) scale(%g)" % (round(x, 2), round(y, 2), round(size / 100.0, 4)))
    PICTOS[name](doc, colour)
    doc.close()
