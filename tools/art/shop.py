"""The shop's looks and what stands in them.

- "Shop/Shop" + id + "_Background" (1100 x 1500, world pixels) and "Shop/Shop" + id + "_Counter" (700 x 380):
  one look per row of the shop table, each in its own colours and wallpaper.
- "Shop/Furniture/" + image: the interior piece of each management row; its list icon
  "Icon/Furniture/I_" + image.
- "Shop/Box": the closed box shown before a piece is bought; "Shop/Effect": the sparkle shown
  the first time it appears.
- "Cat/Cat01" .. "Cat/Cat04": the shop cats (320 x 340).
"""

import furniture as F
import palette as P
import picto
import ui
from shapes import heart, rounded_rect, scallop
from svg import Doc

# One look per shop level, in the order of the shop table: awning colour, wallpaper, floor.
# (Button Corner, Ribbon Lane, Daisy Closet, Peach Parlor, Seaside Cabana, Neon Alley, Velvet
# Gallery, Moonlight Atelier, Starlight Boutique, Maison Bellacove.)
LOOKS = [
    (P.PINK, "cream with rose buttons", "light oak boards"),
    (P.ROSE, "pink with white bows", "pink and white checks"),
    (P.BUTTER, "butter with daisies", "honey parquet"),
    (P.PEACH, "peach gingham", "cream and white checks"),
    (P.SKY, "sky with white stripes", "light oak boards"),
    (P.PLUM, "lavender with pink stars", "lavender carpet"),
    (P.BERRY, "rose damask with gold trim", "dark walnut herringbone"),
    (P.NAVY, "navy with a crescent moon pattern", "starry navy carpet"),
    (P.LAVENDER, "lilac with stars", "lavender carpet"),
    (P.HONEY, "cream with gold pinstripes", "white marble"),
]
THEMES = [look[0] for look in LOOKS]


# The shop's look is drawn in world units at 100 pixels each, 11 x 15 units around the guests'
# stage: the back wall with the awning at its top, and the floor from the wall's foot (650 px
# down, where the counter stands) to the bottom. The wall is tall, so on every screen shape it
# fills the upper part between the interface's top rows and the back row of guests. Only the
# middle 6.4 units across are sure to be seen; wider screens see more of the wall and floor at
# the sides, taller ones more of the awning and floor, so nothing a player needs is drawn
# outside that band.
BG_W, BG_H, BG_FLOOR = 1100, 1500, 650
# The shelves the stock the player buys stands on (ShelfStock's kShelfLeft, kBoardTop and
# kShelfW): high enough that the back row's heads stay below them, and close beside the
# window, so the player's card in the top-right corner and the buttons down the left edge
# leave every pile in sight on the narrowest phones.
SHELF_LEFTS, SHELF_BOARDS, SHELF_W = (314, 648), (440, 512), 138


def shelf_board(d, index, x0, y, w=SHELF_W, piles=True):
    d.path(rounded_rect(x0, y, w, 18, 8), fill=F.WOOD, stroke=P.line_for(F.WOOD), stroke_width=4)
    for sx in (x0 + 14, x0 + w - 22):
        d.path("M%g %g h8 l-4 12 z" % (sx, y + 18), fill=P.shade(F.WOOD, 0.15))
    if not piles:
        return
    step = (w - 12) / 3
    for i in range(3):
        cc = F.col(index + i + int(y), i)
        d.path(rounded_rect(x0 + 8 + i * step, y - 30 - (i % 2) * 8, step - 6, 30 + (i % 2) * 8, 7),
               fill=cc, stroke=P.line_for(cc), stroke_width=3)
        d.line(x0 + 12 + i * step, y - 16, x0 + i * step + step - 2, y - 16, stroke=P.WHITE,
               stroke_width=2, opacity=0.7)


def floor_rug(d, cx, cy, rx, ry, c):
    """An oval rug seen at the floor's slant: a soft border, a scalloped inner edge and a
    quiet pattern, low on the floor so it never reads as a button."""
    d.ellipse(cx, cy + 10, rx + 6, ry + 6, fill="#5E4452", opacity=0.12)
    d.ellipse(cx, cy, rx, ry, fill=P.light(c, 0.45), stroke=P.line_for(P.light(c, 0.45)), stroke_width=4)
    d.ellipse(cx, cy, rx - 22, ry - 10, fill="none", stroke=P.light(c, 0.25), stroke_width=10)
    d.ellipse(cx, cy, rx - 44, ry - 20, fill=P.light(c, 0.68))
    d.ellipse(cx, cy, rx - 44, ry - 20, fill="none", stroke=P.WHITE, stroke_width=4, stroke_dasharray="3 14",
              stroke_linecap="round", opacity=0.9)
    for k in range(-3, 4):
        d.ellipse(cx + k * (rx - 70) / 3.4, cy + (abs(k) % 2) * 8 - 4, 9, 4, fill=P.light(c, 0.2), opacity=0.8)


def background(index):
    d = Doc(BG_W, BG_H)
    c, wall_look, floor_look = LOOKS[index % len(LOOKS)]
    cx = BG_W / 2
    F.wallpaper(d, BG_W, BG_FLOOR + 20, index + 1, look=wall_look)
    # A panelled lower wall (wainscot) behind the counter, so the wall has a floor line.
    wain = P.light(c, 0.72)
    d.rect(0, BG_FLOOR - 96, BG_W, 96, fill=wain)
    d.rect(0, BG_FLOOR - 104, BG_W, 14, fill=P.WHITE, stroke=P.line_for(wain), stroke_width=3)
    for x0 in range(14, BG_W, 120):
        d.path(rounded_rect(x0, BG_FLOOR - 78, 92, 56, 8), fill="none", stroke=P.shade(wain, 0.12),
               stroke_width=4, opacity=0.7)
    # The arched shop window behind the counter, with a soft street view.
    wx, wy, ww, wh = cx - 85, 330, 170, 230
    r = ww / 2

    def arch(x, y, w, h):
        return "M%g %g V%g A%g %g 0 0 1 %g %g V%g Z" % (x, y + h, y + w / 2, w / 2, w / 2, x + w, y + w / 2, y + h)

    d.path(arch(wx, wy, ww, wh), fill=P.WHITE, stroke=P.line_for(c), stroke_width=6)
    d.path(arch(wx + 16, wy + 16, ww - 32, wh - 16), fill=d.linear([(0, "#CDEBFB"), (1, "#F3FAFF")]))
    for x, y, rr_ in ((cx - 40, wy + 70, 26), (cx + 38, wy + 104, 30)):
        d.ellipse(x, y, rr_, rr_ * 0.45, fill=P.WHITE, opacity=0.9)
    d.line(cx, wy + 16, cx, wy + wh, stroke=P.WHITE, stroke_width=8)
    d.line(wx + 16, wy + r + 10, wx + ww - 16, wy + r + 10, stroke=P.WHITE, stroke_width=7)
    # Wall shelves either side of the window with folded clothes, inside the band every screen
    # shows below the interface's top rows and within the stage's width. Further out the wall
    # is bare paper: a tablet's edges cut through it, never through a shelf or a frame.
    for x0 in SHELF_LEFTS:
        for y in SHELF_BOARDS:
            shelf_board(d, index, x0, y)
    # A garland of little flags across the wall under the awning, seen on tall screens.
    flags = 14
    d.path("M0 318 Q%g 356 %g 318" % (BG_W / 2, BG_W), fill="none", stroke=P.line_for(c), stroke_width=3)
    for i in range(flags):
        x = (i + 0.5) * BG_W / flags
        y = 318 + 38 * (1 - (2 * x / BG_W - 1) ** 2) * 0.5
        fc = (c, P.light(c, 0.5), P.MINT, P.BUTTER)[i % 4]
        d.path("M%g %g L%g %g L%g %g Z" % (x - 18, y, x + 18, y, x, y + 34), fill=fc, stroke=P.line_for(fc),
               stroke_width=3, stroke_linejoin="round")
    # The awning over the wall, deep enough that its scalloped edge shows below the wallet on
    # every screen shape.
    aw = 280
    n = 11
    d.path("M0 0 H%g V%g " % (BG_W, aw) + scallop(BG_W, 0, aw, n, 24) + " Z", fill=c,
           stroke=P.line_for(c), stroke_width=6)
    step = BG_W / n
    for i in range(n):
        if i % 2:
            x0 = i * step
            d.path("M%g 0 H%g V%g Q%g %g %g %g Z" % (x0, x0 + step, aw, x0 + step / 2, aw + 48, x0, aw),
                   fill=P.WHITE, opacity=0.85)
    # Floor, from the wall's foot down, with a soft shade along the wall.
    fl = F.floor(index + 1, floor_look)
    d.open(transform="translate(0 %g) scale(1 %g)" % (BG_FLOOR, (BG_H - BG_FLOOR) / 1100))
    d.extend(fl)
    d.close()
    # An oval rug under the middle guests (the spots at the floor's middle line and the one in
    # front of them), in a soft tint of the shop's awning colour, so it belongs to the look.
    floor_rug(d, cx, 955, 255, 86, c)
    d.rect(0, BG_FLOOR, BG_W, 60, fill=d.linear([(0, "#5E4452", 0.16), (1, "#5E4452", 0)]))
    d.rect(0, BG_FLOOR - 14, BG_W, 20, fill=P.WHITE)
    d.rect(0, BG_FLOOR + 6, BG_W, 10, fill=P.shade(c, 0.2), opacity=0.6)
    floor_decor(d, index, c)
    return d


def floor_decor(d, index, c):
    """What furnishes the floor whoever comes: a runner from the counter to the rug and a
    potted plant in each corner at the wall's foot, outside the shelves, so a wave of one guest
    still stands in a furnished shop. Both lie behind every guest and piece."""
    top, bottom, cx = BG_FLOOR + 22, 880, BG_W / 2
    edge = P.light(c, 0.35)
    d.path("M%g %g L%g %g L%g %g L%g %g Z" % (cx - 62, top, cx + 62, top, cx + 92, bottom, cx - 92, bottom),
           fill=P.light(c, 0.62), stroke=P.line_for(edge), stroke_width=3, opacity=0.9)
    d.path("M%g %g L%g %g M%g %g L%g %g" % (cx - 48, top + 8, cx - 74, bottom - 6, cx + 48, top + 8, cx + 74,
                                            bottom - 6),
           fill="none", stroke=P.WHITE, stroke_width=4, stroke_dasharray="3 12", stroke_linecap="round",
           opacity=0.85)
    for x in (282, BG_W - 282):
        d.open(transform="translate(%g %g) scale(0.52)" % (x - 85 * 0.52, BG_FLOOR + 40 - 270 * 0.52))
        d.extend(F.plant(index + (x > cx)))
        d.close()


def box():
    """A wrapped present: dotted paper, a ribbon tied in a bow and a heart tag, so a piece
    still to be bought looks like a surprise waiting, not a missing picture."""
    d = Doc(240, 240)
    F.floor_shadow(d, 120, 226, 96, 12)
    c = P.LAVENDER
    F.rr(d, 36, 100, 168, 120, 16, c)
    for x, y in ((62, 132), (100, 190), (170, 128), (150, 196), (66, 196), (178, 172), (80, 164)):
        d.circle(x, y, 6, fill=P.WHITE, opacity=0.8)
    F.rr(d, 24, 74, 192, 42, 14, P.light(c, 0.2))
    for x, y in ((48, 94), (196, 92)):
        d.circle(x, y, 5, fill=P.WHITE, opacity=0.8)
    line = P.line_for(P.PINK)
    d.rect(106, 74, 28, 146, fill=P.PINK, stroke=line, stroke_width=3)
    d.rect(112, 74, 5, 146, fill=P.WHITE, opacity=0.45)
    # The bow: two loops and two tails over the knot.
    for side in (-1, 1):
        loop = "M120 72 C%g 22 %g 34 %g 66 Q%g 76 120 72 Z" % (
            120 + side * 20, 120 + side * 78, 120 + side * 64, 120 + side * 34)
        d.path(loop, fill=P.PINK, stroke=line, stroke_width=5, stroke_linejoin="round")
        d.path("M%g 52 Q%g 44 %g 48" % (120 + side * 30, 120 + side * 44, 120 + side * 56), fill="none",
               stroke=P.WHITE, stroke_width=4, opacity=0.6, stroke_linecap="round")
        tail = "M120 76 L%g 110 L%g 104 L%g 112 L%g 78 Z" % (
            120 + side * 22, 120 + side * 30, 120 + side * 36, 120 + side * 10)
        d.path(tail, fill=P.shade(P.PINK, 0.08), stroke=line, stroke_width=4, stroke_linejoin="round")
    d.circle(120, 72, 13, fill=P.light(P.PINK, 0.2), stroke=line, stroke_width=5)
    # A little tag on a string, with a heart.
    d.path("M160 116 Q172 130 172 142", fill="none", stroke=line, stroke_width=3)
    d.path(rounded_rect(156, 140, 34, 44, 8), fill=P.CREAM, stroke=P.line_for(P.CREAM), stroke_width=3)
    d.circle(173, 148, 3, fill=P.line_for(P.CREAM))
    d.path(heart(173, 166, 11), fill=P.ROSE, stroke=P.line_for(P.ROSE), stroke_width=2)
    return d


CAT_COATS = [
    ("#FFF1DE", "#F2C58E", None),        # cream with ginger patches
    ("#D9D3DD", "#A99FB0", "stripes"),   # grey tabby
    ("#FFFFFF", "#F4B183", "calico"),    # calico
    ("#6D6270", "#FFFFFF", "tuxedo"),    # black and white
]


def cat(index):
    base, mark, kind = CAT_COATS[index % len(CAT_COATS)]
    line = P.line_for(base if kind != "tuxedo" else "#8C8090")
    d = Doc(320, 340)
    F.floor_shadow(d, 160, 326, 110, 14)
    # Tail curling round the side.
    tail = "M230 300 C300 300 310 220 280 190 C268 178 256 188 266 200 C286 226 270 274 226 276 Z"
    d.path(tail, fill=mark if kind != "tuxedo" else base, stroke=line, stroke_width=6, stroke_linejoin="round")
    body = "M100 320 C70 300 76 200 120 180 L200 180 C244 200 250 300 220 320 Z"
    d.path(body, fill=base, stroke=line, stroke_width=6, stroke_linejoin="round")
    if kind == "tuxedo":
        d.path("M130 200 Q160 260 190 200 L196 320 L124 320 Z", fill=mark)
    # Front paws.
    for x in (136, 184):
        d.ellipse(x, 316, 22, 14, fill=mark if kind == "tuxedo" else base, stroke=line, stroke_width=5)
    # Head with ears.
    head = "M80 150 C70 96 92 58 104 40 L136 78 Q160 72 184 78 L216 40 C228 58 250 96 240 150 C234 196 200 214 160 214 C120 214 86 196 80 150 Z"
    d.path(head, fill=base, stroke=line, stroke_width=6, stroke_linejoin="round")
    for ear in ("M102 56 L124 82 L100 92 Z", "M218 56 L196 82 L220 92 Z"):
        d.path(ear, fill=P.PINK, opacity=0.8)
    if kind == "stripes":
        for dx in (-20, 0, 20):
            d.path("M%d 84 Q%d 100 %d 112" % (160 + dx, 160 + dx * 1.2, 160 + dx), fill="none", stroke=mark,
                   stroke_width=7, stroke_linecap="round")
        for y in (220, 250, 280):
            d.path("M104 %d Q120 %d 130 %d M216 %d Q200 %d 190 %d" % (y, y - 6, y, y, y - 6, y), fill="none",
                   stroke=mark, stroke_width=7, stroke_linecap="round")
    elif kind == "calico":
        d.path("M92 120 C90 90 110 70 130 80 C134 100 120 130 92 120 Z", fill=mark)
        d.path("M200 80 C224 80 236 110 230 130 C210 130 196 110 200 80 Z", fill="#7A6A72")
        d.path("M180 240 C200 230 226 250 222 290 C196 290 178 270 180 240 Z", fill=mark)
    elif kind is None:
        d.path("M200 80 C224 80 236 110 230 130 C210 130 196 110 200 80 Z", fill=mark)
        d.path("M100 250 C120 236 140 260 130 300 C110 300 96 280 100 250 Z", fill=mark)
    elif kind == "tuxedo":
        d.path("M120 170 Q160 130 200 170 Q200 212 160 214 Q120 212 120 170 Z", fill=mark)
    # Face: big eyes, tiny nose and a cat smile.
    eye = "#3E3440"
    for x in (128, 192):
        if kind == "tuxedo":
            d.ellipse(x, 140, 17, 21, fill=P.HONEY, stroke=P.WHITE, stroke_width=3)
            d.ellipse(x, 142, 9, 15, fill=eye)
        else:
            d.ellipse(x, 140, 15, 19, fill=eye)
        d.circle(x - 5, 133, 6, fill=P.WHITE)
        d.circle(x + 5, 147, 2.5, fill=P.WHITE)
    d.path("M154 160 L166 160 L160 168 Z", fill=P.ROSE)
    d.path("M146 172 Q153 180 160 170 Q167 180 174 172", fill="none", stroke=line, stroke_width=4,
           stroke_linecap="round")
    for y, dy in ((160, -4), (172, 4)):
        d.path("M110 %d L72 %d M210 %d L248 %d" % (y, y + dy, y, y + dy), stroke=line, stroke_width=3,
               stroke_linecap="round")
    d.ellipse(108, 168, 12, 7, fill=P.PINK, opacity=0.6)
    d.ellipse(212, 168, 12, 7, fill=P.PINK, opacity=0.6)
    # A collar with a bell in a different colour per cat.
    cc = (P.ROSE, P.SKY, P.MINT, P.BUTTER)[index % 4]
    d.path("M118 200 Q160 222 202 200", fill="none", stroke=P.line_for(cc), stroke_width=14, stroke_linecap="round")
    d.path("M118 200 Q160 222 202 200", fill="none", stroke=cc, stroke_width=8, stroke_linecap="round")
    d.circle(160, 222, 11, fill=P.BUTTER, stroke=P.line_for(P.HONEY), stroke_width=4)
    return d


def generate(w, read_table):
    shops = [r.get("id") for r in read_table("Shop") if r.get("id")] or [str(i) for i in range(1, 11)]
    for i, sid in enumerate(shops):
        w.save("Shop/Shop%s_Background" % sid, background(i))
        w.save("Shop/Shop%s_Counter" % sid, F.counter(i + 1, colour=THEMES[i % len(THEMES)]))
    level = {sid: i for i, sid in enumerate(shops)}
    for i, row in enumerate(read_table("Management")):
        image = row.get("image")
        if image:
            theme = THEMES[level.get(row.get("shop"), i) % len(THEMES)]
            doc = F.piece(image.replace("Table", "Display"), "", shop=True, index=i, look=row.get("look", ""),
                          colour=theme)
            w.save("Shop/Furniture/" + image, doc)
            w.save("Icon/Furniture/I_" + image, F.icon_of(doc))
    w.save("Shop/Box", box())
    w.save("Shop/Effect", ui.burst(360, rays=8, confetti=False))
    for i in range(4):
        w.save("Cat/Cat%02d" % (i + 1), cat(i))
