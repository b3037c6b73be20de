#pragma once
// Engine::UI::UIBehaviour — the base of every component of the UI toolkit.
//
// A canvas walks its hierarchy once per frame to lay out, draw and hit-test;
// instead of asking every component "are you an image, a layout group, a
// mask..." with a cast each, it asks once for the UI base and switches on
// Kind(). Every UI component also makes sure its object has a RectTransform
// (added in Awake when the data file did not list one), since everything in
// the toolkit is placed by rectangles.
//
// Main thread only.
#include "engine/core/Component.h"

#include <cstdint>

namespace Engine::UI {

class RectTransform;

/// What a UI component is to the canvas walk.
enum class UiKind : std::uint8_t {
    Rect,          ///< RectTransform
    Graphic,       ///< draws, and may be hit by pointers (Image, Label, RawImage)
    LayoutGroup,   ///< places its children
    LayoutElement, ///< overrides its object's preferred size
    SizeFitter,    ///< sizes its object to its preferred size
    Group,         ///< CanvasGroup: group opacity, interactable, blocks pointers
    Mask,          ///< clips its subtree to its rectangle
    Canvas,        ///< a root (or nested) canvas
    Other,         ///< behaviour only (buttons, sliders, ...)
};

class UIBehaviour : public Core::Component {
public:
    virtual UiKind Kind() const { return UiKind::Other; }

    /// This object's rectangle (made in Awake when missing).
    RectTransform& Rect() const;

    void Awake() override;

protected:
    UIBehaviour() = default;
    UIBehaviour(const UIBehaviour&) = default;
};

} // namespace Engine::UI
