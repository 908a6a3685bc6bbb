"""A tiny SVG writer limited to what the game's SVG rasteriser draws.

Only paths, basic shapes, groups with transforms, solid fills, linear and radial
gradients, strokes and opacity. No <use>, text, filters, masks, clipping or CSS:
the renderer ignores them, so the builder offers none of them.
"""

import os
import re

_HEX = re.compile(r"#([0-9A-Fa-f]{6})")


def fmt(v):
    """Short number text: integers without a dot, others with at most two decimals."""
    if isinstance(v, str):
        return v
    r = round(float(v), 2)
    if r == int(r):
        return str(int(r))
    return ("%.2f" % r).rstrip("0").rstrip(".")


def _pct(v):
    """Box-relative gradient coordinates as percentages: the rasteriser reads bare numbers
    as user-space units even in bounding-box mode."""
    return fmt(v * 100) + "%"


def _attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        name = k.rstrip("_").replace("_", "-")
        out.append('%s="%s"' % (name, fmt(v)))
    return (" " + " ".join(out)) if out else ""


class Doc:
    """One SVG document: gradient definitions plus a flat list of drawing elements."""

    def __init__(self, width, height, view=None):
        self.width = width
        self.height = height
        self.view = view or (0, 0, width, height)
        self.defs = []
        self.body = []
        self._ids = 0

    # -- gradients -----------------------------------------------------------------
    def _gid(self, prefix):
        self._ids += 1
        return "%s%d" % (prefix, self._ids)

    @staticmethod
    def _stops(stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else None
            out.append('<stop offset="%s" stop-color="%s"%s/>' % (
                fmt(off), col, "" if op is None else ' stop-opacity="%s"' % fmt(op)))
        return "".join(out)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        """A linear gradient; coordinates are fractions of the shape's box unless user."""
        gid = self._gid("l")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        c = fmt if user else _pct
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s</linearGradient>' % (
            gid, c(x1), c(y1), c(x2), c(y2), units, self._stops(stops)))
        return "url(#%s)" % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        gid = self._gid("r")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        c = fmt if user else _pct
        focus = ""
        if fx is not None:
            focus = ' fx="%s" fy="%s"' % (c(fx), c(fy))
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s%s>%s</radialGradient>' % (
            gid, c(cx), c(cy), c(r), focus, units, self._stops(stops)))
        return "url(#%s)" % gid

    # -- elements ------------------------------------------------------------------
    def add(self, text):
        self.body.append(text)
        return text

    def path(self, d, **kw):
        return self.add("<path d=\"%s\"%s/>" % (d, _attrs(kw)))

    def circle(self, cx, cy, r, **kw):
        return self.add("<circle cx=\"%s\" cy=\"%s\" r=\"%s\"%s/>" % (fmt(cx), fmt(cy), fmt(r), _attrs(kw)))

    def ellipse(self, cx, cy, rx, ry, **kw):
        return self.add("<ellipse cx=\"%s\" cy=\"%s\" rx=\"%s\" ry=\"%s\"%s/>" % (
            fmt(cx), fmt(cy), fmt(rx), fmt(ry), _attrs(kw)))

    def rect(self, x, y, w, h, rx=0, **kw):
        r = "" if not rx else " rx=\"%s\" ry=\"%s\"" % (fmt(rx), fmt(rx))
        return self.add("<rect x=\"%s\" y=\"%s\" width=\"%s\" height=\"%s\"%s%s/>" % (
            fmt(x), fmt(y), fmt(w), fmt(h), r, _attrs(kw)))

    def line(self, x1, y1, x2, y2, **kw):
        return self.add("<line x1=\"%s\" y1=\"%s\" x2=\"%s\" y2=\"%s\"%s/>" % (
            fmt(x1), fmt(y1), fmt(x2), fmt(y2), _attrs(kw)))

    def open(self, transform=None, opacity=None):
        self.add("<g%s>" % _attrs({"transform": transform, "opacity": opacity}))

    def close(self):
        self.add("</g>")

    def extend(self, other):
        """Copies another document's drawing into this one, renaming its gradients."""
        names = {}
        for d in other.defs:
            m = re.search(r'id="([^"]+)"', d)
            names[m.group(1)] = self._gid("g")

        def rename(text):
            return re.sub(r'id="([^"]+)"|url\(#([^)]+)\)',
                          lambda m: 'id="%s"' % names[m.group(1)] if m.group(1)
                          else "url(#%s)" % names.get(m.group(2), m.group(2)), text)

        self.defs.extend(rename(d) for d in other.defs)
        self.body.extend(rename(b) for b in other.body)

    # -- output --------------------------------------------------------------------
    def text(self):
        vb = " ".join(fmt(v) for v in self.view)
        head = '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="%s">' % (
            fmt(self.width), fmt(self.height), vb)
        parts = [head]
        if self.defs:
            parts.append("<defs>" + "".join(self.defs) + "</defs>")
        parts.extend(self.body)
        parts.append("</svg>\n")
        return "\n".join(parts)

    def save(self, path):
        write(path, self.text())


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    old = None
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            old = f.read()
    if old != text:
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)


def reframe(doc, width, height, view, unique=None):
    """The same drawing shown through another window (a crop or an icon)."""
    out = Doc(width, height, view)
    out.defs = list(doc.defs)
    out.body = list(doc.body)
    if unique:
        out.defs = [d.replace('id="', 'id="%s' % unique) for d in out.defs]
        out.body = [b.replace("url(#", "url(#%s" % unique) for b in out.body]
    return out


def multiply_colours(doc, tint):
    """Every colour of the drawing multiplied by tint, as the game's layer tint does."""
    tr, tg, tb = int(tint[1:3], 16), int(tint[3:5], 16), int(tint[5:7], 16)

    def mul(m):
        h = m.group(1)
        r, g, b = int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16)
        return "#%02X%02X%02X" % (round(r * tr / 255), round(g * tg / 255), round(b * tb / 255))

    out = Doc(doc.width, doc.height, doc.view)
    out.defs = [_HEX.sub(mul, d) for d in doc.defs]
    out.body = [_HEX.sub(mul, b) for b in doc.body]
    out._ids = doc._ids
    return out
