// Refers to every public name the game's data, saves and tools rely on, so that a rename
// breaks the build instead of a QA script or a saved game.

#include <gtest/gtest.h>

#include <type_traits>

#include "game/Scripts/Global/CSVReader.h"
#include "game/Scripts/Global/GameSceneManager.h"
#include "game/Scripts/Global/LoadingManager.h"
#include "game/Scripts/Global/ScreenManager.h"
#include "game/Scripts/Title/TitleManager.h"

namespace bellacove::game {
namespace {

template <class T>
constexpr bool named(T) {
    return true;
}

TEST(RequiredNames, Exist) {
    static_assert(named(&CSVReader::Read));
    static_assert(named(CSVReader::LINE_SPLIT_RE) && named(CSVReader::SPLIT_RE) &&
                  named(CSVReader::TRIM_CHARS));
    static_assert(named(&GameSceneManager::instance) && named(&GameSceneManager::LoadScene) &&
                  named(&GameSceneManager::WaitSceneOut));
    static_assert(named(&LoadingManager::instance) && named(&LoadingManager::panel_Loading_Out) &&
                  named(&LoadingManager::panel_Loading_In) && named(&LoadingManager::ShowLoading) &&
                  named(&LoadingManager::ShowLoading_In));
    static_assert(std::is_base_of_v<engine::Component, ScreenManager>);
    static_assert(named(&TitleManager::DataLanguage));
    SUCCEED();
}

}  // namespace
}  // namespace bellacove::game
