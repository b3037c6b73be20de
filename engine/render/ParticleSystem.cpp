/*
 * Simulates sprites in a flat list and turns them into camera-facing quads. Awake seeds the random
 * stream and reserves the list, LateUpdate ages and moves the live particles and then launches new
 * ones, and AppendGeometry reads the result without changing it. Particles are added in Launch
 * alone, so bursts and continuous emission share one cap and one random stream.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Engine::Render {

void ParticleSystem::Awake()
{
    _random.Seed(Seed);
    _particles.reserve(MaxParticles);
    if (PlayOnAwake)
        _playing = true;
}

void ParticleSystem::Launch()
{
    // A full list drops the launch before a random draw or a serial is used up.
    if (_particles.size() >= MaxParticles)
        return;
    // A direction in the cone around +Z, uniform over the cap's area.
    const float cosMax = std::cos(glm::radians(std::clamp(ConeAngle, 0.0f, 180.0f)));
    // At 20 degrees cosMax is about 0.94: a draw of 0 gives 1, straight ahead, and a draw of 1
    // gives 0.94, the cone's edge.
    const float cosTheta = 1.0f - _random.Value() * (1.0f - cosMax);
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = _random.Value() * 6.2831853f;
    const Math::Vec3 local(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
    const float speed = StartSpeed * (1.0f + SpeedVariation * (_random.Value() * 2.0f - 1.0f));
    const Core::Transform& t = GetTransform();
    Particle p;
    if (SimulationSpace == Space::World) {
        p.Position = t.Position();
        p.Velocity = t.TransformDirection(local) * speed;
    } else {
        p.Position = Math::Vec3(0.0f);
        p.Velocity = local * speed;
    }
    p.Age = 0.0f;
    // The floor keeps the age fraction in AppendGeometry from dividing by zero.
    p.Lifetime = std::max(Lifetime * (0.8f + 0.4f * _random.Value()), 1e-3f);
    p.Serial = _launched++;
    _particles.push_back(p);
}

void ParticleSystem::Emit(int count)
{
    for (int i = 0; i < count; ++i)
        Launch();
}

void ParticleSystem::LateUpdate()
{
    const float dt = Core::Time::Delta();
    if (dt <= 0.0f)
        return;
    // Local-space gravity still pulls down in the world.
    const Math::Vec3 gravity =
        SimulationSpace == Space::World ? Gravity : GetTransform().InverseTransformDirection(Gravity);
    for (std::size_t i = 0; i < _particles.size();) {
        Particle& p = _particles[i];
        p.Age += dt;
        if (p.Age >= p.Lifetime) {
            // The last particle fills the gap and i stays put, so the moved one is still aged in
            // this same pass.
            p = _particles.back();
            _particles.pop_back();
            continue;
        }
        p.Velocity += gravity * dt;
        p.Position += p.Velocity * dt;
        ++i;
    }
    if (_playing && EmissionRate > 0.0f) {
        // Fractions carry over: at 20 a second, a frame of 0.016 s adds 0.32, so the fourth frame
        // reaches 1.28, launches one and keeps 0.28.
        _emitDebt += EmissionRate * dt;
        const int due = static_cast<int>(_emitDebt);
        _emitDebt -= static_cast<float>(due);
        Emit(due);
    }
}

void ParticleSystem::AppendGeometry(const Math::Vec3& cameraRight, const Math::Vec3& cameraUp, StreamGeometry& out,
                                    float fraction) const
{
    // A hash of the launch serial, not the place in the list (which shifts as
    // particles die), so a particle is drawn for its whole life or not at all.
    const auto keep = static_cast<std::uint32_t>(std::clamp(fraction, 0.0f, 1.0f) * 65536.0f);
    const bool local = SimulationSpace == Space::Local;
    const Math::Mat4& toWorld = GetTransform().LocalToWorld();
    for (const Particle& p : _particles) {
        // At fraction 0.5 keep is 32768: serial 0 hashes to 0 and is drawn, serial 1 hashes to
        // 40503 and is skipped. A fraction of 1 bypasses the hash.
        if (keep < 65536u && ((p.Serial * 2654435761u) >> 16) >= keep)
            continue;
        const float t = p.Age / p.Lifetime;
        const float half = 0.5f * glm::mix(StartSize, EndSize, t);
        const std::uint32_t colour = StreamVertex::Pack(glm::mix(StartColour, EndColour, t));
        const Math::Vec3 centre = local ? Math::Vec3(toWorld * Math::Vec4(p.Position, 1.0f)) : p.Position;
        const Math::Vec3 r = cameraRight * half;
        const Math::Vec3 u = cameraUp * half;
        out.AddQuad({centre - r - u, {0.0f, 1.0f}, colour}, {centre + r - u, {1.0f, 1.0f}, colour},
                    {centre + r + u, {1.0f, 0.0f}, colour}, {centre - r + u, {0.0f, 0.0f}, colour});
    }
}

} // namespace Engine::Render
