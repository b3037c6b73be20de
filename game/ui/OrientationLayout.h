#pragma once
// Game::UI::OrientationLayout — one screen for both ways of holding a phone.
// The screen's data file lays it out for landscape; this component holds the
// portrait placements of the rectangles that move (targets[i] takes
// portrait[i]) and the canvas's portrait scaling (a reference width matched,
// so a narrow screen keeps readable text instead of shrinking the landscape
// layout). It records the landscape values on waking and, whenever the
// screen's orientation changes, puts one set or the other in place before the
// frame's layout.
//
// On the object with the Canvas. Main thread only.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Types.h"

#include <vector>

namespace Engine::Core {
class TypeRegistry;
}
namespace Engine::UI {
class RectTransform;
}

namespace Game::UI {

/// Where a rectangle sits: the RectTransform's five values.
struct RectPlacement {
    Engine::Math::Vec2 AnchorMin{0.5f, 0.5f};
    Engine::Math::Vec2 AnchorMax{0.5f, 0.5f};
    Engine::Math::Vec2 Pivot{0.5f, 0.5f};
    Engine::Math::Vec2 SizeDelta{100.0f, 100.0f};
    Engine::Math::Vec2 AnchoredPosition{0.0f, 0.0f};
};

class OrientationLayout : public Engine::Core::Component {
public:
    static void Register(Engine::Core::TypeRegistry& types);

    /// Whether the portrait placements are in place.
    bool IsPortrait() const { return _orientation == 1; }
    /// Puts the placements of one orientation in place now.
    void Apply(bool portrait);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Check();

    Engine::Math::Vec2 _portraitReference{720.0f, 1280.0f};
    float _portraitMatch = 0.0f;
    std::vector<Engine::Core::Handle<Engine::UI::RectTransform>> _targets;
    std::vector<RectPlacement> _portrait;

    Engine::Math::Vec2 _landscapeReference{1280.0f, 720.0f};
    float _landscapeMatch = 1.0f;
    std::vector<RectPlacement> _landscape;
    int _orientation = -1;
};

} // namespace Game::UI
