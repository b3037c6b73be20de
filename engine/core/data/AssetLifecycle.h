#pragma once
// The lifecycle calls Resources makes on the data assets it loads: Awake and
// OnEnable once its fields are read, OnDisable when it is unloaded.
//
// Main thread only.
namespace Engine::Core {
class Object;
}

namespace Engine::Core::Detail {

/// Runs a freshly read asset's creation hooks.
void StartAsset(Object& asset);
/// Runs an asset's unload hooks.
void StopAsset(Object& asset);

} // namespace Engine::Core::Detail
