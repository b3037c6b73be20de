#pragma once
// Engine::UI layout helpers:
//   VerticalLayoutGroup / HorizontalLayoutGroup — stack the children (top to
//     bottom, left to right) with padding and spacing; optionally set their
//     sizes to their preferred sizes and spread spare room over the flexible ones;
//   LayoutElement — overrides an object's min / preferred / flexible size, or
//     takes it out of its parent's group (ignoreLayout);
//   ContentSizeFitter — sizes its own object to its preferred size (a list's
//     content grows with its rows, a caption's panel with its text).
//
// Sizes are canvas units; -1 means "not set". The canvas applies them in its
// layout pass, widths first, then heights (a wrapped text's height depends on
// its width), and writes the results back into the rectangles.
//
// Main thread only.
#include "engine/ui/UIBehaviour.h"

#include "engine/math/Types.h"

namespace Engine::Core {
class TypeRegistry;
}

namespace Engine::UI {

/// Where a group puts its children in spare room.
enum class ChildAlignment : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class LayoutGroup : public UIBehaviour {
public:
    Math::Vec4 Padding{0.0f}; ///< left, top, right, bottom
    float Spacing = 0.0f;
    ChildAlignment Alignment = ChildAlignment::UpperLeft;
    bool ControlChildWidth = true;
    bool ControlChildHeight = true;
    bool ForceExpandWidth = false;
    bool ForceExpandHeight = false;

    UiKind Kind() const override { return UiKind::LayoutGroup; }
    /// True for the vertical group.
    virtual bool IsVertical() const = 0;

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;
};

class VerticalLayoutGroup final : public LayoutGroup {
public:
    bool IsVertical() const override { return true; }
    static void Register(Core::TypeRegistry& types);
};

class HorizontalLayoutGroup final : public LayoutGroup {
public:
    bool IsVertical() const override { return false; }
    static void Register(Core::TypeRegistry& types);
};

class LayoutElement final : public UIBehaviour {
public:
    bool IgnoreLayout = false;
    float MinWidth = -1.0f;
    float MinHeight = -1.0f;
    float PreferredWidth = -1.0f;
    float PreferredHeight = -1.0f;
    float FlexibleWidth = -1.0f;
    float FlexibleHeight = -1.0f;

    UiKind Kind() const override { return UiKind::LayoutElement; }
    static void Register(Core::TypeRegistry& types);
};

enum class FitMode : std::uint8_t { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter final : public UIBehaviour {
public:
    FitMode HorizontalFit = FitMode::Unconstrained;
    FitMode VerticalFit = FitMode::Unconstrained;

    UiKind Kind() const override { return UiKind::SizeFitter; }
    static void Register(Core::TypeRegistry& types);
};

/// Group opacity (a fading panel), and whether its subtree takes input.
class CanvasGroup final : public UIBehaviour {
public:
    float Alpha = 1.0f;
    /// False: buttons below act disabled.
    bool Interactable = true;
    /// False: pointers pass through the subtree's graphics.
    bool BlocksRaycasts = true;

    UiKind Kind() const override { return UiKind::Group; }
    void SetAlpha(float alpha) { Alpha = alpha; }
    float GetAlpha() const { return Alpha; }
    static void Register(Core::TypeRegistry& types);
};

/// Clips its subtree, drawing and pointers alike, to its rectangle (scroll views).
class RectMask final : public UIBehaviour {
public:
    UiKind Kind() const override { return UiKind::Mask; }
    static void Register(Core::TypeRegistry& types);
};

} // namespace Engine::UI
