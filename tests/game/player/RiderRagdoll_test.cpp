// The crash rag-doll template: the bird's own skinned mesh on the rag-doll's
// bodies, dressed by its decorator, with PlayerRagdoll on its root.
#include "tests/game/player/RiderModelFixture.h"

#include "engine/anim/Jobs.h"
#include "engine/anim/SkinnedModel.h"
#include "engine/core/Transform.h"
#include "engine/physics/ColliderShapes.h"
#include "engine/physics/RagdollBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/player/PlayerDecorator.h"
#include "game/player/PlayerRagdoll.h"

#include <glm/geometric.hpp>

namespace Game::Player {
namespace {

class RiderRagdollTest : public Testing::RiderModelFixture {
protected:
    void SetUp() override
    {
        RiderModelFixture::SetUp();
        _physics = std::make_unique<Engine::Physics::PhysicsSystem>(*_world);
        Engine::Core::GameObject& ground = _world->CreateGameObject("Ground");
        ground.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        ground.AddComponent<Engine::Physics::BoxCollider>().SetSize({20.0f, 1.0f, 20.0f});
        _doll = &MakeBird("Prefabs/RiderRagdoll");
        _doll->GetTransform().SetPosition({0.0f, 0.5f, 0.0f});
    }

    void TearDown() override
    {
        _world->Destroy(*_doll);
        Frames(1);
        _physics.reset();
        RiderModelFixture::TearDown();
    }

    Engine::Core::GameObject& Node(const char* name) const
    {
        return *_doll->GetComponent<Engine::Anim::SkinnedModel>()->FindNode(name);
    }

    std::unique_ptr<Engine::Physics::PhysicsSystem> _physics;
    Engine::Core::GameObject* _doll = nullptr;
};

TEST_F(RiderRagdollTest, TheTemplateCarriesEverythingTheCrashNeeds)
{
    EXPECT_NE(_doll->GetComponent<PlayerRagdoll>(), nullptr);
    EXPECT_NE(_doll->GetComponent<Engine::Physics::RagdollBody>(), nullptr);
    EXPECT_NE(_doll->GetComponent<PlayerDecorator>(), nullptr);
    EXPECT_NE(Node("Body").GetComponent<Engine::Render::SkinnedMeshRenderer>(), nullptr);
    EXPECT_NE(Node("Vest").GetComponent<Engine::Render::SkinnedMeshRenderer>(), nullptr);
    EXPECT_EQ(_doll->Layer(), 12) << "the Ragdoll layer, which the rider's own body ignores";
}

TEST_F(RiderRagdollTest, TheBonesFollowTheTumblingBodies)
{
    auto* body = _doll->GetComponent<Engine::Physics::RagdollBody>();
    body->AddImpulse({3.0f, 1.0f, 4.0f});
    Frames(90);
    std::vector<Engine::Physics::Pose> poses;
    body->BonePoses(poses);
    const Engine::Physics::RagdollTemplate& plan = body->Template();
    const Engine::Anim::Skeleton& nodes = _doll->GetComponent<Engine::Anim::SkinnedModel>()->Model()->Nodes;
    std::vector<Engine::Math::Mat4> rest(nodes.BoneCount());
    Engine::Anim::LocalToModelJob{&nodes, nodes.RestPose(), rest}.Run();
    for (const char* bone : {"Pelvis", "Chest", "Head", "UpperWingL", "LowerWingR", "ShinR"}) {
        const int b = plan.Find(bone);
        ASSERT_GE(b, 0) << bone;
        // Where the body's rest offset puts the visual bone (both rest frames are unrotated).
        const Engine::Physics::Pose& pose = poses[static_cast<std::size_t>(b)];
        const Engine::Math::Vec3 offset = Engine::Math::Vec3(rest[static_cast<std::size_t>(nodes.Find(bone))][3]) -
                                          plan.Bones[static_cast<std::size_t>(b)].RestPose.Position;
        const Engine::Math::Vec3 expected = pose.Position + pose.Rotation * offset;
        EXPECT_LT(glm::length(Node(bone).GetTransform().Position() - expected), 1e-3f) << bone;
    }
    EXPECT_GT(glm::length(Node("Head").GetTransform().Position() - Engine::Math::Vec3(0.0f, 1.48f, 0.0f)), 0.2f)
        << "the doll has moved from where it started";
}

TEST_F(RiderRagdollTest, TheRagdollWearsTheOutfit)
{
    auto* decorator = _doll->GetComponent<PlayerDecorator>();
    decorator->UpdateStyle({Game::Model::AssetSubTypes::Hat_6, Game::Model::AssetSubTypes::VestCowboy});
    Frames(2);
    Engine::Core::GameObject* hat = decorator->GetObject(Game::Model::AssetSubTypes::Hat_6);
    ASSERT_NE(hat, nullptr);
    EXPECT_TRUE(hat->ActiveInHierarchy());
    EXPECT_EQ(hat->GetTransform().Parent(), &Node("Head").GetTransform());
    const auto* vest = Node("Vest").GetComponent<Engine::Render::MeshRenderer>()->DrawnMaterial();
    EXPECT_NE(vest->MainTexture()->Name().find("VestCowboy"), std::string::npos);
}

} // namespace
} // namespace Game::Player
