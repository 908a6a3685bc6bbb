// A session recorded as the window app records it (the same recorder on the same host, with
// the headless audio and a stand-in for the device's clock) replays in bellacove-qa to the
// same store: taps, a drag, a typed name, a pause with time away, a resize and frames of
// uneven length.

#include "game/Recording/SessionRecorder.h"

#include <gtest/gtest.h>
#include <stdio.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "GameFixture.h"
#include "engine/AudioBackend.h"
#include "engine/Resources.h"
#include "game/Game.h"
#include "game/Testing/QaFinder.h"
#include "game/Testing/QaScript.h"

namespace bellacove::game::testing {
namespace {

using Json = nlohmann::ordered_json;

/// The device's clock, moved by hand.
class HandClock final : public engine::WallClock {
public:
    int64_t nowMillis() const override { return now; }
    int64_t now = 1797933600250;  // 2026-12-22 10:00:00.25 UTC
};

std::string run(const std::string& command, int* status) {
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return out;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, p)) out.append(buffer, n);
    *status = WEXITSTATUS(pclose(p));
    return out;
}

Json dumpOf(const platform::PreferencesStore& store) {
    using Kind = platform::PreferencesStore::Kind;
    Json entries = Json::array();
    for (const auto& e : store.entries()) {
        Json value = e.kind == Kind::Int ? Json(std::get<int32_t>(e.value))
                     : e.kind == Kind::Float
                         ? Json::parse(SessionRecorder::number(std::get<float>(e.value)))
                         : Json(std::get<std::string>(e.value));
        entries.push_back(Json{{"key", e.key},
                               {"kind", e.kind == Kind::Int     ? "int"
                                        : e.kind == Kind::Float ? "float"
                                                                : "text"},
                               {"value", value}});
    }
    return entries;
}

class SessionRecordingTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameOptions o;
        o.storePath = dir_ / "store.db";
        o.screen = {1080, 1920};
        o.deviceLanguage = "English";
        o.culture = "en_US";
        o.timeZone = "UTC";
        o.seed = 1;  // the first guest, 105, waits at spot 6
        {
            // A returning player's store: the recording must carry it.
            platform::PreferencesStore before(o.storePath);
            before.setString("saveShopName", "Rosé \"Cove\"\tshop");
            before.setFloat("saveVolumeMusic", 0.3f);
        }
        o = SessionRecorder::fixRun(o, real_.now);
        recordFile_.open(dir_ / "session.qa", std::ios::binary);
        recorder_ = std::make_unique<SessionRecorder>(recordFile_, real_);
        game_ = std::make_unique<Game>(o, resources_, audio_, recorder_->clock());
        recorder_->begin(*game_);
        game_->start();
    }
    void TearDown() override {
        game_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    engine::Host& host() { return game_->host(); }

    // One turn of the window's loop; frames are uneven, as a real display's are.
    void frame() {
        static const double kSteps[] = {0.01667, 0.01702, 0.01633, 0.0171, 0.0159, 0.02541};
        double dt = kSteps[frames_++ % std::size(kSteps)];
        real_.now += static_cast<int64_t>(dt * 1000);
        host().step(recorder_->frame(dt));
        host().buildDrawList();
    }
    void play(double seconds) {
        for (double t = 0; t < seconds; t += 0.017) frame();
    }
    engine::Vec2 centreOf(const std::string& name) {
        std::string error;
        auto address = qa::QaAddress::parse(name, &error);
        EXPECT_TRUE(address) << error;
        host().layout();
        auto found = qa::QaFinder(host()).find(*address);
        EXPECT_TRUE(found.element) << found.error;
        return found.element ? found.element->screenRect.center() : engine::Vec2{};
    }
    void tap(const std::string& name) {
        engine::Vec2 p = centreOf(name);
        host().pointerDown(p);
        frame();
        host().pointerUp(p);
        frame();
        frame();
    }

    std::filesystem::path dir_ = makeTempDir("recording");
    engine::Resources resources_{Game::defaultContentDir()};
    engine::RecordingAudio audio_;
    HandClock real_;
    std::ofstream recordFile_;
    std::unique_ptr<SessionRecorder> recorder_;
    std::unique_ptr<Game> game_;
    long long frames_ = 0;
};

TEST_F(SessionRecordingTest, TheReplayReachesTheRecordedStore) {
    play(16);
    ASSERT_EQ(host().sceneName(), "Main");
    tap("@MainManager.Btn_CloseGoals");
    tap("GuestManager.guestList[6]");
    tap("@CatMessageManager.Btn_CloseTutorial");
    tap("PlayManager.btnList_PlayItemBuy[1]");
    tap("@ShoppingManager.Btn_Confirm_Buy");
    tap("@PlayManager.Btn_StartPlay");
    tap("Canvas/Play/Panel_Play/Image_PlayInventory/List/Items/110_D_Bottom01");
    tap("@PlayManager.Btn_Next");
    tap("Canvas/Play/Panel_Play/Image_PlayInventory/List/Items/112_D_Shoes02");
    tap("@PlayManager.Btn_Next");
    play(1.7);
    tap("@PlayManager.Btn_Confirm_DoPacking");
    // A packed piece dragged into the bag, in uneven pixels.
    engine::Vec2 from = centreOf("PlayManager.iconList_PackingItem[0]");
    host().pointerDown(from);
    frame();
    for (int i = 1; i <= 7; ++i) {
        host().pointerMove({from.x + 28.37f * i, from.y + 125.13f * i});
        frame();
    }
    host().pointerUp({from.x + 198.59f, from.y + 875.91f});
    frame();
    // Typed text with no field to take it, a wheel turn and a key or two.
    host().textInput("Bella \"Cove\" 벨라\t#1");
    host().keyBackspace();
    host().keyReturn();
    host().pointerWheel({540.5f, 960.25f}, {0, -1.5f});
    play(4.2);
    tap("@PlayManager.Btn_PackingEnd");
    play(3.2);
    tap("@PlayManager.Btn_ClosePlay");
    // Two hours in the background, then a rotated, larger screen.
    host().notifyPause(true);
    real_.now += 2 * 3600 * 1000;
    host().notifyPause(false);
    host().setScreenSize({1242, 2688});
    play(2);
    recorder_->finish();
    recordFile_.close();
    Json recorded = dumpOf(game_->store());
    ASSERT_EQ(game_->store().getInt("saveMyDress112_D_Shoes02"), 1);

    std::ifstream in(dir_ / "session.qa", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string script = text.str();
    qa::QaScript parsed = qa::QaScript::parse(script);
    EXPECT_TRUE(parsed.errors.empty()) << parsed.errors[0].message;
    for (const char* expected :
         {"store set saveShopName text \"Rosé \\\"Cove\\\"\\tshop\"", "relaunch --seed ",
          "input down ", "input move ", "input up ", "input text \"Bella \\\"Cove\\\" 벨라\\t#1\"",
          "input backspace", "input return", "input wheel 540.5 960.25 0 -1.5", "pause\nclock +",
          "resume", "input resize 1242 2688", "frames 1 0.0254", "store dump"})
        EXPECT_NE(script.find(expected), std::string::npos) << expected;

    auto replay = [&](const std::filesystem::path& file, int* status) {
        std::string out =
            run(std::string(BELLACOVE_QA_PROGRAM) + " '" + file.string() + "'", status);
        auto last = out.rfind('\n', out.size() - 2);
        return out.substr(last == std::string::npos ? 0 : last + 1);
    };
    int status = -1;
    std::string last = replay(dir_ / "session.qa", &status);
    EXPECT_EQ(status, 0) << last;
    Json dump = Json::parse(last, nullptr, false);
    ASSERT_FALSE(dump.is_discarded()) << last;
    EXPECT_EQ(dump["cmd"], "store dump");
    EXPECT_EQ(dump["entries"], recorded);

    // A recording that lost one release no longer reaches the store: the replay says so.
    std::string broken = script;
    size_t at = broken.find("input up ");  // the goals panel's close
    ASSERT_NE(at, std::string::npos);
    broken.erase(at, broken.find('\n', at) - at + 1);
    std::ofstream(dir_ / "broken.qa", std::ios::binary) << broken;
    replay(dir_ / "broken.qa", &status);
    EXPECT_EQ(status, 1);
}

}  // namespace
}  // namespace bellacove::game::testing
