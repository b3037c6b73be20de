#pragma once
// PhysicsMaterial — the surface of a collider: how slippery and how bouncy.
//
// Two touching colliders combine their materials per contact:
// - friction is the average of the two, so a level's snow and the board both
//   matter and neither alone can make a contact sticky or frictionless;
// - bounciness is the larger of the two, so a trampoline bounces whatever lands
//   on it by exactly its own bounciness (the rider's material has none).
// Bullet would multiply both; that makes a bounce depend on the body that
// lands, and the game's trampolines, kickers and snow are tuned per surface.
namespace Engine::Physics {

struct PhysicsMaterial {
    float Friction = 0.6f;   ///< Coulomb friction coefficient, >= 0.
    float Bounciness = 0.0f; ///< Restitution, 0 (no bounce) .. 1 (keeps all normal speed).

    /// The combined friction of a contact between the two materials.
    static float CombineFriction(const PhysicsMaterial& a, const PhysicsMaterial& b)
    {
        return 0.5f * (a.Friction + b.Friction);
    }
    /// The combined bounciness of a contact between the two materials.
    static float CombineBounciness(const PhysicsMaterial& a, const PhysicsMaterial& b)
    {
        return a.Bounciness > b.Bounciness ? a.Bounciness : b.Bounciness;
    }
};

} // namespace Engine::Physics
