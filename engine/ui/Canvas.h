#pragma once
// Engine::UI::Canvas — the root of a screen: lays out, draws and hit-tests
// the UI objects below it, over the 3D view.
//
// Scaling: the layout is made in canvas units for a reference resolution;
// the scale from canvas units to screen pixels blends the width and height
// ratios (match 0 follows the width, 1 the height), geometrically like the
// usual canvas scalers, and is multiplied by the player's UI scale setting.
// So one layout serves a 2400×1080 phone in landscape and a desktop window.
//
// Sort order: canvases draw by sort order (higher on top), then in the order
// they were enabled; a canvas on an object below another canvas keeps the
// parent's layout but draws its subtree at its own sort order (popups over
// their screen). Pointer hits follow the same order, frontmost first.
//
// Each frame the UI system lays every root canvas out after the updates
// (LayOut); code that must measure right after changing something calls
// LayOut itself. Drawing happens through the render system's UI layer at
// native resolution, after the 3D pass (DrawUi).
//
// Main thread only.
#include "engine/render/UiDrawer.h"
#include "engine/render/ui2d/UiBatcher.h"
#include "engine/ui/UIBehaviour.h"

#include "engine/math/Types.h"

#include <vector>

namespace Engine::Core {
class TypeRegistry;
}

namespace Engine::UI {

class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class IPointerHandler;
class LayoutElement;
class LayoutGroup;
class RectTransform;
struct DrawContext;

class Canvas final : public UIBehaviour, public Render::UiDrawer {
public:
    int SortOrder = 0;
    Math::Vec2 ReferenceResolution{1280.0f, 720.0f};
    /// 0 scales with the screen's width, 1 with its height.
    float MatchWidthOrHeight = 1.0f;

    UiKind Kind() const override { return UiKind::Canvas; }
    static void Register(Core::TypeRegistry& types);

    Canvas() = default;
    Canvas(const Canvas& other);

    /// Whether no canvas lies above it (only root canvases lay out and draw).
    bool IsRoot() const;
    /// Lays out now for a screen of this many pixels and a UI scale setting.
    void LayOut(Math::Vec2 screenPixels, float uiScale = 1.0f);
    /// Lays out now for the UI system's screen and scale (the last ones when there is no system).
    void LayOut();
    /// Screen pixels per canvas unit for a screen (the UI scale included).
    float ScaleFor(Math::Vec2 screenPixels, float uiScale) const;
    /// Of the last layout.
    float ScaleFactor() const { return _scale; }
    /// The canvas's size in canvas units (last layout).
    Math::Vec2 Size() const { return _canvasSize; }

    /// What a pointer at a screen point would hit on this canvas.
    struct Hit {
        bool Blocked = false;               ///< some graphic takes the pointer
        IPointerHandler* Handler = nullptr; ///< the nearest handler above it, if any
        Core::Component* HandlerComponent = nullptr;
        int SortOrder = 0;
        int Index = -1; ///< draw position within the canvas
    };
    Hit HitTest(Math::Vec2 point) const;
    /// Whether the object of a component is drawn by the last layout and a point inside its rectangle reaches it.
    bool Reaches(const Core::Component& component, Math::Vec2 point) const;

    /// Draws the last layout into a batch (the render system's layer does this through DrawUi).
    void DrawInto(DrawContext& context);
    void DrawUi(Render::UiLayer& layer) override;

    /// Number of UI objects the last layout placed.
    std::size_t NodeCount() const { return _nodes.size(); }

private:
    struct Node {
        Core::GameObject* Object = nullptr;
        RectTransform* Rect = nullptr;
        int Parent = -1;
        int End = 0; ///< one past the last descendant
        LayoutGroup* Group = nullptr;
        LayoutElement* Element = nullptr;
        ContentSizeFitter* Fitter = nullptr;
        CanvasGroup* Fade = nullptr;
        Canvas* SubCanvas = nullptr;
        bool Mask = false;
        int FirstGraphic = 0;
        int GraphicCount = 0;
        IPointerHandler* Handler = nullptr;
        Core::Component* HandlerComponent = nullptr;
        float Min[2]{};
        float Pref[2]{};
        float Flex[2]{};
        bool Driven[2]{};
        Math::Vec2 RectMin{0.0f};
        Math::Vec2 RectSize{0.0f};
        Render::UiRect Screen;
        Render::UiRect Clip;
        float Alpha = 1.0f;
        int Sort = 0;
        bool Blocks = true;
    };

    void Build();
    void Collect(Core::GameObject& object, int parent);
    void Measure(int axis);
    void Place(int axis);
    void PlaceChildren(int index, int axis);
    void Finish();

    std::vector<Node> _nodes;
    std::vector<Graphic*> _graphics;
    float _scale = 1.0f;
    Math::Vec2 _canvasSize{0.0f};
    Math::Vec2 _screen{1280.0f, 720.0f};
    float _uiScale = 1.0f;
};

} // namespace Engine::UI
