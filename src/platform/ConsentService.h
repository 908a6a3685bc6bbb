#pragma once
// What the game uses of a privacy-consent client library. Handlers may be called on a thread
// of the library; the caller hands its work to the main thread itself. An empty error text
// means no error.

#include <functional>
#include <string>

namespace bellacove::platform {

class ConsentService {
public:
    using Handler = std::function<void(std::string error)>;
    enum class PrivacyOptions { Unknown, NotRequired, Required };

    virtual ~ConsentService() = default;
    virtual void requestInfoUpdate(bool underAgeOfConsent, Handler done) = 0;
    /// Shows the consent form when the user has not answered it yet; `done` after it was
    /// dismissed, or at once when no form is needed.
    virtual void loadAndShowFormIfRequired(Handler done) = 0;
    virtual bool canRequestAds() const = 0;
    virtual void showPrivacyOptionsForm(Handler done) = 0;
    virtual PrivacyOptions privacyOptionsRequirement() const = 0;
};

}  // namespace bellacove::platform
