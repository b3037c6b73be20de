#pragma once
// A rider without physics for the trick components: its state, board and
// stick are fields a test sets frame by frame; what the components do to it
// is recorded.
#include "engine/math/Rotation.h"
#include "game/player/PlayerSettings.h"
#include "game/tricks/components/TrickAir.h"
#include "game/tricks/components/TrickRider.h"
#include "game/tricks/scoring/ScoreManager.h"
#include "game/tricks/scoring/TricksManager.h"

#include <string>
#include <vector>

namespace TrickComponentsTest {

using namespace Game::Tricks;
using namespace Game::Tricks::Components;
using Engine::Math::Quat;
using Engine::Math::Vec2;
using Engine::Math::Vec3;

/// The shipped tuning with some values replaced ("key": value pairs of the file).
Game::Player::PlayerSettings TestSettings(const std::vector<std::pair<std::string, std::string>>& replace = {});

class ScriptedRider : public TrickRider {
public:
    ScriptedRider(Game::Player::PlayerSettings settings, Scoring::ScoreManager* score);

    // What a test sets.
    bool Paused = false;
    bool Grounded = false;
    GroundMarker Marker = GroundMarker::None;
    bool Trampoline = false;
    bool Switch = true;
    std::string AreaName;
    Quat Body = Engine::Math::Identity();
    Vec3 Velocity{0.0f, 0.0f, 0.0f};
    bool Joystick = true;
    Vec2 Stick{0.0f, 0.0f};
    bool GrabLeft = false;
    bool GrabHeld = false;
    GrabCombination Combo = GrabCombination::None;
    /// The air component Falldown resets, as the controller does.
    TrickAir* Air = nullptr;

    // What the components did.
    Quat Visual = Engine::Math::Identity();
    int Falldowns = 0;
    int HalfpipeDowns = 0;
    float SmoothValue = 1.0f;
    bool TrailsOn = false;
    bool TricksStarted = false;
    std::vector<GrabTypes> GrabsShown;

    /// The joystick's axis decision for the stick (vertical wins on a diagonal).
    StickAxis Axis() const override;

    bool AirTricksPaused() const override { return Paused; }
    bool IsGrounded() const override { return Grounded; }
    GroundMarker GroundState() const override { return Marker; }
    bool IsOnTrampoline() const override { return Trampoline; }
    bool IsSwitchStance() const override { return Switch; }
    const std::string& Area() const override { return AreaName; }
    Quat BodyRotation() const override { return Body; }
    void SetVisualRotation(const Quat& world) override { Visual = world; }
    Vec3 RiderForward() const override { return Engine::Math::Forward(Body); }
    Vec3 VisualForward() const override { return Engine::Math::Forward(Visual); }
    Vec3 ForwardChildForward() const override { return Engine::Math::Forward(Visual); }
    Vec3 ForwardBaseForward() const override { return Engine::Math::Forward(Body); }
    bool HasJoystick() const override { return Joystick; }
    Vec2 StickDirection() const override { return Stick; }
    bool AnyGrabPressed() const override { return GrabHeld; }
    bool IsGrabLeftPressed() const override { return GrabLeft; }
    GrabCombination GrabCombo() const override { return Combo; }
    void DetectSmoothValue(float value) override { SmoothValue = value; }
    void Falldown() override;
    void TrailsAirSet(bool start, float turn) override { TrailsOn = start && std::abs(turn) > 0.25f; }
    void SetTricksStarted(bool started, float) override { TricksStarted = started; }
    void AnimateGrab(bool, GrabTypes type) override { GrabsShown.push_back(type); }
    Vec3 BodyVelocity() const override { return Velocity; }
    void EnterHalfpipeDown() override { ++HalfpipeDowns; }
    const Game::Player::PlayerSettings& Settings() const override { return _settings; }
    Scoring::TricksManager& Tricks() override { return _tricks; }

private:
    Game::Player::PlayerSettings _settings;
    Scoring::TricksManager _tricks;
};

} // namespace TrickComponentsTest
