#pragma once
// LayerMatrix — the 32 collision layers, their names and which pairs of layers
// collide. Queries ignore the matrix: they take their own layer mask.
//
// Loaded once at start from assets/settings/PhysicsLayers.json:
//   {
//     "layers":  { "Default": 0, "Ground": 8, ... },   name -> number 0..31
//     "ignoredPairs": [ ["Player", "Ragdoll"], ... ]    pairs that never touch
//   }
// Every pair not listed collides; a layer may be listed with itself. Unnamed
// layers still exist and collide with everything. Bad content throws
// Core::DataError with the file and the field.
#include "engine/physics/PhysicsTypes.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Physics {

class LayerMatrix {
public:
    /// Every layer collides with every layer; only layer 0 has a name ("Default").
    LayerMatrix();

    // --- Loading -----------------------------------------------------------------
    /// Reads the settings file; throws Core::DataError naming the file and field at fault.
    static LayerMatrix Load(const std::string& path);
    /// Parses settings text; `fileName` is only used in error messages.
    static LayerMatrix Parse(std::string_view text, const std::string& fileName);

    // --- Names -------------------------------------------------------------------
    /// The layer's number, or nullopt for an unknown name.
    std::optional<int> Find(std::string_view name) const;
    /// The layer's number; throws std::invalid_argument for an unknown name.
    int Index(std::string_view name) const;
    /// The name given to a layer, empty when unnamed.
    const std::string& Name(int layer) const;
    /// Gives a layer a name (replacing its old one).
    void SetName(int layer, std::string name);
    /// The mask of the named layers; throws std::invalid_argument for an unknown name.
    LayerMask Mask(std::initializer_list<std::string_view> names) const;

    // --- Collision pairs ---------------------------------------------------------
    /// Whether colliders on the two layers touch (symmetric).
    bool Collides(int a, int b) const;
    /// Sets whether the two layers touch (both directions).
    void SetCollides(int a, int b, bool collides);
    /// The layers that a collider on `layer` touches.
    LayerMask CollisionMask(int layer) const;

private:
    std::array<std::string, c_layerCount> _names;
    std::array<LayerMask, c_layerCount> _rows;
};

} // namespace Engine::Physics
