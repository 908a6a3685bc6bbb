#pragma once
// The hub's question before the game closes, asked by the back key (Escape) when no panel is
// open: quit, or stay. Everything is already saved, so quitting loses nothing.

#include "engine/Component.h"

namespace bellacove::game {

class QuitQuestion : public engine::Component {
public:
    static QuitQuestion* instance;
    static constexpr int kMessage = 601;  ///< the question's system message

    engine::Element* panel = nullptr;
    engine::Element* question = nullptr;  ///< the question's text
    engine::Element* hub = nullptr;       ///< the hub's buttons: asked only while they take taps

    QuitQuestion();
    ~QuitQuestion() override;
    std::string_view typeName() const override { return "QuitQuestion"; }
    void onCreate() override;
    void onStart() override;

    /// Shows the question, unless something covers the hub.
    void Ask();
    void Confirm();
    void Close();
};

}  // namespace bellacove::game
