/*
 * Compares the screen's height with its width every frame and, when the answer changes, copies one
 * of two stored sets of placements and canvas scaling onto the live objects. Awake has to run
 * before the first Apply, because it captures the landscape set while the rectangles still hold
 * their loaded values. _orientation remembers which set was applied last, so an unchanged frame
 * costs only a comparison.
 */
#include "game/ui/OrientationLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace Game::UI {

namespace {

RectPlacement PlacementOf(const Engine::UI::RectTransform& rect)
{
    return {rect.AnchorMin, rect.AnchorMax, rect.Pivot, rect.SizeDelta, rect.AnchoredPosition};
}

void Put(Engine::UI::RectTransform& rect, const RectPlacement& placement)
{
    rect.AnchorMin = placement.AnchorMin;
    rect.AnchorMax = placement.AnchorMax;
    rect.Pivot = placement.Pivot;
    rect.SizeDelta = placement.SizeDelta;
    rect.AnchoredPosition = placement.AnchoredPosition;
}

} // namespace

void OrientationLayout::Register(Engine::Core::TypeRegistry& types)
{
    types.Record<RectPlacement>("RectPlacement")
        .Field("anchorMin", &RectPlacement::AnchorMin)
        .Field("anchorMax", &RectPlacement::AnchorMax)
        .Field("pivot", &RectPlacement::Pivot)
        .Field("sizeDelta", &RectPlacement::SizeDelta)
        .Field("anchoredPosition", &RectPlacement::AnchoredPosition);
    types.Component<OrientationLayout>("OrientationLayout")
        .Field("portraitReference", &OrientationLayout::_portraitReference)
        .Field("portraitMatch", &OrientationLayout::_portraitMatch)
        .Field("targets", &OrientationLayout::_targets)
        .Field("portrait", &OrientationLayout::_portrait);
}

void OrientationLayout::Awake()
{
    if (_targets.size() != _portrait.size()) {
        Engine::Core::Log::Error("(orientationLayout) " + GetGameObject().Name() + ": " +
                                 std::to_string(_targets.size()) + " targets but " + std::to_string(_portrait.size()) +
                                 " portrait placements; the extra ones are ignored");
    }
    // Without a canvas on this object the landscape defaults stay unused, since Apply then skips
    // the scaling too.
    if (const Engine::UI::Canvas* canvas = GetComponent<Engine::UI::Canvas>()) {
        _landscapeReference = canvas->ReferenceResolution;
        _landscapeMatch = canvas->MatchWidthOrHeight;
    }
    _landscape.clear();
    for (const auto& target : _targets) {
        const Engine::UI::RectTransform* rect = target.Get();
        // A null target still gets an entry, so index i means the same rectangle in all three
        // lists.
        _landscape.push_back(rect != nullptr ? PlacementOf(*rect) : RectPlacement{});
    }
}

void OrientationLayout::Start() { Check(); }

void OrientationLayout::Update() { Check(); }

void OrientationLayout::Check()
{
    const Engine::UI::UISystem* ui = Engine::UI::UISystem::Current();
    // Nothing is recorded here, so the next frame simply tries again.
    if (ui == nullptr) {
        return;
    }
    const Engine::Math::Vec2 screen = ui->ScreenSize();
    // A square screen counts as landscape: 720 x 1280 gives true, 1080 x 1080 gives false.
    const bool portrait = screen.y > screen.x;
    // The initial -1 matches neither 0 nor 1, so the first check that finds a UI system applies a
    // set even if the screen is already landscape.
    if (_orientation != (portrait ? 1 : 0)) {
        Apply(portrait);
    }
}

void OrientationLayout::Apply(bool portrait)
{
    // A direct call is recorded as well, but it lasts only until the next Check if the screen's
    // shape disagrees with it.
    _orientation = portrait ? 1 : 0;
    if (Engine::UI::Canvas* canvas = GetComponent<Engine::UI::Canvas>()) {
        canvas->ReferenceResolution = portrait ? _portraitReference : _landscapeReference;
        canvas->MatchWidthOrHeight = portrait ? _portraitMatch : _landscapeMatch;
    }
    // The shortest list sets the limit: with 3 targets and 2 portrait placements, only the first
    // two rectangles move, in both directions. Before Awake the landscape list is empty and none
    // move.
    const std::size_t count = std::min(_targets.size(), std::min(_portrait.size(), _landscape.size()));
    for (std::size_t i = 0; i < count; ++i) {
        if (Engine::UI::RectTransform* rect = _targets[i].Get()) {
            Put(*rect, portrait ? _portrait[i] : _landscape[i]);
        }
    }
}

} // namespace Game::UI
