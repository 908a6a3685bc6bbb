/*
 * Keeps the user's consent answer in a settings file and decides from it whether a form is shown
 * and ads may be requested. An information update has to succeed first in each run, since the flag
 * it sets lives only in memory; both form requests then go through the presenter, and the choice
 * is written before the caller hears back. One mutex guards the presenter and the file, and
 * handlers are answered through the worker.
 */
#include "platform/HouseConsent.h"

#include <utility>

#include "platform/SettingsFile.h"

namespace bellacove::platform {

HouseConsent::HouseConsent(std::filesystem::path file, bool reachable)
    : file_(std::move(file)), reachable_(reachable) {}

HouseConsent::~HouseConsent() {
    // Queued jobs use this object's members, so they are waited for while those still exist.
    worker_.settle();
}

void HouseConsent::setPresenter(Presenter presenter) {
    std::lock_guard lock(mutex_);
    presenter_ = std::move(presenter);
}

bool HouseConsent::answered() const {
    std::lock_guard lock(mutex_);
    // A missing key, or a value other than 1, counts as unanswered.
    return SettingsFile(file_, [](std::string_view) {}).get("answered").value_or(0) == 1;
}

HouseConsent::Choice HouseConsent::choice() const {
    std::lock_guard lock(mutex_);
    SettingsFile f(file_, [](std::string_view) {});
    return {f.get("personalisedAds").value_or(0) == 1, f.get("measurement").value_or(0) == 1};
}

void HouseConsent::keep(Choice choice) {
    std::lock_guard lock(mutex_);
    SettingsFile f(file_);
    f.set("answered", 1);
    f.set("personalisedAds", choice.personalisedAds ? 1 : 0);
    f.set("measurement", choice.measurement ? 1 : 0);
    f.save();
}

void HouseConsent::requestInfoUpdate(bool /*underAgeOfConsent*/, Handler done) {
    worker_.post([this, done = std::move(done)] {
        if (!reachable_) {
            done("Consent information could not be updated: the consent server is unreachable.");
            return;
        }
        // Set before the handler runs, so that it can ask for the form straight away.
        updated_ = true;
        done({});
    });
}

void HouseConsent::present(Handler done) {
    std::function<void(Choice, std::function<void(Choice)>)> show;
    {
        std::lock_guard lock(mutex_);
        // Copied so the form opens with the mutex released: choice() and keep() lock it
        // themselves, and it is not recursive.
        show = presenter_.showForm;
    }
    if (!show) {
        worker_.post([done = std::move(done)] { done("The consent form could not be shown."); });
        return;
    }
    show(choice(), [this, done = std::move(done)](Choice chosen) {
        keep(chosen);
        worker_.post([done] { done({}); });
    });
}

void HouseConsent::loadAndShowFormIfRequired(Handler done) {
    // Checked before the stored answer, so an answer from an earlier run still reports an error
    // until this run's update succeeds.
    if (!updated_) {
        worker_.post([done = std::move(done)] {
            done("The consent form needs up-to-date consent information.");
        });
        return;
    }
    if (answered()) {
        worker_.post([done = std::move(done)] { done({}); });
        return;
    }
    present(std::move(done));
}

bool HouseConsent::canRequestAds() const {
    // Declining keeps ads, without personalisation; only an unanswered form holds them back.
    return updated_ && answered();
}

void HouseConsent::showPrivacyOptionsForm(Handler done) {
    if (!updated_) {
        worker_.post([done = std::move(done)] {
            done("The privacy options are not available: consent information was not updated.");
        });
        return;
    }
    present(std::move(done));
}

ConsentService::PrivacyOptions HouseConsent::privacyOptionsRequirement() const {
    return updated_ ? PrivacyOptions::Required : PrivacyOptions::Unknown;
}

}  // namespace bellacove::platform
