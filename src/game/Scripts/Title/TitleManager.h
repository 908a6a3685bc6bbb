#pragma once
// The first scene: on the very first launch it picks the interface language from the
// device's, then sends the player on to the intro (never run yet) or the main scene.

#include "engine/Component.h"

namespace bellacove::game {

class TitleManager : public engine::Component {
public:
    static TitleManager* instance;

    ~TitleManager() override;
    std::string_view typeName() const override { return "TitleManager"; }
    void onCreate() override;
    void onStart() override;

    /// Stores the code of the last "CSV/Language" row naming the device's language, else "En".
    void DataLanguage();
};

}  // namespace bellacove::game
