"""The character's shared canvas and its tintable layers: body, eyes, eyebrows, cheeks,
lips and hair. Every layer is drawn on the same 600 x 1000 canvas so layers stack exactly.

Anatomy (canvas units): head 138..462 x 150..455, eyes at y 330 (x 238 / 362), neck
440..492, shoulders 498, waist 600, hips 665, knees ~790, ankles 900, soles 935.
"""

import math

import palette as P
from shapes import both, mirror, outlined, ellipse_path
from svg import Doc

W, H = 600, 1000
CX = 300

HEAD = ("M300 150 C396 150 463 214 463 306 C463 384 420 443 344 453 "
        "Q300 461 256 453 C180 443 137 384 137 306 C137 214 204 150 300 150 Z")
EAR_L = (142, 326, 22, 30)
NECK = "M281 430 L319 430 L321 500 L279 500 Z"
TORSO = ("M270 482 L330 482 C356 484 372 494 376 516 C378 548 372 574 370 598 C369 624 374 646 378 668 "
         "L222 668 C226 646 231 624 230 598 C228 574 222 548 224 516 C228 494 244 484 270 482 Z")
ARM_L = "M234 504 C222 540 214 584 206 624"
HAND_L = (205, 638, 16)
LEG_L = ("M226 650 L297 650 L296 720 C295 790 293 850 291 902 L259 902 "
         "C256 850 251 790 247 735 C244 700 232 675 226 650 Z")
FOOT_L = (274, 914, 27, 17)

EYE_L = (232, 330)
EYE_R = (368, 330)


def canvas():
    return Doc(W, H)


def arm_line(side_sign=-1):
    return ARM_L if side_sign < 0 else mirror(ARM_L)


# -- body ------------------------------------------------------------------------------

def draw_body(doc, variant=1):
    """The bare figure in white and greys; variant changes build a little."""
    ow = 5
    chub = {1: 0, 2: -3, 3: -2, 4: 5}.get(variant, [0, 2, -2][variant % 3])
    head = HEAD
    parts = [
        ("ellipse", EAR_L[0], EAR_L[1], EAR_L[2], EAR_L[3]),
        ("ellipse", W - EAR_L[0], EAR_L[1], EAR_L[2], EAR_L[3]),
        ("path", NECK),
        ("path", TORSO),
        ("stroke", ARM_L, 30 + chub), ("stroke", mirror(ARM_L), 30 + chub),
        ("circle",) + HAND_L, ("circle", W - HAND_L[0], HAND_L[1], HAND_L[2]),
        ("path", LEG_L), ("path", mirror(LEG_L)),
        ("ellipse",) + FOOT_L, ("ellipse", W - FOOT_L[0], FOOT_L[1], FOOT_L[2], FOOT_L[3]),
    ]
    skin = doc.linear([(0, P.T_WHITE), (1, P.T_LIGHT)])
    outlined(doc, parts, skin, P.T_LINE, ow)
    # Soft form shading: sides of the torso and legs, under the chin, inner ears.
    doc.path("M228 520 C236 560 238 610 232 660 L222 664 C226 640 229 612 227 590 Z", fill=P.T_SHADE, opacity=0.6)
    doc.path(mirror("M228 520 C236 560 238 610 232 660 L222 664 C226 640 229 612 227 590 Z"), fill=P.T_SHADE,
             opacity=0.6)
    doc.path("M281 452 Q300 470 319 452 L319 478 Q300 488 281 478 Z", fill=P.T_SHADE, opacity=0.8)
    doc.path(both("M262 760 C266 800 270 850 272 898 L262 898 C258 850 254 800 250 745 Z"), fill=P.T_BASE)
    doc.path(both("M142 312 Q150 326 144 342"), fill="none", stroke=P.T_DEEP, stroke_width=4,
             stroke_linecap="round")
    doc.path(both("M296 700 Q300 708 304 700"), fill="none", stroke=P.T_SHADE, stroke_width=3)
    # Simple underwear keeps the base figure modest under any outfit.
    brief = "M226 640 L374 640 C376 656 378 668 379 680 Q336 688 304 708 L296 708 Q264 688 221 680 C222 668 224 656 226 640 Z"
    doc.path(brief, fill=P.T_LIGHT, stroke=P.T_LINE, stroke_width=4, stroke_linejoin="round")
    # Head on top of the neck: its own outline closes the chin.
    doc.path(head, fill=P.T_LINE, stroke=P.T_LINE, stroke_width=ow * 2, stroke_linejoin="round")
    doc.path(head, fill=doc.radial([(0, P.T_WHITE), (0.75, P.T_WHITE), (1, P.T_LIGHT)], cx=0.5, cy=0.42, r=0.6))
    # Chin shadow and a hint of forehead light.
    doc.path("M200 420 Q300 470 400 420 Q360 452 300 456 Q240 452 200 420 Z", fill=P.T_LIGHT, opacity=0.9)
    # Nose: a tiny soft dot.
    doc.ellipse(300, 372, 4, 3, fill=P.T_SHADE)


# -- eyes --------------------------------------------------------------------------------

def _ellipse_pt(cx, cy, rx, ry, deg):
    a = math.radians(deg)
    return cx + rx * math.cos(a), cy + ry * math.sin(a)


def _cut_ellipse(cx, cy, rx, ry, top):
    """The part of an ellipse below the line y = top (a lid), with a gently curved cut."""
    if top <= cy - ry:
        return ellipse_path(cx, cy, rx, ry)
    k = max(-1.0, min(1.0, (top - cy) / ry))
    xe = rx * math.sqrt(1 - k * k)
    return "M%.1f %.1f A%.1f %.1f 0 %d 0 %.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
        cx - xe, top, rx, ry, 1 if top < cy else 0, cx + xe, top, cx, top - ry * 0.12, cx - xe, top)


def _eye_round(doc, cx, cy, v, left):
    """Big glossy eye without white: iris, pupil, lash line and highlights. The iris is dark
    at the top and light below so that, once tinted, the white gleams still read."""
    s = 1 if left else -1
    rx, ry = v.get("rx", 31), v.get("ry", 40)
    lid = cy - ry + v.get("lid", 0) * ry
    iris = doc.linear([(0, "#404040"), (0.5, "#8C8C8C"), (1, "#E4E4E4")])
    doc.path(_cut_ellipse(cx, cy, rx, ry, lid), fill=iris)
    doc.path(_cut_ellipse(cx, cy + 5, rx * 0.5, ry * 0.55, lid), fill="#151515")
    glow = doc.radial([(0, P.T_WHITE, 0.9), (1, P.T_WHITE, 0)])
    doc.ellipse(cx + s * 2, cy + ry * 0.55, rx * 0.7, ry * 0.32, fill=glow)
    doc.path(_cut_ellipse(cx, cy, rx, ry, lid), fill="none", stroke="#202020", stroke_width=3.5)
    # Lash line hugging the top of the eye, with a little wing at the outer corner.
    lx, ly = rx + 3, ry + 3
    if v.get("lid"):
        k = (lid - cy) / ry
        a0 = math.degrees(math.asin(max(-1, min(1, k))))
        inner = (cx + s * rx * math.cos(math.radians(a0)), lid)
        outer = (cx - s * rx * math.cos(math.radians(a0)), lid)
        d = "M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (inner[0] + s * 2, inner[1], cx, lid - ry * 0.16, outer[0] - s * 3, outer[1])
        wing = (outer[0] - s * (10 + v.get("flick", 6)), outer[1] - 8)
    else:
        p1 = _ellipse_pt(cx, cy, lx, ly, -50 if left else -130)
        p2 = _ellipse_pt(cx, cy, lx, ly, -90)
        p3 = _ellipse_pt(cx, cy, lx, ly, -165 if left else -15)
        d = "M%.1f %.1f A%.1f %.1f 0 0 %d %.1f %.1f A%.1f %.1f 0 0 %d %.1f %.1f" % (
            p1[0], p1[1], lx, ly, 0 if left else 1, p2[0], p2[1], lx, ly, 0 if left else 1, p3[0], p3[1])
        wing = (p3[0] - s * (8 + v.get("flick", 6)), p3[1] - 9 - v.get("tilt", 0))
        d += " L%.1f %.1f" % (p3[0], p3[1])
    doc.path(d + " L%.1f %.1f" % wing, fill="none", stroke="#1E1E1E", stroke_width=v.get("lash", 8),
             stroke_linecap="round", stroke_linejoin="round")
    if v.get("lower"):
        doc.path("M%d %d Q%d %d %d %d" % (cx - rx * 0.55, cy + ry + 7, cx, cy + ry + 11, cx + rx * 0.55, cy + ry + 7),
                 fill="none", stroke="#4A4A4A", stroke_width=3.5, stroke_linecap="round")
    hy = max(cy - 12, lid + 12)
    hl = v.get("highlight", "dot")
    if hl == "star":
        from shapes import round_star
        doc.path(round_star(cx - s * 9, hy, 14, 6.5), fill=P.T_WHITE)
    elif hl == "heart":
        from shapes import heart
        doc.path(heart(cx - s * 8, hy + 2, 11), fill=P.T_WHITE)
    else:
        doc.ellipse(cx - s * 10, hy, 10, 12, fill=P.T_WHITE)
    doc.circle(cx + s * 11, cy + 15, 5, fill=P.T_WHITE)
    doc.circle(cx - s * 14, cy + 20, 2.5, fill=P.T_WHITE, opacity=0.8)


def _eye_smile(doc, cx, cy, v, left):
    """Closed happy eye: a thick upward arc with a lash tick."""
    s = 1 if left else -1
    d = "M%d %d Q%d %d %d %d" % (cx - 30, cy + 8, cx, cy - 30, cx + 30, cy + 8)
    doc.path(d, fill="none", stroke="#2E2E2E", stroke_width=9, stroke_linecap="round")
    doc.path("M%d %d L%d %d" % (cx - s * 29, cy + 3, cx - s * 40, cy - 6), fill="none", stroke="#2E2E2E",
             stroke_width=6, stroke_linecap="round")


def _eye_wink(doc, cx, cy, v, left):
    if left:
        _eye_round(doc, cx, cy, v, left)
    else:
        doc.path("M%d %d Q%d %d %d %d" % (cx - 30, cy - 4, cx, cy + 20, cx + 30, cy - 4), fill="none",
                 stroke="#2E2E2E", stroke_width=9, stroke_linecap="round")


EYE_STYLES = {
    1: (_eye_round, {}),
    2: (_eye_round, {"lid": 0.62}),
    3: (_eye_round, {"highlight": "star", "rx": 33, "ry": 42}),
    4: (_eye_round, {"tilt": 6, "flick": 12, "ry": 36}),
    5: (_eye_round, {"lower": True, "rx": 33, "ry": 43}),
    6: (_eye_round, {"highlight": "heart"}),
    7: (_eye_wink, {}),
    8: (_eye_smile, {}),
    9: (_eye_round, {"rx": 27, "ry": 34, "lash": 6, "flick": 2}),
    10: (_eye_round, {"lid": 0.5, "highlight": "star"}),
    11: (_eye_round, {"rx": 31, "ry": 34, "tilt": 3, "flick": 10}),          # almond
    12: (_eye_round, {"ry": 37, "tilt": -13, "flick": 2, "lower": True}),   # gentle, droopy
}


def draw_eyes(doc, variant=1):
    fn, v = EYE_STYLES.get(variant, EYE_STYLES[1 + (variant - 1) % 6])
    fn(doc, EYE_L[0], EYE_L[1], v, True)
    fn(doc, EYE_R[0], EYE_R[1], v, False)


# -- eyebrows ----------------------------------------------------------------------------

BROWS = {
    1: ("M206 278 Q232 264 258 274", 8),    # gentle arch
    2: ("M206 275 Q232 273 258 279", 8),    # soft straight
    3: ("M208 282 Q234 260 258 270", 9),    # raised, lively
    4: ("M206 272 Q232 278 258 285", 8),    # worried, sloping down inward
    5: ("M210 278 Q234 268 254 274", 12),   # short and thick
    6: ("M202 280 Q232 256 262 272", 6),    # thin high arch
}


def draw_eyebrows(doc, variant=1):
    d, w = BROWS.get(variant, BROWS[1 + (variant - 1) % len(BROWS)])
    for path in (d, mirror(d)):
        doc.path(path, fill="none", stroke="#7E7E7E", stroke_width=w, stroke_linecap="round")
        doc.path(path, fill="none", stroke="#9A9A9A", stroke_width=w * 0.45, stroke_linecap="round")


# -- cheeks ------------------------------------------------------------------------------

def draw_cheeks(doc, variant=1):
    """Blush in white (the cheek tint colours it); marks in grey show as a deeper shade."""
    style = (variant - 1) % 6
    from shapes import heart, sparkle
    for cx in (206, 394):
        blush = doc.radial([(0, P.T_WHITE, 0.95), (0.6, P.T_WHITE, 0.7), (1, P.T_WHITE, 0)])
        if style == 4:
            doc.path(heart(cx, 386, 22), fill=P.T_WHITE, opacity=0.85)
            doc.ellipse(cx, 388, 30, 18, fill=blush, opacity=0.6)
            continue
        rx, ry = (30, 17) if style not in (2,) else (24, 24)
        doc.ellipse(cx, 386, rx, ry, fill=blush, opacity=0.7 if style == 5 else 1)
        if style == 1:
            for dx in (-12, 0, 12):
                doc.path("M%d 394 L%d 378" % (cx + dx - 3, cx + dx + 3), stroke="#C4C4C4", stroke_width=4,
                         stroke_linecap="round", fill="none")
        elif style == 3:
            doc.path(sparkle(cx + 14, 374, 9), fill=P.T_WHITE, stroke="#CFCFCF", stroke_width=1.5)
        elif style == 5:
            for dx, dy in ((-14, -4), (0, 2), (14, -4), (-6, 10), (8, 10)):
                doc.circle(cx + dx, 386 + dy, 2.8, fill="#9C9C9C")


# -- lips (own colours, not tinted) -------------------------------------------------------

def draw_lips(doc, variant=1):
    style = (variant - 1) % 7
    line = "#8C4A5A"
    if style == 0:    # small open smile
        doc.path("M284 398 Q300 420 316 398 Q300 404 284 398 Z", fill="#D9607E", stroke=line, stroke_width=4,
                 stroke_linejoin="round")
        doc.path("M292 410 Q300 404 308 410 Q300 416 292 410 Z", fill="#FF9DB0")
    elif style == 1:  # cat mouth
        doc.path("M282 398 Q291 410 300 400 Q309 410 318 398", fill="none", stroke=line, stroke_width=5,
                 stroke_linecap="round", stroke_linejoin="round")
    elif style == 2:  # closed smile
        doc.path("M286 400 Q300 412 314 400", fill="none", stroke=line, stroke_width=5, stroke_linecap="round")
    elif style == 3:  # round 'o'
        doc.ellipse(300, 404, 8, 10, fill="#D9607E", stroke=line, stroke_width=4)
    elif style == 4:  # big grin
        doc.path("M278 396 Q300 428 322 396 Z", fill="#D9607E", stroke=line, stroke_width=4, stroke_linejoin="round")
        doc.path("M283 399 L317 399 L315 404 L285 404 Z", fill="#FFFFFF")
        doc.path("M290 414 Q300 406 310 414 Q300 420 290 414 Z", fill="#FF9DB0")
    elif style == 6:  # heart lips
        from shapes import heart
        doc.path(heart(300, 402, 11), fill="#E46C8A", stroke=line, stroke_width=3)
        doc.ellipse(296, 398, 3, 2, fill="#FFFFFF", opacity=0.8)
    else:             # tiny pout with gloss
        doc.path("M290 402 Q295 396 300 400 Q305 396 310 402 Q300 412 290 402 Z", fill="#E77A92", stroke=line,
                 stroke_width=3, stroke_linejoin="round")
        doc.ellipse(304, 402, 3, 2, fill="#FFFFFF", opacity=0.8)
