#pragma once
// Game::Level::CoursePath — the slope's centre line as the builder and the
// course check see it: places given along the slope (at, offset, height) turned
// into world positions and frames on the snow surface, exactly where the
// terrain strip's triangles are (the strip is built from the same points).
//
// Pure; any thread.
#include "engine/math/Types.h"
#include "game/level/Course.h"

#include <vector>

namespace Game::Level {

/// A place on the snow: where it is and how the surface lies there.
struct SlopeFrame {
    Engine::Math::Vec3 Position{0.0f};
    Engine::Math::Vec3 Forward{0.0f, 0.0f, 1.0f}; ///< down the slope, along the centre line
    Engine::Math::Vec3 Right{1.0f, 0.0f, 0.0f};   ///< across, along the (banked) surface
    Engine::Math::Vec3 Up{0.0f, 1.0f, 0.0f};      ///< the surface normal
    float Width = 0.0f;                           ///< the slope's width there
    SurfaceTypes Surface = SurfaceTypes::Snow;
};

class CoursePath {
public:
    /// The path of a slope with at least two distinct points.
    explicit CoursePath(const std::vector<SlopePoint>& points);

    /// The centre line's length.
    float Length() const { return _distance.back(); }
    /// The frame at `at` metres along (clamped to the path), `offset` across, `height` above.
    SlopeFrame At(float at, float offset = 0.0f, float height = 0.0f) const;
    /// The rotation that turns +Z to Forward and +Y to Up (for props standing on the snow).
    Engine::Math::Quat Rotation(const SlopeFrame& frame, float yawDegrees = 0.0f) const;

private:
    std::vector<SlopePoint> _points;
    std::vector<float> _distance;           ///< along the centre line, per point
    std::vector<Engine::Math::Vec3> _right; ///< banked right vector per point (as the strip builds it)
};

} // namespace Game::Level
