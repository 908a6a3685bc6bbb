#pragma once
// Every scene change goes through here: the loading overlay, 1.5 seconds, then the new scene.

#include <string>

#include "engine/Component.h"

namespace bellacove::game {

class GameSceneManager : public engine::Component {
public:
    static GameSceneManager* instance;
    static constexpr double kSceneOutSeconds = 1.5;

    ~GameSceneManager() override;
    std::string_view typeName() const override { return "GameSceneManager"; }
    void onCreate() override;

    /// Starts WaitSceneOut and returns at once.
    void LoadScene(const std::string& sceneName);
    engine::Sequence WaitSceneOut(std::string sceneName);

private:
    engine::Sequence BuildAhead(std::string sceneName, int change);
    int changes_ = 0;  ///< scene changes asked of the host so far
};

}  // namespace bellacove::game
