#pragma once
// Game::Tricks::Components::TrickRail — the rail slide.
//
// When the player presses the rail button near a rail, the controller calls
// JumpOn; this hops the rider onto the rail, chooses the slide from the stick,
// moves the rider along the rail's path at rail speed while the balance game
// tilts it, and throws it off at the rail's end, on a jump, or when the
// balance is lost. The slide is one sliding element of 200 points for the
// score manager, a success only when the end of the rail is reached. An air
// trick in progress at hop-on stays open, so a spin onto a rail is one trick.
//
// On the rider's root, beside the PlayerController, the board (its rail
// anchors and sparks) and the air-trick component. The decisions that need
// no rider (slide, side, offsets) are static, for tests. Main thread: the
// hop-on routine runs on the controller, the slide in the physics step.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Types.h"
#include "game/player/JoystickUI.h"
#include "game/player/RideHooks.h"
#include "game/tricks/TrickVocabulary.h"

#include <memory>
#include <string>

namespace Engine::Core {
class TypeRegistry;
}
namespace Game::Player {
class PlayerController;
class Rails;
class Snowboard;
} // namespace Game::Player

namespace Game::Tricks::Components {

class TrickAir;

class TrickRail : public Engine::Core::Component, public Player::IRailTrick {
public:
    TrickRail();
    /// A clone has no rail, no slide and its own balance game.
    TrickRail(const TrickRail& other);
    ~TrickRail() override;

    // --- Decisions (pure) ---------------------------------------------------------
    /// The slide the stick asks for: up Nose, down Tail, left Board, right Lip, else 50-50.
    static RailSlidingTypes SlidingTypeFor(Player::VerticalAxis vertical, Player::HorizontalAxis horizontal);
    /// Front side when the visual rider's back points at the rail: dot(-forward, toRail) > 0.
    static bool IsFromFace(const Engine::Math::Vec3& visualForward, const Engine::Math::Vec3& toRail,
                           float* dot = nullptr);
    /// Where the rider sits on the rail and where the sparks fly, from the board's two rail anchors.
    struct Shifts {
        Engine::Math::Vec3 Sliding{0.0f};
        Engine::Math::Vec3 Sparks{0.0f};
    };
    static Shifts ShiftsFor(RailSlidingTypes type, bool isFromFace, bool isSwitch, const Engine::Math::Vec3& right,
                            const Engine::Math::Vec3& left);

    // --- The controller's view ---------------------------------------------------------
    /// The rail button: finds the board's rail in the level and starts the hop.
    void JumpOn() override;
    /// The hop-on: onto the path, one physics step, then IsOnRails.
    Engine::Core::Routine JumpOnStartAsync() override;
    /// The balance game, made on first use.
    Player::BalancerManager* Balancer() override;

    // --- Hop-on steps --------------------------------------------------------------------
    void Init_SlidingType();
    void Init_IsFromFace();
    void Init_Shifts();

    // --- State -----------------------------------------------------------------------------
    RailSlidingTypes SlidingType = RailSlidingTypes::None;
    Engine::Math::Vec3 ShiftSliding{0.0f};
    Engine::Math::Vec3 ShiftSparks{0.0f};
    bool isFromAir = false;
    Engine::Math::Vec3 toRail{0.0f};
    bool FromFace() const { return _isFromFace; }
    float DistanceTravelled() const { return _distanceTravelled; }
    Player::Rails* CurrentRails() const;

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    static void Register(Engine::Core::TypeRegistry& types);

private:
    void MoveOnUpdate();
    void MoveOn(float pitch, const Engine::Math::Vec3& p, const Engine::Math::Quat& q);
    void OutOf(float pitch);
    void ShowSparks(bool show, const Engine::Math::Quat& q);
    void RailAnimation(bool start, float pitch);
    Player::PlayerController& Player() const;
    Player::Snowboard* Board() const;
    TrickAir* Air() const;

    Engine::Core::Handle<Player::PlayerController> _player;
    std::unique_ptr<Player::BalancerManager> _balancer;
    bool _isFromFace = false;
    Engine::Core::Handle<Player::Rails> _currentRails;
    float _distanceTravelled = 0.0f;
    Engine::Math::Quat _rollRot{1.0f, 0.0f, 0.0f, 0.0f};
    Engine::Math::Quat _turnRot{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace Game::Tricks::Components
