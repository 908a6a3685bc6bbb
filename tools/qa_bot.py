#!/usr/bin/env python3
"""A bot that plays one order of the first shop through `bellacove-qa --serve`.

It starts the driver on a fresh store, sends one command at a time and chooses the next
from the last answer: it waits for a guest to arrive (from `dump`), taps her, closes the
cat's hint if one shows, buys what her request lacks, starts the play, dresses each part
with the item she asked for from the inventory (from `pressable`), packs and checks out.
It checks that the order paid and that her spot was freed.

    tools/qa_bot.py --qa build/debug/apps/bellacove-qa [-- DRIVER OPTIONS]

Exit status 0 when the order was played and paid, 1 otherwise. Python 3, standard library.
"""

import argparse
import json
import subprocess
import sys

INVENTORY = "Canvas/Play/Panel_Play/Image_PlayInventory/List/Items/"


class BotFailure(Exception):
    pass


class Driver:
    """bellacove-qa --serve: one command out, one answer back."""

    def __init__(self, qa, args, verbose):
        self.verbose = verbose
        self.sent = 0
        self.proc = subprocess.Popen(
            [qa, "--serve", *args],
            stdin=subprocess.PIPE,
            stdout=subprocess.PIPE,
            text=True,
            encoding="utf-8",
            bufsize=1,
        )

    def send(self, command, may_fail=False):
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        self.sent += 1
        line = self.proc.stdout.readline()
        if not line:
            raise BotFailure(f"the driver ended without answering: {command}")
        answer = json.loads(line)
        if self.verbose:
            brief = {k: v for k, v in answer.items() if k not in ("elements", "kept", "element")}
            print(f"> {command}\n< {json.dumps(brief, ensure_ascii=False)}", file=sys.stderr)
        if not answer.get("ok") and not may_fail:
            raise BotFailure(f"{command}: {answer.get('error')}")
        return answer

    def close(self):
        self.proc.stdin.close()
        return self.proc.wait(timeout=60)

    # What the answers say.

    def pressable(self):
        return self.send("pressable")["elements"]

    def handlers(self):
        return {e.get("handler") for e in self.pressable() if e.get("reachable")}

    def tree(self):
        answer = self.send("dump")
        out = []

        def walk(e):
            out.append(e)
            for c in e.get("children", []):
                walk(c)

        for top in answer["elements"] + answer["kept"]:
            walk(top)
        return out

    def store_int(self, key):
        value = self.send(f"store get {key}")["value"]
        return value if isinstance(value, int) else None

    def wait_for(self, handler, seconds, step=0.5):
        """Runs the game until a reachable button runs `handler`; then taps it."""
        waited = 0.0
        while handler not in self.handlers():
            if waited >= seconds:
                raise BotFailure(f"no button runs {handler} after {seconds} s")
            self.send(f"run {step}")
            waited += step
        return self.send(f"tap @{handler}")


def address_index(address, field):
    """GuestManager.guestList[6] -> 6 for field "GuestManager.guestList"."""
    if address.startswith(field + "[") and address.endswith("]"):
        return int(address[len(field) + 1 : -1])
    return None


def request(d):
    """The wished-for items of the open request panel; None for a part without an item."""
    wanted = []
    for e in d.tree():
        for a in e.get("addresses", []):
            if address_index(a, "PlayManager.iconList_PlayInfo") is not None and e["activeInTree"]:
                sprite = e.get("sprite", "")
                name = sprite.rsplit("/", 1)[-1]
                wanted.append(None if name.startswith("I_Play_") else name.removeprefix("I_"))
    if not wanted:
        raise BotFailure("the request panel shows no wished-for item")
    return wanted


def play_one_order(d):
    answer = d.send("run 1")
    for _ in range(60):
        if answer["scene"] == "Main":
            break
        answer = d.send("run 1")
    else:
        raise BotFailure(f"the hub did not open (scene {answer['scene']})")
    # The hub is ready once the loading overlay has gone and its buttons take presses; a new
    # player's goals panel comes first.
    for _ in range(20):
        handlers = d.handlers()
        if "MainManager.Btn_CloseGoals" in handlers:
            d.send("tap @MainManager.Btn_CloseGoals")
            break
        if "ShoppingManager.Btn_OpenShopping" in handlers:
            break
        d.send("run 0.5")
    else:
        raise BotFailure("the hub's buttons never took a press")

    # A guest who is waiting: shown in the tree and bound to the guest list.
    spot = None
    for _ in range(120):
        for e in d.tree():
            for a in e.get("addresses", []):
                index = address_index(a, "GuestManager.guestList")
                if index is not None and e["activeInTree"]:
                    spot = index
        if spot is not None:
            break
        d.send("run 1")
    if spot is None:
        raise BotFailure("no guest arrived in two minutes")
    guest_id = d.store_int(f"saveGuestId{spot}")
    d.send(f"tap GuestManager.guestList[{spot}]")
    if "CatMessageManager.Btn_CloseTutorial" in d.handlers():
        d.send("tap @CatMessageManager.Btn_CloseTutorial")

    # Her request, read from the request panel's icons: an item's icon names it, a part's
    # icon (UI/I_Play_...) asks for any item of that part. Before a request of parts the shop
    # is stocked with buy-all, so that each part has something to dress.
    wanted = request(d)
    if any(w is None for w in wanted):
        d.send("tap @PlayManager.Btn_ClosePlayInfo")
        d.send("tap @ShoppingManager.Btn_OpenShopping")
        if "ShoppingManager.Btn_Confirm_BuyAll" in d.handlers():
            d.send("tap @ShoppingManager.Btn_Confirm_BuyAll")
        d.send("tap @ShoppingManager.Btn_CloseShopping")
        d.send(f"tap GuestManager.guestList[{spot}]")
        wanted = request(d)
    bought = []
    for e in d.pressable():
        for a in e.get("addresses", []):
            if address_index(a, "PlayManager.btnList_PlayItemBuy") is not None:
                d.send(f"tap {a}")
                d.send("tap @ShoppingManager.Btn_Confirm_Buy")
                bought.append(a)
    coins_before = d.store_int("saveMyCoin")
    d.send("tap @PlayManager.Btn_StartPlay")

    # Each part: the wished-for item when the inventory offers it, else its first item,
    # scrolled into view first as a player would.
    dressed = []
    for _ in range(12):
        items = [
            e
            for e in d.tree()
            if e["activeInTree"]
            and e["path"].startswith(INVENTORY)
            and "/" not in e["path"][len(INVENTORY) :]
        ]
        if not items:
            if not dressed:
                raise BotFailure("the inventory of the first part is empty")
            break
        choice = next((e for e in items if e["name"] in wanted), items[0])
        d.send(f"reveal {choice['path']}")
        d.send(f"tap {choice['path']}")
        dressed.append(choice["name"])
        d.send("tap @PlayManager.Btn_Next")
    else:
        raise BotFailure("the inventory never closed")

    d.wait_for("PlayManager.Btn_Confirm_DoPacking", 10)
    d.wait_for("PlayManager.Btn_PackingEnd", 10)
    d.wait_for("PlayManager.Btn_ClosePlay", 10)

    coins_after = d.store_int("saveMyCoin")
    if coins_after is None or coins_before is None or coins_after <= coins_before:
        raise BotFailure(f"the order paid no coins: {coins_before} before, {coins_after} after")
    if d.store_int(f"saveGuestSpot{spot}") is not None:
        raise BotFailure(f"the spot {spot} of the guest was not freed")
    paid = d.send("store get saveMyCash")["value"]
    if not isinstance(paid, int) or paid <= 0:
        raise BotFailure(f"the order paid no cash (saveMyCash {paid})")
    return {
        "spot": spot,
        "guest": guest_id,
        "wanted": wanted,
        "bought": bought,
        "dressed": dressed,
        "coins": [coins_before, coins_after],
        "cash": paid,
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--qa", required=True, help="the bellacove-qa program")
    parser.add_argument("--verbose", action="store_true", help="print every exchange")
    parser.add_argument("driver_args", nargs="*", help="options for the driver (after --)")
    args = parser.parse_args()

    d = Driver(args.qa, args.driver_args, args.verbose)
    try:
        result = play_one_order(d)
    except BotFailure as e:
        print(f"qa_bot: {e} (after {d.sent} commands)", file=sys.stderr)
        d.close()
        return 1
    status = d.close()
    result["commands"] = d.sent
    print(json.dumps(result, ensure_ascii=False))
    if status != 0:
        print(f"qa_bot: the driver ended with status {status}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
