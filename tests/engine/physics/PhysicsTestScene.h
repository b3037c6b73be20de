#pragma once
// Small scene builders shared by the physics tests.
#include "engine/math/Rotation.h"
#include "engine/physics/PhysicsWorld.h"

#include <map>
#include <string>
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

/// Counts the reports of every step, per collider pair and type, and keeps
/// each pair's timeline: one letter per step since the last Clear, 'B' begin,
/// 'P' persist, 'E' end, '-' nothing (trigger reports: 'b' enter, 'p' stay).
class EventLog {
public:
    using Key = std::pair<const PhysicsCollider*, const PhysicsCollider*>;

    /// Steps once and records the step's reports.
    void Step(PhysicsWorld& world)
    {
        world.Step();
        Last = world.Events();
        for (auto& [key, line] : _timelines) {
            line += '-';
        }
        for (const ContactEvent& e : Last) {
            ++_counts[{Ordered(e.A, e.B), e.Type}];
            std::string& line = _timelines[Ordered(e.A, e.B)];
            line.resize(_steps + 1, '-');
            // Two reports for one pair in one step show as '2' and fail any shape check.
            line.back() = line.back() == '-' ? Letter(e.Type) : '2';
        }
        ++_steps;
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
    /// The pair's reports, one letter per step since the last Clear.
    std::string Timeline(const PhysicsCollider& a, const PhysicsCollider& b) const
    {
        const auto it = _timelines.find(Ordered(&a, &b));
        std::string line = it == _timelines.end() ? std::string() : it->second;
        line.resize(_steps, '-');
        return line;
    }
    void Clear()
    {
        _counts.clear();
        _timelines.clear();
        _steps = 0;
    }

    std::vector<ContactEvent> Last;

private:
    static Key Ordered(const PhysicsCollider* a, const PhysicsCollider* b) { return a < b ? Key{a, b} : Key{b, a}; }
    static char Letter(ContactEventType type)
    {
        switch (type) {
        case ContactEventType::ContactBegin:
            return 'B';
        case ContactEventType::ContactPersist:
            return 'P';
        case ContactEventType::ContactEnd:
            return 'E';
        case ContactEventType::TriggerEnter:
            return 'b';
        case ContactEventType::TriggerStay:
            return 'p';
        }
        return '?';
    }
    std::map<std::pair<Key, ContactEventType>, int> _counts;
    std::map<Key, std::string> _timelines;
    std::size_t _steps = 0;
};

/// Whether a contact timeline is well formed: every touch is one begin, then
/// a persist on every step it lasts (no gap), then one end; nothing between
/// an end and the next begin. `startsTouching`: the timeline begins inside a touch.
inline bool WellFormedContacts(const std::string& timeline, bool startsTouching = false)
{
    bool touching = startsTouching;
    for (char c : timeline) {
        if (touching) {
            if (c == 'E') {
                touching = false;
            } else if (c != 'P') {
                return false;
            }
        } else if (c == 'B') {
            touching = true;
        } else if (c != '-') {
            return false;
        }
    }
    return true;
}

} // namespace Engine::Physics::TestScene
