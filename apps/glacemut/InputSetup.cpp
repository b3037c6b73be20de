// Input of a run: bindings, the input script, and the recording of this run's
// input written at the end. Input runs headless and windowed alike.
//
// When the script's frame 0 is: with --scene, the scene's first frame (it is
// loaded before the loop starts). In the game (no --scene, or --level) the
// first scene is loaded by the states, behind the loading screen, in a number
// of frames that depends on the load; the script then starts at the first
// frame of the first scene the states load (the career, or the --level
// level), so a ride recorded with `--scene NAME` or the ride harness replays
// frame for frame with `--level NAME` — unless the script opens with a scene
// marker of its own, which then decides. Later scenes of the same script are
// reached with the script's scene markers (InputScript.h). A recording
// (--record) starts at the same frame, so it replays the same way.
#include "apps/glacemut/GameApp.h"
#include "apps/glacemut/GameRunner.h"
#include "engine/core/Log.h"
#include "engine/platform/BackKey.h"
#include "engine/platform/Input.h"
#include "engine/platform/InputBindings.h"
#include "engine/platform/InputScript.h"

namespace Game::App {

namespace Platform = Engine::Platform;

int GameRunner::StartInput(const std::string& assets)
{
    Platform::Input& input = Platform::Input::Main();
    try {
        input.Actions().SetBindings(Platform::InputBindings::Load(assets + "/settings/InputBindings.json"));
        if (!_options.InputScript.empty()) {
            Platform::InputScript script = Platform::InputScript::Load(_options.InputScript);
            const bool marked =
                !script.Entries.empty() && script.Entries.front().Event.Kind == Platform::InputEventKind::SceneStart;
            if (_options.Scene.empty() && !marked) {
                Platform::InputScriptEntry firstScene;
                firstScene.Event.Kind = Platform::InputEventKind::SceneStart;
                script.Entries.insert(script.Entries.begin(), firstScene);
            }
            input.Play(std::move(script));
        }
        if (!_options.RecordInput.empty()) {
            // Written once now so that a path that cannot be written fails
            // before the run, not after it.
            Platform::InputScript().Save(_options.RecordInput);
            // In the game the recording starts where a played script does: at
            // the first scene the states load, so it replays the same way.
            if (_options.Scene.empty()) {
                _recordAtFirstScene = true;
            } else {
                input.StartRecording();
            }
        }
    } catch (const std::exception& error) {
        return Fail("glacemut: " + std::string(error.what()));
    }
    const Engine::Math::Vec2 screen(static_cast<float>(_options.Width), static_cast<float>(_options.Height));
    input.SetScreenSize(screen, screen);
    input.Attach(_pump);
    input.SetBackKey(&Platform::BackKey::Main());
    // A live pad would make a headless run depend on the desk it runs on.
    if (!_options.Headless) {
        input.StartGamepads();
    }
    _world->AddSystem(_inputSystem);
    return c_exitOk;
}

void GameRunner::StartRecordingAtFirstScene()
{
    // The boot scene has no name; the first scene the states load has.
    if (_recordAtFirstScene && !_world->Scenes().ActiveSceneName().empty()) {
        _recordAtFirstScene = false;
        Platform::Input::Main().StartRecording();
    }
}

void GameRunner::TellInputTheScreen(const Platform::PixelSize& drawable)
{
    const Platform::PixelSize window = _window->Size();
    Platform::Input::Main().SetScreenSize({static_cast<float>(window.Width), static_cast<float>(window.Height)},
                                          {static_cast<float>(drawable.Width), static_cast<float>(drawable.Height)});
}

void GameRunner::SaveRecording()
{
    Platform::Input& input = Platform::Input::Main();
    if (!input.IsRecording()) {
        return;
    }
    try {
        input.StopRecording().Save(_options.RecordInput);
        Engine::Core::Log::Info("(glacemut) input recorded to " + _options.RecordInput);
    } catch (const std::exception& error) {
        Fail("glacemut: " + std::string(error.what()));
        _recordFailed = true;
    }
}

} // namespace Game::App
