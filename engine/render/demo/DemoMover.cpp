/*
 * Poses an object purely from the time elapsed since it started. Start records the local position,
 * rotation and clock reading, and Update rebuilds the pose from those and overwrites the
 * transform. Nothing carries over between frames, so a position set by other code after Start is
 * lost at the next Update.
 */
#include "engine/render/demo/DemoMover.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Engine::Render {

void DemoMover::Register(Core::TypeRegistry& types)
{
    types.Enum<Course>("DemoCourse", {{"Circle", Course::Circle}, {"Line", Course::Line}});
    types.Component<DemoMover>("DemoMover")
        .Field("path", &DemoMover::Path)
        .Field("radius", &DemoMover::Radius)
        .Field("degreesPerSecond", &DemoMover::DegreesPerSecond)
        .Field("velocity", &DemoMover::Velocity)
        .Field("distance", &DemoMover::Distance)
        .Field("spinDegreesPerSecond", &DemoMover::SpinDegreesPerSecond);
}

void DemoMover::Start()
{
    _origin = GetTransform().LocalPosition();
    _startRotation = GetTransform().LocalRotation();
    _startTime = Core::Time::Now();
}

void DemoMover::Update()
{
    const float t = static_cast<float>(Core::Time::Now() - _startTime);
    Core::Transform& transform = GetTransform();
    Math::Vec3 position = _origin;
    Math::Quat rotation = _startRotation;
    if (Path == Course::Circle) {
        const float angle = glm::radians(DegreesPerSecond * t);
        // The origin is the circle's centre, not a point on it: at t = 0 the object already stands
        // Radius away along +Z.
        position += Math::Vec3(std::sin(angle), 0.0f, std::cos(angle)) * Radius;
        // Face along the circle: +Z is the direction of travel.
        const float heading = angle + (DegreesPerSecond >= 0.0f ? 1.0f : -1.0f) * 1.5707963f;
        rotation = glm::angleAxis(heading, Math::Vec3(0.0f, 1.0f, 0.0f)) * _startRotation;
    } else {
        const float speed = glm::length(Velocity);
        // At speed 5 and Distance 100, t = 23 gives fmod(115, 100) = 15 metres. A zero speed or a
        // Distance of zero or less leaves the object at its origin.
        const float travelled = speed > 0.0f && Distance > 0.0f ? std::fmod(speed * t, Distance) : 0.0f;
        if (speed > 0.0f)
            position += Velocity / speed * travelled;
    }
    // Multiplying on the right spins about the object's own up axis, after the heading is applied.
    if (SpinDegreesPerSecond != 0.0f)
        rotation = rotation * glm::angleAxis(glm::radians(SpinDegreesPerSecond * t), Math::Vec3(0.0f, 1.0f, 0.0f));
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(rotation);
}

} // namespace Engine::Render
