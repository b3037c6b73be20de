#pragma once
// ColliderOwner — what the component layer stores as a PhysicsCollider's user
// data: which object the collider sits on and which object hears its reports.
// Implemented by Collider components and by rag-dolls (one owner for all bones).
namespace Engine::Core {
class GameObject;
}

namespace Engine::Physics {

class Collider;

class ColliderOwner {
public:
    virtual ~ColliderOwner() = default;
    /// The object the collider sits on (tag, name, layer, activity).
    virtual Core::GameObject& ShapeObject() const = 0;
    /// The object whose listeners hear the collider's reports.
    virtual Core::GameObject& ReportObject() const = 0;
    /// The collider component, or nullptr when there is none (rag-doll bones).
    virtual Collider* AsCollider() { return nullptr; }
};

} // namespace Engine::Physics
