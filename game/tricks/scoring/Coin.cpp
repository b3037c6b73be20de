/*
 * Pays a coin into the score manager once, then plays its sound and throws a short burst of
 * particles. The trigger entry point casts the hook interface to ScoreManager and forwards to the
 * overload that does the work.
 */
#include "game/tricks/scoring/Coin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/render/ParticleSystem.h"
#include "game/tricks/scoring/CoinSettings.h"
#include "game/tricks/scoring/ScoreManager.h"

namespace Game::Tricks::Scoring {

bool Coin::Handle(ScoreManager& scoreManager)
{
    if (_collected) {
        return false;
    }
    const CoinProps& props = CoinSettings::Instance().GetProps(CoinType);
    // Set before CoinCollect, so a second call made while the score manager is still handling this
    // one is refused.
    _collected = true;
    scoreManager.CoinCollect(CoinType, props);
    SfxPlayOnce(props.SfxId());
    Burst(props);
    return true;
}

void Coin::Burst(const CoinProps& props) const
{
    // The coin itself is destroyed right after paying, so the sparkle is an
    // object of its own that outlives it by the particles' lifetime.
    Engine::Core::World& world = GetWorld();
    Engine::Core::GameObject& burst = world.CreateGameObject("CoinBurst");
    burst.GetTransform().SetPositionAndRotation(GetTransform().Position(),
                                                Engine::Math::Euler(-90.0f, 0.0f, 0.0f)); // +Z turned up
    auto& particles = burst.AddComponent<Engine::Render::ParticleSystem>();
    // Continuous emission is stopped, so the single Emit below supplies all 24 particles.
    particles.Stop();
    particles.Lifetime = 0.6f;
    particles.StartSpeed = 3.5f;
    particles.ConeAngle = 70.0f;
    particles.StartSize = 0.18f;
    particles.EndSize = 0.02f;
    particles.StartColour = props.UiColor();
    particles.EndColour = {props.UiColor().r, props.UiColor().g, props.UiColor().b, 0.0f};
    particles.Gravity = {0.0f, -6.0f, 0.0f};
    particles.Emit(c_burstParticles);
    // One second outlasts the 0.6 s particle lifetime, so the sparkle fades out before its object
    // goes.
    world.Destroy(burst, 1.0f);
}

void Coin::Handle(Player::IScoreHooks* scoreManager)
{
    // A null hook or another implementation fails the cast, and the coin then stays uncollected.
    if (auto* score = dynamic_cast<ScoreManager*>(scoreManager)) {
        Handle(*score);
    }
}

void Coin::Register(Engine::Core::TypeRegistry& types)
{
    types.Component<Coin>("Coin").Field("CoinType", &Coin::CoinType);
}

} // namespace Game::Tricks::Scoring
