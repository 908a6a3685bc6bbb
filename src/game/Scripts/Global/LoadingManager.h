#pragma once
// Owns the two loading overlays: the outgoing one that covers the screen before a scene
// change, and the incoming one that plays as a scene comes in.

#include "engine/Component.h"

namespace bellacove::game {

class LoadingManager : public engine::Component {
public:
    static LoadingManager* instance;

    LoadingManager();
    ~LoadingManager() override;
    std::string_view typeName() const override { return "LoadingManager"; }
    void onCreate() override;

    void ShowLoading();
    /// Hides the incoming overlay and shows it again, so that it plays from the start.
    void ShowLoading_In();

    engine::Element* panel_Loading_Out = nullptr;
    engine::Element* panel_Loading_In = nullptr;
};

}  // namespace bellacove::game
