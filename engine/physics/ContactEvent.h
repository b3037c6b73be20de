#pragma once
// ContactEvent — one report of a PhysicsWorld step about one pair of colliders.
//
// Pairs are diffed step by step from Bullet's contact manifolds:
// - contacts (two solid colliders): Begin on the first step they touch, Persist
//   on every later step while they touch, End on the first step they do not;
//   only when at least one of them is on a dynamic (non-kinematic) body;
// - triggers (either collider a trigger): Enter on the first step they overlap,
//   Stay on every later step; only when at least one of them is on a body
//   (kinematic counts). No exit is reported: nothing in the game listens for it.
// A pair whose collider or body is disabled, destroyed or made kinematic (for
// contacts with static or kinematic colliders) is forgotten without an End; if it
// touches again later it begins afresh.
//
// Bullet finds contacts at the start of its step, before it moves the bodies,
// so a step's reports describe the poses the previous step left: a body launched
// in one step ends its contact in the next.
//
// Order within a step is fixed: by the lower creation serial of the pair, then
// by the higher, whatever order Bullet keeps its manifolds in.
#include <cstdint>

namespace Engine::Physics {

class PhysicsCollider;

enum class ContactEventType : std::uint8_t { ContactBegin, ContactPersist, ContactEnd, TriggerEnter, TriggerStay };

struct ContactEvent {
    ContactEventType Type = ContactEventType::ContactBegin;
    PhysicsCollider* A = nullptr; ///< The collider with the lower serial.
    PhysicsCollider* B = nullptr; ///< The other one.

    /// True for the trigger kinds.
    bool IsTrigger() const { return Type == ContactEventType::TriggerEnter || Type == ContactEventType::TriggerStay; }
};

} // namespace Engine::Physics
