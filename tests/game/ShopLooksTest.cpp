// The shop looks of the main scene: one per shop with its counter and pieces, which look is
// shown, the pieces' first showing, and a layout that keeps the guests in the clear.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "ShopContent.h"
#include "engine/Log.h"
#include "game/Scripts/Global/Catalogue.h"
#include "game/Scripts/Main/Main/StageCamera.h"
#include "game/Scripts/Main/Play/GuestManager.h"
#include "game/Scripts/Main/Shop/ShelfStock.h"
#include "game/Scripts/Main/Shop/ShopManager.h"
#include "game/Scripts/Main/Shop/UnlockFurniture.h"

namespace bellacove::game::testing {
namespace {

// What the hub draws over the stage: no guest or piece may stand under these.
constexpr const char* kInterfaceParts[] = {"Canvas/MyCharacterCard", "Canvas/Icon_CashShop",
                                           "Canvas/GuestTimer", "Canvas/Btn_Settings",
                                           "Canvas/Btn_OpenAds"};

// The hub at this screen shape with every spot's figure as it stands there, whether a guest
// is there now or not.
void standEveryFigureAt(HeadlessGame& game, engine::Vec2 screen) {
    game.host().setScreenSize(screen);
    game.frames(2);  // the canvas scale follows the shape, then the camera
    GuestManager& g = *GuestManager::instnace;
    for (size_t spot = 0; spot < 8; ++spot)
        g.guestList[spot]->transform().position = {g.guestPosList[spot].x, g.guestPosList[spot].y};
    game.host().layout();
}

// What of a figure a player sees: the body and hair fill the middle half of the character's
// canvas, from a tenth down (the top of the hair) to the soles.
engine::RectF bodyOf(const engine::Element& figure) {
    engine::RectF r = figure.screenRect;
    return {r.x + r.w * 0.25f, r.y + r.h * 0.1f, r.w * 0.5f, r.h * 0.835f};
}

// Her hair reaches further out than her body: pigtails and braids fill the middle 70 per cent
// of the canvas, which is what a button beside her must stay clear of.
engine::RectF hairOf(const engine::Element& figure) {
    engine::RectF r = figure.screenRect;
    return {r.x + r.w * 0.15f, r.y + r.h * 0.1f, r.w * 0.7f, r.h * 0.835f};
}

bool overlaps(engine::RectF a, engine::RectF b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class ShopLooksTest : public ShopSeriesTest {
protected:
    engine::Element* look(const std::string& id) { return host().find("World/" + id); }
    UnlockFurniture& piece(const std::string& id, const std::string& image) {
        return *look(id)->find(image)->get<UnlockFurniture>();
    }
    std::string shownLook() {
        std::string shown;
        for (auto* l : ShopManager::instance->shopList)
            if (l->activeInTree()) shown += l->name();
        return shown;
    }
};

TEST_F(ShopLooksTest, EveryShopHasItsLookCounterAndPieces) {
    enterMain();
    auto& looks = ShopManager::instance->shopList;
    ASSERT_EQ(looks.size(), 3u);
    const std::vector<std::vector<std::string>> pieces = {
        {"Mirror01", "Rack01"},
        {"Sofa01"},
        {"Lamp01", "Rug01", "Sign01", "Plant01", "Shelf01", "Piano01"}};
    for (int i = 0; i < 3; ++i) {
        std::string id = std::to_string(11 + i);
        SCOPED_TRACE(id);
        engine::Element* l = looks[static_cast<size_t>(i)];
        EXPECT_EQ(l, look(id));
        EXPECT_EQ(l->sprite().path, "Shop/Shop" + id + "_Background");
        EXPECT_EQ(l->transform().z, 500);
        EXPECT_EQ(l->find("Counter")->sprite().path, "Shop/Shop" + id + "_Counter");
        size_t count = 0;
        for (const auto& child : l->children())
            if (child->get<UnlockFurniture>()) ++count;
        EXPECT_EQ(count, pieces[static_cast<size_t>(i)].size());
        for (const auto& image : pieces[static_cast<size_t>(i)]) {
            UnlockFurniture& p = piece(id, image);
            EXPECT_EQ(p.imageBox->sprite().path, "Shop/Box");
            EXPECT_EQ(p.image_Furniture->sprite().path, "Shop/Furniture/" + image);
            EXPECT_EQ(p.image_Effect->sprite().path, "Shop/Effect");
        }
    }
}

TEST_F(ShopLooksTest, LookFollowsTheLevelUntilOneIsNamed) {
    enterMain();
    struct Case {
        int level;
        const char* skin;  ///< nullptr: no "saveChangeSkin"
        const char* shown;
    };
    for (auto c : {Case{0, nullptr, "11"}, Case{1, nullptr, "12"}, Case{2, "12", "12"},
                   Case{2, "11", "11"}}) {
        SCOPED_TRACE(c.shown);
        prefs().setInt("saveMyLevel", c.level);
        if (c.skin)
            prefs().setString("saveChangeSkin", c.skin);
        else
            prefs().deleteKey("saveChangeSkin");
        reloadMain();
        EXPECT_EQ(shownLook(), c.shown);
    }
}

TEST_F(ShopLooksTest, LevelBeyondTheShopsIsLoggedAndTheNearestLookShows) {
    enterMain();
    const std::string last = ShopManager::instance->shopList.back()->name();
    const std::string first = ShopManager::instance->shopList.front()->name();
    for (auto [level, shown] : {std::pair{99, last}, std::pair{-3, first}}) {
        SCOPED_TRACE(level);
        prefs().setInt("saveMyLevel", level);
        prefs().deleteKey("saveChangeSkin");
        std::vector<std::string> errors;
        engine::setLogSink([&](engine::LogLevel l, std::string_view m) {
            if (l == engine::LogLevel::Error) errors.emplace_back(m);
        });
        reloadMain();
        engine::setLogSink({});
        EXPECT_EQ(shownLook(), shown);
        const std::string said = "saveMyLevel holds " + std::to_string(level);
        EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                                [&](const std::string& e) { return e.starts_with(said); }),
                  1);
        // The hub still opens its panels.
        EXPECT_NE(host().find("Canvas/HubButtons/Btn_OpenShopping"), nullptr);
    }
}

TEST_F(ShopLooksTest, BoughtPieceAppearsWithItsEffectOnceThenStill) {
    enterMain();
    prefs().setInt("saveFurnitureMirror01", 1);
    reloadMain();
    UnlockFurniture& bought = piece("11", "Mirror01");
    UnlockFurniture& notBought = piece("11", "Rack01");
    EXPECT_TRUE(bought.image_Furniture->activeInTree());
    EXPECT_FALSE(bought.imageBox->activeInTree());
    EXPECT_TRUE(bought.image_Effect->activeInTree());
    EXPECT_TRUE(bought.image_Furniture->animation().playing);
    EXPECT_NE(bought.image_Furniture->sprite().tint, engine::Color::white());
    EXPECT_EQ(prefs().getInt("saveFurnitureEffectMirror01"), 1);
    EXPECT_TRUE(notBought.imageBox->activeInTree());
    EXPECT_FALSE(notBought.image_Furniture->activeInTree());
    EXPECT_FALSE(notBought.image_Effect->activeInTree());
    EXPECT_FALSE(prefs().hasKey("saveFurnitureEffectRack01"));

    // Showing the look again (as closing the management panel does): still and white; the
    // piece bought meanwhile gets its effect now.
    prefs().setInt("saveFurnitureRack01", 1);
    ShopManager::instance->ShopListRefresh();
    EXPECT_FALSE(bought.image_Effect->activeInTree());
    EXPECT_FALSE(bought.image_Furniture->animation().playing);
    EXPECT_EQ(bought.image_Furniture->sprite().tint, engine::Color::white());
    EXPECT_TRUE(notBought.image_Furniture->activeInTree());
    EXPECT_TRUE(notBought.image_Effect->activeInTree());

    // A later scene shows both still.
    reloadMain();
    for (const char* image : {"Mirror01", "Rack01"}) {
        UnlockFurniture& p = piece("11", image);
        EXPECT_TRUE(p.image_Furniture->activeInTree()) << image;
        EXPECT_FALSE(p.image_Effect->activeInTree()) << image;
    }
}

TEST_F(ShopLooksTest, PiecesOfAHiddenLookKeepTheirEffectForWhenItIsShown) {
    enterMain();
    prefs().setInt("saveFurnitureSofa01", 1);  // shop 12's piece, while shop 11 is shown
    reloadMain();
    EXPECT_FALSE(prefs().hasKey("saveFurnitureEffectSofa01"));
    prefs().setString("saveChangeSkin", "12");
    ShopManager::instance->ShowChangeSkin();
    EXPECT_TRUE(piece("12", "Sofa01").image_Effect->activeInTree());
}

// On every screen shape the counter and the pieces, bought or still boxed, stand in the
// gaps between the eight spots, so no guest's body stands in front of one; each is on the screen
// between the interface's top rows and the hub's buttons, under none of the interface's
// buttons and cards; and each is on its band: what hangs on the wall over the counter, the
// rest on the floor.
TEST_F(ShopLooksTest, CounterAndPiecesStayOnTheirBandInTheClearOnEveryShape) {
    enterMain();
    prefs().setInt("saveMyLevel", 2);
    prefs().setString("saveChangeSkin", "13");
    reloadMain();
    GuestManager& g = *GuestManager::instnace;
    ASSERT_EQ(g.guestPosList.size(), 8u);
    struct Piece {
        const char* image;
        bool hangs;
    };
    const Piece pieces[] = {{"Lamp01", false},  {"Rug01", false},   {"Sign01", true},
                            {"Plant01", false}, {"Shelf01", false}, {"Piano01", false}};
    for (engine::Vec2 screen : {engine::Vec2{1080, 1920}, {1242, 2688}, {1536, 2048}}) {
        SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
        standEveryFigureAt(game(), screen);
        std::vector<engine::RectF> guests;
        for (size_t spot = 0; spot < 8; ++spot) guests.push_back(bodyOf(*g.guestList[spot]));
        float top = StageCamera::kTopBand * host().canvasScale();
        float bottom = host().find("Canvas/HubButtons")->screenRect.y;
        float wallFoot = host().worldToScreen({0, StageCamera::kWallFoot}).y;

        struct Thing {
            engine::Element* e;
            bool hangs;
        };
        std::vector<Thing> things = {{look("13")->find("Counter"), true}};
        for (const Piece& p : pieces) {
            things.push_back({piece("13", p.image).image_Furniture, p.hangs});
            things.push_back({piece("13", p.image).imageBox, p.hangs});
        }
        for (const Thing& t : things) {
            SCOPED_TRACE(t.e->path());
            engine::RectF r = t.e->screenRect;
            EXPECT_GE(r.x, 0);
            EXPECT_LE(r.x + r.w, screen.x);
            EXPECT_GE(r.y, top);
            EXPECT_LE(r.y + r.h, bottom);
            // Its foot: above the wall's foot when it hangs (the counter stands at it).
            if (t.hangs)
                EXPECT_LE(r.y + r.h, wallFoot + r.h * 0.1f);
            else
                EXPECT_GT(r.y + r.h, wallFoot);
            for (size_t spot = 0; spot < guests.size(); ++spot)
                EXPECT_FALSE(overlaps(r, guests[spot])) << "spot " << spot;
            // The ad offer may show over the counter's end, never over a piece.
            if (t.e == things.front().e) continue;
            for (const char* part : kInterfaceParts) {
                engine::Element* over = host().find(part);
                ASSERT_NE(over, nullptr) << part;
                EXPECT_FALSE(overlaps(r, over->screenRect)) << part;
            }
        }
    }
}

// The hub's top rows on every screen shape, the slimmest phones and the tablets too: the
// wallet, the settings, the gauge with its icon and word, the countdown with its word, the
// player's card and the cash shop's button each inside the screen and clear of the others.
TEST_F(ShopLooksTest, TopRowsStandApartOnEveryShape) {
    options().developer = true;  // the developer's wrench under the cash shop's button too
    enterMain();
    const char* parts[] = {
        "Canvas/MoneyPanel/Coin", "Canvas/MoneyPanel/Cash",         "Canvas/Btn_Settings",
        "Canvas/Gauge",           "Canvas/Gauge/Icon_Upgrade",      "Canvas/Gauge/Text_Caption",
        "Canvas/GuestTimer",      "Canvas/GuestTimer/Text_Caption", "Canvas/MyCharacterCard",
        "Canvas/Icon_CashShop",   "Canvas/Icon_CashShop/Caption",   "Canvas/Btn_Admin"};
    for (engine::Vec2 screen : {engine::Vec2{1080, 1920},
                                {1242, 2688},
                                {1536, 2048},
                                {1080, 2400},
                                {1200, 1600},
                                {720, 1280}}) {
        SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
        standEveryFigureAt(game(), screen);
        std::vector<std::pair<std::string, engine::RectF>> rects;
        for (const char* part : parts) {
            engine::Element* e = host().find(part);
            ASSERT_NE(e, nullptr) << part;
            engine::RectF r = e->screenRect;
            EXPECT_GE(r.x, 0) << part;
            EXPECT_LE(r.x + r.w, screen.x) << part;
            rects.emplace_back(part, r);
        }
        for (size_t a = 0; a < rects.size(); ++a)
            for (size_t b = a + 1; b < rects.size(); ++b) {
                const std::string &p = rects[a].first, &q = rects[b].first;
                if (q.rfind(p + "/", 0) == 0) continue;  // a part of it
                EXPECT_FALSE(overlaps(rects[a].second, rects[b].second)) << p << " and " << q;
            }
    }
}

// The hub's round buttons stand in one row centred on the screen, in their order and evenly
// spaced, whether the shop has opened three of them or all six, on every screen shape.
TEST_F(ShopLooksTest, HubButtonsStandCentredInTheirOrder) {
    enterMain();
    const std::vector<std::string> order = {"Btn_OpenShopping", "Btn_Management", "Btn_ShopUpgrade",
                                            "Btn_GoToDressUp",  "Btn_RoomShop",   "Btn_DesignBag"};
    std::set<size_t> counts;
    for (int level : {0, 1, 2}) {
        atLevel(level, false);
        for (engine::Vec2 screen : {engine::Vec2{1080, 1920}, {1242, 2688}, {1536, 2048}}) {
            SCOPED_TRACE(std::to_string(level) + " at " + std::to_string(screen.x));
            host().setScreenSize(screen);
            game().frames(2);
            host().layout();
            std::vector<engine::RectF> shown;
            for (const std::string& name : order)
                if (engine::Element* b = host().find("Canvas/HubButtons/" + name);
                    b && b->activeInTree())
                    shown.push_back(b->screenRect);
            ASSERT_GE(shown.size(), 3u);
            counts.insert(shown.size());
            const float middle = (shown.front().x + shown.back().x + shown.back().w) / 2;
            EXPECT_NEAR(middle, screen.x / 2, 1);
            for (size_t i = 1; i < shown.size(); ++i)
                EXPECT_NEAR(shown[i].x - shown[i - 1].x, 170 * host().canvasScale(), 1) << i;
        }
    }
    EXPECT_GE(counts.size(), 2u);  // rows of different lengths were seen
}

// On every screen shape the eight figures stand on the floor (soles below the wall's foot),
// each body clear of the others, her hair and her wish clear of the interface's cards and
// buttons, the nearer ones larger, and all of them between the interface's top rows and the
// hub's buttons, inside the screen's width, each with her wish over her head; and every place
// on the wall shelves is in sight, whatever stands around it.
TEST_F(ShopLooksTest, GuestsStandOnTheFloorApartAndInTheClearOnEveryShape) {
    options().developer = true;  // the developer's wrench must keep clear as well
    enterMain();
    std::vector<const char*> interface(std::begin(kInterfaceParts), std::end(kInterfaceParts));
    interface.push_back("Canvas/Btn_Admin");
    GuestManager& g = *GuestManager::instnace;
    for (engine::Vec2 screen :
         {engine::Vec2{1080, 1920}, {1242, 2688}, {1536, 2048}, {1080, 2400}, {1200, 1600}}) {
        SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
        standEveryFigureAt(game(), screen);
        float wallFoot = host().worldToScreen({0, StageCamera::kWallFoot}).y;
        float top = StageCamera::kTopBand * host().canvasScale();
        float bottom = host().find("Canvas/HubButtons")->screenRect.y;
        std::vector<engine::RectF> bodies;
        for (size_t spot = 0; spot < 8; ++spot) {
            SCOPED_TRACE("spot " + std::to_string(spot));
            engine::RectF r = g.guestList[spot]->screenRect;
            EXPECT_GT(r.y + r.h * 0.935f, wallFoot);
            EXPECT_GE(r.y, top);
            EXPECT_LE(r.y + r.h, bottom);
            EXPECT_GE(r.x, 0);
            EXPECT_LE(r.x + r.w, screen.x);
            // Her wish shows over her head.
            engine::Element* cue = g.guestList[spot]->find("Figure/Cue");
            ASSERT_NE(cue, nullptr);
            EXPECT_EQ(cue->sprite().path, "UI/Guest_Cue");
            EXPECT_LT(cue->screenRect.y + cue->screenRect.h / 2, r.y + r.h * 0.2f);
            bodies.push_back(bodyOf(*g.guestList[spot]));
        }
        for (size_t a = 0; a < 8; ++a)
            for (size_t b = a + 1; b < 8; ++b) {
                EXPECT_FALSE(overlaps(bodies[a], bodies[b])) << "spots " << a << " and " << b;
                // The floor reads as depth: of two guests the one standing lower is the
                // nearer, never drawn smaller.
                const engine::RectF &p = bodies[a], &q = bodies[b];
                const engine::RectF& nearer = p.y + p.h > q.y + q.h ? p : q;
                const engine::RectF& further = &nearer == &p ? q : p;
                if (nearer.y + nearer.h > further.y + further.h + 1) {
                    EXPECT_GE(nearer.h, further.h) << "spots " << a << " and " << b;
                }
            }
        // No card or button of the interface covers a guest's hair or her wish. The ad
        // offer shows only while nobody waits, so her wish never meets it.
        for (const char* part : interface) {
            engine::RectF over = host().find(part)->screenRect;
            for (size_t spot = 0; spot < 8; ++spot) {
                EXPECT_FALSE(overlaps(hairOf(*g.guestList[spot]), over))
                    << part << ", spot " << spot;
                if (part == std::string_view("Canvas/Btn_OpenAds")) continue;
                EXPECT_FALSE(overlaps(g.guestList[spot]->find("Figure/Cue")->screenRect, over))
                    << part << ", cue of spot " << spot;
            }
        }
        // Every place on the shelves shows its stock: on the screen below the top rows, under
        // no card or button and behind no guest's wish.
        for (auto* item : ShelfStock::instance->itemList) {
            SCOPED_TRACE(item->path());
            engine::RectF r = item->screenRect;
            EXPECT_GE(r.x, 0);
            EXPECT_LE(r.x + r.w, screen.x);
            EXPECT_GE(r.y, top);
            for (const char* part : interface)
                EXPECT_FALSE(overlaps(r, host().find(part)->screenRect)) << part;
            // The captions under the gauge and the countdown run over the wall.
            for (const char* part : {"Canvas/Gauge/Text_Caption", "Canvas/GuestTimer/Text_Caption"})
                EXPECT_FALSE(overlaps(r, host().find(part)->screenRect)) << part;
            for (size_t spot = 0; spot < 8; ++spot)
                EXPECT_FALSE(overlaps(r, g.guestList[spot]->find("Figure/Cue")->screenRect))
                    << "cue of spot " << spot;
        }
    }
}

// The scene's first frame draws the shop's look (larger than the screen) at the size every
// later frame draws it, or entering the scene makes a second raster of it at once.
TEST_F(ShopLooksTest, TheLookIsDrawnAtOneSizeFromTheScenesFirstFrame) {
    enterMain();
    auto drawnSize = [&](const std::string& path) {
        engine::DrawList frame = host().buildDrawList();
        for (const auto& command : frame.commands)
            if (const auto* s = std::get_if<engine::DrawSprite>(&command); s && s->path == path)
                return s->restSize;
        return engine::Vec2{};
    };
    for (engine::Vec2 screen : {engine::Vec2{1080, 1920}, {1242, 2688}, {1536, 2048}}) {
        SCOPED_TRACE(::testing::Message() << screen.x << " x " << screen.y);
        host().setScreenSize(screen);
        game().frames(2);
        const std::string path = look(shownLook())->sprite().path;
        host().loadScene("Main");
        game().frames(1);
        engine::Vec2 first = drawnSize(path);
        game().frames(3);
        engine::Vec2 later = drawnSize(path);
        ASSERT_GT(later.x, screen.x);
        EXPECT_NEAR(first.x, later.x, 1);
        EXPECT_NEAR(first.y, later.y, 1);
    }
}

// The shipped shops, every piece bought or still boxed, on every screen shape: each stands on
// its band (a sign, chandelier, shop window or bag wall on the wall over the counter, a new
// counter at the counter's place, the rest on the floor), inside the screen between the top
// rows and the hub's buttons, under none of the interface's buttons and cards, and behind no
// guest's body at her spot.
using ShippedShopLooksTest = GameTest;

TEST_F(ShippedShopLooksTest, EveryPieceOfEveryShopStaysOnItsBandInTheClear) {
    launch();
    game().run(1.5 + 11 + 1.5);
    ASSERT_EQ(host().sceneName(), "Main");
    GuestManager& g = *GuestManager::instnace;
    auto& looks = ShopManager::instance->shopList;
    ASSERT_EQ(looks.size(), 10u);
    auto kindOf = [](std::string image) {
        image = image.substr(image.find('_') + 1);
        while (!image.empty() && std::isdigit(static_cast<unsigned char>(image.back())))
            image.pop_back();
        return image;
    };
    const std::set<std::string> wall = {"Sign", "Chandelier", "Window", "BagWall"};
    for (engine::Vec2 screen : {engine::Vec2{1080, 1920}, {1242, 2688}, {1536, 2048}}) {
        SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
        standEveryFigureAt(game(), screen);
        float top = StageCamera::kTopBand * host().canvasScale();
        float bottom = host().find("Canvas/HubButtons")->screenRect.y;
        float wallFoot = host().worldToScreen({0, StageCamera::kWallFoot}).y;
        engine::RectF counter = looks.front()->find("Counter")->screenRect;
        size_t seen = 0;
        for (engine::Element* look : looks)
            for (const auto& child : look->children()) {
                auto* piece = child->get<UnlockFurniture>();
                if (!piece) continue;
                ++seen;
                const std::string kind = kindOf(child->name());
                for (engine::Element* e : {piece->image_Furniture, piece->imageBox}) {
                    SCOPED_TRACE(e->path());
                    engine::RectF r = e->screenRect;
                    EXPECT_GE(r.x, 0);
                    EXPECT_LE(r.x + r.w, screen.x);
                    EXPECT_GE(r.y, top);
                    EXPECT_LE(r.y + r.h, bottom);
                    float foot = r.y + r.h;
                    if (kind == "Counter") {
                        EXPECT_NEAR(foot, counter.y + counter.h, 1);
                        EXPECT_NEAR(r.x + r.w / 2, counter.x + counter.w / 2, 1);
                    } else if (wall.count(kind)) {
                        EXPECT_LT(foot, wallFoot);
                    } else {
                        EXPECT_GT(foot, wallFoot);
                    }
                    for (size_t spot = 0; spot < 8; ++spot)
                        EXPECT_FALSE(overlaps(r, bodyOf(*g.guestList[spot]))) << "spot " << spot;
                    for (const char* part : kInterfaceParts) {
                        // The ad offer may show over the counter's end, as over the old one.
                        if (kind == "Counter" && part == std::string_view("Canvas/Btn_OpenAds"))
                            continue;
                        EXPECT_FALSE(overlaps(r, host().find(part)->screenRect)) << part;
                    }
                }
            }
        EXPECT_EQ(seen, Catalogue::management("English").size());  // every step has its piece
    }
}

}  // namespace
}  // namespace bellacove::game::testing
