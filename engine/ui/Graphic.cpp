/*
 * Makes sure a UI component's object has a RectTransform, adding one when it is first needed.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace Engine::UI {

RectTransform& UIBehaviour::Rect() const
{
    if (RectTransform* rect = GetComponent<RectTransform>())
        return *rect;
    return GetGameObject().AddComponent<RectTransform>();
}

void UIBehaviour::Awake() { (void)Rect(); }

} // namespace Engine::UI
