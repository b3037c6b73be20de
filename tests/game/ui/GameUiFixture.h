#pragma once
// Shared set-up of the game UI tests: the toolkit's fixture (world, input
// and UI systems, SDL events) with the game's UI types registered and the UI
// manager initialised on a fresh container.
#include "../../engine/ui/UiFixture.h"

#include "engine/core/TypeRegistry.h"
#include "game/ui/GameUiTypes.h"
#include "game/ui/UIManager.h"

namespace GameUiTest {

using namespace UiTest;

inline void RegisterGameUiOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { Game::UI::RegisterGameUiTypes(Core::TypeRegistry::Main()); });
}

class GameUiFixture : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        RegisterGameUiOnce();
        Game::UI::UIManager::Instance().Reset();
        Game::UI::UIManager::Instance().Initialize();
    }
    void TearDown() override
    {
        Game::UI::UIManager::Instance().Reset();
        UiFixture::TearDown();
    }
    Game::UI::UIManager& Manager() { return Game::UI::UIManager::Instance(); }
};

} // namespace GameUiTest
