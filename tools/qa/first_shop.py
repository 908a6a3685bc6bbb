#!/usr/bin/env python3
"""Writes tests/qa/first_shop_complete.qa: a new player plays the whole first shop.

    tools/qa/first_shop.py [--qa BIN] [--content DIR] [--out FILE.qa]

The QA driver reads a whole script before it runs anything, so a script cannot wait for "the
next guest" or branch on her wish. This tool plays the game through the driver one step at
a time instead: it runs the script written so far on a fresh store, reads the store (which
guest came, where, what the shop owns), writes the next order from the shipped tables, and
runs again, until both goals are met. Each order is written with the expectations the
tables give: the wished-for items in the request, the hearts, the receipt (40 per cent of
the prices, 30 per heart), the wallet and the shop's balances. The result is an ordinary,
fixed script; run this tool again after the tables or the seed change.

Options that fix the run are the ones tests/qa/RunQa.cmake passes, so the script passes
under ctest as written.
"""

import argparse
import csv
import json
import os
import struct
import subprocess
import sys
import tempfile
from datetime import datetime, timedelta

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
COMMON = ["--seed", "1", "--clock", "2026-12-22T10:00:00", "--culture", "en_US",
          "--time-zone", "UTC"]
SPOTS = 8
TIP = 30                # coins per heart
CLOTHES_SHARE = 0.4     # of the items' prices
HEART_ON = "UI/UI_Image_Heart_Active"
HEART_OFF = "UI/UI_Image_Heart_Inactive"
INVENTORY = "Canvas/Play/Panel_Play/Image_PlayInventory/List/Items/"
LAYERS = "Canvas/Play/Character/Layers/"
MOMENT = "%m/%d/%Y, %I:%M:%S %p"  # en_US, as the game stores the guests' reset moment

HEADER = """\
# The whole first shop of a new player on the virtual clock, from a fresh store and without
# writing the store: title, set-up and interior refresh, the hub with its goals panel, the
# shop's stock bought (one item from a guest's request, the rest with buy-all), and every
# guest served as she comes, one a wave (every 39 s): her request, each part dressed with the
# item she wished for where the shop owns it (else one of the same style), packing, the
# receipt and the count-up. Once the shop's balances reach both goals, the next start opens
# the goals panel with the complete message and the guests stop. The gauge then counts the
# whole stock; the shop's management steps, which the hub does not offer yet, fill the rest.
#
# Written by tools/qa/first_shop.py from the shipped tables and the seeded guests
# (--seed 1); run it again after either changes.
"""


def float32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def scaled(amount, factor):
    """The game's single-precision product, truncated toward zero."""
    return int(float32(float32(amount) * float32(factor)))


def n0(value):
    return f"{value:,}"


def read_table(content, name):
    with open(os.path.join(content, "CSV", name + ".csv"), newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f))


class Tables:
    def __init__(self, content):
        self.dress = read_table(content, "Dress")
        self.price = {r["image"]: int(r["price"]) for r in self.dress}
        self.style = {r["image"]: r["subCategory"] for r in self.dress}
        self.tab_name = {r["tab"]: r["tabNameEn"] for r in read_table(content, "DressTab")}
        self.play = {int(r["id"]): r for r in read_table(content, "Play")}
        columns = ["body", "face_Eye", "face_Eyebrow", "face_Cheek", "face_Lips", "hair_Front",
                   "hair_Back", "top", "bottom", "shoes"]
        self.wears = {int(r["id"]): {r[c] for c in columns}
                      for r in read_table(content, "GuestDress")}
        shop = read_table(content, "Shop")[0]
        self.shop = int(shop["id"])
        self.guest_cash = int(shop["guestCash"])
        self.period = int(shop["maxTime"]) - 1  # a wave comes when less than 1 s is left
        self.stock = [r["image"] for r in self.dress if int(r["shop"]) == self.shop]
        self.stock_total = sum(self.price[i] for i in self.stock)
        self.management_total = sum(int(r["price"]) for r in read_table(content, "Management")
                                    if int(r["shop"]) == self.shop)

    def offered(self, category, guest, owned):
        """The dressing inventory of a part: owned items of the category she does not wear."""
        return [r["image"] for r in self.dress if r["category"] == category
                and r["image"] in owned and r["image"] not in self.wears[guest]]


class Driver:
    def __init__(self, qa, content):
        self.qa = qa
        self.content = content
        self.work = tempfile.mkdtemp(prefix="first_shop_")

    def run(self, lines):
        """Plays the script so far on a fresh store; returns its result lines."""
        script = os.path.join(self.work, "prefix.qa")
        store = os.path.join(self.work, "prefix.db")
        if os.path.exists(store):
            os.remove(store)
        with open(script, "w", encoding="utf-8") as f:
            f.write("\n".join(lines + ["store dump"]) + "\n")
        args = [self.qa, "--store", store, *COMMON]
        if self.content:
            args += ["--content", self.content]
        out = subprocess.run(args + [script], cwd=self.work, capture_output=True, text=True)
        results = [json.loads(line) for line in out.stdout.splitlines() if line.startswith("{")]
        failed = [r for r in results if not r.get("ok")]
        if out.returncode != 0 or failed:
            sys.exit(f"the script fails at {failed[0] if failed else out.stderr}")
        return results

    def state(self, lines):
        results = self.run(lines)
        store = {e["key"]: e["value"] for e in results[-1]["entries"]}
        clocks = [r["clock"] for r in results if "clock" in r]
        clock = clocks[-1] if clocks else None
        return store, clock


def guest_here(store):
    for spot in range(SPOTS):
        if store.get(f"saveGuestSpot{spot}") == 1:
            return spot, store[f"saveGuestId{spot}"]
    return None


def owned_items(store):
    return {k[len("saveMyDress"):] for k, v in store.items()
            if k.startswith("saveMyDress") and isinstance(v, int) and v >= 1}


def serve(t, store, spot, guest, number):
    """One order, start to end, as a player plays it; returns the lines and the new store."""
    row = t.play[guest]
    free = int(row["freePlay"]) != 0
    parts = [(row[f"parts0{j}"], row[f"parts0{j}_Image"]) for j in range(1, 5)
             if row[f"parts0{j}"] != "none"]
    owned = owned_items(store)
    coin = store.get("saveMyCoin", 0)
    shop_coin = store.get("saveShopMoneyCoin", 0)
    cash = store.get("saveMyCash", 0)
    shop_cash = store.get("saveShopMoneyCash", 0)

    wish = ", ".join(("any " if free else "") + t.tab_name[c].lower() +
                     ("" if free else " " + i) for c, i in parts)
    out = ["", f"# Order {number}: guest {guest} at spot {spot} wishes for {wish}."]
    out += [f"expect visible GuestManager.guestList[{spot}]",
            f"tap GuestManager.guestList[{spot}]",
            "expect visible PlayManager.panel_PlayInfo"]
    missing = []
    for j, (category, image) in enumerate(parts):
        icon = f"UI/I_Play_{category}" if free else f"Icon/Dress/I_{image}"
        out.append(f"expect sprite PlayManager.iconList_PlayInfo[{j}] {icon}")
        if not free:
            if image in owned:
                out.append(f"expect visible PlayManager.iconList_Check[{j}]")
            else:
                out.append(f"expect visible PlayManager.btnList_PlayItemBuy[{j}]")
                missing.append((j, image))
    out.append(f"expect hidden PlayManager.iconList_PlayInfo[{len(parts)}]")
    hint = ("saveTutorial_PlayInfo_FreePlay" if free else
            "saveTutorial_PlayInfo_Play" if missing else None)
    if hint and store.get(hint, 0) == 0:
        out += ["# The first such order brings the cat's hint.",
                "expect visible CatMessageManager.panel_Tutorial",
                f"expect store {hint} 1",
                "tap @CatMessageManager.Btn_CloseTutorial"]
    for j, image in missing:
        price = t.price[image]
        coin -= price  # one item bought from the request leaves the shop's balance alone
        owned.add(image)
        out += [f"# {image} is not in stock yet: bought from her request.",
                f"tap PlayManager.btnList_PlayItemBuy[{j}]",
                "expect visible ShoppingManager.panel_ShoppingBuy",
                f"expect text ShoppingManager.textPrice \"{n0(price)}\"",
                "tap @ShoppingManager.Btn_Confirm_Buy",
                f"expect store saveMyDress{image} 1",
                f"expect store saveMyCoin {coin}",
                f"expect visible PlayManager.iconList_Check[{j}]",
                f"expect hidden PlayManager.btnList_PlayItemBuy[{j}]"]

    out += ["tap @PlayManager.Btn_StartPlay", "expect visible PlayManager.panel_Play"]
    hearts = 0
    prices = 0
    for j, (category, image) in enumerate(parts):
        offer = t.offered(category, guest, owned)
        out.append(f"expect text PlayManager.textPlayPartsName \"● {t.tab_name[category]}\"")
        if not offer:
            # Nothing to choose: the close control lets her leave unpaid.
            out += ["# Nothing of this part is owned: she leaves unpaid.",
                    "tap @PlayManager.Btn_ClosePlay",
                    f"expect store saveGuestSpot{spot} absent"]
            return out, None
        if free:
            choice = offer[-1]
        elif image in offer:
            choice = image
        else:
            same = [i for i in offer if t.style[i] == t.style[image]]
            choice = same[0] if same else offer[0]
        match = free or t.style[choice] == t.style[image]
        hearts += match
        prices += t.price[choice]
        out.append(f"reveal {INVENTORY}{choice}")
        out.append(f"tap {INVENTORY}{choice}")
        out.append(f"expect visible {LAYERS}{choice}")
        if match:
            out.append("expect visible PlayManager.image_Perfect")
        out.append("tap @PlayManager.Btn_Next")
        out.append(f"expect sprite PlayManager.iconList_Heart[{j}] "
                   f"{HEART_ON if j < hearts else HEART_OFF}")
    out += ["expect hidden PlayManager.image_PlayInventory",
            "expect visible PlayManager.image_ScoreMessage"]
    if hearts == len(parts):
        out.append(f"expect visible {LAYERS}102_Face_Eye08")

    clothes = scaled(prices, CLOTHES_SHARE)
    tip = TIP * hearts
    total = clothes + tip
    coin += total
    shop_coin += total
    cash += t.guest_cash
    shop_cash += t.guest_cash
    out += ["run 1.6",
            "tap @PlayManager.Btn_Confirm_DoPacking",
            "expect visible PlayManager.panel_Packing",
            "run 4.1",
            "tap @PlayManager.Btn_PackingEnd",
            f"# Receipt: 40 % of {prices}, and {TIP} for each of {hearts} "
            f"heart{'' if hearts == 1 else 's'}.",
            f"expect text PlayManager.textClothesPrice \"{n0(clothes)}\"",
            f"expect text PlayManager.textTipPrice \"{n0(tip)}\"",
            f"expect text PlayManager.textTotalPrice \"{n0(total)}\"",
            f"expect store saveMyCoin {coin}",
            f"expect store saveShopMoneyCoin {shop_coin}",
            f"expect store saveMyCash {cash}",
            f"expect store saveShopMoneyCash {shop_cash}",
            "run 3.1",
            f"expect text MyMoneyManager.textMyCoin \"{n0(coin)}\"",
            f"expect text MyMoneyManager.textMyCash \"{n0(cash)}\"",
            "tap @PlayManager.Btn_ClosePlay",
            "expect hidden PlayManager.panel_PlayEnd",
            f"expect store saveGuestSpot{spot} absent",
            f"expect hidden GuestManager.guestList[{spot}]"]
    return out, (coin, shop_coin)


def buy_all(t, store):
    owned = owned_items(store)
    rest = [i for i in t.stock if i not in owned]
    if not rest:
        return []
    total = sum(t.price[i] for i in rest)
    coin = store["saveMyCoin"] - total
    shop_coin = store["saveShopMoneyCoin"] - total
    out = ["", f"# Between guests: the rest of the stock, {len(rest)} items, with buy-all."]
    out += ["tap @ShoppingManager.Btn_OpenShopping",
            "expect visible ShoppingManager.panel_Shopping",
            f"expect text ShoppingManager.textTotalPrice \"{n0(total)}\"",
            "tap @ShoppingManager.Btn_Confirm_BuyAll",
            f"expect store saveMyCoin {coin}",
            f"expect store saveShopMoneyCoin {shop_coin}"]
    out += [f"expect store saveMyDress{i} 1" for i in rest]
    out += ["expect text ShoppingManager.textTotalPrice \"0\"",
            "tap @ShoppingManager.Btn_CloseShopping",
            "expect hidden ShoppingManager.panel_Shopping",
            "expect hidden ShoppingManager.icon_Alarm"]
    return out


def wait_for_wave(driver, t, lines, store, clock):
    """Runs the clock on to the next wave; returns the lines that do it."""
    moment = datetime.strptime(store["saveGuestResetTime"], MOMENT)
    now = datetime.strptime(clock, "%Y-%m-%dT%H:%M:%S.%fZ")
    wait = max(0.5, (moment + timedelta(seconds=t.period) - now).total_seconds() + 0.5)
    waited = [f"run {wait:.1f}"]
    while True:
        after, _ = driver.state(lines + waited)
        if after.get("saveGuestResetTime") != store["saveGuestResetTime"]:
            break
        waited.append("run 0.5")
    total = sum(float(w.split()[1]) for w in waited)
    return ["", f"# The next guest comes with the next wave.",
            f"run {total:.1f}",
            f"expect store saveGuestResetTime \"{after['saveGuestResetTime']}\""]


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--qa", default=os.path.join(ROOT, "build/debug/apps/bellacove-qa"))
    ap.add_argument("--content", default=None, help="the content folder [the source tree's]")
    ap.add_argument("--out", default=os.path.join(ROOT, "tests/qa/first_shop_complete.qa"))
    args = ap.parse_args()
    t = Tables(args.content or os.path.join(ROOT, "content"))
    driver = Driver(args.qa, args.content)

    lines = HEADER.splitlines() + [
        "expect scene Title",
        "run 1.5",
        "expect scene Intro",
        "run 14.5",
        "expect scene Main",
        "expect visible MainManager.panel_Goals",
        f"expect text MainManager.text_Cost_Coin \"{n0(t.stock_total)}\"",
        f"expect text MainManager.text_Cost_Cash \"{n0(t.management_total)}\"",
        "expect hidden MainManager.image_CompleteMessage",
        "tap @MainManager.Btn_CloseGoals",
        "expect hidden MainManager.panel_Goals",
        "expect store saveGoals 1",
    ]
    number = 0
    while True:
        store, clock = driver.state(lines)
        if (store.get("saveShopMoneyCoin", 0) >= t.stock_total
                and store.get("saveShopMoneyCash", 0) >= t.management_total):
            break
        here = guest_here(store)
        if here is None:
            sys.exit("no guest came with the wave")
        number += 1
        order, _ = serve(t, store, *here, number)
        lines += order
        store, clock = driver.state(lines)
        lines += buy_all(t, store)
        store, clock = driver.state(lines)
        if (store.get("saveShopMoneyCoin", 0) >= t.stock_total
                and store.get("saveShopMoneyCash", 0) >= t.management_total):
            break
        lines += wait_for_wave(driver, t, lines, store, clock)
        if number > 40:
            sys.exit("the goals are not met after 40 orders")

    store, _ = driver.state(lines)
    reset = store["saveGuestResetTime"]
    owned = owned_items(store)
    stock_owned = sum(i in owned for i in t.stock)
    lines += [
        "",
        f"# Both goals met after {number} orders: {store['saveShopMoneyCoin']} coins and "
        f"{store['saveShopMoneyCash']} cash in the shop.",
        "# The hub checks them at its next start.",
        "relaunch",
        "run 2.5",
        "expect scene Main",
        "expect store saveClearShop 1",
        "expect store saveGoals absent",
        "expect store saveTutorialClear 1",
        "expect visible MainManager.panel_Goals",
        "expect visible MainManager.image_CompleteMessage",
        "expect text MainManager.text_CompleteMessage \"Goals complete! Fantastic work!\"",
        "expect sprite MainManager.image_Check_Coin UI/UI_Image_Complete_Active",
        "expect sprite MainManager.image_Check_Cash UI/UI_Image_Complete_Active",
        "expect visible MainManager.image_CheckCircle_Coin",
        "expect visible MainManager.image_CheckCircle_Cash",
        "expect hidden ShoppingManager.icon_Alarm",
        "# The first shop's guests are over: no countdown, nobody at any spot.",
        "expect text GuestManager.textTimer \"0\"",
    ]
    lines += [f"expect hidden GuestManager.guestList[{s}]" for s in range(SPOTS)]
    lines += [
        f"# The gauge holds the {stock_owned} stock items of {store['saveGageMaxCount']}; "
        "the shop's management steps fill the rest.",
        f"expect store saveGageCount {stock_owned}",
        f"expect store saveGageMaxCount {store['saveGageMaxCount']}",
        "expect store saveReadyForUpgrade "
        + ("1" if stock_owned >= store["saveGageMaxCount"] else "absent"),
        "tap @MainManager.Btn_CloseGoals",
        "run 120",
        "expect text GuestManager.textTimer \"0\"",
        f"expect store saveGuestResetTime \"{reset}\"",
    ]
    lines += [f"expect hidden GuestManager.guestList[{s}]" for s in range(SPOTS)]
    driver.run(lines)
    with open(args.out, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    print(f"{args.out}: {number} orders, {len(lines)} lines")


if __name__ == "__main__":
    main()
