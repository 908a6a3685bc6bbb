"""The game's colours: a warm pastel set, the greys of tintable layers, and colour maths."""

# Outlines: a soft plum brown instead of black keeps everything gentle.
INK = "#6B4A57"
INK_SOFT = "#8E6B78"
INK_DARK = "#4E3440"

# Tintable layers (body, eyes, eyebrows, cheeks, hair) are drawn in white and greys, so the
# game's multiply tint gives them their colour; the greys set light and shade.
T_WHITE = "#FFFFFF"
T_LIGHT = "#F2F2F2"
T_BASE = "#E6E6E6"
T_SHADE = "#CFCFCF"
T_DEEP = "#B4B4B4"
T_LINE = "#8A8A8A"
T_DARK = "#3C3C3C"

# Preview tints used for icons of tintable items and for review sheets.
SKIN = "#FFE1CF"
HAIR = "#B5835F"
EYES = "#8A5A44"
BLUSH = "#FF9FB2"

CREAM = "#FFF6EA"
WHITE = "#FFFDF9"
PINK = "#FFB8CB"
ROSE = "#F48FB0"
BERRY = "#D9668E"
PEACH = "#FFCBA8"
CORAL = "#FF9F94"
BUTTER = "#FFE38F"
HONEY = "#F6C35E"
MINT = "#B8E8CF"
SAGE = "#BFD8A8"
TEAL = "#86CFC4"
SKY = "#B5DBF7"
DENIM = "#8AA6D8"
NAVY = "#6C78B0"
LAVENDER = "#D2C2F2"
LILAC = "#E7B6E6"
PLUM = "#A77BB8"
COCOA = "#B98D72"
CHOCO = "#8C6452"
CHARCOAL = "#6A6375"
GREY = "#C9C3CC"

# Clothing colourways: main colour, then the names used for pattern and trim.
COLOURWAYS = [
    ("Pink", PINK, WHITE),
    ("Sky", SKY, WHITE),
    ("Mint", MINT, WHITE),
    ("Butter", BUTTER, CORAL),
    ("Lavender", LAVENDER, WHITE),
    ("Coral", CORAL, CREAM),
    ("Cream", CREAM, ROSE),
    ("Denim", DENIM, CREAM),
    ("Berry", BERRY, PINK),
    ("Sage", SAGE, CREAM),
    ("Cocoa", COCOA, CREAM),
    ("Navy", NAVY, BUTTER),
    ("Lilac", LILAC, LAVENDER),
    ("Teal", TEAL, CREAM),
    ("Peach", PEACH, ROSE),
    ("Charcoal", CHARCOAL, PINK),
    ("White", WHITE, SKY),
    ("Honey", HONEY, CREAM),
    ("Plum", PLUM, LILAC),
    ("Rose", ROSE, WHITE),
]

NAMED = {n.lower(): (m, t) for n, m, t in COLOURWAYS}
NAMED.update({"red": (CORAL, CREAM), "blue": (SKY, WHITE), "green": (MINT, WHITE), "yellow": (BUTTER, CORAL),
              "purple": (LAVENDER, WHITE), "black": (CHARCOAL, PINK), "brown": (COCOA, CREAM),
              "orange": (PEACH, CREAM), "gray": (GREY, WHITE), "grey": (GREY, WHITE)})


def rgb(h):
    return int(h[1:3], 16), int(h[3:5], 16), int(h[5:7], 16)


def hexc(r, g, b):
    c = lambda v: max(0, min(255, int(round(v))))
    return "#%02X%02X%02X" % (c(r), c(g), c(b))


def mix(a, b, t):
    ra, ga, ba = rgb(a)
    rb, gb, bb = rgb(b)
    return hexc(ra + (rb - ra) * t, ga + (gb - ga) * t, ba + (bb - ba) * t)


def shade(h, t=0.18):
    """Darker and slightly warmer: shadows lean towards plum, never to grey."""
    return mix(h, "#7A4E66", t)


def light(h, t=0.45):
    return mix(h, "#FFFFFF", t)


def line_for(h):
    """Outline colour that belongs to a fill: a deep version of it, pulled to the ink."""
    return mix(mix(h, "#000000", 0.45), INK, 0.55)


def multiply(a, b):
    ra, ga, ba = rgb(a)
    rb, gb, bb = rgb(b)
    return hexc(ra * rb / 255, ga * gb / 255, ba * bb / 255)


def luminance(h):
    r, g, b = rgb(h)
    return (0.299 * r + 0.587 * g + 0.114 * b) / 255


def contrasting(on, wanted):
    """wanted if it stands out on `on`, otherwise white (or rose on very light colours)."""
    if abs(luminance(wanted) - luminance(on)) >= 0.12:
        return wanted
    return WHITE if luminance(on) < 0.8 else ROSE
