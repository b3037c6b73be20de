// Scene files place render components; bad render data must fail with the
// file and the field, like every other loader, not later in Awake or a draw.
#include "engine/core/SceneFileSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/core/data/DataError.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace Engine::Render {
namespace {

// Loads scene files written by the tests themselves. No window is created, so what is checked must
// be readable without a GL context.
class RenderTypesTest : public ::testing::Test {
protected:
    RenderTypesTest()
    {
        _world.MakeCurrent();
        RegisterRenderTypes(Core::TypeRegistry::Main());
        // Creates missing parent folders too, and accepts a folder left from an earlier run.
        std::filesystem::create_directories(_folder);
        _world.Scenes().AddSource(std::make_shared<Core::SceneFileSource>(_folder.string()));
    }

    /// Writes scenes/<name>.json with one object holding `component` and loads it.
    void Load(const std::string& name, const std::string& component)
    {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before LoadScene opens the file. A named stream could leave the text in its buffer.
        // Opening also empties a file left from an earlier run.
        std::ofstream(_folder / (name + ".json"))
            << R"({"objects": [{"name": "Thing", "components": [)" << component << "]}]}";
        _world.Scenes().LoadScene(name);
    }

    // Returns the message of the DataError the load throws. Other exception types pass through and
    // fail the test, and a load that succeeds gives "no error", which holds none of the texts the
    // bad cases look for.
    std::string LoadError(const std::string& name, const std::string& component)
    {
        try {
            Load(name, component);
        } catch (const Core::DataError& error) {
            return error.what();
        }
        return "no error";
    }

    Core::World _world;
    std::filesystem::path _folder = std::filesystem::path(GLACEMUT_TEST_OUTPUT_DIR) / "render-scenes";
};

TEST_F(RenderTypesTest, MeshAndMaterialAreBuiltFromTheirDescriptions)
{
    Load("Good", R"({"type": "MeshRenderer", "isStatic": true,
                     "mesh": {"shape": "Cylinder", "radius": 0.5, "height": 2, "segments": 6},
                     "material": {"colour": "#FF0000", "shading": "Flat",
                                  "generated": {"pattern": "Stripes", "width": 8, "height": 8, "period": 2}}})");
    const MeshRenderer* r = _world.FindObjectOfType<MeshRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->IsStatic);
    // Six segments give 12 triangles around the side and 6 for each of the two caps: 12 + 6 + 6 =
    // 24.
    EXPECT_EQ(r->GetMesh()->Data().TriangleCount(), 24u);
    EXPECT_EQ(r->SharedMaterial()->GetShading(), Shading::Flat);
    // "#FF0000" has no alpha digits, so alpha has to come out as 1.
    EXPECT_EQ(r->SharedMaterial()->Colour(), Math::Vec4(1, 0, 0, 1));
    ASSERT_NE(r->SharedMaterial()->MainTexture(), nullptr);
    EXPECT_EQ(r->SharedMaterial()->MainTexture()->Width(), 8);
}

TEST_F(RenderTypesTest, CameraTargetTextureFromADescriptor)
{
    Load("Preview", R"({"type": "Camera", "targetTexture": {"width": 96, "height": 64}})");
    const Camera* camera = _world.FindObjectOfType<Camera>();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(camera->TargetTexture, nullptr);
    EXPECT_EQ(camera->TargetTexture->Width(), 96);
    // 96 / 64 = 1.5: the aspect follows the target texture.
    EXPECT_FLOAT_EQ(camera->Aspect(), 1.5f);
}

struct BadCase {
    // Serves as both the scene's file name and the test's name, so it must be unique and, as
    // GoogleTest requires, made of letters, digits or underscores.
    const char* Name;
    const char* Component;
    const char* Expected; ///< Must appear in the message.
};

class RenderTypesBadData : public RenderTypesTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(RenderTypesBadData, FailsNamingTheFileAndTheField)
{
    const std::string message = LoadError(GetParam().Name, GetParam().Component);
    // The file and the field are searched for separately, so the wording between them can change
    // freely.
    EXPECT_NE(message.find(std::string(GetParam().Name) + ".json"), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().Expected), std::string::npos) << message;
}

// The first case expects the path with its component index and the broken rule; the others expect
// only the field. A missing or escaping texture path must be refused during the load, and a target
// 100000 wide is refused though its height of 4 is ordinary.
INSTANTIATE_TEST_SUITE_P(
    Scenes, RenderTypesBadData,
    ::testing::Values(BadCase{"NegativeRadius",
                              R"({"type": "MeshRenderer", "mesh": {"shape": "Sphere", "radius": -1}})",
                              "components[0].mesh: Sphere: radius must be greater than 0"},
                      BadCase{"UnknownShape", R"({"type": "MeshRenderer", "mesh": {"shape": "Blob"}})", "mesh.shape"},
                      BadCase{"MissingPng",
                              R"({"type": "MeshRenderer", "material": {"texture": "Textures/NoSuchVest"}})",
                              "material.texture"},
                      BadCase{"EscapingPath", R"({"type": "MeshRenderer", "material": {"texture": "../secret"}})",
                              "material.texture"},
                      BadCase{"HugeTarget", R"({"type": "Camera", "targetTexture": {"width": 100000, "height": 4}})",
                              "targetTexture"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace Engine::Render
