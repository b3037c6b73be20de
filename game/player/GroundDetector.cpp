/*
 * Collects contact callbacks into raw flags and, once a frame in LateUpdate, reconciles them with
 * what the board currently holds. Rail contact, halfpipe jumps and leaving a trampoline skip that
 * step and reach the board from the callback itself, while killer contacts go to the controller.
 * The jump time comes from the controller's ground states, which are listened to while the
 * component is enabled.
 */
#include "game/player/GroundDetector.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/GameConstants.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerSettings.h"
#include "game/player/Snowboard.h"

#include <cstdio>

namespace Game::Player {

using Core::GameConstants;
using Engine::Core::Time;

namespace {

// A trampoline counts as ground for the raw flag; a rail does not and is reported through
// SetOnRail.
bool IsGroundTag(const std::string& tag)
{
    return tag == GameConstants::GroundTag || tag == GameConstants::TrampolineTag;
}

std::string Seconds(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

} // namespace

void GroundDetector::Register(Engine::Core::TypeRegistry& types)
{
    types.Component<GroundDetector>("GroundDetector").Field("snowboard", &GroundDetector::_snowboard);
}

Snowboard* GroundDetector::Board()
{
    if (!_snowboard) {
        // Set in the template, else the board below the rider (the parents hold none).
        if (Snowboard* board = GetComponentInChildren<Snowboard>(true)) {
            _snowboard = Engine::Core::Handle<Snowboard>(*board);
        }
    }
    return _snowboard.Get();
}

PlayerController* GroundDetector::Player() { return GetComponent<PlayerController>(); }

void GroundDetector::OnEnable()
{
    if (PlayerController* player = Player()) {
        player->GroundSM().StateChanged.Add(Core::MakeHandler<&GroundDetector::OnStateChanged>(this));
        // Records that the handler was really added, so OnDisable does not try to remove one when
        // there was no controller.
        _subscribed = true;
    }
}

void GroundDetector::OnDisable()
{
    if (_subscribed) {
        if (PlayerController* player = Player()) {
            player->GroundSM().StateChanged.Remove(Core::MakeHandler<&GroundDetector::OnStateChanged>(this));
        }
        _subscribed = false;
    }
}

void GroundDetector::OnStateChanged(PlayerGroundStates state)
{
    if (state == PlayerGroundStates::Jumped) {
        // Opens the 0.1 s window in which LateUpdate drops the ground without waiting. The initial
        // -1e9 keeps that window shut until the first jump.
        _jumpTime = Time::Now();
    }
}

void GroundDetector::OnCollisionEnter(const Engine::Physics::Contact& contact)
{
    const std::string& tag = contact.OtherTag();
    if (tag == GameConstants::KillerTag) {
        if (PlayerController* player = Player()) {
            player->OnKiller();
        }
    } else if (IsGroundTag(tag)) {
        _isGrounded = true;
    }
    if (tag == GameConstants::RailsTag) {
        if (Snowboard* board = Board()) {
            board->SetOnRail(true);
        }
    }
}

void GroundDetector::OnCollisionStay(const Engine::Physics::Contact& contact)
{
    const std::string& tag = contact.OtherTag();
    _isOnTrampoline = tag == GameConstants::TrampolineTag;
    if (Snowboard* board = Board()) {
        board->SetOnRail(tag == GameConstants::RailsTag);
    }
    if (IsGroundTag(tag)) {
        // Restores the flag when the rider leaves one ground collider while still touching
        // another, since the exit handler clears it for either.
        _isGrounded = true;
    }
}

void GroundDetector::OnCollisionExit(const Engine::Physics::Contact& contact)
{
    const std::string& tag = contact.OtherTag();
    if (tag == GameConstants::TrampolineTag) {
        _isOnTrampoline = false;
        if (Snowboard* board = Board()) {
            board->SetGrounded(false);
        }
    }
    // The time is stamped only when the flag changes, so further exits do not restart the delay.
    if (IsGroundTag(tag) && _isGrounded) {
        _isGrounded = false;
        _isGroundedFalseSetTime = Time::Now();
    }
}

void GroundDetector::OnTriggerEnter(const Engine::Physics::Contact& contact)
{
    if (contact.OtherTag() != GameConstants::HalfpipeWallTag) {
        return;
    }
    PlayerController* player = Player();
    Snowboard* board = Board();
    // A wall trigger does not arm a new halfpipe jump when the previous ground state was
    // HalfpipeDown.
    if (player != nullptr && board != nullptr && player->GroundSM().PrevState() != PlayerGroundStates::HalfpipeDown) {
        board->SetHalfpipeJump(true);
    }
}

void GroundDetector::LateUpdate()
{
    Snowboard* board = Board();
    PlayerController* player = Player();
    if (board == nullptr || player == nullptr) {
        return;
    }
    const double now = Time::Now();
    // Only differences are pushed. Landing passes through at once; just the loss of ground is
    // delayed.
    if (board->IsGrounded() != _isGrounded) {
        if (_isGrounded) {
            board->SetGrounded(true);
        } else if (now - _jumpTime < 0.1) {
            board->SetGrounded(false);
            Engine::Core::Log::Info("(groundDetector) isGrounded FALSE after " + Seconds(now - _jumpTime) +
                                    " seconds on Jump");
        } else {
            const PlayerSettings& settings = player->Settings();
            const double delay =
                _isOnTrampoline ? settings.IsGroundFalseOnTrampolineSetDelaySec : settings.IsGroundFalseSetDelaySec;
            // With contact lost at 10.0 and a delay of 0.2, the board stays grounded up to 10.2
            // and goes airborne on the first frame after it. A new contact in between makes both
            // flags agree again, and nothing is pushed.
            if (now > _isGroundedFalseSetTime + delay) {
                board->SetGrounded(false);
                const std::string since = Seconds(now - _isGroundedFalseSetTime);
                const std::string configured = Seconds(settings.IsGroundFalseSetDelaySec);
                Engine::Core::Log::Info("(groundDetector) isGrounded FALSE after " + since + " seconds (-" +
                                        configured + ")" + (_isOnTrampoline ? " on Trampoline" : ""));
            }
        }
    }
    if (board->IsOnTrampoline() != _isOnTrampoline) {
        board->SetOnTrampoline(_isOnTrampoline);
    }
}

} // namespace Game::Player
