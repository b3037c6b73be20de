#pragma once
// BalancerUI — the balance bar of the ride HUD: a handle sliding on a bar,
// placed from every BalancerEvents::Update while enabled. The handle never
// leaves the bar: at +-1 its edge sits on the bar's edge.
//
// The bar and handle are widths here; the HUD screen that draws them (with
// the UI toolkit) reads HandleX(). Main thread only.
#include "engine/core/Component.h"

namespace Engine::Core {
class TypeRegistry;
}

namespace Game::Player {

class BalancerUI final : public Engine::Core::Component {
public:
    static void Register(Engine::Core::TypeRegistry& types);

    /// Measures the bar and the handle and centres the handle.
    void Reset();
    /// Where the handle's centre goes for a balance b, relative to the bar's centre.
    static float HandlePosition(float balance, float backWidth, float handleSize);
    /// The handle's current x, relative to the bar's centre.
    float HandleX() const { return _handleX; }

    /// The drawn widths (the HUD sets them from its layout).
    float BackWidth = 400.0f;
    float HandleWidth = 40.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBalanceUpdate(float balance);

    float _handleSize = 0.0f;
    float _backWidth = 0.0f;
    float _handleX = 0.0f;
};

} // namespace Game::Player
