/*
 * Gives each loader test a clean start and small helpers to write, load and inspect scenes. SetUp
 * registers the test types, empties a scratch folder, points Resources at it and lets the current
 * world read scene files. A test then writes documents, loads them and looks at the objects or at
 * the hook calls in Settings::Events. TearDown restores the state that outlives the fixture.
 */
#include "LoaderFixture.h"

#include "engine/core/SceneFileSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/data/FileSystem.h"

namespace LoaderTest {

using namespace Engine::Core;

void Settings::Awake()
{
    // Noted before the singleton check, so an instance that gives way still leaves an Awake entry.
    Events.push_back("Awake " + Name() + " score " + std::to_string(Score));
    // A singleton asset: a second live instance gives way to the first.
    Settings* first = Resources::FindFirstLoaded<Settings>();
    // The search may return this very instance, and both must be marked Singleton before the
    // newcomer is destroyed.
    if (Singleton && first != nullptr && first != this && first->Singleton) {
        Asset::Destroy(*this);
    }
}

void RegisterTypes()
{
    TypeRegistry& types = TypeRegistry::Main();
    types.Enum<Kind>("LoaderKind", {{"Small", Kind::Small}, {"Large", Kind::Large}});
    types.Record<Weights>("LoaderWeights").Field("weight", &Weights::Weight).Field("steps", &Weights::Steps);
    types.Asset<Settings>("TestSettings")
        .Field("score", &Settings::Score)
        .Field("singleton", &Settings::Singleton)
        .Field("prefab", &Settings::Prefab)
        .Field("other", &Settings::Other);
    // SpeedAtAwake is not registered: Mover::Awake copies Speed into it, which shows whether
    // fields were filled before the hook.
    types.Component<Mover>("LoaderMover")
        .Field("speed", &Mover::Speed)
        .Field("count", &Mover::Count)
        .Field("flag", &Mover::Flag)
        .Field("label", &Mover::Label)
        .Field("offset", &Mover::Offset)
        .Field("turn", &Mover::Turn)
        .Colour("tint", &Mover::Tint)
        .Field("size", &Mover::Size)
        .Field("list", &Mover::List)
        .Field("nested", &Mover::Nested)
        .Field("target", &Mover::Target)
        .Field("peer", &Mover::Peer)
        .Field("config", &Mover::Config);
    types.Component<Plain>("LoaderPlain");
}

void LoaderFixture::SetUp()
{
    RegisterTypes();
    // Events is static and would otherwise carry entries over from the previous test.
    Settings::Events.clear();
    _assets = std::filesystem::path(GLACEMUT_TEST_OUTPUT_DIR) / "loader" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name() / "assets";
    std::filesystem::remove_all(_assets);
    std::filesystem::create_directories(_assets / "scenes");
    Resources::SetAssetsDir(_assets.string());
    _world.MakeCurrent();
    _world.Scenes().AddSource(std::make_shared<SceneFileSource>());
    Log::SetStderrEnabled(false);
}

void LoaderFixture::TearDown()
{
    Resources::UnloadAll();
    Resources::SetAssetsDir(GLACEMUT_ASSETS_DIR);
    Log::SetStderrEnabled(true);
}

void LoaderFixture::Write(const std::string& relativePath, const std::string& text) const
{
    // ASSERT_TRUE leaves only this function; the calling test is marked as failed but runs on.
    ASSERT_TRUE(FileSystem::WriteText((_assets / relativePath).string(), text));
}

void LoaderFixture::LoadScene(const std::string& name) { _world.Scenes().LoadScene(name); }

std::string LoaderFixture::SceneError(const std::string& document)
{
    Write("scenes/T.json", document);
    try {
        LoadScene("T");
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

GameObject* LoaderFixture::Find(const std::string& name) const
{
    GameObject* found = nullptr;
    _world.VisitObjects(
        [&](GameObject& object) {
            // The first match is kept, and returning false from then on tells the visit to stop.
            if (found == nullptr && object.Name() == name) {
                found = &object;
            }
            return found == nullptr;
        },
        true);
    return found;
}

} // namespace LoaderTest
