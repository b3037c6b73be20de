/*
 * Writes one log line with the object's name, position and rotation when the application quits,
 * using text exact enough to compare runs by.
 */
#include "apps/glacemut/PoseReport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

#include <cstdio>
#include <string>

namespace Game::App {

namespace {

// %.9g round-trips a float: equal text means equal bits.
std::string Numbers(std::initializer_list<float> values)
{
    std::string text;
    for (const float value : values) {
        char buffer[32];
        // Nine significant digits are enough to tell any two floats apart: 0.1f prints as
        // 0.100000001. The sign of zero shows too, as "-0". The longest results, such as
        // -1.17549435e-38, fit the buffer easily.
        std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
        if (!text.empty()) {
            text += ' ';
        }
        text += buffer;
    }
    return text;
}

} // namespace

void PoseReport::Register(Engine::Core::TypeRegistry& types) { types.Component<PoseReport>("PoseReport"); }

void PoseReport::OnApplicationQuit()
{
    const Engine::Core::Transform& transform = GetTransform();
    const Engine::Math::Vec3 p = transform.Position();
    const Engine::Math::Quat q = transform.Rotation();
    // The quaternion is written with w first, then x, y and z.
    Engine::Core::Log::Info("(pose) " + GetGameObject().Name() + " position " + Numbers({p.x, p.y, p.z}) +
                            " rotation " + Numbers({q.w, q.x, q.y, q.z}));
}

} // namespace Game::App
