// The end of a run: the screenshot written, the recording and stored settings
// saved, then the systems torn down in the order their dependencies need.
#include "apps/glacemut/GameApp.h"
#include "apps/glacemut/GameRunner.h"
#include "game/core/states/SceneLoading.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/StoredSettings.h"
#include "engine/platform/Input.h"
#include "engine/ui/UiFont.h"

namespace Game::App {

using Engine::Core::Log;

int GameRunner::WriteScreenshot()
{
    if (_options.Screenshot.empty()) {
        return c_exitOk;
    }
    if (_lastFrame.Empty()) {
        return Fail("glacemut: no frame was drawn, so no screenshot was written");
    }
    try {
        _lastFrame.SavePng(_options.Screenshot);
    } catch (const std::exception& error) {
        return Fail("glacemut: " + std::string(error.what()));
    }
    Log::Info("(glacemut) screenshot " + _options.Screenshot);
    return c_exitOk;
}

void GameRunner::Shutdown()
{
    if (_shutDown) {
        return;
    }
    _shutDown = true;
    _world->SendApplicationQuit();
    SaveRecording();
    StopTrace();
    Engine::Platform::Input::Main().StopGamepads();
    std::string error;
    if (!Engine::Core::StoredSettings::Main().Save(&error)) {
        Log::Error("(glacemut) stored settings not saved: " + error);
    }
    Game::Core::States::SetOnLoadFailed(nullptr);
    if (_game) {
        _game->Stop();
    }
    Log::Info("(glacemut) quit");
    Engine::Core::Resources::UnloadAll();
    // The renderer frees GL objects: before the world it watches and the window's context.
    _game.reset();
    _debugView.reset();
    _ui.reset();
    Engine::UI::ReleaseUiTextures(); // GL objects: while the window's context lives
    _render.reset();
    _physics.reset();
    _world.reset();
    Engine::Audio::AudioDevice::Close(); // after the world: its channels stop first
    _window.reset();
    Log::CloseFile();
}

} // namespace Game::App
