"""Dress items: from an image name ("109_D_Top01") to its character layer, its list icon
and its packed-item picture.

Resource paths: layer "Character/Layer/" + image (600 x 1000, the shared canvas), icon
"Icon/Dress/I_" + image (200 x 200), packed picture "Character/" + image (300 x 300).
"""

import re

import body as B
import clothes
import hair
import palette as P
from shapes import bbox
from svg import multiply_colours, reframe

NAME = re.compile(r"^(\d{3})_(.+?)(\d{2})$")

# Category words (from the image name or the table's category) to drawing families.
FAMILIES = [
    ("face_eyebrow", "brows"), ("eyebrow", "brows"), ("face_eye", "eyes"), ("eye", "eyes"),
    ("face_cheek", "cheeks"), ("cheek", "cheeks"), ("face_lips", "lips"), ("lip", "lips"),
    ("mouth", "lips"), ("hair_front", "hair_front"), ("front", "hair_front"), ("hair_back", "hair_back"),
    ("back", "hair_back"), ("body", "body"), ("skin", "body"), ("outer", "outer"), ("jacket", "outer"),
    ("coat", "outer"), ("onepiece", "dress"), ("dress", "dress"), ("top", "top"), ("shirt", "top"),
    ("bottom", "bottom"), ("skirt", "bottom"), ("pants", "bottom"), ("sock", "socks"), ("shoe", "shoes"),
    ("hat", "hat"), ("cap", "hat"), ("acc", "acc"), ("bag", "bag"), ("purse", "bag"), ("glass", "acc"),
    ("necklace", "acc"), ("jewel", "acc"),
]

# Preview tints for tintable families (icons are not tinted by the game).
PREVIEW = {"body": P.SKIN, "eyes": P.EYES, "brows": P.EYES, "cheeks": P.BLUSH, "hair_front": P.HAIR,
           "hair_back": P.HAIR}
TINTED = set(PREVIEW)


def parse(image, category=None):
    """(family, variant) of an item; the category cell wins over the name when both are known."""
    m = NAME.match(image)
    variant = int(m.group(3)) if m else 1
    words = [w for w in ((category or ""), (m.group(2) if m else image)) if w]
    for w in words:
        key = w.lower()
        for word, fam in FAMILIES:
            if word in key:
                return fam, max(1, variant)
    return "acc", max(1, variant)


# Words of the dress table's "look" column for the body, face and hair, to drawing styles.
LOOK_STYLES = {
    "body": [("petite", 2), ("tall", 3), ("round", 4), ("standard", 1)],
    "eyes": [("smiling", 8), ("wink", 7), ("sleepy", 2), ("star", 3), ("doll", 5), ("cat", 4), ("droopy", 12),
             ("almond", 11), ("heart", 6), ("small", 9), ("round", 1)],
    "brows": [("worried", 4), ("thick", 5), ("thin", 6), ("straight", 2), ("lively", 3), ("arch", 1)],
    "cheeks": [("heart", 5), ("freckle", 6), ("lines", 2), ("oval", 1), ("sparkle", 4), ("round", 3)],
    "lips": [("heart", 7), ("cat", 2), ("pout", 6), ("grin", 5), ("tiny", 4), ("open", 1), ("small", 3)],
    "hair_front": [("braided", 9), ("hime", 10), ("messy", 11), ("heart clip", 12), ("star", 13),
                   ("full bangs", 1), ("side", 2), ("curtain", 3), ("wispy", 8), ("pixie", 5), ("curl", 4),
                   ("parted", 7), ("cowlick", 6)],
    "hair_back": [("fishtail", 13), ("wavy twin", 12), ("short crop", 11), ("side ponytail", 5),
                  ("ponytail", 14), ("twin", 4), ("braid", 10), ("buns", 8), ("bun", 6), ("shoulder", 9),
                  ("long waves", 7), ("long straight", 3), ("layered", 2), ("bob", 1)],
}


def style_of(family, variant, look):
    for word, style in LOOK_STYLES.get(family, []):
        if look and word in look.lower():
            return style
    return variant


def draw_layer(family, variant, colour=None, look=None):
    doc = B.canvas()
    if family in LOOK_STYLES:
        variant = style_of(family, variant, look)
    if family == "body":
        B.draw_body(doc, variant)
    elif family == "eyes":
        B.draw_eyes(doc, variant)
    elif family == "brows":
        B.draw_eyebrows(doc, variant)
    elif family == "cheeks":
        B.draw_cheeks(doc, variant)
    elif family == "lips":
        B.draw_lips(doc, variant)
    elif family == "hair_front":
        hair.draw_front(doc, variant)
    elif family == "hair_back":
        hair.draw_back(doc, variant)
    else:
        clothes.draw_item(doc, family, variant, colour, look)
    return doc


def _plain_head():
    """A featureless head in the preview skin tone, to show hair on."""
    d = B.canvas()
    d.path(B.HEAD, fill=P.multiply(P.T_LINE, P.SKIN), stroke=P.multiply(P.T_LINE, P.SKIN), stroke_width=10)
    d.path(B.HEAD, fill=P.SKIN)
    d.ellipse(B.EAR_L[0], B.EAR_L[1], B.EAR_L[2], B.EAR_L[3], fill=P.SKIN, stroke=P.multiply(P.T_LINE, P.SKIN),
              stroke_width=5)
    d.ellipse(600 - B.EAR_L[0], B.EAR_L[1], B.EAR_L[2], B.EAR_L[3], fill=P.SKIN,
              stroke=P.multiply(P.T_LINE, P.SKIN), stroke_width=5)
    return d


# The ankles in the preview skin tone, fading out upwards: seen alone, a front view of a pair
# of shoes is two rounded blobs side by side that read as lips; on a pair of ankles it reads
# as shoes. The list icons and the packed picture both get them.
SHIN_L = "M252 820 L295 820 C294 856 293 880 291 902 L259 902 C257 876 255 850 252 820 Z"
SHIN_TOP = 846


def _shins():
    d = B.canvas()
    line = P.multiply(P.T_LINE, P.SKIN)
    fade = d.linear([(0, P.SKIN, 0), (0.35, P.SKIN, 1), (1, P.SKIN, 1)])
    for side in (SHIN_L, B.mirror(SHIN_L)):
        d.path(side, fill=fade)
    for edge in ("M293 866 C293 882 292 892 291 902", "M257 866 C258 882 258 892 259 902"):
        for path in (edge, B.mirror(edge)):
            d.path(path, fill="none", stroke=line, stroke_width=5, stroke_linecap="round")
    return d


def preview(family, layer):
    """The item as it looks worn: tintable layers in a sample colour, hair on a head."""
    doc = layer if family not in TINTED else multiply_colours(layer, PREVIEW[family])
    if family == "hair_front":
        out = _plain_head()
        out.extend(doc)
        return out, bbox(doc)
    if family in ("eyes", "brows", "cheeks", "lips"):
        out = _plain_head()
        out.extend(doc)
        return out, bbox(doc)
    if family == "hair_back":
        out = B.canvas()
        out.extend(doc)
        out.extend(_plain_head())
        return out, bbox(doc)
    return doc, bbox(doc)


def framed(doc, box, size, pad=1.1, minimum=150):
    x0, y0, x1, y1 = box
    side = max(x1 - x0, y1 - y0, minimum) * pad
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    return reframe(doc, size, size, (round(cx - side / 2, 1), round(cy - side / 2, 1), round(side, 1),
                                     round(side, 1)))


# Smallest window per family, so tiny parts (lips) are not blown up beyond the others.
MIN_VIEW = {"lips": 110, "brows": 150, "cheeks": 200, "eyes": 220}


def icon(doc, box, family=None):
    return framed(doc, box, 200, minimum=MIN_VIEW.get(family, 150))


def packed(doc, box, family=None):
    return framed(doc, box, 300, pad=1.04, minimum=MIN_VIEW.get(family, 150))


def build(image, category=None, colour=None, look=None):
    """The three pictures of one dress item: (layer, icon, packed)."""
    family, variant = parse(image, category)
    layer = draw_layer(family, variant, colour, look)
    shown, box = preview(family, layer)
    if family == "shoes":
        on_ankles = _shins()
        on_ankles.extend(shown)
        x0, y0, x1, y1 = box
        worn = (x0, min(y0, SHIN_TOP), x1, y1)
        return layer, icon(on_ankles, worn, family), packed(on_ankles, worn, family)
    return layer, icon(shown, box, family), packed(shown, box, family)
