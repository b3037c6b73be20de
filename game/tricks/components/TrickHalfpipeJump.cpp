/*
 * Watches a halfpipe flight for its first falling frame and then hands the rider over to the
 * descent. Once enabled, Update runs Step each frame; Step stores the side, tells the rider to
 * enter the way down and disables the component until the next flight.
 */
#include "game/tricks/components/TrickHalfpipeJump.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Rotation.h"
#include "game/player/PlayerController.h"
#include "game/tricks/components/ControllerRider.h"
#include "game/tricks/components/TrickRider.h"

namespace Game::Tricks::Components {

using Engine::Core::Log;

void TrickHalfpipeJump::Register(Engine::Core::TypeRegistry& types)
{
    types.Component<TrickHalfpipeJump>("TrickHalfpipeJump");
}

TrickHalfpipeJump::TrickHalfpipeJump() = default;
// The decided side is copied, but not the rider, which Awake looks up on the clone's own object.
TrickHalfpipeJump::TrickHalfpipeJump(const TrickHalfpipeJump& other)
    : Engine::Core::Component(other), _side(other._side)
{
}
TrickHalfpipeJump::~TrickHalfpipeJump() = default;

void TrickHalfpipeJump::Awake()
{
    // Asleep until the board wakes it at a halfpipe lip: left enabled, its
    // first frame would read the spawn drop as the top of a flight.
    SetEnabled(false);
    if (_player == nullptr) {
        if (auto* controller = GetComponent<Player::PlayerController>()) {
            _controllerRider = std::make_unique<ControllerRider>(*controller);
            _player = _controllerRider.get();
        }
    }
}

Player::HalfpipeSide TrickHalfpipeJump::Side() const
{
    // An undecided side also reads as Left.
    return _side == Sides::Right ? Player::HalfpipeSide::Right : Player::HalfpipeSide::Left;
}

void TrickHalfpipeJump::OnEnable() { Log::Info("(trickHalfpipeJump) TrickHalfpipeJump ENABLE"); }

void TrickHalfpipeJump::OnDisable() { Log::Info("(trickHalfpipeJump) TrickHalfpipeJump DISABLE"); }

void TrickHalfpipeJump::Update() { Step(); }

void TrickHalfpipeJump::Step()
{
    if (_player == nullptr || _player->BodyVelocity().y >= 0.0f) {
        return;
    }
    const float yaw = Engine::Math::EulerAngles(_player->BodyRotation()).y;
    // A yaw of 45° gives Left; 90° and above gives Right. It is stored before the hand-over so
    // that a reader of Side() during that call gets this flight's side.
    _side = yaw < 90.0f ? Sides::Left : Sides::Right;
    _player->EnterHalfpipeDown();
    // Ends the watch, so one flight hands over once.
    SetEnabled(false);
}

} // namespace Game::Tricks::Components
