"""Shared shapes: path helpers, mirroring, outlined silhouettes and little motifs."""

import math
import re

from svg import fmt

_TOKEN = re.compile(r"[MLCQSTZHVAmlcqstzhva]|-?\d*\.?\d+(?:e-?\d+)?")
_ARGS = {"M": 2, "L": 2, "C": 6, "Q": 4, "S": 4, "T": 2, "H": 1, "V": 1, "A": 7, "Z": 0}


def _parse(d):
    out = []
    cmd = None
    nums = []
    for tok in _TOKEN.findall(d):
        if tok.isalpha():
            if cmd is not None:
                out.append((cmd, nums))
            cmd, nums = tok, []
            if tok.upper() == "Z":
                out.append((tok, []))
                cmd = None
        else:
            nums.append(float(tok))
    if cmd is not None:
        out.append((cmd, nums))
    return out


def _emit(cmds):
    parts = []
    for c, nums in cmds:
        parts.append(c + " ".join(fmt(n) for n in nums))
    return " ".join(parts)


def map_path(d, fx, fy=lambda y: y, flip=False):
    """Applies coordinate maps to an absolute path (commands M L C Q S T H V A Z)."""
    out = []
    for c, nums in _parse(d):
        if c.upper() != c:
            raise ValueError("relative path commands are not mapped: " + c)
        n = _ARGS[c]
        new = []
        if c == "Z":
            out.append((c, []))
            continue
        for i in range(0, len(nums), n):
            a = nums[i:i + n]
            if c == "H":
                new += [fx(a[0])]
            elif c == "V":
                new += [fy(a[0])]
            elif c == "A":
                sweep = (1 - a[4]) if flip else a[4]
                new += [a[0], a[1], -a[2] if flip else a[2], a[3], sweep, fx(a[5]), fy(a[6])]
            else:
                for j in range(0, n, 2):
                    new += [fx(a[j]), fy(a[j + 1])]
        out.append((c, new))
    return _emit(out)


def mirror(d, axis=300):
    """The path mirrored left-right about the vertical line x = axis."""
    return map_path(d, lambda x: 2 * axis - x, flip=True)


def move(d, dx=0, dy=0, s=1, ox=0, oy=0):
    """The path scaled by s about (ox, oy), then moved by (dx, dy)."""
    return map_path(d, lambda x: ox + (x - ox) * s + dx, lambda y: oy + (y - oy) * s + dy)


def both(d, axis=300):
    """A left-side path and its mirror image as one path."""
    return d + " " + mirror(d, axis)


def rounded_rect(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return ("M%s %s H%s A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %s H%s A%s %s 0 0 1 %s %s V%s "
            "A%s %s 0 0 1 %s %s Z") % tuple(fmt(v) for v in (
                x + r, y, x + w - r, r, r, x + w, y + r, y + h - r, r, r, x + w - r, y + h,
                x + r, r, r, x, y + h - r, y + r, r, r, x + r, y))


def ellipse_path(cx, cy, rx, ry):
    return "M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 0 %s %s Z" % tuple(fmt(v) for v in (
        cx - rx, cy, rx, ry, cx + rx, cy, rx, ry, cx - rx, cy))


def polygon(points):
    return "M" + " L".join("%s %s" % (fmt(x), fmt(y)) for x, y in points) + " Z"


def star(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(pts)


def round_star(cx, cy, r_out, r_in, n=5, rot=-90):
    """A star with softened points (quadratic curves through the inner corners)."""
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d = []
    m = len(pts)
    for i in range(0, m, 2):
        tip = pts[i]
        a, b = pts[i - 1], pts[(i + 1) % m]
        sx, sy = (a[0] + 3 * tip[0]) / 4, (a[1] + 3 * tip[1]) / 4
        ex, ey = (b[0] + 3 * tip[0]) / 4, (b[1] + 3 * tip[1]) / 4
        d.append(("L" if d else "M") + "%s %s" % (fmt(sx), fmt(sy)))
        d.append("Q%s %s %s %s" % (fmt(tip[0]), fmt(tip[1]), fmt(ex), fmt(ey)))
        c = pts[(i + 1) % m]
        nxt = pts[(i + 2) % m]
        sx2, sy2 = (nxt[0] + 3 * c[0]) / 4, (nxt[1] + 3 * c[1]) / 4
        d.append("Q%s %s %s %s" % (fmt(c[0]), fmt(c[1]), fmt((c[0] + sx2) / 2), fmt((c[1] + sy2) / 2)))
    return " ".join(d) + " Z"


def heart(cx, cy, s):
    """A plump heart about 2s wide, centred on (cx, cy)."""
    def p(x, y):
        return "%s %s" % (fmt(cx + x * s), fmt(cy + y * s))
    return ("M%s C%s %s %s C%s %s %s C%s %s %s C%s %s %s Z" % (
        p(0, 0.95), p(-0.55, 0.55), p(-1.05, 0.2), p(-1.0, -0.3),
        p(-0.95, -0.85), p(-0.25, -1.0), p(0, -0.5),
        p(0.25, -1.0), p(0.95, -0.85), p(1.0, -0.3),
        p(1.05, 0.2), p(0.55, 0.55), p(0, 0.95)))


def sparkle(cx, cy, r, thin=0.22):
    """A four-pointed twinkle."""
    t = r * thin
    return ("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(fmt(v) for v in (
        cx, cy - r, cx + t, cy - t, cx + r, cy, cx + t, cy + t, cx, cy + r,
        cx - t, cy + t, cx - r, cy, cx - t, cy - t, cx, cy - r)))


def flower(cx, cy, r, petals=5, rot=-90):
    """Petals as circles around a centre: returns a list of (cx, cy, r)."""
    out = []
    for i in range(petals):
        a = math.radians(rot + 360 * i / petals)
        out.append((cx + r * 0.55 * math.cos(a), cy + r * 0.55 * math.sin(a), r * 0.45))
    return out


def scallop(x0, x1, y, n, depth, up=False):
    """A scalloped edge from x0 to x1 (continuing a path): n bumps of the given depth."""
    w = (x1 - x0) / n
    s = -1 if up else 1
    d = []
    for i in range(n):
        xa = x0 + w * i
        d.append("Q%s %s %s %s" % (fmt(xa + w / 2), fmt(y + s * depth * 2), fmt(xa + w), fmt(y)))
    return " ".join(d)


def outlined(doc, parts, fill, outline, width, extra=None):
    """Draws parts as one silhouette: every outline first, then every fill on top, so parts
    that touch merge and only the outer edge is outlined.

    parts: list of ("path", d) | ("stroke", d, w) | ("circle", cx, cy, r) | ("ellipse", cx, cy, rx, ry)
    fill may be a colour or a gradient url. extra: attributes for the fill pass.
    """
    extra = extra or {}
    for p in parts:
        _part(doc, p, outline, width * 2, outline)
    for p in parts:
        _part(doc, p, fill, 0, None, **extra)


def _part(doc, p, fill, grow, stroke, **extra):
    kind = p[0]
    if kind == "stroke":
        d, w = p[1], p[2]
        doc.path(d, fill="none", stroke=fill if stroke is None else stroke, stroke_width=w + grow,
                 stroke_linecap="round", stroke_linejoin="round", **extra)
        return
    kw = dict(fill=fill, **extra)
    if grow:
        kw.update(stroke=stroke, stroke_width=grow, stroke_linejoin="round")
    if kind == "path":
        doc.path(p[1], **kw)
    elif kind == "circle":
        doc.circle(p[1], p[2], p[3], **kw)
    elif kind == "ellipse":
        doc.ellipse(p[1], p[2], p[3], p[4], **kw)
    else:
        raise ValueError(kind)


# -- geometry for patterns -------------------------------------------------------------

def cubic_point(p0, p1, p2, p3, t):
    u = 1 - t
    return (u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
            u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1])


def flatten(d, steps=10):
    """Polygon approximation of an absolute path (arcs become straight lines)."""
    pts = []
    cur = (0, 0)
    start = (0, 0)
    for c, nums in _parse(d):
        n = _ARGS[c.upper()]
        if c == "Z":
            cur = start
            continue
        for i in range(0, len(nums), n or 1):
            a = nums[i:i + n]
            if c == "M":
                cur = start = (a[0], a[1])
                pts.append(cur)
            elif c in "LT":
                cur = (a[0], a[1])
                pts.append(cur)
            elif c == "H":
                cur = (a[0], cur[1])
                pts.append(cur)
            elif c == "V":
                cur = (cur[0], a[0])
                pts.append(cur)
            elif c == "C":
                p1, p2, p3 = (a[0], a[1]), (a[2], a[3]), (a[4], a[5])
                for k in range(1, steps + 1):
                    pts.append(cubic_point(cur, p1, p2, p3, k / steps))
                cur = p3
            elif c in "QS":
                q, p3 = (a[0], a[1]), (a[2], a[3])
                for k in range(1, steps + 1):
                    t = k / steps
                    u = 1 - t
                    pts.append((u * u * cur[0] + 2 * u * t * q[0] + t * t * p3[0],
                                u * u * cur[1] + 2 * u * t * q[1] + t * t * p3[1]))
                cur = p3
            elif c == "A":
                pts.extend(_arc_points(cur, a, steps))
                cur = (a[5], a[6])
    return pts


def _arc_points(p0, a, steps):
    """Points along an SVG elliptical arc (endpoint form converted to centre form)."""
    rx, ry, rot, large, sweep, x, y = abs(a[0]), abs(a[1]), math.radians(a[2]), a[3], a[4], a[5], a[6]
    x0, y0 = p0
    if rx == 0 or ry == 0 or (x0 == x and y0 == y):
        return [(x, y)]
    cr, sr = math.cos(rot), math.sin(rot)
    dx, dy = (x0 - x) / 2, (y0 - y) / 2
    x1 = cr * dx + sr * dy
    y1 = -sr * dx + cr * dy
    lam = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry)
    if lam > 1:
        rx, ry = rx * math.sqrt(lam), ry * math.sqrt(lam)
    num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1
    den = rx * rx * y1 * y1 + ry * ry * x1 * x1
    k = math.sqrt(max(0, num / den)) if den else 0
    if large == sweep:
        k = -k
    cx1, cy1 = k * rx * y1 / ry, -k * ry * x1 / rx
    cx = cr * cx1 - sr * cy1 + (x0 + x) / 2
    cy = sr * cx1 + cr * cy1 + (y0 + y) / 2

    def ang(ux, uy, vx, vy):
        return math.atan2(ux * vy - uy * vx, ux * vx + uy * vy)

    t1 = ang(1, 0, (x1 - cx1) / rx, (y1 - cy1) / ry)
    dt = ang((x1 - cx1) / rx, (y1 - cy1) / ry, (-x1 - cx1) / rx, (-y1 - cy1) / ry)
    if not sweep and dt > 0:
        dt -= 2 * math.pi
    elif sweep and dt < 0:
        dt += 2 * math.pi
    out = []
    n = max(2, steps * 2)
    for i in range(1, n + 1):
        t = t1 + dt * i / n
        ex, ey = rx * math.cos(t), ry * math.sin(t)
        out.append((cr * ex - sr * ey + cx, sr * ex + cr * ey + cy))
    return out


def inside(poly, x, y):
    hit = False
    n = len(poly)
    for i in range(n):
        x1, y1 = poly[i]
        x2, y2 = poly[(i + 1) % n]
        if (y1 > y) != (y2 > y):
            if x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
                hit = not hit
    return hit


def edge_distance(poly, x, y):
    best = 1e9
    n = len(poly)
    for i in range(n):
        x1, y1 = poly[i]
        x2, y2 = poly[(i + 1) % n]
        dx, dy = x2 - x1, y2 - y1
        L = dx * dx + dy * dy
        t = 0 if L == 0 else max(0, min(1, ((x - x1) * dx + (y - y1) * dy) / L))
        px, py = x1 + t * dx, y1 + t * dy
        best = min(best, math.hypot(x - px, y - py))
    return best


def scatter(paths, spacing, margin, offset=(0, 0), stagger=True):
    """Grid points lying inside any of the paths, at least margin from their edges."""
    polys = [flatten(p) for p in paths]
    xs = [p[0] for poly in polys for p in poly]
    ys = [p[1] for poly in polys for p in poly]
    out = []
    row = 0
    y = min(ys) + offset[1]
    while y <= max(ys):
        x = min(xs) + offset[0] + (spacing / 2 if stagger and row % 2 else 0)
        while x <= max(xs):
            for poly in polys:
                if inside(poly, x, y) and edge_distance(poly, x, y) >= margin:
                    out.append((x, y))
                    break
            x += spacing
        y += spacing * (0.87 if stagger else 1)
        row += 1
    return out


_NUM = r"(-?[\d.]+)"


def bbox(doc):
    """Bounding box (x0, y0, x1, y1) of a document's drawing, strokes included. Elements
    inside transformed groups are not supported (character layers use none)."""
    xs, ys = [], []

    def attr(el, name):
        m = re.search(r'\s%s="([^"]*)"' % name, el)
        return m.group(1) if m else None

    for el in doc.body:
        sw = attr(el, "stroke-width")
        pad = float(sw) / 2 if sw and attr(el, "stroke") not in (None, "none") else 0
        if el.startswith("<path"):
            pts = flatten(attr(el, "d"))
        elif el.startswith("<circle"):
            cx, cy, r = (float(attr(el, k)) for k in ("cx", "cy", "r"))
            pts = [(cx - r, cy - r), (cx + r, cy + r)]
        elif el.startswith("<ellipse"):
            cx, cy, rx, ry = (float(attr(el, k)) for k in ("cx", "cy", "rx", "ry"))
            pts = [(cx - rx, cy - ry), (cx + rx, cy + ry)]
        elif el.startswith("<rect"):
            x, y, w, h = (float(attr(el, k)) for k in ("x", "y", "width", "height"))
            pts = [(x, y), (x + w, y + h)]
        elif el.startswith("<line"):
            pts = [(float(attr(el, "x1")), float(attr(el, "y1"))), (float(attr(el, "x2")), float(attr(el, "y2")))]
        else:
            continue
        for x, y in pts:
            xs += [x - pad, x + pad]
            ys += [y - pad, y + pad]
    if not xs:
        return (0, 0, doc.width, doc.height)
    return (min(xs), min(ys), max(xs), max(ys))
