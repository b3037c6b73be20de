// The contact diff of PhysicsWorld: which collider pairs touch after a step,
// compared with the step before.
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/BulletWorldParts.h"

#include <algorithm>

namespace Engine::Physics {

namespace {

// Points Bullet keeps up to its breaking distance (2 cm); within 1 cm counts as
// touching, like the usual engine's contact offset, so a body resting or sliding
// on the ground does not flicker between end and begin.
constexpr float c_touchDistance = 0.01f;

// A collider without a body and one on a kinematic body both count as not dynamic.
bool OnDynamicBody(const PhysicsCollider& c) { return c.Body() != nullptr && !c.Body()->IsKinematic(); }

// Orders by lower serial, then higher serial, then solid before trigger: (3, 7) comes before (3,
// 9), which comes before (4, 5). The sort, the duplicate removal and the merge in UpdateContacts
// all depend on this one order.
bool KeyLess(const auto& a, const auto& b)
{
    if (a.LowSerial != b.LowSerial)
        return a.LowSerial < b.LowSerial;
    if (a.HighSerial != b.HighSerial)
        return a.HighSerial < b.HighSerial;
    return a.Trigger < b.Trigger;
}

bool KeyEqual(const auto& a, const auto& b)
{
    return a.LowSerial == b.LowSerial && a.HighSerial == b.HighSerial && a.Trigger == b.Trigger;
}

} // namespace

// A trigger pair needs a body on either side, and a kinematic one will do. A solid pair needs at
// least one dynamic body, so two kinematic bodies that touch are not reported.
bool PhysicsWorld::Reportable(const TrackedPair& pair)
{
    if (pair.Trigger) {
        return pair.Low->Body() != nullptr || pair.High->Body() != nullptr;
    }
    return OnDynamicBody(*pair.Low) || OnDynamicBody(*pair.High);
}

void PhysicsWorld::UpdateContacts()
{
    _scratch.clear();
    btCollisionDispatcher& dispatcher = _bullet->dispatcher;
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const int points = manifold->getNumContacts();
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& point = manifold->getContactPoint(j);
            // Part ids carry the collider slot plus one, so 0 or less means no slot was recorded.
            // The subtractions below would wrap around without this check.
            if (point.getDistance() > c_touchDistance || point.m_partId0 <= 0 || point.m_partId1 <= 0) {
                continue;
            }
            PhysicsCollider* a =
                ColliderAt(static_cast<std::uint32_t>(point.m_partId0 - 1), static_cast<std::uint32_t>(point.m_index0));
            PhysicsCollider* b =
                ColliderAt(static_cast<std::uint32_t>(point.m_partId1 - 1), static_cast<std::uint32_t>(point.m_index1));
            if (a == nullptr || b == nullptr || a == b || !a->IsEnabled() || !b->IsEnabled()) {
                continue;
            }
            // Bullet may name the two colliders in either order; putting the smaller serial first
            // gives one key per pair.
            if (b->Serial() < a->Serial()) {
                std::swap(a, b);
            }
            _scratch.push_back(TrackedPair{a->Serial(), b->Serial(), a, b, a->IsTrigger() || b->IsTrigger()});
        }
    }
    // One pair can add many entries, one for each touching point. Sorting puts equal keys side by
    // side, which std::unique needs to drop the repeats.
    std::sort(_scratch.begin(), _scratch.end(), [](const auto& x, const auto& y) { return KeyLess(x, y); });
    _scratch.erase(
        std::unique(_scratch.begin(), _scratch.end(), [](const auto& x, const auto& y) { return KeyEqual(x, y); }),
        _scratch.end());
    std::erase_if(_scratch, [](const TrackedPair& p) { return !Reportable(p); });

    // Merge the sorted lists, so reports come in pair order whatever their kind.
    _events.clear();
    std::size_t prev = 0;
    std::size_t cur = 0;
    while (prev < _pairs.size() || cur < _scratch.size()) {
        // Equal keys take this branch, so both lists advance together. With (1,2), (3,4) before
        // and (1,2), (2,5) now, (1,2) persists, (2,5) begins and (3,4) ends.
        const bool takeCurrent =
            prev == _pairs.size() || (cur < _scratch.size() && !KeyLess(_pairs[prev], _scratch[cur]));
        if (takeCurrent) {
            const TrackedPair& p = _scratch[cur++];
            const bool persisted = prev < _pairs.size() && KeyEqual(_pairs[prev], p);
            if (persisted) {
                ++prev;
            }
            const ContactEventType type =
                p.Trigger ? (persisted ? ContactEventType::TriggerStay : ContactEventType::TriggerEnter)
                          : (persisted ? ContactEventType::ContactPersist : ContactEventType::ContactBegin);
            _events.push_back(ContactEvent{type, p.Low, p.High});
        } else {
            // Reportable follows the stored collider pointers a step after they were saved, so
            // ForgetPairs must have dropped a collider before it is destroyed.
            const TrackedPair& p = _pairs[prev++];
            // A pair that is no longer reportable (a body turned kinematic) goes quietly.
            if (!p.Trigger && Reportable(p)) {
                _events.push_back(ContactEvent{ContactEventType::ContactEnd, p.Low, p.High});
            }
        }
    }
    // The new list becomes the one to compare with next time; the old one is cleared at the next
    // call and its storage reused.
    std::swap(_pairs, _scratch);
}

// Drops the pairs without an end event. Events already queued are blanked, not erased, so the list
// keeps its size and order, and whoever reads it must expect null colliders.
void PhysicsWorld::ForgetPairs(const PhysicsCollider& collider)
{
    std::erase_if(_pairs, [&](const TrackedPair& p) { return p.Low == &collider || p.High == &collider; });
    for (ContactEvent& e : _events) {
        if (e.A == &collider || e.B == &collider) {
            e.A = nullptr;
            e.B = nullptr;
        }
    }
}

void PhysicsWorld::ForgetPairs(const PhysicsBody& body)
{
    for (const PhysicsCollider* collider : body.Colliders()) {
        ForgetPairs(*collider);
    }
}

} // namespace Engine::Physics
