/*
 * Binds the layout components' fields to the names that scene data uses for them. Each Register
 * adds its component to the type registry, and the two stacking groups share one template because
 * their fields are the same. No sizes are computed here.
 */
#include "engine/ui/Layout.h"

#include "engine/core/TypeRegistry.h"

namespace Engine::UI {

namespace {
// Instantiated with the concrete groups, since LayoutGroup itself is abstract. A field added to
// LayoutGroup needs a line here to be readable from data, and both groups then get it.
template <class T>
void RegisterGroup(Core::TypeRegistry& types, const char* name)
{
    types.Component<T>(name)
        .Field("padding", &T::Padding)
        .Field("spacing", &T::Spacing)
        .Field("childAlignment", &T::Alignment)
        .Field("controlChildWidth", &T::ControlChildWidth)
        .Field("controlChildHeight", &T::ControlChildHeight)
        .Field("forceExpandWidth", &T::ForceExpandWidth)
        .Field("forceExpandHeight", &T::ForceExpandHeight);
}
} // namespace

void VerticalLayoutGroup::Register(Core::TypeRegistry& types)
{
    // These names serve both groups. HorizontalLayoutGroup::Register does not add them, so leaving
    // out this call would take them from the horizontal group as well.
    types.Enum<ChildAlignment>("ChildAlignment", {{"UpperLeft", ChildAlignment::UpperLeft},
                                                  {"UpperCenter", ChildAlignment::UpperCenter},
                                                  {"UpperRight", ChildAlignment::UpperRight},
                                                  {"MiddleLeft", ChildAlignment::MiddleLeft},
                                                  {"MiddleCenter", ChildAlignment::MiddleCenter},
                                                  {"MiddleRight", ChildAlignment::MiddleRight},
                                                  {"LowerLeft", ChildAlignment::LowerLeft},
                                                  {"LowerCenter", ChildAlignment::LowerCenter},
                                                  {"LowerRight", ChildAlignment::LowerRight}});
    RegisterGroup<VerticalLayoutGroup>(types, "VerticalLayoutGroup");
}

void HorizontalLayoutGroup::Register(Core::TypeRegistry& types)
{
    RegisterGroup<HorizontalLayoutGroup>(types, "HorizontalLayoutGroup");
}

void LayoutElement::Register(Core::TypeRegistry& types)
{
    // The six sizes start at -1, meaning "not set", so a 0 in the data is a real size and not the
    // same as leaving the field out.
    types.Component<LayoutElement>("LayoutElement")
        .Field("ignoreLayout", &LayoutElement::IgnoreLayout)
        .Field("minWidth", &LayoutElement::MinWidth)
        .Field("minHeight", &LayoutElement::MinHeight)
        .Field("preferredWidth", &LayoutElement::PreferredWidth)
        .Field("preferredHeight", &LayoutElement::PreferredHeight)
        .Field("flexibleWidth", &LayoutElement::FlexibleWidth)
        .Field("flexibleHeight", &LayoutElement::FlexibleHeight);
}

void ContentSizeFitter::Register(Core::TypeRegistry& types)
{
    types.Enum<FitMode>("FitMode", {{"Unconstrained", FitMode::Unconstrained},
                                    {"MinSize", FitMode::MinSize},
                                    {"PreferredSize", FitMode::PreferredSize}});
    // Both axes start as Unconstrained, so data has to name a mode for each axis that should be
    // fitted.
    types.Component<ContentSizeFitter>("ContentSizeFitter")
        .Field("horizontalFit", &ContentSizeFitter::HorizontalFit)
        .Field("verticalFit", &ContentSizeFitter::VerticalFit);
}

void CanvasGroup::Register(Core::TypeRegistry& types)
{
    // The defaults (alpha 1, both flags true) leave the subtree visible and open to input, so data
    // need only name what differs.
    types.Component<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::Alpha)
        .Field("interactable", &CanvasGroup::Interactable)
        .Field("blocksRaycasts", &CanvasGroup::BlocksRaycasts);
}

// There is nothing to set: having the component on an object is the whole setting.
void RectMask::Register(Core::TypeRegistry& types) { types.Component<RectMask>("RectMask"); }

} // namespace Engine::UI
