/*
 * Connects the components of one world to its physics simulation. Components are kept as handles,
 * which every loop resolves again because a component may be gone. In a step, object poses are
 * pushed in, the simulation advances and the results are pulled back out; the contact pass then
 * reads the reports of that step, so it has to follow the simulate pass. Reports and query hits
 * lead back to game objects through the owner pointer held by each simulation collider.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/ColliderShapes.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/RagdollBody.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Engine::Physics {

namespace {

// Being local to the function, the list is built on first use, whatever the order in which other
// globals initialise.
std::vector<std::pair<const Core::World*, PhysicsSystem*>>& Registry()
{
    static std::vector<std::pair<const Core::World*, PhysicsSystem*>> systems;
    return systems;
}

// Adding an item twice leaves one entry, so a component that registers again is not pushed or
// pulled twice in a step.
template <class T>
void AddHandle(std::vector<Core::Handle<T>>& list, T& item)
{
    const Core::Handle<T> handle(item);
    if (std::find(list.begin(), list.end(), handle) == list.end()) {
        list.push_back(handle);
    }
}

// Also sweeps out handles whose component is gone: removing A from A, expired, B leaves just B.
template <class T>
void RemoveHandle(std::vector<Core::Handle<T>>& list, T& item)
{
    const Core::Handle<T> handle(item);
    std::erase_if(list, [&](const Core::Handle<T>& h) { return h == handle || !h; });
}

// The cast is unchecked: the user data has to be null or a pointer stored as a ColliderOwner, not
// as some derived class whose address may differ.
ColliderOwner* OwnerOf(const PhysicsCollider& collider) { return static_cast<ColliderOwner*>(collider.UserData()); }

} // namespace

// Needs a non-null OtherObject; Deliver fills it from a reference.
const std::string& Contact::OtherTag() const { return OtherObject->Tag(); }

const std::string& Contact::OtherName() const { return OtherObject->Name(); }

// The check comes before registration, so a refused second system leaves the registry and the
// world as they were.
PhysicsSystem::PhysicsSystem(Core::World& world, const LayerMatrix& layers) : _world(world), _physics(layers)
{
    if (Of(world) != nullptr) {
        throw std::logic_error("this world already has a PhysicsSystem");
    }
    Registry().emplace_back(&world, this);
    world.AddSystem(*this);
}

// The simulation is a member, so it is still alive while the components detach and is destroyed
// only after this body ends.
PhysicsSystem::~PhysicsSystem()
{
    // Components may outlive the system (a test's World often does): leave them
    // nothing to reach into.
    for (const auto& ragdoll : _ragdolls) {
        if (RagdollBody* r = ragdoll.Get())
            r->DetachFromSystem();
    }
    for (const auto& collider : _colliders) {
        if (Collider* c = collider.Get())
            c->DetachFromSystem();
    }
    for (const auto& body : _bodies) {
        if (Rigidbody* rb = body.Get())
            rb->DetachFromSystem();
    }
    _world.RemoveSystem(*this);
    std::erase_if(Registry(), [this](const auto& entry) { return entry.second == this; });
}

PhysicsSystem* PhysicsSystem::Of(const Core::World& world)
{
    for (const auto& [w, system] : Registry()) {
        if (w == &world) {
            return system;
        }
    }
    return nullptr;
}

PhysicsSystem& PhysicsSystem::Require(const Core::World& world)
{
    PhysicsSystem* system = Of(world);
    if (system == nullptr) {
        throw std::logic_error("physics components need a PhysicsSystem created for their world first");
    }
    return *system;
}

// --- Membership ----------------------------------------------------------------------

void PhysicsSystem::Add(Rigidbody& body) { AddHandle(_bodies, body); }
void PhysicsSystem::Remove(Rigidbody& body) { RemoveHandle(_bodies, body); }
void PhysicsSystem::Add(Collider& collider) { AddHandle(_colliders, collider); }
void PhysicsSystem::Remove(Collider& collider) { RemoveHandle(_colliders, collider); }
void PhysicsSystem::Add(RagdollBody& ragdoll) { AddHandle(_ragdolls, ragdoll); }
void PhysicsSystem::Remove(RagdollBody& ragdoll) { RemoveHandle(_ragdolls, ragdoll); }

// --- Stepping --------------------------------------------------------------------------

void PhysicsSystem::OnPhysicsSimulate(float stepSeconds)
{
    // Objects are pushed before the step so that moves made by game code count in it. Pulling
    // first would overwrite those moves with the poses of the previous step.
    for (const auto& body : _bodies) {
        if (Rigidbody* rb = body.Get())
            rb->PushTransform();
    }
    for (const auto& collider : _colliders) {
        if (Collider* c = collider.Get())
            c->SyncPlacement();
    }
    for (const auto& ragdoll : _ragdolls) {
        if (RagdollBody* r = ragdoll.Get())
            r->PushTransform();
    }
    _physics.Step(stepSeconds);
    for (const auto& body : _bodies) {
        if (Rigidbody* rb = body.Get())
            rb->PullTransform();
    }
    for (const auto& ragdoll : _ragdolls) {
        if (RagdollBody* r = ragdoll.Get())
            r->PullTransform();
    }
}

void PhysicsSystem::OnPhysicsContacts()
{
    // Listeners may deactivate or disable things as they go; the world then
    // clears the reports of the colliders concerned, so re-read every entry.
    const std::vector<ContactEvent>& events = _physics.Events();
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i].A == nullptr || events[i].B == nullptr) {
            continue;
        }
        // A copy, because the first delivery can lead to the entry being cleared while the second
        // still needs its type.
        const ContactEvent event = events[i];
        Deliver(event, *event.A, *event.B);
        // If a listener on A's side disables B, the entry is cleared by now and B's listeners are
        // not called for this event.
        if (events[i].A != nullptr && events[i].B != nullptr) {
            Deliver(event, *event.B, *event.A);
        }
    }
}

// Serves one side of a contact; the caller swaps the roles for the other side. The receiver can
// differ from the object that carries the shape, as with rag-doll bones, which is why three
// objects are tested for activity below.
void PhysicsSystem::Deliver(const ContactEvent& event, PhysicsCollider& self, PhysicsCollider& other)
{
    ColliderOwner* selfOwner = OwnerOf(self);
    ColliderOwner* otherOwner = OwnerOf(other);
    if (selfOwner == nullptr || otherOwner == nullptr) {
        return;
    }
    Core::GameObject& selfObject = selfOwner->ShapeObject();
    Core::GameObject& otherObject = otherOwner->ShapeObject();
    Core::GameObject& receiver = selfOwner->ReportObject();
    // The collider pointers are null when an owner is not a collider component, so listeners have
    // to test them before use.
    const Contact contact{otherOwner->AsCollider(), &other, &otherObject, selfOwner->AsCollider()};
    for (IContactListener* listener : receiver.GetComponents<IContactListener>()) {
        // Tested before every listener, because the previous one may have deactivated an object.
        // If the first of three listeners turns off the receiver, the other two are skipped.
        if (!selfObject.ActiveInHierarchy() || !otherObject.ActiveInHierarchy() || !receiver.ActiveInHierarchy()) {
            return;
        }
        // The try sits inside the loop, so a listener that throws a standard exception is logged
        // and the next one still gets the contact.
        try {
            switch (event.Type) {
            case ContactEventType::ContactBegin:
                listener->OnCollisionEnter(contact);
                break;
            case ContactEventType::ContactPersist:
                listener->OnCollisionStay(contact);
                break;
            case ContactEventType::ContactEnd:
                listener->OnCollisionExit(contact);
                break;
            case ContactEventType::TriggerEnter:
                listener->OnTriggerEnter(contact);
                break;
            case ContactEventType::TriggerStay:
                listener->OnTriggerStay(contact);
                break;
            }
        } catch (const std::exception& e) {
            Core::Log::Error("(physics) contact listener on \"" + receiver.Name() + "\" failed: " + e.what());
        }
    }
}

// Reparenting moves a whole subtree, so colliders below the object are rebound too: their chain of
// ancestors has changed as well.
void PhysicsSystem::OnObjectReparented(Core::GameObject& object, Core::Transform*)
{
    for (Collider* collider : object.GetComponentsInChildren<Collider>(true)) {
        collider->Rebind();
    }
}

// --- Queries -------------------------------------------------------------------------------

std::optional<QueryHit> PhysicsSystem::RayCast(const Math::Vec3& origin, const Math::Vec3& direction, float maxDistance,
                                               LayerMask layers, const Rigidbody* ignoreBody, bool hitTriggers) const
{
    // The filter wants the simulation's body, not the component. A null ignoreBody stays null and
    // excludes no body.
    return _physics.RayCast(origin, direction, maxDistance,
                            QueryFilter{layers, ignoreBody != nullptr ? ignoreBody->Body() : nullptr, hitTriggers});
}

std::optional<QueryHit> PhysicsSystem::SphereCast(const Math::Vec3& origin, float radius, const Math::Vec3& direction,
                                                  float maxDistance, LayerMask layers, const Rigidbody* ignoreBody,
                                                  bool hitTriggers) const
{
    return _physics.SphereCast(origin, radius, direction, maxDistance,
                               QueryFilter{layers, ignoreBody != nullptr ? ignoreBody->Body() : nullptr, hitTriggers});
}

Core::GameObject* PhysicsSystem::ObjectOf(const PhysicsCollider& collider)
{
    ColliderOwner* owner = OwnerOf(collider);
    return owner != nullptr ? &owner->ShapeObject() : nullptr;
}

// Null in two cases: the collider has no owner, or its owner is not a collider component.
Collider* PhysicsSystem::ComponentOf(const PhysicsCollider& collider)
{
    ColliderOwner* owner = OwnerOf(collider);
    return owner != nullptr ? owner->AsCollider() : nullptr;
}

// --- Debug drawing -------------------------------------------------------------------------

void PhysicsSystem::SetDebugDrawEnabled(bool enabled)
{
    _debugDraw = enabled;
    // Clearing at once keeps a renderer from drawing the last frame's lines after the switch-off.
    // After switching on, the list stays empty until the next OnAfterUpdates.
    if (!enabled) {
        _debugLines.clear();
    }
}

void PhysicsSystem::OnAfterUpdates()
{
    if (_debugDraw) {
        // DrawDebug appends, so without this the list would grow with every update.
        _debugLines.clear();
        _physics.DrawDebug(_debugLines);
    }
}

// --- Registration ----------------------------------------------------------------------------

void RegisterPhysicsTypes(Core::TypeRegistry& types)
{
    Rigidbody::Register(types);
    BoxCollider::Register(types);
    SphereCollider::Register(types);
    CapsuleCollider::Register(types);
    // The rider's rag-doll by default; templates place it and give it a layer.
    types.Component<RagdollBody>("RagdollBody");
}

} // namespace Engine::Physics
