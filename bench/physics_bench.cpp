// Physics benchmark: one step of a level-sized world with the rider's probes.
//
// The static world: a terrain strip of 20,000 triangles (1 km of slope), 50
// box obstacles, 10 rails (tube meshes) and 40 coin triggers. Moving: the rider
// (board + body trigger, driven every step as the game drives it) with one
// ground ray and eight sphere sweeps per step, and a 12-bone rag-doll that is
// thrown again now and then so that it never settles. Reports the median and
// 99th percentile of the step cost as counters (milliseconds).
#include "engine/math/Rotation.h"
#include "engine/physics/MeshShapes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Ragdoll.h"
#include "engine/geometry/PathMeshes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace {

using namespace Engine::Physics;
using Engine::Math::Quat;
using Engine::Math::Vec3;

// Step() builds its query masks from these same three numbers through LayerBit, so a collider
// created on another layer would drop out of the probes and make the step look cheaper.
constexpr int c_ground = 8;
constexpr int c_obstacles = 9;
constexpr int c_rails = 10;
constexpr float c_slopeLength = 1000.0f;

/// Height of the slope's centre line at a distance along it.
float SlopeHeight(float z) { return -0.2f * z + 2.0f * std::sin(0.02f * z); }

// World is declared before Doll, so it is destroyed after it: the rag-doll is built on World and
// must not outlive it. Rider only points at a body that World created and owns nothing.
struct Level {
    PhysicsWorld World;
    PhysicsBody* Rider = nullptr;
    std::unique_ptr<Ragdoll> Doll;

    Level()
    {
        std::vector<Engine::Geometry::PathMeshes::StripPoint> path;
        // 1,001 points one metre apart bound 1,000 segments; ten quads across each, two triangles
        // per quad, give the 20,000 triangles.
        for (int i = 0; i <= 1000; ++i) {
            const float z = static_cast<float>(i);
            path.push_back({Vec3(8.0f * std::sin(0.01f * z), SlopeHeight(z), z), 30.0f, 0.0f});
        }
        ColliderSettings terrain;
        terrain.Shape = TriangleMeshOf(Engine::Geometry::PathMeshes::TerrainStrip(path, 10)); // 20,000 triangles
        terrain.Layer = c_ground;
        terrain.Material = PhysicsMaterial{0.1f, 0.0f};
        World.CreateCollider(terrain);

        // Boxes stand at z = 10, 30, up to 990, even ones at x = -9 and odd ones at x = 9. Their x
        // does not follow the sideways curve of the strip.
        for (int i = 0; i < 50; ++i) {
            const float z = 20.0f * static_cast<float>(i) + 10.0f;
            ColliderSettings box;
            box.Shape = ShapeDesc::Box(Vec3(1.0f, 1.0f, 1.0f));
            box.LocalPose.Position = Vec3((i % 2 == 0 ? -9.0f : 9.0f), SlopeHeight(z) + 1.0f, z);
            box.Layer = c_obstacles;
            World.CreateCollider(box);
        }
        // Each rail is 21 points over 20 m, the first from z = 30 to 50 and the last from 930 to
        // 950. Every point takes its own slope height, so the tube bends with the ground.
        for (int i = 0; i < 10; ++i) {
            const float z0 = 100.0f * static_cast<float>(i) + 30.0f;
            std::vector<Vec3> railPath;
            for (int k = 0; k <= 20; ++k) {
                const float z = z0 + static_cast<float>(k);
                railPath.push_back(Vec3(4.0f, SlopeHeight(z) + 0.8f, z));
            }
            ColliderSettings rail;
            rail.Shape = TriangleMeshOf(Engine::Geometry::PathMeshes::Tube(railPath, 0.08f, 8));
            rail.Layer = c_rails;
            World.CreateCollider(rail);
        }
        for (int i = 0; i < 40; ++i) {
            const float z = 25.0f * static_cast<float>(i) + 5.0f;
            ColliderSettings coin;
            coin.Shape = ShapeDesc::Sphere(0.5f);
            coin.LocalPose.Position = Vec3(0.0f, SlopeHeight(z) + 1.0f, z);
            coin.IsTrigger = true;
            World.CreateCollider(coin);
        }

        BodySettings rider;
        rider.Mass = 2.0f;
        rider.CenterOfMass = Vec3(0.0f, 0.1f, 0.0f);
        rider.Freezes = FreezeRotationX | FreezeRotationY;
        rider.StartPose.Position = Vec3(0.0f, SlopeHeight(0.0f) + 0.5f, 0.0f);
        // The address is kept for the life of the level, so World must not move its bodies.
        // Passing Rider to CreateCollider below attaches the shape to this body; the colliders
        // above were created without one.
        Rider = &World.CreateBody(rider);
        ColliderSettings board;
        board.Shape = ShapeDesc::Box(Vec3(0.2f, 0.05f, 0.6f));
        board.Layer = 11;
        World.CreateCollider(board, Rider);
        ColliderSettings sensor;
        sensor.Shape = ShapeDesc::Capsule(0.25f, 0.8f);
        sensor.LocalPose.Position = Vec3(0.0f, 0.6f, 0.0f);
        sensor.IsTrigger = true;
        sensor.Layer = 11;
        World.CreateCollider(sensor, Rider);

        RagdollTemplate plan = RagdollTemplate::Rider();
        plan.Layer = 12;
        Doll =
            std::make_unique<Ragdoll>(World, plan, Pose{Vec3(-4.0f, SlopeHeight(5.0f) + 1.0f, 5.0f), Quat(1, 0, 0, 0)});
    }

    /// One physics step as the game does it: drive, probe, simulate.
    void Step(int step)
    {
        // A copy, taken before the possible reset: in a step that resets the rider, the probes
        // still start from the old position.
        const Pose pose = Rider->GetPose();
        // Past z = 980, or 5 m below the centre line, the rider goes back to the top. This lets
        // the benchmark run for any number of steps on a finite slope.
        if (pose.Position.z > c_slopeLength - 20.0f || pose.Position.y < SlopeHeight(pose.Position.z) - 5.0f) {
            Rider->SetPose(Pose{Vec3(0.0f, SlopeHeight(0.0f) + 0.5f, 0.0f), Quat(1, 0, 0, 0)});
            Rider->SetVelocity(Vec3(0.0f));
        }
        // Read after the reset, so that the change below starts from the cleared velocity.
        const Vec3 v = Rider->Velocity();
        // The sine swings the heading from side to side about every 628 steps. Normalizing keeps
        // the target speed at 12 whatever the angle.
        const Vec3 heading = glm::normalize(Vec3(0.3f * std::sin(0.01f * static_cast<float>(step)), 0.0f, 1.0f));
        // Adds target minus current, so the horizontal speed lands on 12 in one step. With heading
        // (0, 0, 1) and v = (0, -3, 10) the change is (0, 0, 2); y stays zero to leave falling to
        // the simulation.
        Rider->AddVelocityChange(Vec3(heading.x * 12.0f - v.x, 0.0f, heading.z * 12.0f - v.z));

        const Vec3 p = pose.Position;
        const Vec3 f = Engine::Math::Forward(pose.Rotation);
        const Vec3 r = Engine::Math::Right(pose.Rotation);
        const Vec3 u = Engine::Math::Up(pose.Rotation);
        QueryFilter ground{LayerBit(c_ground), Rider, false};
        QueryFilter obstacles{LayerBit(c_obstacles) | LayerBit(c_rails), Rider, false};
        QueryFilter rails{LayerBit(c_rails), Rider, false};
        benchmark::DoNotOptimize(World.RayCast(p, -u, 80.0f, ground));
        // Right, back, forward and left, all one unit above the rider; the two side sweeps also
        // start one unit outwards. Origins and directions are paired by index, so reorder both
        // arrays together.
        const Vec3 wallFrom[4] = {p + u + r, p + u, p + u, p + u - r};
        const Vec3 wallDir[4] = {r, -f, f, -r};
        for (int i = 0; i < 4; ++i) {
            benchmark::DoNotOptimize(World.SphereCast(wallFrom[i], 0.3f, wallDir[i], 10.0f, obstacles));
        }
        const Vec3 railFrom[4] = {p - r, p + r, p, p};
        const Vec3 railDir[4] = {-r, r, -f, f};
        for (int i = 0; i < 4; ++i) {
            benchmark::DoNotOptimize(World.SphereCast(railFrom[i], 0.5f, railDir[i], 3.0f, rails));
        }
        // Also true at step 0. The doll lands 10 m ahead of the rider, wrapped at 960 to stay on
        // the strip: a rider at z = 955 gives 965, which wraps to 5.
        if (step % 250 == 0) {
            const float z = std::fmod(p.z + 10.0f, c_slopeLength - 40.0f);
            Doll->SetPose(Pose{Vec3(-4.0f, SlopeHeight(z) + 1.0f, z), Quat(1, 0, 0, 0)});
            Doll->AddImpulse(Vec3(1.0f, 2.0f, 4.0f));
        }
        // Last, so the probes see the poses from before this step and the velocity change above is
        // part of what gets simulated.
        World.Step();
    }
};

void BM_Physics_Step(benchmark::State& state)
{
    Level level;
    int step = 0;
    // These steps are not sampled. The counter carries on from 100 in the timed loop, so the
    // steering and the throws continue without a jump.
    for (; step < 100; ++step) {
        level.Step(step); // contacts settled, caches warm
    }
    std::vector<double> samples;
    samples.reserve(200'000);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        level.Step(step++);
        const auto end = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(end - start).count();
        // Storing the sample comes after the end time is taken, so it is not part of the measured
        // step.
        samples.push_back(seconds);
        state.SetIterationTime(seconds);
    }
    std::sort(samples.begin(), samples.end());
    // With no samples, size() - 1 would wrap around and the lookups would read past the end.
    if (!samples.empty()) {
        state.counters["median_ms"] = 1e3 * samples[samples.size() / 2];
        // Indexes into the sorted samples: of 1,000, the median is number 500 and the 99th
        // percentile number 990, counted from zero.
        state.counters["p99_ms"] = 1e3 * samples[std::min(samples.size() - 1, samples.size() * 99 / 100)];
    }
}
// With manual time the library adds up the seconds given to SetIterationTime, so the two seconds
// count step time alone.
BENCHMARK(BM_Physics_Step)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace
