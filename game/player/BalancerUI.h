#pragma once
// BalancerUI — the balance bar of the ride HUD: a handle sliding on a bar,
// placed from every BalancerEvents::Update while enabled. The handle never
// leaves the bar: at +-1 its edge sits on the bar's edge.
//
// With the HUD's rectangles set (back: the bar, handle: its handle) the bar
// shows while the rider balances on a rail (BalancerEvents::Activated) and
// hides when the slide ends (Deactivated), measuring both widths and
// centring the handle each time; without them only HandleX() is kept, from
// the widths given. The component sits beside the bar (on the HUD), so that
// hiding the bar never stops it listening. Main thread only.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine::Core {
class TypeRegistry;
}
namespace Engine::UI {
class RectTransform;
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

    /// The widths used when the HUD gives no bar and handle rectangles.
    float BackWidth = 400.0f;
    float HandleWidth = 40.0f;

    /// Whether the bar is shown (a slide is being balanced).
    bool BarShown() const;

    void Start() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBalanceUpdate(float balance);
    void OnActivated();
    void OnDeactivated();
    void ShowBar(bool shown);

    Engine::Core::Handle<Engine::UI::RectTransform> _back;
    Engine::Core::Handle<Engine::UI::RectTransform> _handle;

    float _handleSize = 0.0f;
    float _backWidth = 0.0f;
    float _handleX = 0.0f;
};

} // namespace Game::Player
