#pragma once
// Engine::Render::DemoMover — moves its object on a fixed course as a function
// of game time: round a circle, or down a line that starts over after
// `Distance` metres. For sample scenes, screenshot tests and the frame
// benchmark, where something must move (trails, a followed rider) without
// physics or input. Position is computed from the clock, not accumulated, so
// runs with the same frame deltas place it identically.
//
// Main thread.
#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace Engine::Core {
class TypeRegistry;
}

namespace Engine::Render {

class DemoMover final : public Core::Component {
public:
    enum class Course : std::uint8_t { Circle, Line };

    Course Path = Course::Circle;
    /// Circle: radius in metres and turn rate in degrees per second.
    float Radius = 3.0f;
    float DegreesPerSecond = 90.0f;
    /// Line: metres per second along the object's start axes, and the length before it restarts.
    Math::Vec3 Velocity{0.0f, 0.0f, 5.0f};
    float Distance = 100.0f;
    /// Extra turn about the object's up axis, degrees per second (spinning coins).
    float SpinDegreesPerSecond = 0.0f;

    static void Register(Core::TypeRegistry& types);

    void Start() override;
    void Update() override;

private:
    Math::Vec3 _origin{0.0f};
    Math::Quat _startRotation{1.0f, 0.0f, 0.0f, 0.0f};
    double _startTime = 0.0;
};

} // namespace Engine::Render
