#pragma once
// Our own consent service for the desktop: a consent form (accept, decline, or choose the
// purposes one by one) whose answer is kept in the service's own small file, apart from the
// game's saved state. Every user is asked once; the privacy options form can change the
// answer later. The form is drawn by whoever installs the presenter; handlers are answered
// on the service's worker thread.

#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>

#include "platform/ConsentService.h"
#include "platform/Worker.h"

namespace bellacove::platform {

class HouseConsent : public ConsentService {
public:
    /// What the user chose: both purposes, none, or a mix.
    struct Choice {
        bool personalisedAds = false;
        bool measurement = false;
    };
    struct Presenter {
        /// Shows the form starting from `current`; it calls `chosen` on the main thread.
        std::function<void(Choice current, std::function<void(Choice)> chosen)> showForm;
    };

    /// `reachable` false: every information update fails, as without a network.
    HouseConsent(std::filesystem::path file, bool reachable);
    ~HouseConsent() override;

    void setPresenter(Presenter presenter);
    void settle() { worker_.settle(); }
    /// Whether the user has answered the form (kept in the file).
    bool answered() const;
    Choice choice() const;
    /// Keeps `choice` as the user's answer, as the form would.
    void answer(Choice choice) { keep(choice); }

    void requestInfoUpdate(bool underAgeOfConsent, Handler done) override;
    void loadAndShowFormIfRequired(Handler done) override;
    bool canRequestAds() const override;
    void showPrivacyOptionsForm(Handler done) override;
    PrivacyOptions privacyOptionsRequirement() const override;

private:
    void present(Handler done);
    void keep(Choice choice);

    std::filesystem::path file_;
    bool reachable_;
    std::atomic<bool> updated_{false};
    mutable std::mutex mutex_;
    Presenter presenter_;
    Worker worker_;
};

}  // namespace bellacove::platform
