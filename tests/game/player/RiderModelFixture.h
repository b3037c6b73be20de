#pragma once
// A headless world with the animation system and every type the rider
// templates name, and a bird made from the shipped Prefabs/Bird template.
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderTypes.h"
#include "game/player/PlayerModelTypes.h"

#include <gtest/gtest.h>

#include <memory>

namespace Game::Player::Testing {

class RiderModelFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& types = Engine::Core::TypeRegistry::Main();
        static bool registered = false;
        if (!registered) {
            registered = true;
            Engine::Render::RegisterRenderTypes(types);
            Engine::Physics::RegisterPhysicsTypes(types);
            Engine::Anim::RegisterAnimTypes(types);
            RegisterRiderModelTypes(types);
        }
        _world = std::make_unique<Engine::Core::World>();
        _world->MakeCurrent();
        _world->AddSystem(_animation);
    }

    void TearDown() override
    {
        _world->RemoveSystem(_animation);
        _world.reset();
        Engine::Core::Resources::UnloadAll();
    }

    Engine::Core::GameObject& MakeBird(const char* path = "Prefabs/Bird")
    {
        Engine::Core::GameObject* bird = Engine::Core::Resources::Load<Engine::Core::GameObject>(path);
        EXPECT_NE(bird, nullptr) << path;
        return _world->Instantiate(*bird);
    }

    void Frames(int count, double dt = 1.0 / 60.0)
    {
        for (int i = 0; i < count; ++i)
            _world->Frame(dt);
    }

    Engine::Anim::AnimationSystem _animation;
    std::unique_ptr<Engine::Core::World> _world;
};

} // namespace Game::Player::Testing
