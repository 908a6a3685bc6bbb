#!/usr/bin/env python3
"""Renders review sheets of the generated art into docs/art/*.png.

    cmake -S tools/art -B build/art && cmake --build build/art
    python3 tools/art/contact_sheet.py [family ...]

The pictures are rasterised by build/art/art_contact_sheet, which uses the same SDL_image
SVG renderer as the game, so what the sheet shows is what the game draws.
"""

import os
import subprocess
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import generate  # noqa: E402
import items  # noqa: E402
import palette as P  # noqa: E402

ROOT = generate.ROOT
CONTENT = generate.CONTENT
OUT = os.path.join(ROOT, "docs", "art")
# The renderer, built on its own (build/art) or as part of the game's tree (build/<preset>/tools/art).
TOOLS = [os.environ.get("ART_CONTACT_SHEET", ""), os.path.join(ROOT, "build", "art", "art_contact_sheet")] + [
    os.path.join(ROOT, "build", p, "tools", "art", "art_contact_sheet") for p in ("debug", "release")]

# Drawing order of the character layers, back to front (the scenes use the same order).
LAYER_ORDER = ["hair_back", "body", "socks", "shoes", "bottom", "top", "dress", "outer", "eyes", "cheeks", "lips",
               "brows", "hair_front", "hat", "acc", "bag"]
DEFAULT_LOOK = dict(generate.base_outfit())


def res(path):
    return os.path.join(CONTENT, path + ".svg")


class SheetPlan:
    def __init__(self):
        self.lines = []

    def sheet(self, name, cw, ch, cols, bg="F3E9EE"):
        self.lines.append("sheet %s %d %d %d %s" % (os.path.join(OUT, name + ".png"), cw, ch, cols, bg))

    def cell(self, label):
        self.lines.append("cell " + label)

    def layer(self, path, tint=None, at=None):
        line = "layer " + res(path)
        if tint:
            line += " tint " + tint.lstrip("#")
        if at:
            line += " at %s %s %s" % at
        self.lines.append(line)


def figure(plan, worn, tints=None):
    """Stacks the layers of an outfit (family -> image) in drawing order."""
    tints = tints or {}
    for fam in LAYER_ORDER:
        if fam in worn:
            plan.layer("Character/Layer/" + worn[fam], tints.get(fam))


def default_tints():
    return {"body": P.SKIN, "eyes": P.EYES, "brows": P.EYES, "cheeks": P.BLUSH, "hair_front": P.HAIR,
            "hair_back": P.HAIR}


def sheet_dress(plan):
    rows = generate.dress_rows()
    by_family = {}
    for image, cat, _, _ in rows:
        fam, _ = items.parse(image, cat)
        by_family.setdefault(fam, []).append(image)
    plan.sheet("dress_worn", 150, 250, 14, "DDE8EE")
    for fam in LAYER_ORDER:
        for image in by_family.get(fam, []):
            worn = dict(DEFAULT_LOOK)
            worn[fam] = image
            plan.cell(image)
            figure(plan, worn, default_tints())
    plan.sheet("dress_icons", 100, 100, 16)
    for fam in LAYER_ORDER:
        for image in by_family.get(fam, []):
            plan.cell(image[:9])
            plan.layer("Icon/Dress/I_" + image)
    plan.sheet("dress_packed", 100, 100, 16)
    for fam in LAYER_ORDER:
        for image in by_family.get(fam, []):
            plan.cell(image[:11])
            plan.layer("Character/" + image)


def sheet_guests(plan):
    rows = generate.read_table("GuestDress")
    palette = [r.get("hexCode", "FFFFFF") for r in generate.read_table("ColorPalette")]
    if not rows:
        return
    plan.sheet("guests", 150, 250, 14, "DDE8EE")

    def colour(i):
        try:
            return palette[int(i)]
        except (ValueError, IndexError):
            return None

    for r in rows:
        worn = {}
        for col in ("body", "face_Eye", "face_Eyebrow", "face_Cheek", "face_Lips", "hair_Front", "hair_Back", "top",
                    "bottom", "shoes"):
            image = r.get(col)
            if image and image != "none":
                worn[items.parse(image)[0]] = image
        t = {"body": colour(r.get("bodyColor")), "eyes": colour(r.get("eyeColor")),
             "brows": colour(r.get("eyeColor")), "cheeks": colour(r.get("cheekColor")),
             "hair_front": colour(r.get("hairColor")), "hair_back": colour(r.get("hairColor"))}
        plan.cell("S%s G%s" % (r.get("shop"), r.get("id")))
        figure(plan, worn, {k: v for k, v in t.items() if v})


def sheet_paths(plan, name, paths, cw=160, ch=160, cols=10, bg="F3E9EE", label=lambda p: p.split("/")[-1]):
    paths = [p for p in paths if os.path.exists(res(p))]
    if not paths:
        return
    plan.sheet(name, cw, ch, cols, bg)
    for p in paths:
        plan.cell(label(p))
        plan.layer(p)


def listed(prefix):
    """Resource paths of the generated pictures under a folder of content/."""
    out = []
    for dirpath, _, files in os.walk(os.path.join(CONTENT, prefix)):
        for f in files:
            if f.endswith(".svg"):
                out.append(os.path.relpath(os.path.join(dirpath, f), CONTENT)[:-4])
    return sorted(out)


def sheet_ui(plan):
    paths = listed("UI")
    big = [p for p in paths if p.split("/")[-1].startswith(("Bg_", "Title_Background", "Loading_Background",
                                                             "Panel_Dim"))]
    panels = [p for p in paths if p.split("/")[-1].startswith(("Panel_", "Frame_", "Bubble_", "Image_Effect",
                                                                "Image_Message", "Image_PlayInventory",
                                                                "Bg_ColorPalette", "Gage_", "Image_Tutorial"))
              and p not in big]
    tabs = [p for p in paths if p.split("/")[-1].startswith(("I_", "Icon_Shop"))]
    rest = [p for p in paths if p not in big and p not in panels and p not in tabs]
    sheet_paths(plan, "ui_buttons", rest, 150, 150, 10)
    sheet_paths(plan, "ui_tabs", tabs, 110, 110, 13)
    sheet_paths(plan, "ui_panels", panels, 240, 240, 8)
    sheet_paths(plan, "ui_backgrounds", big, 216, 384, 6)


def sheet_room(plan):
    paths = listed("Room")
    walls = [p for p in paths if p.split("/")[-1].lower().startswith(("wall", "floor"))]
    pieces = [p for p in paths if p not in walls]
    sheet_paths(plan, "room_walls_floors", walls, 220, 220, 6)
    sheet_paths(plan, "room_furniture", pieces, 180, 180, 8)
    sheet_paths(plan, "room_icons", listed("Icon/Room"), 110, 110, 12)
    # A sample room: wall over floor with a few pieces, at the room's own proportions.
    if walls and pieces:
        plan.sheet("room_sample", 550, 900, 1, "FFFFFF")
        plan.cell("ROOM")
        plan.layer([p for p in walls if "Wall" in p][0], at=(0, 0, 0.5))
        plan.layer([p for p in walls if "Floor" in p][0], at=(0, 350, 0.5))
        x = 20
        for p in pieces[:5]:
            plan.layer(p, at=(x, 300 + (x % 3) * 60, 0.5))
            x += 100


def sheet_shop(plan):
    paths = listed("Shop")
    looks = [p for p in paths if p.endswith("_Background")]
    sheet_paths(plan, "shop_looks", looks, 216, 384, 5)
    counters = [p for p in paths if p.endswith("_Counter")] + ["Shop/Box", "Shop/Effect"]
    sheet_paths(plan, "shop_counters", counters, 200, 120, 6)
    sheet_paths(plan, "shop_furniture", [p for p in paths if "/Furniture/" in p], 160, 160, 10)
    sheet_paths(plan, "shop_furniture_icons", listed("Icon/Furniture"), 110, 110, 12)
    sheet_paths(plan, "cats", listed("Cat"), 200, 212, 4)
    if looks:
        plan.sheet("shop_sample", 540, 960, 1, "FFFFFF")
        plan.cell("SHOP")
        plan.layer(looks[0], at=(0, 0, 0.5))
        plan.layer(looks[0].replace("_Background", "_Counter"), at=(95, 560, 0.5))
        plan.layer("Cat/Cat01", at=(380, 620, 0.5))
        plan.layer("Shop/Box", at=(40, 480, 0.5))


def sheet_bag(plan):
    paths = listed("DesignBag")
    large = [p for p in paths if not p.split("/")[-1].startswith(("I_", "Small_"))]
    sheet_paths(plan, "bag_parts", large, 150, 175, 10)
    sheet_paths(plan, "bag_icons", [p for p in paths if p.split("/")[-1].startswith("I_")], 110, 110, 12)
    bodies = [p for p in large if "Body" in p]
    handles = [p for p in large if "Handle" in p]
    patterns = [p for p in large if "Pattern" in p]
    if bodies and handles and patterns:
        plan.sheet("bag_combined", 150, 175, 8)
        for i in range(max(len(bodies), len(handles), len(patterns))):
            plan.cell("BAG %d" % (i + 1))
            for group in (bodies, patterns, handles):
                plan.layer(group[i % len(group)].replace("DesignBag/", "DesignBag/Small_"))


FAMILIES = {
    "dress": sheet_dress,
    "room": sheet_room,
    "shop": sheet_shop,
    "bag": sheet_bag,
    "ui": sheet_ui,
    "guests": sheet_guests,
}


def main(argv):
    os.makedirs(OUT, exist_ok=True)
    plan = SheetPlan()
    wanted = argv or list(FAMILIES)
    for name in wanted:
        FAMILIES[name](plan)
    spec_file = os.path.join(ROOT, "build", "art", "sheets.txt")
    os.makedirs(os.path.dirname(spec_file), exist_ok=True)
    with open(spec_file, "w") as f:
        f.write("\n".join(plan.lines) + "\n")
    tool = next((t for t in TOOLS if t and os.path.exists(t)), None)
    if not tool:
        sys.exit("build the renderer first: cmake -S tools/art -B build/art && cmake --build build/art")
    subprocess.run([tool, spec_file], check=True)
    print("sheets written to " + OUT)


if __name__ == "__main__":
    main(sys.argv[1:])
