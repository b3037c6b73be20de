// The two small components of the rider templates: the pom-pom that faces
// the camera and the centre-of-mass marker.
#include "tests/game/player/RiderModelFixture.h"

#include "engine/core/Log.h"
#include "engine/core/SceneFile.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/player/CenterOfMassHelper.h"
#include "game/player/PlayerDecorator.h"
#include "game/player/PomponHelper.h"

#include <glm/geometric.hpp>

namespace Game::Player {
namespace {

using Engine::Math::Vec3;

class RiderHelpersTest : public Testing::RiderModelFixture {};

TEST_F(RiderHelpersTest, ThePomponFacesTheCameraAfterTheUpdatesWhereverTheHeadTurns)
{
    Engine::Core::GameObject& camera = _world->CreateGameObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<Engine::Render::Camera>();
    camera.GetTransform().SetPosition({3.0f, 2.0f, -4.0f});
    Engine::Core::GameObject& bird = MakeBird();
    auto* decorator = bird.GetComponent<PlayerDecorator>();
    decorator->UpdateStyle({Game::Model::AssetSubTypes::HatBeanie});
    Engine::Core::GameObject* hat = decorator->GetObject(Game::Model::AssetSubTypes::HatBeanie);
    ASSERT_NE(hat, nullptr);
    PomponHelper* pompon = hat->GetComponentInChildren<PomponHelper>();
    ASSERT_NE(pompon, nullptr);
    for (const float yaw : {0.0f, 90.0f, 200.0f}) {
        bird.GetTransform().SetRotation(Engine::Math::Euler(0.0f, yaw, 0.0f));
        Frames(1);
        const Vec3 toCamera = glm::normalize(camera.GetTransform().Position() - pompon->GetTransform().Position());
        EXPECT_GT(glm::dot(pompon->GetTransform().Forward(), toCamera), 0.9999f) << yaw;
    }
}

TEST_F(RiderHelpersTest, TheCentreOfMassMovesToTheMarker)
{
    const Engine::Core::JsonDocument document = Engine::Core::ParseJson("Rider.json", R"({"objects": [
        {"id": "rider", "name": "Rider", "components": [{"type": "Rigidbody"},
                                                          {"type": "CenterOfMassHelper", "center": {"ref": "center"}}]},
        {"id": "center", "name": "Center", "parent": "rider", "position": [0, 0.25, -0.1]}]})");
    Engine::Core::GameObject& plan = Engine::Core::SceneFile::BuildTemplate("Rider.json", document.Root(), *_world);
    Engine::Core::GameObject& rider = _world->Instantiate(plan);
    EXPECT_LT(glm::length(rider.GetComponent<Engine::Physics::Rigidbody>()->CenterOfMass() - Vec3(0.0f, 0.25f, -0.1f)),
              1e-6f);
}

TEST_F(RiderHelpersTest, WithoutAMarkerTheHelperSaysSoAndLeavesTheBodyAlone)
{
    Engine::Core::LogCapture log;
    Engine::Core::GameObject& rider = _world->CreateGameObject("Rider");
    rider.SetActive(false);
    auto& body = rider.AddComponent<Engine::Physics::Rigidbody>();
    rider.AddComponent<CenterOfMassHelper>();
    rider.SetActive(true);
    EXPECT_TRUE(log.Contains("(CenterOfMassHelper) Rider: needs a Rigidbody and a center marker"));
    EXPECT_LT(glm::length(body.CenterOfMass()), 1e-6f);
}

} // namespace
} // namespace Game::Player
