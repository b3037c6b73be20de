#pragma once
// IContactListener — how components hear about contacts and triggers. A
// component multiply-inherits it and overrides what it needs:
//
//   class GroundDetector : public Core::Component, public Physics::IContactListener { ... };
//
// Who is told: every listener component on the receiving object, in component
// order, disabled components included. The receiving object of a collider is the
// object of the body it belongs to (the Rigidbody's object, whatever child the
// collider sits on), the collider's own object when it is static, and the
// rag-doll's object for every bone of a rag-doll. Each pair is told to both sides.
//
// When: during the physics step's contact phase, once per collider pair and step,
// in a fixed order (see ContactEvent.h). Nothing is reported for a pair once
// either object is inactive, even later in the same step.
#include <string>

namespace Engine::Core {
class GameObject;
}

namespace Engine::Physics {

class Collider;
class PhysicsCollider;

/// One side's view of a reported pair.
struct Contact {
    /// The other side's collider component; nullptr for a rag-doll's bones.
    Collider* Other = nullptr;
    /// The other side's simulation collider (shape, trigger flag, material).
    PhysicsCollider* OtherShape = nullptr;
    /// The object the other collider sits on.
    Core::GameObject* OtherObject = nullptr;
    /// Our own collider component (nullptr for a rag-doll's bones).
    Collider* Self = nullptr;

    /// The other object's tag.
    const std::string& OtherTag() const;
    /// The other object's name.
    const std::string& OtherName() const;
};

class IContactListener {
public:
    virtual ~IContactListener() = default;

    /// Two solid colliders started touching.
    virtual void OnCollisionEnter(const Contact& /*contact*/) {}
    /// They still touch (every physics step).
    virtual void OnCollisionStay(const Contact& /*contact*/) {}
    /// They stopped touching.
    virtual void OnCollisionExit(const Contact& /*contact*/) {}
    /// A collider started overlapping a trigger (or a trigger a collider).
    virtual void OnTriggerEnter(const Contact& /*contact*/) {}
    /// It still overlaps (every physics step).
    virtual void OnTriggerStay(const Contact& /*contact*/) {}
};

} // namespace Engine::Physics
