#!/usr/bin/env python3
"""Writes every generated picture of the game under content/ at its resource path.

    python3 tools/art/generate.py            # everything the tables and scenes name
    python3 tools/art/generate.py --list     # print the resource paths instead
    python3 tools/art/generate.py --check    # report named pictures and sounds that are missing
    python3 tools/art/generate.py --prune    # also delete generated SVGs that no row names any more

The build never runs this: its output is committed. Running it again rewrites only files
whose text changed. Data-driven families (dress items, furniture, management pieces, bag
parts, tab and shop icons) follow the rows of content/CSV/*.csv present at the time.
"""

import csv
import json
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import items  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
CONTENT = os.path.join(ROOT, "content")

# The base outfit and the first-run clothes, written once for the game and its tools.
BASE_OUTFIT_FILE = os.path.join(ROOT, "src", "game", "Scripts", "Global", "BaseOutfit.json")


def base_outfit(with_clothes=False):
    """The base outfit as (layer, image) pairs; with the first-run clothes when asked."""
    with open(BASE_OUTFIT_FILE, encoding="utf-8") as f:
        data = json.load(f)
    lists = ["base", "firstRunClothes"] if with_clothes else ["base"]
    return [(item["layer"], item["image"]) for name in lists for item in data[name]]


# The items the game itself names (first-run outfit, reset outfit, smiling eyes).
DEFAULT_ITEMS = [image for _, image in base_outfit(with_clothes=True)] + ["102_Face_Eye08"]


def read_table(name):
    """Rows of content/CSV/<name>.csv as dicts of stripped texts, or [] if absent."""
    path = os.path.join(CONTENT, "CSV", name + ".csv")
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8-sig", newline="") as f:
        rows = list(csv.reader(f))
    if not rows:
        return []
    head = rows[0]
    out = []
    for r in rows[1:]:
        if not r or not r[0]:
            continue
        out.append({head[i]: r[i].strip('"') for i in range(min(len(head), len(r)))})
    return out


class Writer:
    def __init__(self, list_only=False):
        self.list_only = list_only
        self.paths = []

    def save(self, resource, doc):
        self.paths.append(resource)
        if not self.list_only:
            doc.save(os.path.join(CONTENT, resource + ".svg"))


def dress_rows():
    rows = read_table("Dress")
    seen = set()
    out = []
    for r in rows:
        image = r.get("image", "")
        if image and image not in seen:
            seen.add(image)
            out.append((image, r.get("category"), r.get("subCategory"), r.get("look")))
    for name in DEFAULT_ITEMS:
        if name not in seen:
            out.append((name, None, None, None))
            seen.add(name)
    return out


def gen_dress(w):
    for image, category, sub, look in dress_rows():
        layer, icon, packed = items.build(image, category, sub, look)
        w.save("Character/Layer/" + image, layer)
        w.save("Icon/Dress/I_" + image, icon)
        w.save("Character/" + image, packed)


# Interface pictures the game's logic names by path.
NAMED_UI = ["UI/UI_Confirm_Active", "UI/UI_Confirm_Inactive", "UI/UI_Confirm_Active_Short",
            "UI/UI_Confirm_Inactive_Short", "UI/UI_Button_On", "UI/UI_Button_Off", "UI/UI_Button_Upgrade_Active",
            "UI/UI_Button_Upgrade_Inactive", "UI/UI_Image_Complete_Active", "UI/UI_Image_Complete_Inactive",
            "UI/UI_Image_Heart_Active", "UI/UI_Image_Heart_Inactive", "UI/Icon_Check_Active", "UI/Icon_Check_Inactive",
            "UI/Btn_Refresh_Active", "UI/Btn_Refresh_Inactive", "UI/Title_Background", "UI/Title_Bag", "UI/Title_Logo",
            "UI/Loading_Background", "UI/Loading_Spinner"]
SOUNDS = ["Paper", "Coin", "Pop", "Cookie", "CashRegister", "Hammer", "Cat", "Bgm"]


def named_paths():
    """Every picture and sound path that the tables and the game's logic name."""
    out = list(NAMED_UI)
    for image, _, _, _ in dress_rows():
        out += ["Character/Layer/" + image, "Icon/Dress/I_" + image, "Character/" + image]
    for r in read_table("DressTab"):
        out += ["UI/I_" + r["tab"], "UI/I_Play_" + r["tab"]]
    for r in read_table("Shop"):
        out.append("UI/Icon_Shop" + r["id"])
    for r in read_table("Furniture"):
        out += ["Room/" + r["image"], "Icon/Room/I_" + r["image"]]
    out += ["Room/Wall01", "Room/Floor01"]
    for r in read_table("Management"):
        out += ["Icon/Furniture/I_" + r["image"], "Shop/Furniture/" + r["image"]]
    for r in read_table("DesignBag"):
        out += ["DesignBag/" + r["image"], "DesignBag/I_" + r["image"], "DesignBag/Small_" + r["image"]]
    out += ["DesignBag/ShoppingBag_Body01", "DesignBag/ShoppingBag_Handle01", "DesignBag/ShoppingBag_Pattern01"]
    return list(dict.fromkeys(out))


def check():
    missing = [p for p in named_paths() if not os.path.exists(os.path.join(CONTENT, p + ".svg"))]
    missing += ["Sound/" + s for s in SOUNDS if not os.path.exists(os.path.join(CONTENT, "Sound", s + ".wav"))]
    for p in missing:
        print("missing: " + p)
    print("%d named resources checked, %d missing" % (len(named_paths()) + len(SOUNDS), len(missing)))
    return 1 if missing else 0


def main(argv):
    if "--check" in argv:
        sys.exit(check())
    w = Writer(list_only="--list" in argv)
    gen_dress(w)
    families = [m for m in ("ui", "wordmark", "shop", "room", "bag") if os.path.exists(os.path.join(HERE, m + ".py"))]
    for m in families:
        __import__(m).generate(w, read_table)
    if w.list_only:
        print("\n".join(w.paths))
        return
    print("%d pictures under %s" % (len(w.paths), CONTENT))
    if "--prune" in argv:
        made = set(w.paths)
        for dirpath, _, files in os.walk(CONTENT):
            for f in files:
                path = os.path.relpath(os.path.join(dirpath, f), CONTENT)
                if f.endswith(".svg") and path[:-4] not in made:
                    os.remove(os.path.join(dirpath, f))
                    print("removed " + path)


if __name__ == "__main__":
    main(sys.argv[1:])
