"""Interface pictures ("UI/..."): buttons, switches, badges, panels, frames, the money panel,
the loading overlay and the title screen. Sizes are pixels on the 1080 x 1920 layout.

No text is drawn: labels are the game's own text elements laid over these pictures.
"""

import math

import items
import palette as P
import picto
from shapes import heart, rounded_rect, round_star, sparkle, star, scallop
from svg import Doc

# Button colour schemes: face, lower rim.
ACTIVE = (P.ROSE, P.BERRY)
GO = ("#8ED9B5", "#5BB592")
INACTIVE = ("#D9D2D8", "#B3A9B1")
SOFT = (P.PINK, P.ROSE)
GOLD = (P.BUTTER, P.HONEY)
SKYB = (P.SKY, P.DENIM)


def pill(doc, x, y, w, h, scheme, r=None, shine=True):
    """A soft pressable shape: darker rim below, gradient face, glossy top band."""
    face, rim = scheme
    r = h / 2 if r is None else r
    line = P.line_for(rim)
    doc.path(rounded_rect(x, y + 8, w, h - 8, r), fill=rim, stroke=line, stroke_width=5)
    doc.path(rounded_rect(x, y, w, h - 10, r), fill=doc.linear([(0, P.light(face, 0.35)), (1, face)]),
             stroke=line, stroke_width=5)
    if shine:
        doc.path(rounded_rect(x + r * 0.5, y + 7, w - r, (h - 10) * 0.32, (h - 10) * 0.16), fill=P.WHITE,
                 opacity=0.45)


def roundb(doc, cx, cy, r, scheme):
    face, rim = scheme
    line = P.line_for(rim)
    doc.circle(cx, cy + 6, r, fill=rim, stroke=line, stroke_width=5)
    doc.circle(cx, cy, r, fill=doc.radial([(0, P.light(face, 0.45)), (1, face)], cx=0.4, cy=0.3, r=0.8),
               stroke=line, stroke_width=5)
    doc.path("M%g %g A%g %g 0 0 1 %g %g" % (cx - r * 0.62, cy - r * 0.35, r * 0.7, r * 0.7, cx + r * 0.1,
                                           cy - r * 0.72),
             fill="none", stroke=P.WHITE, stroke_width=max(4, r * 0.12), stroke_linecap="round", opacity=0.6)


def tile(doc, x, y, w, h, fill=P.CREAM, border=P.PINK, r=28, dots=False):
    """A framed card: coloured rim, cream face, stitched edge."""
    line = P.line_for(border)
    inset = max(8, min(18, min(w, h) * 0.06))
    doc.path(rounded_rect(x, y + 8, w, h - 8, r), fill=P.shade(border, 0.2))
    doc.path(rounded_rect(x, y, w, h - 8, r), fill=doc.linear([(0, P.light(border, 0.3)), (1, border)]), stroke=line,
             stroke_width=5)
    ix, iy, iw, ih = x + inset, y + inset, w - 2 * inset, h - 8 - 2 * inset
    doc.path(rounded_rect(ix, iy, iw, ih, max(6, r - inset)), fill=doc.linear([(0, P.WHITE), (1, fill)]),
             stroke=P.shade(border, 0.1), stroke_width=3)
    doc.path(rounded_rect(ix + 10, iy + 10, iw - 20, ih - 20, max(4, r - inset - 10)), fill="none", stroke=border,
             stroke_width=3, opacity=0.7, stroke_dasharray="12 9")
    if dots:
        for i in range(int(iw // 70)):
            for j in range(int(ih // 70)):
                if (i + j) % 2 == 0:
                    doc.path(heart(ix + 45 + i * 70, iy + 45 + j * 70, 7), fill=border, opacity=0.16)


def new(w, h):
    return Doc(w, h)


# -- buttons the game names ---------------------------------------------------------------

def confirm(active, short=False):
    w, h = (260, 120) if short else (420, 140)
    d = new(w, h)
    pill(d, 4, 4, w - 8, h - 8, GO if active else INACTIVE)
    return d


def upgrade_button(active):
    d = new(260, 120)
    pill(d, 4, 4, 252, 112, GOLD if active else INACTIVE)
    picto.draw(d, "arrow_up", 22, 20, 70, P.MINT if active else "#EDE7EC")
    return d


def sound_switch(on):
    d = new(200, 100)
    track = ("#8ED9B5", "#5BB592") if on else INACTIVE
    pill(d, 4, 10, 192, 84, track, shine=False)
    kx = 148 if on else 52
    d.circle(kx, 48, 34, fill=P.WHITE, stroke=P.line_for(track[1]), stroke_width=5)
    d.circle(kx - 10, 38, 9, fill=P.CREAM)
    if on:
        # A little note on the knob.
        d.path("M%g 62 L%g 32 L%g 28 L%g 56" % (kx - 6, kx - 6, kx + 12, kx + 12), fill="none", stroke=track[1],
               stroke_width=5, stroke_linecap="round", stroke_linejoin="round")
        d.circle(kx - 12, 62, 7, fill=track[1])
        d.circle(kx + 6, 56, 7, fill=track[1])
    else:
        d.path("M%g 36 L%g 60 M%g 36 L%g 60" % (kx - 12, kx + 12, kx + 12, kx - 12), fill="none",
               stroke=INACTIVE[1], stroke_width=6, stroke_linecap="round")
    return d


def complete_mark(active):
    d = new(100, 100)
    if active:
        d.circle(50, 54, 42, fill="#5BB592")
        d.circle(50, 50, 42, fill=d.linear([(0, "#A8E6C8"), (1, "#7ACFA5")]), stroke=P.line_for("#5BB592"),
                 stroke_width=5)
        picto.draw(d, "check", 14, 12, 72, P.WHITE)
    else:
        # Twelve whole dashes round the ring: a pattern that does not divide the circumference
        # leaves a short stray dash where the stroke starts and ends.
        period = 2 * math.pi * 40 / 12
        d.circle(50, 50, 40, fill=P.WHITE, stroke="#C9C0C7", stroke_width=6,
                 stroke_dasharray="%.3f %.3f" % (period * 0.6, period * 0.4))
    return d


def check_icon(active):
    d = new(90, 90)
    if active:
        d.path(rounded_rect(6, 8, 78, 78, 22), fill="#5BB592")
        d.path(rounded_rect(6, 4, 78, 76, 22), fill="#8ED9B5", stroke=P.line_for("#5BB592"), stroke_width=5)
        picto.draw(d, "check", 10, 4, 70, P.WHITE)
    else:
        d.path(rounded_rect(8, 8, 74, 74, 22), fill="#F4EFF2", stroke="#CFC6CC", stroke_width=5)
    return d


def heart_mark(active):
    d = new(100, 100)
    if active:
        d.path(heart(50, 54, 42), fill=P.BERRY)
        d.path(heart(50, 50, 42), fill=d.radial([(0, "#FFC3D3"), (1, P.ROSE)], cx=0.4, cy=0.35, r=0.7),
               stroke=P.line_for(P.BERRY), stroke_width=5)
        d.path("M24 36 Q28 22 42 22", fill="none", stroke=P.WHITE, stroke_width=7, stroke_linecap="round")
    else:
        d.path(heart(50, 50, 40), fill="#FFF2F5", stroke="#E3C3CD", stroke_width=6)
    return d


def refresh_button(active):
    d = new(120, 120)
    roundb(d, 60, 56, 50, SKYB if active else INACTIVE)
    picto.draw(d, "refresh", 22, 18, 76, P.WHITE if active else "#F2EEF1")
    return d


def check_circle():
    d = new(140, 140)
    d.circle(70, 70, 62, fill=d.radial([(0, "#FFFFFF", 0), (0.7, "#FFF3B0", 0.3), (1, "#FFE38F", 0)]))
    d.circle(70, 70, 56, fill="none", stroke="#8ED9B5", stroke_width=8)
    for a in range(0, 360, 45):
        r = math.radians(a)
        d.path(sparkle(70 + 64 * math.cos(r), 70 + 64 * math.sin(r), 6), fill=P.BUTTER)
    return d


# -- generic buttons and icons for the scenes ------------------------------------------------

ROUND_BUTTONS = {
    # name: (pictogram, scheme, pictogram colour)
    "Btn_Shopping": ("hanger", SOFT, P.WHITE),
    "Btn_CashShop": ("gem", GOLD, P.ROSE),
    "Btn_RoomShop": ("sofa", SKYB, P.PEACH),
    "Btn_Management": ("clipboard", ("#BFE6D3", "#86C9A9"), P.PEACH),
    "Btn_ShopUpgrade": ("upgrade", GOLD, P.ROSE),
    "Btn_DressUp": ("mirror", SOFT, P.WHITE),
    "Btn_DesignBag": ("bag", ("#E3D2F5", P.PLUM), P.PINK),
    "Btn_Goals": ("trophy", SKYB, P.BUTTER),
    "Btn_Settings": ("gear", ("#E8E0E6", "#BBAFB8"), P.WHITE),
    "Btn_Admin": ("wrench", GOLD, P.WHITE),
    "Btn_Ads": ("play", GOLD, P.CORAL),
    "Btn_Closet": ("closet", SOFT, P.PEACH),
    "Btn_EditRoom": ("sofa", SKYB, P.PINK),
    "Btn_ClearRoom": ("broom", ("#E8E0E6", "#BBAFB8"), P.BUTTER),
    "Btn_ClearDress": ("hanger", ("#E8E0E6", "#BBAFB8"), P.WHITE),
    "Btn_ResetDress": ("refresh", SOFT, P.WHITE),
    "Btn_FullScreen": ("eye_open", SKYB, P.SKY),
    "Btn_Save": ("heart", GO, P.PINK),
    "Btn_Load": ("hanger", SKYB, P.WHITE),
    "Btn_Delete": ("trash", ("#E8E0E6", "#BBAFB8"), P.CORAL),
    "Btn_Language": ("globe", SKYB, P.MINT),
    "Btn_Privacy": ("shield", GO, P.SKY),
    "Btn_Social": ("chat", SOFT, P.ROSE),
    "Btn_Back": ("arrow_left", SOFT, P.WHITE),
    "Btn_Next": ("arrow_right", GO, P.WHITE),
    "Btn_Home": ("shop", SOFT, P.PINK),
    "Btn_Palette": ("palette", GOLD, P.WHITE),
}


def round_button(pic, scheme, colour, size=170):
    d = new(size, size)
    r = size / 2 - 8
    roundb(d, size / 2, size / 2 - 3, r, scheme)
    picto.draw(d, pic, size * 0.22, size * 0.19, size * 0.56, colour)
    return d


def small_button(pic, scheme, colour, size=100):
    return round_button(pic, scheme, colour, size)


def badge(kind="exclaim"):
    d = new(72, 72)
    d.circle(36, 38, 30, fill=P.BERRY)
    d.circle(36, 35, 30, fill=d.linear([(0, "#FF8FA3"), (1, "#F0557A")]), stroke=P.WHITE, stroke_width=5)
    picto.draw(d, kind, 14, 12, 44, P.WHITE)
    return d


def locker():
    d = new(110, 110)
    d.circle(55, 58, 48, fill="#6F6470", opacity=0.35)
    picto.draw(d, "lock", 15, 12, 80, "#B9AEB6")
    return d


def money_icon(kind):
    d = new(96, 96)
    picto.draw(d, kind, 0, 0, 96)
    return d


def unknown_item():
    d = new(200, 200)
    d.circle(100, 100, 78, fill="#EFE6EB")
    picto.draw(d, "hanger", 40, 36, 120, "#D4C8CF")
    picto.draw(d, "question", 118, 20, 60, "#CDBFC7")
    return d


# -- panels and frames ------------------------------------------------------------------------

def panel(w, h, border=P.PINK, header=True):
    d = new(w, h)
    top = 50 if header else 6
    tile(d, 6, top, w - 12, h - top - 6, fill="#FFF5EE", border=border, r=60, dots=True)
    if header:
        hx, hw = w * 0.18, w * 0.64
        d.path(rounded_rect(hx, 14, hw, 100, 50), fill=P.shade(border, 0.2))
        d.path(rounded_rect(hx, 8, hw, 96, 48), fill=d.linear([(0, P.light(border, 0.4)), (1, P.ROSE)]),
               stroke=P.line_for(P.ROSE), stroke_width=5)
        d.path(rounded_rect(hx + 30, 16, hw - 60, 24, 12), fill=P.WHITE, opacity=0.5)
    return d


def header_plate(w=680, h=130, colour=P.ROSE):
    d = new(w, h)
    line = P.line_for(colour)
    tail = "M40 40 L120 40 L120 110 L40 110 L70 75 Z"
    d.path(tail, fill=P.shade(colour, 0.2), stroke=line, stroke_width=5, stroke_linejoin="round")
    d.path("M%g 40 L%g 40 L%g 75 L%g 110 L%g 110 Z" % (w - 120, w - 40, w - 70, w - 40, w - 120),
           fill=P.shade(colour, 0.2), stroke=line, stroke_width=5, stroke_linejoin="round")
    d.path(rounded_rect(90, 14, w - 180, h - 38, 30), fill=d.linear([(0, P.light(colour, 0.35)), (1, colour)]),
           stroke=line, stroke_width=5)
    d.path(rounded_rect(120, 22, w - 240, 20, 10), fill=P.WHITE, opacity=0.45)
    return d


def dim():
    d = new(1080, 1920)
    d.rect(0, 0, 1080, 1920, fill="#3A2A35", opacity=0.55)
    return d


def frame_item(selected=False, w=200, h=200):
    d = new(w, h)
    border = P.ROSE if selected else "#EBCFD9"
    d.path(rounded_rect(5, 9, w - 10, h - 14, 30), fill="#EAD7DF")
    d.path(rounded_rect(5, 5, w - 10, h - 14, 30), fill=d.linear([(0, P.WHITE), (1, "#FFF4F7")]), stroke=border,
           stroke_width=6 if selected else 4)
    if selected:
        d.path(sparkle(w - 26, 26, 14), fill=P.BUTTER, stroke=P.line_for(P.HONEY), stroke_width=2)
    return d


def frame_row(w=880, h=210, inset=True):
    """A list row with the square inset at its left that holds the row's icon; without the
    inset, a tile whose picture and words lie anywhere on it."""
    d = new(w, h)
    d.path(rounded_rect(5, 10, w - 10, h - 14, 40), fill="#EBCFD9")
    d.path(rounded_rect(5, 5, w - 10, h - 16, 40), fill=d.linear([(0, P.WHITE), (1, "#FFF3EC")]), stroke="#E7C3D0",
           stroke_width=4)
    if inset:
        d.path(rounded_rect(24, 22, h - 50, h - 50, 28), fill="#FBE8EE", stroke="#F0CFDA", stroke_width=3)
    return d


def receipt(w=480, h=720, teeth=10, m=8):
    """The checkout's slip, drawn at the size it shows: its rows and the rules between them are
    the game's own elements, so a rule always lies between two rows, never through a word."""
    d = new(w, h)
    inner = w - 2 * m
    edge = " ".join("L%g %g L%g %g" % (w - m - inner * (i + 0.5) / teeth, h - m, w - m - inner * (i + 1) / teeth,
                                        h - m - 28) for i in range(teeth))
    body = "M%g %g Q%g %g %g %g L%g %g Q%g %g %g %g L%g %g %s Z" % (
        m, m + 20, m, m, m + 20, m, w - m - 20, m, w - m, m, w - m, m + 20, w - m, h - m - 28, edge)
    d.path(body, fill=P.WHITE, stroke="#D9C6CF", stroke_width=5, stroke_linejoin="round")
    d.path(heart(w / 2, 70, 26), fill=P.PINK, stroke=P.line_for(P.PINK), stroke_width=4)
    return d


def receipt_rule(w=424, h=12, width=4, dash=14, gap=10):
    """A dashed rule between two of the slip's rows, whole dashes at both ends."""
    d = new(w, h)
    n = int((w - width + gap) // (dash + gap))
    length = n * dash + (n - 1) * gap
    x0 = (w - length) / 2
    d.line(x0, h / 2, x0 + length, h / 2, stroke="#E5D2DA", stroke_width=width,
           stroke_dasharray="%g %g" % (dash, gap))
    return d


def slot(w=260, h=260):
    d = new(w, h)
    d.circle(w / 2, h / 2 + 6, w / 2 - 12, fill="#EAD7DF")
    d.circle(w / 2, h / 2, w / 2 - 12, fill=d.radial([(0, P.WHITE), (1, "#FFEFF4")]), stroke="#F0CFDA",
             stroke_width=5)
    return d


def closet_card(w=240, h=330):
    d = new(w, h)
    d.path(rounded_rect(6, 10, w - 12, h - 14, 30), fill="#D9C0CB")
    d.path(rounded_rect(6, 6, w - 12, h - 16, 30), fill=d.linear([(0, "#FFFFFF"), (1, "#FCEEF3")]),
           stroke="#E7C3D0", stroke_width=5)
    d.ellipse(w / 2, h - 50, 70, 14, fill="#F1DCE4")
    picto.draw(d, "hanger", w / 2 - 30, 14, 60, P.ROSE)
    return d


def bubble(w, h, tail="bottom", colour=P.WHITE, border="#E7C3D0"):
    d = new(w, h)
    bh = h - 50
    line = border
    if tail is None:
        t = None
    elif tail == "bottom":
        t = "M%g %g L%g %g L%g %g Z" % (w * 0.3, bh - 10, w * 0.26, h - 6, w * 0.44, bh - 10)
    elif tail == "left":
        t = "M30 %g L2 %g L40 %g Z" % (bh * 0.5, bh * 0.8, bh * 0.7)
    else:
        t = "M%g %g L%g %g L%g %g Z" % (w - 30, bh * 0.5, w - 2, bh * 0.8, w - 40, bh * 0.7)
    if t is None:  # a message card: the cat who speaks sits inside it
        d.path(rounded_rect(10, 10, w - 20, h - 20, 60), fill=colour, stroke=line, stroke_width=5)
        return d
    d.path(t, fill=colour, stroke=line, stroke_width=10, stroke_linejoin="round")
    d.path(rounded_rect(10, 10, w - 20, bh - 10, min(60, bh / 2 - 10)), fill=colour, stroke=line, stroke_width=5)
    d.path(t, fill=colour)
    return d


def guest_cue():
    """Over a waiting guest's head: a round speech bubble with a hanger, her wish to be styled."""
    d = new(120, 130)
    t = "M46 96 L52 124 L74 98 Z"
    d.path(t, fill=P.WHITE, stroke=P.line_for(P.PINK), stroke_width=8, stroke_linejoin="round")
    d.circle(60, 56, 50, fill=P.WHITE, stroke=P.line_for(P.PINK), stroke_width=5)
    d.path(t, fill=P.WHITE)
    picto.draw(d, "hanger", 24, 20, 72, P.ROSE)
    return d


def clock_icon():
    """The countdown's clock."""
    d = new(100, 100)
    d.circle(50, 52, 42, fill=P.WHITE, stroke=P.line_for(P.SKY), stroke_width=8)
    d.circle(50, 52, 34, fill=P.light(P.SKY, 0.5))
    d.path("M50 30 L50 52 L66 60", fill="none", stroke=P.INK_SOFT, stroke_width=7, stroke_linecap="round",
           stroke_linejoin="round")
    d.circle(50, 52, 5, fill=P.INK_SOFT)
    return d


def gauge_back():
    d = new(540, 56)
    d.path(rounded_rect(4, 4, 532, 48, 24), fill="#F3DCE4", stroke=P.line_for(P.PINK), stroke_width=5)
    d.path(rounded_rect(18, 16, 504, 24, 12), fill="#E8C6D2")
    return d


def gauge_fill():
    d = new(486, 15)
    d.rect(0, 0, 486, 15, rx=7.5, fill=d.linear([(0, "#FFB3C6"), (1, P.ROSE)], x2=0, y2=1))
    d.rect(6, 2, 474, 4, rx=2, fill=P.WHITE, opacity=0.6)
    return d


def money_panel():
    d = new(400, 110)
    d.path(rounded_rect(40, 18, 350, 80, 40), fill="#5E4452", opacity=0.25)
    d.path(rounded_rect(40, 12, 350, 80, 40), fill=d.linear([(0, P.WHITE), (1, "#FFF1F4")]),
           stroke=P.line_for(P.PINK), stroke_width=5)
    return d


def swatch():
    d = new(96, 96)
    d.circle(48, 52, 40, fill="#BDBDBD")
    d.circle(48, 48, 40, fill=P.WHITE, stroke="#8F8F8F", stroke_width=5)
    d.path("M24 38 Q30 24 46 20", fill="none", stroke=P.WHITE, stroke_width=6, stroke_linecap="round")
    return d


def swatch_ring():
    d = new(110, 110)
    d.circle(55, 55, 50, fill="none", stroke=P.WHITE, stroke_width=8)
    d.circle(55, 55, 50, fill="none", stroke=P.ROSE, stroke_width=4)
    return d


def shadow(w=240, h=60):
    d = new(w, h)
    d.ellipse(w / 2, h / 2, w / 2 - 4, h / 2 - 4, fill=d.radial([(0, "#5E4452", 0.35), (1, "#5E4452", 0)]))
    return d


def burst(size, colours=(P.BUTTER, P.PINK, P.MINT, P.SKY), rays=12, confetti=True):
    d = new(size, size)
    c = size / 2
    d.circle(c, c, c * 0.9, fill=d.radial([(0, "#FFFFFF", 0.95), (0.45, "#FFF6C8", 0.6), (1, "#FFE38F", 0)]))
    for i in range(rays):
        a = math.radians(i * 360 / rays)
        x, y = c + c * 0.62 * math.cos(a), c + c * 0.62 * math.sin(a)
        d.path(sparkle(x, y, size * (0.07 if i % 2 else 0.045)), fill=colours[i % len(colours)],
               stroke=P.WHITE, stroke_width=2)
    if confetti:
        for i in range(18):
            a = math.radians(i * 20 + 7)
            r = c * (0.35 + 0.5 * ((i * 37) % 10) / 10)
            x, y = c + r * math.cos(a), c + r * math.sin(a)
            col = colours[(i + 1) % len(colours)]
            if i % 3 == 0:
                d.path(heart(x, y, size * 0.018), fill=col)
            elif i % 3 == 1:
                d.circle(x, y, size * 0.012, fill=col)
            else:
                d.path(star(x, y, size * 0.02, size * 0.009), fill=col)
    return d


def perfect():
    d = new(620, 320)
    d.path(rounded_rect(30, 90, 560, 150, 75), fill=P.shade(P.ROSE, 0.2))
    d.path(rounded_rect(30, 80, 560, 150, 75), fill=d.linear([(0, "#FFC9D8"), (1, P.ROSE)]),
           stroke=P.line_for(P.BERRY), stroke_width=6)
    for x, s in ((70, 40), (550, 40), (310, 62)):
        d.path(round_star(x, 80 if x == 310 else 100, s, s * 0.48), fill=P.BUTTER, stroke=P.line_for(P.HONEY),
               stroke_width=4)
    for x, y in ((130, 40), (490, 40), (200, 280), (420, 280)):
        d.path(sparkle(x, y, 18), fill=P.BUTTER)
    d.path(heart(96, 250, 22), fill=P.PINK, stroke=P.line_for(P.PINK), stroke_width=3)
    d.path(heart(524, 250, 22), fill=P.PINK, stroke=P.line_for(P.PINK), stroke_width=3)
    return d


def rosette(size=420, colour=P.ROSE):
    d = new(size, size)
    c = size / 2
    for x0, rot in ((c - 60, 12), (c + 60, -12)):
        tail = "M%g %g L%g %g L%g %g L%g %g L%g %g Z" % (x0 - 34, c, x0 + 34, c, x0 + 40 + rot, size - 16, x0 + rot,
                                                         size - 46, x0 - 40 + rot, size - 16)
        d.path(tail, fill=P.shade(colour, 0.15), stroke=P.line_for(colour), stroke_width=5, stroke_linejoin="round")
    pts = []
    for i in range(32):
        a = math.radians(i * 360 / 32)
        r = c * (0.78 if i % 2 == 0 else 0.7)
        pts.append("%s%.1f %.1f" % ("M" if i == 0 else "L", c + r * math.cos(a), c * 0.9 + r * math.sin(a)))
    d.path(" ".join(pts) + " Z", fill=P.light(colour, 0.3), stroke=P.line_for(colour), stroke_width=5,
           stroke_linejoin="round")
    d.circle(c, c * 0.9, c * 0.52, fill=d.linear([(0, P.WHITE), (1, "#FFF0D0")]), stroke=P.line_for(colour),
             stroke_width=5)
    d.path(round_star(c, c * 0.9, c * 0.34, c * 0.16), fill=P.BUTTER, stroke=P.line_for(P.HONEY), stroke_width=5)
    return d


def hammer_pic():
    d = new(320, 320)
    d.open(transform="rotate(-20 160 160)")
    picto.draw(d, "hammer", 20, 20, 280, "#B7C6E0")
    d.close()
    for x, y, s in ((60, 60, 16), (270, 110, 12), (250, 270, 14)):
        d.path(sparkle(x, y, s), fill=P.BUTTER)
    return d


def banner(w=900, h=300, colour=P.ROSE):
    d = new(w, h)
    line = P.line_for(colour)
    for sx in (1, -1):
        x0 = 20 if sx > 0 else w - 20
        d.path("M%g 120 L%g 120 L%g 250 L%g 250 L%g 185 Z" % (x0, x0 + sx * 150, x0 + sx * 150, x0, x0 + sx * 50),
               fill=P.shade(colour, 0.25), stroke=line, stroke_width=5, stroke_linejoin="round")
    d.path("M100 70 Q%g 20 %g 70 L%g 220 Q%g 170 100 220 Z" % (w / 2, w - 100, w - 100, w / 2),
           fill=d.linear([(0, P.light(colour, 0.3)), (1, colour)]), stroke=line, stroke_width=6,
           stroke_linejoin="round")
    d.path("M130 90 Q%g 48 %g 90" % (w / 2, w - 130), fill="none", stroke=P.WHITE, stroke_width=8, opacity=0.5,
           stroke_linecap="round")
    for x in (150, w - 150):
        d.path(round_star(x, 145, 26, 12), fill=P.BUTTER, stroke=P.line_for(P.HONEY), stroke_width=3)
    return d


def house_banner(w=1080, h=150):
    """The house promotion strip at the bottom of the screen: a striped awning band with the
    shop's bag between sparkles, no words, so it reads in every language."""
    d = new(w, h)
    d.rect(0, 0, w, h, fill=d.linear([(0, "#FFF1F5"), (1, "#FFD9E4")]))
    for i in range(0, w, 90):
        d.rect(i, 0, 45, 26, fill=P.light(P.ROSE, 0.35))
    d.rect(0, 26, w, 6, fill=P.ROSE)
    cx = w / 2
    d.path("M%g 62 Q%g 36 %g 62" % (cx - 26, cx, cx + 26), fill="none", stroke=P.line_for(P.ROSE),
           stroke_width=7, stroke_linecap="round")
    d.rect(cx - 48, 60, 96, 76, rx=14, fill=P.ROSE, stroke=P.line_for(P.ROSE), stroke_width=4)
    d.path(round_star(cx, 98, 20, 9), fill=P.BUTTER, stroke=P.line_for(P.HONEY), stroke_width=3)
    for k, x in enumerate((140, 300, 420, w - 420, w - 300, w - 140)):
        y = 90 if k % 2 == 0 else 76
        d.path(sparkle(x, y, 18 if k % 2 == 0 else 13), fill=P.BUTTER if k % 3 else P.PINK)
    for x in (220, w - 220):
        d.path(round_star(x, 96, 22, 10), fill=P.MINT, stroke=P.line_for(P.MINT), stroke_width=3)
    return d


def tutorial_picture(kind):
    d = new(420, 320)
    tile(d, 10, 10, 400, 300, fill="#FFF6EE", border=P.SKY, r=40)
    if kind == "Play":
        picto.draw(d, "face", 60, 50, 150)
        picto.draw(d, "chat", 210, 40, 140, P.PINK)
        picto.draw(d, "hand", 150, 150, 130)
    elif kind == "FreePlay":
        picto.draw(d, "dress", 70, 60, 170, P.LAVENDER)
        picto.draw(d, "sparkles", 230, 50, 130, P.BUTTER)
        picto.draw(d, "hand", 220, 160, 120)
    else:
        picto.draw(d, "mirror", 60, 50, 190)
        picto.draw(d, "hanger", 240, 60, 130, P.ROSE)
        picto.draw(d, "hand", 230, 170, 110)
    return d


def inventory_tray():
    d = new(1080, 560)
    d.path("M0 40 Q0 0 40 0 L1040 0 Q1080 0 1080 40 L1080 560 L0 560 Z", fill="#F6D9E2")
    d.path("M0 52 Q0 14 40 14 L1040 14 Q1080 14 1080 52 L1080 560 L0 560 Z",
           fill=d.linear([(0, "#FFF8F3"), (1, "#FFEFF2")]), stroke="#E9BFCD", stroke_width=6)
    d.path("M0 60 " + scallop(0, 1080, 60, 18, 10), fill="none", stroke=P.PINK, stroke_width=6, opacity=0.7)
    for i in range(8):
        d.circle(70 + i * 135, 520, 6, fill=P.PINK, opacity=0.4)
    return d


def play_background():
    """The fitting room's wall and curtains; the floor and the rug are pictures of their own
    (play_floor, play_rug) that the play screen lays under the guest's feet."""
    d = new(1080, 1920)
    d.rect(0, 0, 1080, 1920, fill=d.linear([(0, "#FFE9F0"), (0.6, "#FFF3EA"), (1, "#FBE3D9")]))
    # Wallpaper stripes and a curtain either side: a fitting room.
    for x in range(0, 1080, 90):
        d.rect(x, 0, 45, 1920, fill=P.WHITE, opacity=0.35)
    for sx in (0, 1):
        x0 = 0 if sx == 0 else 1080
        s = 1 if sx == 0 else -1
        d.path("M%g 0 L%g 0 C%g 500 %g 1200 %g 1920 L%g 1920 Z" % (x0, x0 + s * 230, x0 + s * 200, x0 + s * 120,
                                                               x0 + s * 170, x0), fill=P.ROSE, opacity=0.9)
        for k in range(3):
            xx = x0 + s * (50 + k * 55)
            d.path("M%g 0 C%g 500 %g 1200 %g 1910" % (xx, xx - s * 10, xx - s * 40, xx - s * 10), fill="none",
                   stroke=P.shade(P.ROSE, 0.25), stroke_width=6, opacity=0.6)
        # A tie-back: a sash across the curtain from the screen's edge, its knob at the
        # curtain's edge, so the knob reads as holding the curtain rather than floating.
        d.path("M%g 846 L%g 846 L%g 874 L%g 874 Z" % (x0 - s * 10, x0 + s * 150, x0 + s * 150, x0 - s * 10),
               fill=P.BUTTER, stroke=P.line_for(P.HONEY), stroke_width=5)
        d.circle(x0 + s * 160, 860, 26, fill=P.BUTTER, stroke=P.line_for(P.HONEY), stroke_width=5)
    d.path("M0 0 L1080 0 L1080 110 " + scallop(1080, 0, 110, 12, 22), fill=P.light(P.ROSE, 0.2),
           stroke=P.line_for(P.ROSE), stroke_width=6)
    return d


def play_floor():
    """The fitting room's floor from the wall's foot down, drawn to any height."""
    d = new(1080, 800)
    d.rect(0, 0, 1080, 800, fill=d.linear([(0, "#F3CDBD"), (1, "#E7B3A2")]))
    d.rect(0, 0, 1080, 16, fill=P.WHITE, opacity=0.8)
    d.rect(0, 16, 1080, 40, fill=d.linear([(0, "#5E4452", 0.14), (1, "#5E4452", 0)]))
    return d


def play_rug():
    """The round rug the guest stands on (and the bag, while it is packed)."""
    d = new(840, 180)
    d.ellipse(420, 90, 416, 86, fill="#FFFFFF", opacity=0.4)
    d.ellipse(420, 90, 330, 64, fill=P.PINK, opacity=0.6)
    return d


def packing_table():
    d = new(1080, 900)
    d.path(rounded_rect(40, 120, 1000, 700, 60), fill="#E7B9A6")
    d.path(rounded_rect(40, 100, 1000, 700, 60), fill=d.linear([(0, "#FFE4D4"), (1, "#F6CDB8")]),
           stroke=P.line_for(P.PEACH), stroke_width=6)
    # Tissue paper.
    d.path("M160 180 L920 150 L960 700 L120 730 Z", fill=P.WHITE, opacity=0.85, stroke="#F0D9E0", stroke_width=4)
    d.path("M200 220 L880 200 L910 660 L170 690 Z", fill=P.PINK, opacity=0.25)
    for x, y in ((240, 260), (820, 240), (860, 620), (220, 640)):
        d.path(heart(x, y, 20), fill=P.ROSE, opacity=0.5)
    return d


def palette_back():
    d = new(1020, 280)
    d.path(rounded_rect(6, 14, 1008, 260, 60), fill="#E8C6D2")
    d.path(rounded_rect(6, 6, 1008, 258, 60), fill=d.linear([(0, P.WHITE), (1, "#FFF1F4")]), stroke="#E7C3D0",
           stroke_width=5)
    return d


# -- title and loading ---------------------------------------------------------------------------

def _sky(d, top="#FFD9E6", mid="#FFEBDD", bottom="#FFF6E9"):
    d.rect(0, 0, 1080, 1920, fill=d.linear([(0, top), (0.55, mid), (1, bottom)]))
    d.rect(0, 0, 1080, 1920, fill=d.radial([(0, "#FFFFFF", 0.85), (1, "#FFFFFF", 0)], cx=0.5, cy=0.36, r=0.5))


def _sparkles(d, pts, colour="#FFFFFF", opacity=0.85):
    for x, y, r in pts:
        d.path(sparkle(x, y, r), fill=colour, opacity=opacity)


def title_background():
    d = new(1080, 1920)
    _sky(d)
    for x, y, r in ((140, 520, 10), (930, 430, 14), (860, 760, 8), (220, 860, 12), (540, 190, 9), (980, 1060, 10)):
        d.circle(x, y, r, fill=P.WHITE, opacity=0.6)
    _sparkles(d, ((180, 320, 26), (900, 620, 20), (760, 240, 15), (300, 1100, 18), (820, 1180, 22)))
    # Awning along the top.
    d.path("M0 0 H1080 V120 " + scallop(1080, 0, 120, 8, 26), fill=P.ROSE, stroke=P.line_for(P.ROSE),
           stroke_width=6)
    for i in range(8):
        x0 = i * 135
        if i % 2:
            d.path("M%g 0 H%g V120 Q%g 172 %g 120 Z" % (x0, x0 + 135, x0 + 67.5, x0), fill=P.WHITE, opacity=0.9)
    # Shop floor and a row of pastel shop fronts.
    d.rect(0, 1500, 1080, 420, fill=d.linear([(0, "#F3C9B8"), (1, "#E9AE9C")]))
    for i, col in enumerate((P.MINT, P.LAVENDER, P.BUTTER, P.SKY)):
        x = 40 + i * 260
        d.path(rounded_rect(x, 1300, 220, 220, 30), fill=P.light(col, 0.3), stroke=P.line_for(col),
               stroke_width=5)
        d.path(rounded_rect(x + 30, 1350, 160, 110, 20), fill=P.WHITE, opacity=0.8)
        picto.draw(d, ("dress", "hat", "bag", "shoe")[i], x + 60, 1355, 100, (P.ROSE, P.CORAL, P.PINK, P.PLUM)[i])
    for x in range(0, 1080, 120):
        d.path("M%g 1560 L%g 1560" % (x + 20, x + 80), stroke="#FFFFFF", stroke_width=6, opacity=0.4,
               stroke_linecap="round")
    return d


def title_bag(size=400):
    d = new(size, size)
    s = size / 400.0
    d.open(transform="scale(%g)" % s)
    d.ellipse(200, 372, 130, 18, fill="#C98F9F", opacity=0.35)
    d.path("M130 140 Q130 50 200 50 Q270 50 270 140", fill="none", stroke=P.line_for(P.BERRY), stroke_width=22,
           stroke_linecap="round")
    d.path("M130 140 Q130 50 200 50 Q270 50 270 140", fill="none", stroke=P.BERRY, stroke_width=12,
           stroke_linecap="round")
    d.path("M70 130 L330 130 L356 360 L44 360 Z", fill=d.linear([(0, "#FFC6D6"), (1, P.ROSE)]),
           stroke=P.line_for(P.ROSE), stroke_width=7, stroke_linejoin="round")
    d.path("M70 130 L330 130 L334 170 L66 170 Z", fill=P.light(P.ROSE, 0.5), stroke=P.line_for(P.ROSE),
           stroke_width=5, stroke_linejoin="round")
    d.path(heart(200, 255, 58), fill=P.WHITE, stroke=P.line_for(P.ROSE), stroke_width=5)
    d.path(heart(200, 255, 34), fill=P.PINK)
    for x, y, r in ((330, 90, 22), (60, 110, 14), (350, 250, 12)):
        d.path(sparkle(x, y, r), fill=P.BUTTER, stroke=P.line_for(P.HONEY), stroke_width=2)
    d.close()
    return d


def loading_background():
    d = new(1080, 1920)
    _sky(d, "#FCD3E1", "#FFE6EE", "#FFF3EA")
    for i in range(40):
        x, y = (i * 263) % 1080, (i * 431) % 1920
        if i % 2:
            d.path(heart(x, y, 12 + (i % 3) * 5), fill=P.WHITE, opacity=0.5)
        else:
            d.circle(x, y, 7 + (i % 4) * 2, fill=P.WHITE, opacity=0.45)
    return d


def loading_spinner():
    d = new(260, 260)
    for i in range(8):
        a = math.radians(-90 + i * 45)
        x, y = 130 + 92 * math.cos(a), 130 + 92 * math.sin(a)
        d.path(heart(x, y, 10 + i * 1.6), fill=P.WHITE, opacity=0.35 + i * 0.08)
    return d


# -- table-driven icons ------------------------------------------------------------------------

TAB_PICTO = {"body": "body", "eyes": "eye", "brows": "eyebrow", "cheeks": "cheek", "lips": "lips",
             "hair_front": "hair", "hair_back": "hair_back", "top": "tshirt", "bottom": "skirt", "socks": "sock",
             "shoes": "shoe", "hat": "hat", "outer": "jacket", "dress": "dress", "acc": "star", "bag": "bag"}
TAB_COLOUR = {"body": P.SKIN, "eyes": P.EYES, "brows": P.HAIR, "cheeks": P.BLUSH, "lips": P.ROSE, "hair_front": P.HAIR,
              "hair_back": P.HAIR, "top": P.PINK, "bottom": P.SKY, "socks": P.LAVENDER, "shoes": P.CORAL,
              "hat": P.BUTTER, "outer": P.MINT, "dress": P.LILAC, "acc": P.BUTTER, "bag": P.CORAL}

# Dress tabs the game names, used while the dress tab table is not written yet.
KNOWN_TABS = ["Body", "Face_Eye", "Face_Eyebrow", "Face_Cheek", "Face_Lips", "Hair_Front", "Hair_Back", "Outer",
              "D_Top", "D_Bottom", "D_Socks", "D_Shoes", "D_Hat"]


def tab_icon(tab):
    """Tab button picture; the game tints unselected tabs brown, so it is drawn light."""
    fam, _ = items.parse(tab, tab)
    d = new(150, 150)
    d.path(rounded_rect(6, 10, 138, 134, 36), fill="#E9D9DF")
    d.path(rounded_rect(6, 6, 138, 132, 36), fill=d.linear([(0, P.WHITE), (1, "#FFF4F0")]), stroke="#E6C9D3",
           stroke_width=4)
    picto.draw(d, TAB_PICTO.get(fam, "star"), 25, 22, 100, TAB_COLOUR.get(fam, P.PINK))
    return d


def play_icon(category):
    """A free-play part: the category on a sparkly badge, meaning any item of it will do."""
    fam, _ = items.parse(category, category)
    d = new(160, 160)
    d.circle(80, 84, 70, fill=P.shade(P.BUTTER, 0.2))
    d.circle(80, 80, 70, fill=d.radial([(0, P.WHITE), (1, "#FFF0B8")]), stroke=P.line_for(P.HONEY), stroke_width=5)
    picto.draw(d, TAB_PICTO.get(fam, "star"), 30, 28, 100, TAB_COLOUR.get(fam, P.PINK))
    d.path(sparkle(132, 28, 16), fill=P.BUTTER, stroke=P.line_for(P.HONEY), stroke_width=2)
    d.path(sparkle(26, 132, 11), fill=P.PINK)
    return d


SHOP_COLOURS = [P.PINK, P.MINT, P.SKY, P.LAVENDER, P.BUTTER, P.PEACH, P.LILAC, P.TEAL, P.CORAL, P.SAGE]


def shop_icon(index):
    col = SHOP_COLOURS[index % len(SHOP_COLOURS)]
    d = new(180, 180)
    d.circle(90, 96, 80, fill=P.shade(col, 0.2))
    d.circle(90, 90, 80, fill=d.radial([(0, P.WHITE), (1, P.light(col, 0.4))]), stroke=P.line_for(col),
             stroke_width=5)
    picto.draw(d, "shop", 30, 28, 120, P.shade(col, 0.05) if col != P.BUTTER else P.CORAL)
    # A star per level, so neighbouring shops read apart even when tinted grey.
    n = index % 5 + 1
    for i in range(n):
        x = 90 + (i - (n - 1) / 2) * 24
        d.path(round_star(x, 156, 11, 5), fill=P.BUTTER, stroke=P.line_for(P.HONEY), stroke_width=2)
    return d


def generate(w, read_table):
    fixed = {
        "UI/UI_Confirm_Active": confirm(True), "UI/UI_Confirm_Inactive": confirm(False),
        "UI/UI_Confirm_Active_Short": confirm(True, True), "UI/UI_Confirm_Inactive_Short": confirm(False, True),
        "UI/UI_Button_Upgrade_Active": upgrade_button(True), "UI/UI_Button_Upgrade_Inactive": upgrade_button(False),
        "UI/UI_Button_On": sound_switch(True), "UI/UI_Button_Off": sound_switch(False),
        "UI/UI_Image_Complete_Active": complete_mark(True), "UI/UI_Image_Complete_Inactive": complete_mark(False),
        "UI/UI_Image_Heart_Active": heart_mark(True), "UI/UI_Image_Heart_Inactive": heart_mark(False),
        "UI/Icon_Check_Active": check_icon(True), "UI/Icon_Check_Inactive": check_icon(False),
        "UI/Btn_Refresh_Active": refresh_button(True), "UI/Btn_Refresh_Inactive": refresh_button(False),
        "UI/Btn_Ok": confirm(True, True),
        "UI/Image_CheckCircle": check_circle(),
        "UI/Title_Background": title_background(), "UI/Title_Bag": title_bag(),
        "UI/Banner_House": house_banner(),
        "UI/Loading_Background": loading_background(), "UI/Loading_Spinner": loading_spinner(),
        "UI/Btn_Close": small_button("close", ("#FFB7C5", P.ROSE), P.WHITE, 110),
        "UI/Btn_Remove": small_button("close", ("#FF9FA8", "#E5707E"), P.WHITE, 90),
        "UI/Btn_Plus": small_button("plus", GO, P.WHITE, 80),
        "UI/Badge_Alarm": badge(), "UI/Icon_Locker": locker(),
        "UI/Icon_Coin": money_icon("coin"), "UI/Icon_Cash": money_icon("cash"),
        "UI/Icon_Unknown": unknown_item(),
        "UI/Panel_Large": panel(960, 1400), "UI/Panel_Medium": panel(900, 1000), "UI/Panel_Small": panel(840, 600),
        "UI/Panel_Message": bubble(880, 640, None), "UI/Panel_Header": header_plate(), "UI/Panel_Dim": dim(),
        "UI/Panel_Money": money_panel(), "UI/Panel_Receipt": receipt(),
        "UI/Receipt_Rule": receipt_rule(), "UI/Receipt_SumRule": receipt_rule(width=6), "UI/Panel_Packing": packing_table(),
        "UI/Frame_Item": frame_item(), "UI/Frame_Item_Selected": frame_item(True), "UI/Frame_Row": frame_row(),
        "UI/Frame_Tile": frame_row(460, 250, inset=False),
        "UI/Frame_RowPlain": frame_row(880, 170, inset=False),
        "UI/Frame_Slot": slot(), "UI/Frame_Closet": closet_card(), "UI/Frame_Language": frame_item(False, 700, 130),
        "UI/Bubble_Speech": bubble(620, 300), "UI/Bubble_Alarm": bubble(480, 230),
        "UI/Bubble_Request": bubble(680, 440),
        "UI/Gage_Back": gauge_back(), "UI/Gage_Fill": gauge_fill(),
        "UI/Swatch": swatch(), "UI/Swatch_Ring": swatch_ring(), "UI/Bg_ColorPalette": palette_back(),
        "UI/Image_Shadow": shadow(), "UI/Image_Perfect": perfect(), "UI/Image_Complete": rosette(),
        "UI/Image_Hammer": hammer_pic(), "UI/Image_Effect": burst(1000), "UI/Image_Effect_Small": burst(360, rays=8,
                                                                                                         confetti=False),
        "UI/Image_Message": banner(), "UI/Image_Tutorial_Play": tutorial_picture("Play"),
        "UI/Image_Tutorial_FreePlay": tutorial_picture("FreePlay"),
        "UI/Image_Tutorial_DressUp": tutorial_picture("DressUp"), "UI/Image_Hand": hand_pic(),
        "UI/Image_PlayInventory": inventory_tray(), "UI/Bg_Play": play_background(),
        "UI/Play_Floor": play_floor(), "UI/Play_Rug": play_rug(),
        "UI/Guest_Cue": guest_cue(), "UI/Icon_Clock": clock_icon(),
    }
    for name, (pic, scheme, colour) in ROUND_BUTTONS.items():
        fixed["UI/" + name] = round_button(pic, scheme, colour)
    for path, doc in fixed.items():
        w.save(path, doc)
    tabs = [r.get("tab") for r in read_table("DressTab") if r.get("tab")] or KNOWN_TABS
    for tab in tabs:
        w.save("UI/I_" + tab, tab_icon(tab))
        w.save("UI/I_Play_" + tab, play_icon(tab))
    shops = [r.get("id") for r in read_table("Shop") if r.get("id")] or [str(i) for i in range(1, 6)]
    for i, sid in enumerate(shops):
        w.save("UI/Icon_Shop" + sid, shop_icon(i))


def hand_pic():
    d = new(160, 200)
    picto.draw(d, "hand", 0, 20, 160)
    return d
