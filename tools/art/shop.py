"""The shop's looks and what stands in them.

- "Shop/Shop" + id + "_Background" (1080 x 1920) and "Shop/Shop" + id + "_Counter" (700 x 380):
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
from shapes import rounded_rect, scallop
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


def background(index):
    d = Doc(1080, 1920)
    c, wall_look, floor_look = LOOKS[index % len(LOOKS)]
    F.wallpaper(d, 1080, 1180, index + 1, look=wall_look)
    # Big arched shop window with a soft street view.
    d.path(rounded_rect(300, 330, 480, 560, 240), fill=P.WHITE, stroke=P.line_for(c), stroke_width=6)
    d.path(rounded_rect(326, 356, 428, 508, 214), fill=d.linear([(0, "#CDEBFB"), (1, "#F3FAFF")]))
    for x, y, r in ((420, 480, 50), (640, 560, 64), (540, 440, 40)):
        d.ellipse(x, y, r, r * 0.45, fill=P.WHITE, opacity=0.9)
    # A flowering hedge along the bottom of the round window.
    hedge = "M370 780 A214 214 0 0 0 710 780 " + scallop(710, 370, 780, 6, 14, up=True) + " Z"
    d.path(hedge, fill=P.light(P.SAGE, 0.1))
    for i, x in enumerate(range(400, 700, 50)):
        d.circle(x, 800 + (i % 2) * 18, 7, fill=(P.PINK, P.WHITE, P.BUTTER)[i % 3])
    d.line(540, 356, 540, 864, stroke=P.WHITE, stroke_width=14)
    d.line(326, 600, 754, 600, stroke=P.WHITE, stroke_width=14)
    # Wall shelves either side with folded clothes and hat boxes.
    for x0 in (40, 800):
        for k, y in enumerate((470, 700)):
            d.path(rounded_rect(x0, y, 240, 24, 10), fill=F.WOOD, stroke=P.line_for(F.WOOD), stroke_width=5)
            for i in range(3):
                cc = F.col(index + i + k, i)
                d.path(rounded_rect(x0 + 16 + i * 74, y - 44 - (i % 2) * 12, 64, 44 + (i % 2) * 12, 10),
                       fill=cc, stroke=P.line_for(cc), stroke_width=4)
                d.line(x0 + 22 + i * 74, y - 24, x0 + 74 + i * 74, y - 24, stroke=P.WHITE, stroke_width=3,
                       opacity=0.7)
    # Awning and a garland of little flags.
    d.path("M0 0 H1080 V200 " + scallop(1080, 0, 200, 9, 28), fill=c, stroke=P.line_for(c), stroke_width=6)
    for i in range(9):
        if i % 2:
            x0 = i * 120
            d.path("M%g 0 H%g V200 Q%g 256 %g 200 Z" % (x0, x0 + 120, x0 + 60, x0), fill=P.WHITE, opacity=0.85)
    d.path("M20 280 Q540 380 1060 280", fill="none", stroke=P.INK_SOFT, stroke_width=4)
    for i in range(13):
        t = (i + 0.5) / 13
        x = 20 + 1040 * t
        y = 280 + 100 * 4 * t * (1 - t)
        cc = F.col(i + index, i)
        d.path("M%g %g L%g %g L%g %g Z" % (x - 26, y - 4, x + 26, y - 4, x, y + 50), fill=cc,
               stroke=P.line_for(cc), stroke_width=3, stroke_linejoin="round")
    # Floor.
    fl = F.floor(index + 1, floor_look)
    d.open(transform="translate(0 1160) scale(0.982 0.691)")
    d.extend(fl)
    d.close()
    d.rect(0, 1150, 1080, 24, fill=P.WHITE)
    d.rect(0, 1174, 1080, 14, fill=P.shade(c, 0.2), opacity=0.6)
    return d


def box():
    d = Doc(240, 240)
    F.floor_shadow(d, 120, 226, 96, 12)
    c = P.LAVENDER
    F.rr(d, 36, 96, 168, 124, 16, c)
    F.rr(d, 24, 70, 192, 44, 14, P.light(c, 0.2))
    d.rect(108, 70, 24, 150, fill=P.PINK)
    d.path("M120 70 C84 20 44 46 76 70 M120 70 C156 20 196 46 164 70", fill="none", stroke=P.line_for(P.PINK),
           stroke_width=10, stroke_linecap="round")
    d.path("M120 70 C84 20 44 46 76 70 M120 70 C156 20 196 46 164 70", fill="none", stroke=P.PINK, stroke_width=5,
           stroke_linecap="round")
    picto.draw(d, "question", 60, 120, 80, P.WHITE)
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
