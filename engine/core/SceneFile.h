#pragma once
// SceneFile — builds the objects that a scene or template (prefab) document
// describes. Both are JSON under assets/: scenes in assets/scenes/NAME.json,
// templates among the resources (assets/PATH.json, see Resources.h).
//
//   {"objects": [
//     {"id": "rig", "name": "CameraRig", "position": [0, 2, -6]},
//     {"id": "cam", "parent": "rig", "tag": "MainCamera", "rotation": [10, 0, 0],
//      "components": [{"type": "Camera", "fieldOfView": 60}]},
//     {"name": "Coin A", "template": "Prefabs/Coin", "position": [3, 0, 12]},
//     {"name": "Spawner", "active": false,
//      "components": [{"type": "Spawner", "enabled": false, "camera": {"ref": "cam"}}]}
//   ]}
//
// Object members: id (for references and parents), name, parent (the id of
// an object listed earlier; children keep file order), tag, layer (0-31),
// active, position, rotation (Euler degrees, Z-X-Y), scale (all local),
// components, template (the object is a copy of that template; its own
// components are added to the copy), overrides (for a copy: properties set on
// components it already has, [{"type": "Letter", "child": "Body", "index": 3}],
// "child" naming a descendant by object names). Component members: type (a
// registered component type), enabled, and the type's properties.
//
// A template document has exactly one root (its first object); the rest hang
// below it. Templates may contain copies of other templates.
//
// Loading is in two passes, so references may point forwards: first every
// object and component is made, then the properties are read. Scenes are built
// while the World holds back Awake/OnEnable, so components see their fields
// set. Bad data throws DataError naming the file and the field.
//
// Main thread only.
#include "engine/core/data/DataError.h"

#include <string>

namespace Engine::Core {

class GameObject;
class World;

class SceneFile {
public:
    /// Builds a scene document's objects as roots of the scene being built.
    static void BuildScene(const std::string& file, const Json& document, World& world);
    /// Builds a template document; returns its (template) root. On failure
    /// the partly built template is destroyed before the error propagates.
    static GameObject& BuildTemplate(const std::string& file, const Json& document, World& world);
};

} // namespace Engine::Core
