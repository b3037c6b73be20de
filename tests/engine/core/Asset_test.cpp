// The data-asset base: shared instances, lifecycle hooks, destroy at once.
#include "CoreTestSupport.h"

#include "engine/core/Asset.h"

using namespace CoreTest;
using namespace Engine::Core;

namespace {

// Like the game's constants: a second live instance destroys itself in Awake.
class Constants : public Asset {
public:
    static inline Constants* Instance = nullptr;
    float CurrentSpeed = 0;
    void Awake() override
    {
        // Destroying happens inside Awake and returns before the journal entry, so a second
        // instance leaves only OnDestroy behind.
        if (Instance != nullptr && Instance != this) {
            World::Instance().Destroy(*this);
            return;
        }
        Instance = this;
        Journal().push_back("Awake");
    }
    void OnEnable() override { Journal().push_back("OnEnable"); }
    void OnDisable() override
    {
        CurrentSpeed = 0; // run-time state resets whenever the asset is disabled or unloaded
        Journal().push_back("OnDisable");
    }
    void OnDestroy() override
    {
        Journal().push_back("OnDestroy");
        // Without this check the end of the second instance would clear the pointer to the first.
        if (Instance == this) {
            Instance = nullptr;
        }
    }
};

class AssetTest : public CoreFixture {
protected:
    // The assets live on the stack of a test and may go without OnDestroy. A pointer left over
    // would dangle and make the next test's first asset destroy itself.
    ~AssetTest() override { Constants::Instance = nullptr; }
};

TEST_F(AssetTest, SecondInstanceDestroysItselfAtOnceAndTheFirstStays)
{
    Constants first;
    Constants second;
    first.RunStart();
    second.RunStart();
    // Awake and OnEnable come from the first, OnDestroy from the second.
    EXPECT_EQ(Take(), (Calls{"Awake", "OnEnable", "OnDestroy"})) << "the second never enables";
    EXPECT_EQ(Constants::Instance, &first);
    EXPECT_TRUE(second.IsDestroyed());
    EXPECT_FALSE(Handle<Constants>(second));
    EXPECT_TRUE(Handle<Constants>(first));
}

TEST_F(AssetTest, StopResetsRunTimeStateAndDestroyMakesHandlesAbsent)
{
    Constants asset;
    Handle<Asset> handle(asset);
    asset.RunStart();
    asset.CurrentSpeed = 4;
    asset.RunStop();
    EXPECT_EQ(asset.CurrentSpeed, 0);
    asset.RunEnable();
    EXPECT_TRUE(asset.IsEnabled());
    // Drops the calls made so far, so the next comparison sees only those caused by destroying.
    Take();
    world.Destroy(asset);
    EXPECT_EQ(Take(), (Calls{"OnDisable", "OnDestroy"}));
    EXPECT_FALSE(handle);
    Asset::Destroy(asset);
    EXPECT_TRUE(Take().empty()) << "destroying twice does nothing";
}

} // namespace
