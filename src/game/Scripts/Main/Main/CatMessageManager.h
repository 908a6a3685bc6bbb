/*
 * One shared object that other screens reach through instance, which may be null. Calls take
 * effect at once and nothing is queued: a second message simply replaces the first. The elements
 * are bound by name through expose and start as null.
 */
#pragma once
// The cat speaks: the message popup other screens open by message number, the bubble that
// says guests are about to come, and four one-time hints.

#include "engine/Component.h"

namespace bellacove::game {

class CatMessageManager : public engine::Component {
public:
    static CatMessageManager* instance;

    CatMessageManager();
    ~CatMessageManager() override;
    std::string_view typeName() const override { return "CatMessageManager"; }
    void onCreate() override;
    void onStart() override;

    // textId is a SystemTextManager number, not the text itself.
    void OpenSystemMessage(int textId);
    void Btn_CloseSystemMessage();
    void OpenCatMessage_GuestAlarm();
    void ShowTutorial_Play();
    void ShowTutorial_FreePlay();
    void Btn_CloseTutorial();
    // Safe to call at any level: it returns without showing anything when the hint is not due.
    void Tutorial_DressUp();
    void Tutorial_DesignBag();
    void Btn_CloseTutorial_DesignBag();

    engine::Element* panel_SystemMessage = nullptr;
    engine::Element* text_SystemMessage = nullptr;
    engine::Element* image_CatMessage_GuestAlarm = nullptr;
    engine::Element* text_GuestAlarm = nullptr;
    // Shared by the play and free-play hints; Btn_CloseTutorial closes either.
    engine::Element* panel_Tutorial = nullptr;
    engine::Element* image_Tutorial_Play = nullptr;
    engine::Element* image_Tutorial_FreePlay = nullptr;
    engine::Element* text_Tutorial = nullptr;
    engine::Element* panel_Tutorial_DressUp = nullptr;
    engine::Element* image_Tutorial_DressUp = nullptr;
    engine::Element* text_Tutorial_DressUp = nullptr;
    engine::Element* panel_Tutorial_DesignBag = nullptr;
    engine::Element* text_Tutorial_DesignBag = nullptr;
};

}  // namespace bellacove::game
