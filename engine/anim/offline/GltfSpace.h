#pragma once
// The mirror across X between glTF's right-handed space and ours (see
// GltfImport.h); each function is its own inverse. Internal to the importer
// and the exporter.
#include "engine/math/Types.h"

namespace Engine::Anim::GltfSpace {

inline Math::Vec3 Flip(const Math::Vec3& v) { return {-v.x, v.y, v.z}; }
inline Math::Quat Flip(const Math::Quat& q) { return Math::Quat(q.w, q.x, -q.y, -q.z); }
inline Math::Mat4 Flip(const Math::Mat4& m)
{
    Math::Mat4 s(1.0f);
    s[0][0] = -1.0f;
    return s * m * s;
}

} // namespace Engine::Anim::GltfSpace
