#pragma once
// Registers the UI toolkit's components and data assets with the
// TypeRegistry, so screens (templates under assets/ui/) can be written as
// data:
//
//   {"objects": [
//     {"id": "root", "name": "PauseScreen", "components": [
//       {"type": "RectTransform", "stretch": true}, {"type": "Canvas", "sortOrder": 10}]},
//     {"id": "play", "parent": "root", "components": [
//       {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [320, 96]},
//       {"type": "Image", "sprite": "Pill", "imageType": "Sliced", "colour": "sky"},
//       {"type": "Button"}]},
//     {"parent": "play", "components": [
//       {"type": "RectTransform", "stretch": true},
//       {"type": "Label", "style": "button", "text": "Play", "align": "Center", "verticalAlign": "Middle"}]}]}
//
// Components: RectTransform, Canvas, Image, RawImage, Label, Button, Toggle,
// ToggleGroup, Slider, ScrollRect, StepScroller, InputField, CanvasGroup,
// RectMask, VerticalLayoutGroup, HorizontalLayoutGroup, LayoutElement,
// ContentSizeFitter. Assets: SpriteSheet, Theme. Property names are the C++
// names in lower camel case. Call once per registry, at start-up.
namespace Engine::Core {
class TypeRegistry;
}

namespace Engine::UI {

void RegisterUiTypes(Core::TypeRegistry& types);

} // namespace Engine::UI
