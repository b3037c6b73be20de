#pragma once
// Engine::Render::ParticleSystem — camera-facing sprites emitted in bursts or
// continuously: rail sparks, snow spray.
//
// Particles leave along the object's +Z inside a cone of ConeAngle degrees,
// so turning or re-parenting the object aims the effect. In World simulation
// space launched particles keep flying where they were launched; in Local
// space they move with the object. Hiding the object (SetActive(false))
// hides and pauses the effect; showing it again carries on. A seeded random
// stream makes a replayed ride spray the same particles.
//
// Simulated in LateUpdate with scaled time (a paused game freezes sparks),
// drawn by the renderer in one call per texture and blend mode. Main thread.
#include "engine/core/Component.h"
#include "engine/math/Random.h"
#include "engine/math/Types.h"
#include "engine/render/Material.h"
#include "engine/render/StreamVertex.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine::Render {

class ParticleSystem final : public Core::Component {
public:
    enum class Space : std::uint8_t { World, Local };

    /// Read in Awake (scene files set it before; code that adds the component calls Stop()).
    bool PlayOnAwake = true;
    /// Particles per second while playing.
    float EmissionRate = 20.0f;
    /// The most particles one system may keep (its buffer is reserved up front).
    static constexpr std::size_t c_maxParticles = 20000;
    std::size_t MaxParticles = 256;
    /// Seconds each particle lives.
    float Lifetime = 1.0f;
    float StartSpeed = 3.0f;
    /// Random fraction of StartSpeed added or taken away.
    float SpeedVariation = 0.3f;
    float ConeAngle = 20.0f;
    float StartSize = 0.15f;
    float EndSize = 0.05f;
    Math::Vec4 StartColour{1.0f, 1.0f, 1.0f, 1.0f};
    Math::Vec4 EndColour{1.0f, 1.0f, 1.0f, 0.0f};
    Math::Vec3 Gravity{0.0f, -9.81f, 0.0f};
    Space SimulationSpace = Space::World;
    std::uint32_t Seed = 1;
    /// Texture and blend; nullptr draws soft round dots, alpha blended.
    std::shared_ptr<Material> ParticleMaterial;

    /// Starts continuous emission.
    void Play() { _playing = true; }
    /// Stops continuous emission; live particles finish their lives.
    void Stop() { _playing = false; }
    bool IsPlaying() const { return _playing; }
    /// Launches count particles now (a burst), playing or not.
    void Emit(int count);
    /// Removes every live particle.
    void Clear() { _particles.clear(); }
    std::size_t ParticleCount() const { return _particles.size(); }

    /// Appends camera-facing quads for a camera with these world axes; only
    /// about `fraction` of the particles (the same ones all their lives) are drawn.
    void AppendGeometry(const Math::Vec3& cameraRight, const Math::Vec3& cameraUp, StreamGeometry& out,
                        float fraction = 1.0f) const;

    void Awake() override;
    void LateUpdate() override;

private:
    struct Particle {
        Math::Vec3 Position; ///< In the simulation space.
        Math::Vec3 Velocity;
        float Age;
        float Lifetime;
        std::uint32_t Serial; ///< launch count: picks the particles a lower quality leaves out
    };
    void Launch();

    std::vector<Particle> _particles;
    float _emitDebt = 0.0f;
    std::uint32_t _launched = 0;
    Math::Random _random;
    bool _playing = false;
};

} // namespace Engine::Render
