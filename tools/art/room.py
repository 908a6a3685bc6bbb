"""The player's room: every row of the furniture table as "Room/" + image and its list
icon "Icon/Room/I_" + image; walls 1100 x 700 and floors 1100 x 1100 (11 x 7 and 11 x 11
world units at 100 px per unit)."""

import furniture as F
import picto
import ui

# Used while the furniture table is not written yet: the defaults the game names.
FALLBACK = [{"image": "Wall01", "category": "Wall"}, {"image": "Floor01", "category": "Floor"}]


def picture(row, index):
    image, category, look = row.get("image", ""), row.get("category", ""), row.get("look", "")
    v = F.variant_of(image)
    if category == "Wall" or image.lower().startswith("wall"):
        return F.wall(v, look)
    if category == "Floor" or image.lower().startswith("floor"):
        return F.floor(v, look)
    return F.piece(image, category, index=index, look=look)


def generate(w, read_table):
    rows = read_table("Furniture") or FALLBACK
    for i, row in enumerate(rows):
        image = row.get("image")
        if not image:
            continue
        doc = picture(row, i)
        w.save("Room/" + image, doc)
        w.save("Icon/Room/I_" + image, F.icon_of(doc))
    generate_tabs(w, read_table)


TAB_PICTO = {"wall": "wall", "floor": "floor", "furniture": "sofa", "light": "lamp", "lamp": "lamp", "plant": "plant",
             "deco": "frame", "decoration": "frame", "rug": "rug", "bed": "bed", "window": "window", "toy": "gift",
             "table": "table", "frame": "frame"}


def tab_icon(category):
    d = ui.new(150, 150)
    d.path(ui.rounded_rect(6, 10, 138, 134, 36), fill="#E9D9DF")
    d.path(ui.rounded_rect(6, 6, 138, 132, 36), fill=d.linear([(0, "#FFFFFF"), (1, "#FFF4F0")]), stroke="#E6C9D3",
           stroke_width=4)
    key = category.lower()
    name = next((v for k, v in TAB_PICTO.items() if k in key), "star")
    picto.draw(d, name, 25, 22, 100, F.col(len(category)))
    return d


def generate_tabs(w, read_table):
    cats = ["Wall", "Floor", "Furniture"] + [r.get("category") for r in read_table("FurnitureTab") if r.get("category")]
    for c in dict.fromkeys(cats):
        w.save("UI/I_Room_" + c, tab_icon(c))
