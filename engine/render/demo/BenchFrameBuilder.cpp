/*
 * Builds a complete snow-slope scene in code, sized by its public counts, to give the renderer a
 * repeatable kind of load. Register exposes the counts, the shadow switch and the seed as checked
 * fields; Awake then creates everything in one pass: the slope, static props, moving riders, and
 * last the light, atmosphere and camera. Static objects are marked so that StaticBatcher can merge
 * them, while the riders bring moving meshes, trails and particles. Nearly everything is placed
 * relative to one centre line, so props, riders and ground agree on where the snow is.
 */
#include "engine/render/demo/BenchFrameBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/demo/DemoMover.h"
#include "engine/geometry/PathMeshes.h"
#include "engine/geometry/Primitives.h"
#include "engine/geometry/Props.h"
#include "engine/render/texture/TextureGenerator.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Engine::Render {

namespace {

using Math::Vec3;
using Math::Vec4;

constexpr float c_slopeLength = 1200.0f;
constexpr float c_slopeWidth = 70.0f;
// Shared by the ground, the rails and the riders' heading, so that they stay parallel. At z = 400
// the centre line is at y = -100.
constexpr float c_drop = 0.25f; // metres down per metre along

// The slope's centre line: downhill along +Z with a gentle sideways wander.
Vec3 Centre(float z) { return {12.0f * std::sin(z * 0.01f), -c_drop * z, z}; }

// Sets no texture. Colour is baked into the vertices and is not part of StaticBatcher's key, so
// props with different plain materials can still share a batch when the rest of their keys agree.
std::shared_ptr<Material> Plain(const char* name, const Vec4& colour, Shading shading = Shading::Smooth)
{
    auto material = std::make_shared<Material>(name);
    material->SetColour(colour);
    material->SetShading(shading);
    return material;
}

} // namespace

void BenchFrameBuilder::Register(Core::TypeRegistry& types)
{
    types
        .Component<BenchFrameBuilder>("BenchFrameBuilder")
        // Copies per level: far above the benchmark's own counts, low enough
        // that a typo cannot ask for millions of objects.
        .Field("trees", &BenchFrameBuilder::Trees, Core::Checks::Between(0, c_maxCopies))
        .Field("rocks", &BenchFrameBuilder::Rocks, Core::Checks::Between(0, c_maxCopies))
        .Field("kickers", &BenchFrameBuilder::Kickers, Core::Checks::Between(0, c_maxCopies))
        .Field("rails", &BenchFrameBuilder::Rails, Core::Checks::Between(0, c_maxCopies))
        .Field("poles", &BenchFrameBuilder::Poles, Core::Checks::Between(0, c_maxCopies))
        .Field("halfpipes", &BenchFrameBuilder::Halfpipes, Core::Checks::Between(0, c_maxCopies))
        .Field("riders", &BenchFrameBuilder::Riders, Core::Checks::Between(0, c_maxRiders))
        .Field("staticShadows", &BenchFrameBuilder::StaticShadows)
        .Field("seed", &BenchFrameBuilder::Seed);
}

// Reads the counts once, so they have to be set before this runs; later changes to them add or
// remove nothing.
void BenchFrameBuilder::Awake()
{
    Core::World& world = GetWorld();
    Core::Transform* root = &GetTransform();
    // One generator serves all the random placement below, so changing one count also moves what
    // is placed after it: another tree shifts the rocks, kickers, rails and poles.
    Math::Random random(Seed);

    // Creates a child of the root with a mesh and a material. The position is local to the root,
    // and the yaw turns it about the vertical axis only, so props stand upright rather than
    // leaning with the slope.
    auto place = [&](const std::string& name, const std::shared_ptr<Mesh>& mesh,
                     const std::shared_ptr<Material>& material, const Vec3& position, float yawDegrees,
                     bool isStatic) -> Core::GameObject& {
        Core::GameObject& object = world.CreateGameObject(name, root);
        object.GetTransform().SetLocalPosition(position);
        object.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(yawDegrees), Vec3(0.0f, 1.0f, 0.0f)));
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
        renderer.IsStatic = isStatic;
        // Moving objects cast shadows in any case; static ones only when StaticShadows is set. The
        // flag is part of the batch key, so it also decides which batches the props land in.
        renderer.CastShadows = !isStatic || StaticShadows;
        renderer.SetMesh(mesh);
        renderer.SetSharedMaterial(material);
        return object;
    };
    // A spot on the snow beside the line, at the slope's height there.
    auto spot = [&](float sideMin, float sideMax) {
        // Stays 10 m clear of both ends of the slope, giving z between 10 and 1190.
        const float z = random.Range(10.0f, c_slopeLength - 10.0f);
        // The range is a distance from the centre line and the second draw picks the side, so
        // spot(22, 68) leaves a strip 44 m wide free in the middle.
        const float side = random.Range(sideMin, sideMax) * (random.Value() < 0.5f ? -1.0f : 1.0f);
        return Centre(z) + Vec3(side, 0.0f, 0.0f);
    };

    // The slope itself, with a tiled snow grain.
    std::vector<Geometry::PathMeshes::StripPoint> path;
    // Both ends are included, which makes 121 points from z = 0 to z = 1200.
    for (float z = 0.0f; z <= c_slopeLength; z += 10.0f)
        path.push_back({Centre(z), c_slopeWidth * 2.0f, 4.0f * std::sin(z * 0.02f)});
    auto snow = std::make_shared<Material>("Snow");
    snow->SetMainTexture(std::make_shared<Texture2D>(
        "snow", TextureGenerator::Noise(128, 128, Vec4(0.93f, 0.95f, 1.0f, 1.0f), 0.05f, 8, Seed)));
    Core::GameObject& slope = place("Slope", Mesh::Make("slope", Geometry::PathMeshes::TerrainStrip(path, 24, 12.0f)),
                                    snow, Vec3(0.0f), 0.0f, true);
    // Overrides what place chose, so the ground casts no shadow even with StaticShadows on.
    slope.GetComponent<MeshRenderer>()->CastShadows = false;

    // A few shared meshes per kind, as a level made of prefabs would have.
    auto foliage = Plain("Foliage", Vec4(1.0f), Shading::Flat);
    // White leaves the mesh's own vertex colours unchanged when the tint is multiplied in, as for
    // the foliage.
    auto stone = Plain("Stone", Vec4(1.0f), Shading::Flat);
    auto wood = Plain("Wood", Vec4(0.85f, 0.62f, 0.38f, 1.0f));
    auto steel = Plain("Steel", Vec4(0.75f, 0.78f, 0.82f, 1.0f));
    auto red = Plain("Flag", Vec4(0.85f, 0.15f, 0.12f, 1.0f));
    auto ice = Plain("Halfpipe", Vec4(0.86f, 0.9f, 0.98f, 1.0f));
    std::vector<std::shared_ptr<Mesh>> trees;
    std::vector<std::shared_ptr<Mesh>> rocks;
    // Eight variants of each kind, with tree heights from 6 to 13 and rock radii from 1.0 to 2.4.
    // Seed + i gives each variant its own shape.
    for (std::uint32_t i = 0; i < 8; ++i) {
        // With their distant shapes, as the scene loader gives them.
        const float height = 6.0f + static_cast<float>(i);
        trees.push_back(Mesh::Make("tree", Geometry::Props::Tree(height, 6, Seed + i)));
        // Takes the same height and seed as the near tree so that the two match. Having far data
        // is what makes StaticBatcher bake a mesh into both a near and a far batch.
        trees.back()->SetFarData(Geometry::Props::FarTree(height, 6, Seed + i));
        const float radius = 1.0f + 0.2f * static_cast<float>(i);
        rocks.push_back(Mesh::Make("rock", Geometry::Props::Rock(radius, Seed + i, 1)));
        rocks.back()->SetFarData(Geometry::Props::Rock(radius, Seed + i, 0));
    }
    const auto kicker = Mesh::Make("kicker", Geometry::Props::Kicker(4.0f, 5.0f, 1.6f, 12));
    const auto pole = Mesh::Make("pole", Geometry::Primitives::Cylinder(0.08f, 3.0f, 16));
    const auto flag = Mesh::Make("flag", Geometry::Primitives::Box(Vec3(0.05f, 0.6f, 0.9f)));
    const auto halfpipe = Mesh::Make("halfpipe", Geometry::Props::Halfpipe(30.0f, 6.0f, 4.0f, 2.0f, 16, 4));

    // Copies cycle through the variants: with eight meshes, tree 8 uses the first one again.
    for (int i = 0; i < Trees; ++i)
        place("Tree", trees[static_cast<std::size_t>(i) % trees.size()], foliage, spot(22.0f, 68.0f),
              random.Range(0.0f, 360.0f), true);
    for (int i = 0; i < Rocks; ++i) {
        Vec3 p = spot(8.0f, 68.0f);
        // Sinks the rock a little, so that its underside does not show above the sloping snow.
        p.y -= 0.3f;
        place("Rock", rocks[static_cast<std::size_t>(i) % rocks.size()], stone, p, random.Range(0.0f, 360.0f), true);
    }
    for (int i = 0; i < Kickers; ++i)
        place("Kicker", kicker, ice, spot(0.0f, 14.0f), 0.0f, true);
    for (int i = 0; i < Rails; ++i) {
        const Vec3 start = spot(0.0f, 16.0f);
        std::vector<Vec3> line;
        for (int k = 0; k < 12; ++k) {
            const float along = static_cast<float>(k) * 1.0f;
            // Points are local to the rail's start. Subtracting the drop keeps the rail level with
            // the falling ground: 4 m along, the snow is 1.0 lower and y is 0.8 - 1.0 + 0.14 =
            // -0.06, still about 0.94 above it.
            line.push_back(Vec3(0.0f, 0.8f - c_drop * along + 0.15f * std::sin(along * 0.5f), along));
        }
        // The mesh is made inside the loop, so each rail has one of its own, unlike the kickers
        // and poles, which share theirs.
        place("Rail", Mesh::Make("rail", Geometry::PathMeshes::Tube(line, 0.08f, 8)), steel, start, 0.0f, true);
    }
    for (int i = 0; i < Poles; ++i) {
        // The lift of 1.5 is half the pole's 3.0 height, and the flag is then placed relative to
        // this raised point.
        const Vec3 p = spot(16.0f, 20.0f) + Vec3(0.0f, 1.5f, 0.0f);
        place("Pole", pole, wood, p, 0.0f, true);
        place("Flag", flag, red, p + Vec3(0.0f, 1.1f, 0.45f), 0.0f, true);
    }
    for (int i = 0; i < Halfpipes; ++i) {
        // Puts each halfpipe in the middle of an equal share of the slope: two of them land at z =
        // 300 and z = 900.
        const float z = c_slopeLength * (static_cast<float>(i) + 0.5f) / static_cast<float>(std::max(Halfpipes, 1));
        place("Halfpipe", halfpipe, ice, Centre(z) + Vec3(35.0f, 0.0f, 0.0f), 0.0f, true);
    }

    // Riders: dynamic, each with a snow trail and a spray of particles.
    const auto body = Mesh::Make("rider", Geometry::Primitives::Capsule(0.35f, 1.4f, 16, 8));
    const auto board = Mesh::Make("board", Geometry::Primitives::Box(Vec3(0.3f, 0.05f, 1.5f)));
    const Vec4 jackets[4] = {
        {0.9f, 0.3f, 0.2f, 1}, {0.2f, 0.5f, 0.9f, 1}, {0.95f, 0.8f, 0.2f, 1}, {0.3f, 0.75f, 0.4f, 1}};
    Core::GameObject* first = nullptr;
    for (int i = 0; i < Riders; ++i) {
        // Centres the lanes on the line, 3 m apart: three riders get -3, 0 and 3, four get -4.5,
        // -1.5, 1.5 and 4.5.
        const float lane = (static_cast<float>(i) - static_cast<float>(Riders - 1) * 0.5f) * 3.0f;
        Core::GameObject& rider = world.CreateGameObject("Rider", root);
        rider.GetTransform().SetLocalPosition(Centre(20.0f + 6.0f * static_cast<float>(i)) + Vec3(lane, 0.0f, 0.0f));
        // Aims one step down the slope, the same direction as the velocity below, so the rider
        // faces where it is going.
        rider.GetTransform().LookAt(rider.GetTransform().Position() + Vec3(0.0f, -c_drop, 1.0f));
        DemoMover& mover = rider.AddComponent<DemoMover>();
        mover.Path = DemoMover::Course::Line;
        // Normalised first, so the factor is the actual speed: 9 for the first rider, 10 for the
        // second, and so on. The riders therefore spread out instead of moving as a block.
        mover.Velocity = glm::normalize(Vec3(0.0f, -c_drop, 1.0f)) * (9.0f + static_cast<float>(i));
        mover.Distance = c_slopeLength - 100.0f;
        Core::GameObject& figure =
            place("Body", body, Plain("Jacket", jackets[i % 4]), Vec3(0.0f, 1.0f, 0.0f), 0.0f, false);
        // place parents to the root, so the part is moved under the rider here. The local position
        // set next replaces the one passed to place.
        figure.GetTransform().SetParent(&rider.GetTransform(), false);
        figure.GetTransform().SetLocalPosition(Vec3(0.0f, 0.95f, 0.0f));
        Core::GameObject& plank =
            place("Board", board, Plain("Board", Vec4(0.15f, 0.15f, 0.2f, 1.0f)), Vec3(0.0f), 0.0f, false);
        plank.GetTransform().SetParent(&rider.GetTransform(), false);
        plank.GetTransform().SetLocalPosition(Vec3(0.0f, 0.05f, 0.0f));
        // Sits on the rider itself, whose origin is on the snow line, and Flat takes the rider's
        // up axis, so the ribbon lies along the slope.
        TrailRenderer& trail = rider.AddComponent<TrailRenderer>();
        trail.Alignment = TrailRenderer::Align::Flat;
        trail.Width = 0.35f;
        trail.Lifetime = 3.0f;
        trail.MinVertexDistance = 0.5f;
        trail.StartColour = Vec4(0.7f, 0.75f, 0.85f, 0.8f);
        trail.EndColour = Vec4(0.8f, 0.85f, 0.95f, 0.0f);
        // A child of the rider, so the emitter travels with it, 0.6 behind its origin and slightly
        // raised.
        Core::GameObject& sprayObject = world.CreateGameObject("Spray", &rider.GetTransform());
        sprayObject.GetTransform().SetLocalPosition(Vec3(0.0f, 0.1f, -0.6f));
        sprayObject.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(150.0f), Vec3(1.0f, 0.0f, 0.0f)));
        ParticleSystem& spray = sprayObject.AddComponent<ParticleSystem>();
        spray.EmissionRate = 60.0f;
        spray.Lifetime = 0.8f;
        spray.StartSpeed = 2.5f;
        spray.ConeAngle = 35.0f;
        spray.StartSize = 0.25f;
        spray.EndSize = 0.5f;
        // A seed per rider, so that the sprays do not all start from the same one.
        spray.Seed = Seed + static_cast<std::uint32_t>(i);
        spray.StartColour = Vec4(1.0f, 1.0f, 1.0f, 0.8f);
        // Remembers the first rider for the camera; it stays null when Riders is 0.
        if (first == nullptr)
            first = &rider;
    }

    // Sun, air and the follow camera.
    Core::GameObject& sun = world.CreateGameObject("Sun", root);
    sun.GetTransform().SetLocalRotation(glm::quat(glm::radians(Vec3(50.0f, -30.0f, 0.0f))));
    sun.AddComponent<DirectionalLight>();
    world.CreateGameObject("Atmosphere", root).AddComponent<Atmosphere>();
    Core::GameObject& cameraObject = world.CreateGameObject("Main Camera", root);
    cameraObject.SetTag("MainCamera");
    // The far clip comes from default settings, not from the Atmosphere component created above,
    // so changing the fog there would not move it.
    Camera& camera = cameraObject.AddComponent<Camera>();
    // Fog hides everything past its end; nothing there needs drawing.
    camera.FarClip = AtmosphereSettings().FogEnd + 10.0f;
    CameraRig& rig = cameraObject.AddComponent<CameraRig>();
    // Without riders there is nothing to follow, and the rig keeps its defaults. Snap comes last,
    // once the targets and the offset are set.
    if (first != nullptr) {
        rig.SetFollowTarget(first->GetTransform());
        rig.SetLookTarget(first->GetTransform());
        rig.Offset = Vec3(0.0f, 4.0f, -9.0f);
        rig.Snap();
    }
}

} // namespace Engine::Render
