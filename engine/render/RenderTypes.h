#pragma once
// Registers the renderer's components and records with the TypeRegistry, so
// scene files can place cameras, lights, meshes and effects:
//
//   {"type": "MeshRenderer", "isStatic": true,
//    "mesh": {"shape": "Box", "size": [1, 2, 1]},
//    "material": {"colour": "#D03030", "texture": "Textures/Vest", "shading": "Flat"}}
//
// Component types: Camera, CameraRig, DirectionalLight, Atmosphere,
// MeshRenderer, TrailRenderer, ParticleSystem, Billboard,
// RenderTextureDisplay, DemoMover, BenchFrameBuilder. Records: MeshDesc ("mesh"), MaterialDesc ("material"),
// TextureDesc ("generated"), StripPoint, RenderTextureDesc. Property names are
// the C++ names in lower camel case. A material's "texture" is a resource
// path to a PNG (assets/PATH.png), loaded once and shared.
//
// Called once at start-up by the game executable and by test fixtures.
namespace Engine::Core {
class TypeRegistry;
}

namespace Engine::Render {

/// Registers every render type; call once per registry.
void RegisterRenderTypes(Core::TypeRegistry& types);

} // namespace Engine::Render
