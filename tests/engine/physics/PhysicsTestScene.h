#pragma once
// Small scene builders shared by the physics tests.
#include "engine/math/Rotation.h"
#include "engine/physics/PhysicsWorld.h"

#include <map>
#include <utility>
#include <vector>

namespace Engine::Physics::TestScene {

/// A static box whose top face is at y = 0, centred on the origin.
inline PhysicsCollider& AddFloor(PhysicsWorld& world, float halfSize = 50.0f, const PhysicsMaterial& material = {})
{
    ColliderSettings floor;
    floor.Shape = ShapeDesc::Box(Math::Vec3(halfSize, 0.5f, halfSize));
    floor.LocalPose.Position = Math::Vec3(0.0f, -0.5f, 0.0f);
    floor.Material = material;
    return world.CreateCollider(floor);
}

/// A dynamic body with one box collider.
inline PhysicsBody& AddBox(PhysicsWorld& world, const Math::Vec3& position, const Math::Vec3& half = Math::Vec3(0.5f),
                           float mass = 1.0f, const PhysicsMaterial& material = {})
{
    BodySettings settings;
    settings.StartPose.Position = position;
    settings.Mass = mass;
    PhysicsBody& body = world.CreateBody(settings);
    ColliderSettings box;
    box.Shape = ShapeDesc::Box(half);
    box.Material = material;
    world.CreateCollider(box, &body);
    return body;
}

/// A rider-like body: a board box and a body trigger on a 2 kg body with a low
/// centre of mass, no rotation (the game sets it), driven like the game drives it.
struct Rider {
    PhysicsBody* Body = nullptr;
    PhysicsCollider* Board = nullptr;
    PhysicsCollider* Sensor = nullptr;

    Rider(PhysicsWorld& world, const Math::Vec3& position, const PhysicsMaterial& board = PhysicsMaterial{0.05f, 0.0f})
    {
        BodySettings settings;
        settings.StartPose.Position = position;
        settings.Mass = 2.0f;
        settings.CenterOfMass = Math::Vec3(0.0f, 0.1f, 0.0f);
        settings.Freezes = FreezeRotation;
        Body = &world.CreateBody(settings);
        ColliderSettings boardSettings;
        boardSettings.Shape = ShapeDesc::Box(Math::Vec3(0.2f, 0.05f, 0.6f));
        boardSettings.LocalPose.Position = Math::Vec3(0.0f, 0.05f, 0.0f);
        boardSettings.Material = board;
        Board = &world.CreateCollider(boardSettings, Body);
        ColliderSettings sensorSettings;
        sensorSettings.Shape = ShapeDesc::Capsule(0.25f, 0.8f);
        sensorSettings.LocalPose.Position = Math::Vec3(0.0f, 0.6f, 0.0f);
        sensorSettings.IsTrigger = true;
        Sensor = &world.CreateCollider(sensorSettings, Body);
    }

    /// The game's Move: horizontal velocity becomes heading x speed, vertical is left to physics.
    void Move(const Math::Vec3& heading, float speed) const
    {
        const Math::Vec3 v = Body->Velocity();
        Body->AddVelocityChange(Math::Vec3(heading.x * speed - v.x, 0.0f, heading.z * speed - v.z));
    }
};

/// Runs steps of 0.02 s.
inline void Run(PhysicsWorld& world, int steps)
{
    for (int i = 0; i < steps; ++i) {
        world.Step();
    }
}

/// Counts the reports of every step, per collider pair and type.
class EventLog {
public:
    using Key = std::pair<const PhysicsCollider*, const PhysicsCollider*>;

    /// Steps once and records the step's reports.
    void Step(PhysicsWorld& world)
    {
        world.Step();
        Last = world.Events();
        for (const ContactEvent& e : Last) {
            ++_counts[{Ordered(e.A, e.B), e.Type}];
        }
    }
    void Run(PhysicsWorld& world, int steps)
    {
        for (int i = 0; i < steps; ++i) {
            Step(world);
        }
    }
    int Count(const PhysicsCollider& a, const PhysicsCollider& b, ContactEventType type) const
    {
        const auto it = _counts.find({Ordered(&a, &b), type});
        return it == _counts.end() ? 0 : it->second;
    }
    void Clear() { _counts.clear(); }

    std::vector<ContactEvent> Last;

private:
    static Key Ordered(const PhysicsCollider* a, const PhysicsCollider* b)
    {
        return a < b ? Key{a, b} : Key{b, a};
    }
    std::map<std::pair<Key, ContactEventType>, int> _counts;
};

} // namespace Engine::Physics::TestScene
