// Content that asks for unbounded memory or gives a body that cannot move is
// refused when the scene loads: the game exits with 1 and one line naming
// the file and the field, at once and without growing (a segment count of
// 2147483647 used to be built; a mass of 0 was logged in Awake and the scene
// ran with a frozen body). One table over the scene loader.
#include "tests/support/AssetLinks.h"
#include "tests/support/RunProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// One row of the table. Name serves as the scratch folder's name and as the test's suffix, so it
// must be unique and hold only characters GoogleTest accepts in a test name. Object and Message
// are strings because the rows build them by concatenation at run time.
struct BoundCase {
    const char* Name;
    /// The scene's one object, as JSON.
    std::string Object;
    /// What the last line of stderr must end with, after "...Probe.json: ".
    std::string Message;
};

// Wraps a mesh description as the first component of the first object, which is why the expected
// messages point at objects[0].components[0]. `desc` must be a complete JSON value: the text added
// after it closes the component, the component list and the object.
std::string Mesh(const std::string& desc)
{
    return R"({"name": "Thing", "components": [{"type": "MeshRenderer", "mesh": )" + desc + "}]}";
}

// Unlike Mesh, this takes the whole component object with its own braces and "type", so a row can
// put the bad field in any component.
std::string Component(const std::string& component)
{
    return R"({"name": "Thing", "components": [)" + component + "]}";
}

// Builds a JSON array of path points one unit apart along Z, so no two coincide. LongPath(2) gives
// points at Z 0 and 1, enough for a row whose bad value is elsewhere; LongPath(5000) is itself the
// bad value, past the 4096 points the message names.
std::string LongPath(int points)
{
    std::string path = "[";
    for (int i = 0; i < points; ++i) {
        // The comma goes before each point except the first, because JSON allows none after the
        // last. The std::string wrapper is needed since two character pointers cannot be added.
        path += (i > 0 ? "," : "") + std::string(R"({"position": [0, 0, )") + std::to_string(i) + R"(], "width": 4})";
    }
    return path + "]";
}

// Holds no state of its own; it only ties the row type to the tests, which read their row through
// GetParam().
class SceneBounds : public ::testing::TestWithParam<BoundCase> {};

// Writes the row's object into a Probe scene, runs the game on it as a separate process, then
// judges the exit code, the end of stderr and the peak memory.
TEST_P(SceneBounds, BadValueFailsTheLoadNamingTheField)
{
    const BoundCase& c = GetParam();
    // A folder per row keeps cases that run at the same time out of each other's files.
    const fs::path root = fs::path(GLACEMUT_TEST_OUTPUT_DIR) / "apps" / "bounds" / c.Name;
    fs::remove_all(root);
    Testing::LinkAssets(root / "assets");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the game starts. A stream creates no folders: assets/scenes has to exist by now.
    std::ofstream(root / "assets" / "scenes" / "Probe.json") << R"({"objects": [)" << c.Object << "]}";

    // Two frames keep the run short if the value is wrongly accepted; the exit code check then
    // reports it.
    const Testing::ProcessResult run =
        Testing::RunProcess({GLACEMUT_EXE, "--headless", "--frames", "2", "--scene", "Probe", "--assets-dir",
                             (root / "assets").string(), "--data-dir", (root / "data").string()},
                            root / "run");
    ASSERT_FALSE(run.TimedOut) << "the game did not finish";
    // Recorded before the checks that can end the test, so the report has the time and memory of a
    // failing run too.
    RecordProperty("seconds", std::to_string(run.Seconds));
    RecordProperty("peak_kb", std::to_string(run.PeakKilobytes));
    EXPECT_EQ(run.Exit, 1) << run.Err;
    const std::string line = "glacemut: cannot load scene \"Probe\": assets/scenes/Probe.json: " + c.Message + "\n";
    // The subtraction below is unsigned: with a shorter stderr it would wrap to a huge position
    // and substr would throw instead of giving a readable failure.
    ASSERT_GE(run.Err.size(), line.size()) << run.Err;
    // Only the end is compared, so other output may come before the message but nothing after it,
    // as the line includes its newline.
    EXPECT_EQ(run.Err.substr(run.Err.size() - line.size()), line) << run.Err;
#if !defined(__SANITIZE_ADDRESS__)
    // The sanitizers' shadow memory alone is larger than this.
    EXPECT_LT(run.PeakKilobytes, 200 * 1024) << "peak resident set";
#endif
    // Reached only when no ASSERT has returned early, so such a failure leaves its folder behind;
    // the removal at the start clears it on the next run.
    fs::remove_all(root);
}

// The path to the component that Mesh and Component build. Rows whose bad field sits on the object
// itself spell out "objects[0]." instead.
const std::string c_at = "objects[0].components[0].";

// 1e39 is valid JSON but exceeds the largest float, about 3.4e38, so those rows cover overflow on
// conversion. In PlaneCells both counts are too large and the message names only the first, with
// "segments" reported as subdivisionsX. A changed limit or wording in the loader needs the same
// change here, since messages are compared exactly.
INSTANTIATE_TEST_SUITE_P(
    Table, SceneBounds,
    ::testing::Values(
        // Generators: counts far beyond any content.
        BoundCase{"Segments", Mesh(R"({"shape": "Sphere", "segments": 2147483647})"),
                  c_at + "mesh: Sphere: segments must be at most 512, got 2147483647"},
        BoundCase{"Rings", Mesh(R"({"shape": "Capsule", "rings": 100000})"),
                  c_at + "mesh: Capsule: rings must be at most 512, got 100000"},
        BoundCase{"PlaneCells", Mesh(R"({"shape": "Plane", "segments": 100000, "rings": 100000})"),
                  c_at + "mesh: Plane: subdivisionsX must be at most 512, got 100000"},
        BoundCase{"Across", Mesh(R"({"shape": "TerrainStrip", "across": 1000000, "path": )" + LongPath(2) + "}"),
                  c_at + "mesh: TerrainStrip: across must be at most 256, got 1000000"},
        BoundCase{"PathPoints", Mesh(R"({"shape": "TerrainStrip", "path": )" + LongPath(5000) + "}"),
                  c_at + "mesh: TerrainStrip: the path may have at most 4096 points, got 5000"},
        BoundCase{"Steps", Mesh(R"({"shape": "Kicker", "steps": 2147483647})"),
                  c_at + "mesh: Kicker: steps must be at most 256, got 2147483647"},
        BoundCase{"Tiers", Mesh(R"({"shape": "Tree", "tiers": 2147483647})"),
                  c_at + "mesh: Tree: tiers must be at most 64, got 2147483647"},
        BoundCase{"RockDetail", Mesh(R"({"shape": "Rock", "detail": 20})"),
                  c_at + "mesh: Rock: detail must be at most 6, got 20"},
        BoundCase{"InfiniteRadius", Mesh(R"({"shape": "Sphere", "radius": 1e39})"),
                  c_at + "mesh: Sphere: radius must be finite, got inf"},
        BoundCase{"TextureSize",
                  Component(R"({"type": "MeshRenderer", "mesh": {"shape": "Box"}, "material": {"generated": )"
                            R"({"pattern": "Noise", "width": 100000, "height": 100000}}})"),
                  c_at + "material.generated: Noise: the size may be at most 2048 on each side, got 100000x100000"},
        BoundCase{"NoiseCells",
                  Component(R"({"type": "MeshRenderer", "mesh": {"shape": "Box"}, "material": {"generated": )"
                            R"({"pattern": "Noise", "cells": 2147483647}}})"),
                  c_at + "material.generated: Noise: cells must be 1 to 1024, got 2147483647"},
        BoundCase{"MaxParticles", Component(R"({"type": "ParticleSystem", "maxParticles": 1000000000000})"),
                  c_at + "maxParticles: expected 0 to 20000, got 1000000000000"},
        BoundCase{"EmissionRate", Component(R"({"type": "ParticleSystem", "emissionRate": 1e30})"),
                  c_at + "emissionRate: expected a number from 0 to 100000, got 1e+30"},
        BoundCase{"TemplateCopies", Component(R"({"type": "BenchFrameBuilder", "trees": 100000000})"),
                  c_at + "trees: expected 0 to 20000, got 100000000"},
        // Physical properties that would give a frozen or NaN body.
        BoundCase{"MassZero", Component(R"({"type": "Rigidbody", "mass": 0})"),
                  c_at + "mass: expected a finite number above 0, got 0"},
        BoundCase{"MassNegative", Component(R"({"type": "Rigidbody", "mass": -2})"),
                  c_at + "mass: expected a finite number above 0, got -2"},
        BoundCase{"MassInfinite", Component(R"({"type": "Rigidbody", "mass": 1e39})"),
                  c_at + "mass: expected a finite number above 0, got a number beyond the float range"},
        BoundCase{"Drag", Component(R"({"type": "Rigidbody", "drag": -1})"),
                  c_at + "drag: expected a finite number of at least 0, got -1"},
        BoundCase{"AngularDrag", Component(R"({"type": "Rigidbody", "angularDrag": 1e39})"),
                  c_at + "angularDrag: expected a finite number of at least 0, got a number beyond the float range"},
        BoundCase{"CentreOfMass", Component(R"({"type": "Rigidbody", "centerOfMass": [0, 1e39, 0]})"),
                  c_at + "centerOfMass: expected finite numbers, got a number beyond the float range"},
        BoundCase{"BoxSize", Component(R"({"type": "BoxCollider", "size": [1, 0, 1]})"),
                  c_at + "size: expected finite numbers above 0, got [1, 0, 1]"},
        BoundCase{"BoxSizeInfinite", Component(R"({"type": "BoxCollider", "size": [1e39, 1, 1]})"),
                  c_at + "size: expected finite numbers above 0, got a number beyond the float range"},
        BoundCase{"SphereRadius", Component(R"({"type": "SphereCollider", "radius": 0})"),
                  c_at + "radius: expected a finite number above 0, got 0"},
        BoundCase{"CapsuleDirection", Component(R"({"type": "CapsuleCollider", "direction": 3})"),
                  c_at + "direction: expected 0 to 2, got 3"},
        BoundCase{"ColliderCentre", Component(R"({"type": "SphereCollider", "center": [1e39, 0, 0]})"),
                  c_at + "center: expected finite numbers, got a number beyond the float range"},
        BoundCase{"Bounciness", Component(R"({"type": "SphereCollider", "bounciness": 5})"),
                  c_at + "bounciness: expected a number from 0 to 1, got 5"},
        BoundCase{"ScaleZero", R"({"name": "Thing", "scale": [1, 0, 1]})",
                  "objects[0].scale: expected no axis of 0, got [1, 0, 1]"},
        BoundCase{"PositionInfinite", R"({"name": "Thing", "position": [1e39, 0, 0]})",
                  "objects[0].position: expected finite numbers, got a number beyond the float range"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
