#pragma once
// Engine::Geometry::Primitives — the basic solids, generated from parameters.
//
// Every solid is centred on the origin, closed, with outward normals and its
// axis along +Y. Curved surfaces are smooth (shared normals); the box has one
// normal per face. Counts (segments, rings) trade roundness for triangles: on
// the phone a rider-sized object wants 12 to 24 segments.
//
// Invalid parameters (a negative size, fewer than 3 segments) throw
// std::invalid_argument naming the generator and the parameter.
// Pure functions: safe on any thread; the physics layer calls them too.
#include "engine/geometry/MeshData.h"

namespace Engine::Geometry::Primitives {

/// An axis-aligned box of the given full size.
MeshData Box(const Math::Vec3& size);
/// A UV sphere; `segments` around Y, `rings` from pole to pole.
MeshData Sphere(float radius, int segments = 24, int rings = 16);
/// A capsule whose total height (tip to tip) is `height` (at least 2 * radius).
MeshData Capsule(float radius, float height, int segments = 16, int rings = 8);
/// A closed cylinder of the given radius and height.
MeshData Cylinder(float radius, float height, int segments = 16);
/// A closed cone: base of `radius` at -height/2, apex at +height/2.
MeshData Cone(float radius, float height, int segments = 16);
/// A torus around Y: `majorRadius` to the tube's centre, `minorRadius` of the tube.
MeshData Torus(float majorRadius, float minorRadius, int majorSegments = 24, int minorSegments = 12);
/// A flat rectangle in the XZ plane facing +Y, `subdivisions` cells along each side.
MeshData Plane(float width, float depth, int subdivisionsX = 1, int subdivisionsZ = 1);

} // namespace Engine::Geometry::Primitives
