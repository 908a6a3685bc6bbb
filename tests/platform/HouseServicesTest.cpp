// The house ad and consent services: what they answer, on which thread, and what they keep.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/HouseAds.h"
#include "platform/HouseConsent.h"
#include "platform/ServiceConfig.h"

namespace bellacove::platform {
namespace {

// Gives a path in a newly made folder without creating the file itself. The folder is emptied
// first, so a choice left by an earlier run cannot answer for this one. The caller removes the
// parent folder when done.
std::filesystem::path tempFile(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() /
               ("bellacove-house-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir / "consent";
}

TEST(HouseAdsTest, LoadsAnswerOnTheWorkerAndFollowTheFillSetting) {
    struct Case {
        HouseAds::Fill fill;
        bool initialise;
        std::string unit;
        bool fills;
    };
    // An ad needs all three: the Fill setting, an initialised service and a unit name. Each of the
    // other cases leaves one of them out and must answer with a null ad and a message.
    for (const Case& c :
         {Case{HouseAds::Fill::Fill, true, "u", true},
          Case{HouseAds::Fill::Fill, false, "u", false},
          Case{HouseAds::Fill::Fill, true, "", false}, Case{HouseAds::Fill::Fail, true, "u", false},
          Case{HouseAds::Fill::None, true, "u", false}}) {
        HouseAds ads(c.fill);
        if (c.initialise) ads.initialize({});
        std::thread::id answeredOn;
        std::shared_ptr<RewardedAd> got;
        std::string error;
        ads.loadRewardedAd(c.unit, "k", [&](std::shared_ptr<RewardedAd> ad, std::string e) {
            answeredOn = std::this_thread::get_id();
            got = std::move(ad);
            error = std::move(e);
        });
        // The callback writes to locals by reference from another thread; settle() waits for it,
        // so they may be read only after this.
        ads.settle();
        // An id that was never set would pass this check too. A load without an answer is caught
        // by the next two: it leaves a null ad and an empty error, which fits neither outcome.
        EXPECT_NE(answeredOn, std::this_thread::get_id());
        EXPECT_EQ(got != nullptr, c.fills) << error;
        EXPECT_EQ(error.empty(), c.fills) << error;
    }
}

TEST(HouseAdsTest, AShownCardRewardsOnlyWhenWatchedToTheEnd) {
    for (bool earned : {false, true}) {
        HouseAds ads(HouseAds::Fill::Fill);
        std::function<void(bool)> close;
        // The presenter keeps the close function instead of calling it, so the test decides when
        // the card closes and whether it was watched to the end.
        ads.setPresenter({[&](std::function<void(bool)> c) { close = std::move(c); }, {}, {}});
        ads.initialize({});
        std::shared_ptr<RewardedAd> ad;
        ads.loadRewardedAd("u", "k", [&](std::shared_ptr<RewardedAd> a, std::string) { ad = a; });
        ads.settle();
        ASSERT_TRUE(ad && ad->canShow());
        std::atomic<int> rewards{0}, closes{0};
        ad->show([&] { ++rewards; }, [&] { ++closes; });
        // Showing uses the ad up at once, while the card is still open.
        EXPECT_FALSE(ad->canShow());
        ASSERT_TRUE(close);
        close(earned);
        ads.settle();
        // close(true) gives one reward and one close, close(false) just the close.
        EXPECT_EQ(rewards, earned ? 1 : 0);
        EXPECT_EQ(closes, 1);
    }
}

TEST(HouseConsentTest, AskedOnceAndKeptInItsOwnFile) {
    auto file = tempFile("kept");
    int forms = 0;
    auto presenter = HouseConsent::Presenter{
        [&](HouseConsent::Choice, std::function<void(HouseConsent::Choice)> chosen) {
            ++forms;
            chosen({false, true});
        }};
    // The first run shows the form and stores the answer; the second finds it in the file, so the
    // form count stays at 1.
    for (int run = 0; run < 2; ++run) {
        HouseConsent consent(file, true);
        consent.setPresenter(presenter);
        // A stored choice does not settle this: until the info update the answer is Unknown in the
        // second run as well.
        EXPECT_EQ(consent.privacyOptionsRequirement(), ConsentService::PrivacyOptions::Unknown);
        // The starting text tells a callback that brought an empty error from one that was not
        // called.
        std::string updateError = "none yet", formError = "none yet";
        consent.requestInfoUpdate(false, [&](std::string e) { updateError = e; });
        consent.settle();
        consent.loadAndShowFormIfRequired([&](std::string e) { formError = e; });
        consent.settle();
        EXPECT_EQ(updateError, "");
        EXPECT_EQ(formError, "");
        EXPECT_TRUE(consent.canRequestAds());
        EXPECT_EQ(consent.privacyOptionsRequirement(), ConsentService::PrivacyOptions::Required);
        EXPECT_TRUE(consent.choice().measurement);
        EXPECT_FALSE(consent.choice().personalisedAds);
    }
    EXPECT_EQ(forms, 1);
    std::filesystem::remove_all(file.parent_path());
}

TEST(HouseConsentTest, UnreachableReportsErrorsAndHoldsAdsBack) {
    auto file = tempFile("unreachable");
    HouseConsent consent(file, false);
    std::string updateError, optionsError;
    consent.requestInfoUpdate(false, [&](std::string e) { updateError = e; });
    consent.showPrivacyOptionsForm([&](std::string e) { optionsError = e; });
    consent.settle();
    EXPECT_FALSE(updateError.empty());
    EXPECT_FALSE(optionsError.empty());
    EXPECT_FALSE(consent.canRequestAds());
    std::filesystem::remove_all(file.parent_path());
}

// The value is split off at the first equals sign, so the one in ?q=1 stays in it, and the spaces
// around name and value go. Lines count from 1 with the comment included, which puts the line
// without a sign at 3 and the one without a name at 4.
TEST(ServiceConfigTest, ReadsNamesAndValuesAndNamesABadLine) {
    std::string messages;
    auto config = ServiceConfig::parse(
        "# comment\n a.b = https://x.test/?q=1 \nbroken line\n=x\n", "Services.conf",
        [&](std::string_view m) { messages += std::string(m) + "\n"; });
    EXPECT_EQ(config.get("a.b"), "https://x.test/?q=1");
    EXPECT_EQ(config.get("missing"), "");
    EXPECT_NE(messages.find("Services.conf:3:"), std::string::npos) << messages;
    EXPECT_NE(messages.find("Services.conf:4:"), std::string::npos) << messages;
}

}  // namespace
}  // namespace bellacove::platform
