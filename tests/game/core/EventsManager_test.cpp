#include "game/core/EventsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Game::Core {
namespace {

enum class PlayerEvents { PoseChanged = 0, FinishLevel = 1 };
enum class HeaderUIEvents { OnPause = 0, OnLeaderBoard = 1 };
enum class PoseState { None, Regular, Switch };

std::vector<std::string> g_calls;

void StaticOnPause(bool paused) { g_calls.push_back(paused ? "static:true" : "static:false"); }

// A subscriber that records its calls under its name.
struct Listener {
    explicit Listener(std::string name) : Name(std::move(name)) {}
    void OnEvent() { g_calls.push_back(Name); }
    void OnOther() { g_calls.push_back(Name + ":other"); }
    void OnPause(bool paused) { g_calls.push_back(Name + (paused ? ":true" : ":false")); }
    void OnPose(const PoseState& pose) { g_calls.push_back(Name + ":pose" + std::to_string(static_cast<int>(pose))); }
    std::string Name;
};

// A subscriber whose handler changes the subscriptions while a publish runs.
struct Meddler {
    void UnsubscribeSelf()
    {
        g_calls.push_back("meddler");
        Bus->UnSubscribe(PlayerEvents::FinishLevel, MakeHandler<&Meddler::UnsubscribeSelf>(this));
    }
    void SubscribeOther()
    {
        g_calls.push_back("meddler");
        Bus->Subscribe(PlayerEvents::FinishLevel, MakeHandler<&Listener::OnEvent>(Late));
    }
    void Throw() { throw std::runtime_error("handler failed"); }
    EventsManager* Bus = nullptr;
    Listener* Late = nullptr;
};

struct TrackedListener : Listener, LifetimeTracked {
    using Listener::Listener;
};

class EventsManagerTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    EventsManager _bus;
    Listener _a{"a"};
    Listener _b{"b"};
};

TEST_F(EventsManagerTest, SameValueOfAnotherEnumIsAnotherEvent)
{
    _bus.Subscribe(PlayerEvents::FinishLevel, MakeHandler<&Listener::OnEvent>(&_a));
    _bus.Publish(HeaderUIEvents::OnLeaderBoard);
    EXPECT_TRUE(g_calls.empty());
    _bus.Publish(PlayerEvents::FinishLevel);
    EXPECT_EQ(g_calls, std::vector<std::string>{"a"});
}

TEST_F(EventsManagerTest, HandlersRunInOrderWithDuplicatesAndOneUnSubscribeRemovesOne)
{
    const auto a = MakeHandler<&Listener::OnEvent>(&_a);
    _bus.Subscribe(PlayerEvents::FinishLevel, a);
    _bus.Subscribe(PlayerEvents::FinishLevel, MakeHandler<&Listener::OnEvent>(&_b));
    _bus.Subscribe(PlayerEvents::FinishLevel, a);
    _bus.Publish(PlayerEvents::FinishLevel);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b", "a"}));

    // The most recent equal handler goes: a, b remain in that order.
    g_calls.clear();
    _bus.UnSubscribe(PlayerEvents::FinishLevel, MakeHandler<&Listener::OnEvent>(&_a));
    _bus.Publish(PlayerEvents::FinishLevel);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(EventsManagerTest, HandlerEqualityIsObjectAndMethod)
{
    const auto aEvent = MakeHandler<&Listener::OnEvent>(&_a);
    EXPECT_EQ(aEvent, MakeHandler<&Listener::OnEvent>(&_a));
    EXPECT_FALSE(aEvent == MakeHandler<&Listener::OnEvent>(&_b));
    EXPECT_FALSE(aEvent == MakeHandler<&Listener::OnOther>(&_a));
    EXPECT_EQ(MakeHandler<&StaticOnPause>(), MakeHandler<&StaticOnPause>());

    // Removing a never-subscribed handler changes nothing.
    _bus.Subscribe(PlayerEvents::FinishLevel, aEvent);
    _bus.UnSubscribe(PlayerEvents::FinishLevel, MakeHandler<&Listener::OnOther>(&_a));
    _bus.UnSubscribe(PlayerEvents::FinishLevel, MakeHandler<&Listener::OnEvent>(&_b));
    EXPECT_EQ(_bus.HandlerCount(PlayerEvents::FinishLevel), 1u);
}

TEST_F(EventsManagerTest, FirstSubscriptionFixesThePayloadKind)
{
    _bus.Subscribe(HeaderUIEvents::OnPause, MakeHandler<&Listener::OnPause>(&_a));
    _bus.Subscribe(HeaderUIEvents::OnPause, MakeHandler<&Listener::OnEvent>(&_b)); // wrong kind: ignored
    _bus.Subscribe(HeaderUIEvents::OnPause, MakeHandler<&StaticOnPause>());

    struct Case {
        const char* name;
        void (*publish)(EventsManager&);
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"no payload", [](EventsManager& bus) { bus.Publish(HeaderUIEvents::OnPause); }, {}},
        {"float payload", [](EventsManager& bus) { bus.Publish(HeaderUIEvents::OnPause, 1.0f); }, {}},
        {"bool payload",
         [](EventsManager& bus) { bus.Publish(HeaderUIEvents::OnPause, true); },
         {"a:true", "static:true"}},
    };
    for (const Case& c : cases) {
        g_calls.clear();
        c.publish(_bus);
        EXPECT_EQ(g_calls, c.expected) << c.name;
    }

    // A wrong-kind UnSubscribe leaves the bool handlers alone.
    _bus.UnSubscribe(HeaderUIEvents::OnPause, MakeHandler<&Listener::OnEvent>(&_a));
    EXPECT_EQ(_bus.HandlerCount<bool>(HeaderUIEvents::OnPause), 2u);
    EXPECT_EQ(_bus.HandlerCount(HeaderUIEvents::OnPause), 0u);
}

TEST_F(EventsManagerTest, EnumPayloadReachesConstRefHandlers)
{
    _bus.Subscribe(PlayerEvents::PoseChanged, MakeHandler<&Listener::OnPose>(&_a));
    _bus.Publish(PlayerEvents::PoseChanged, PoseState::Switch);
    EXPECT_EQ(g_calls, std::vector<std::string>{"a:pose2"});
}

TEST_F(EventsManagerTest, UnSubscribeByIdKeepsTheKind)
{
    _bus.Subscribe(HeaderUIEvents::OnPause, MakeHandler<&Listener::OnPause>(&_a));
    _bus.UnSubscribe(HeaderUIEvents::OnPause);
    _bus.Publish(HeaderUIEvents::OnPause, true);
    EXPECT_TRUE(g_calls.empty());

    _bus.Subscribe(HeaderUIEvents::OnPause, MakeHandler<&Listener::OnEvent>(&_a)); // other kind: ignored
    _bus.Subscribe(HeaderUIEvents::OnPause, MakeHandler<&Listener::OnPause>(&_b));
    _bus.Publish(HeaderUIEvents::OnPause, false);
    EXPECT_EQ(g_calls, std::vector<std::string>{"b:false"});

    // UnSubscribeAll forgets the kinds too.
    _bus.UnSubscribeAll();
    _bus.Subscribe(HeaderUIEvents::OnPause, MakeHandler<&Listener::OnEvent>(&_a));
    EXPECT_EQ(_bus.HandlerCount(HeaderUIEvents::OnPause), 1u);
}

TEST_F(EventsManagerTest, SelfUnsubscribeDuringPublishKeepsTheRestOfThatPublish)
{
    Meddler meddler{&_bus, nullptr};
    _bus.Subscribe(PlayerEvents::FinishLevel, MakeHandler<&Meddler::UnsubscribeSelf>(&meddler));
    _bus.Subscribe(PlayerEvents::FinishLevel, MakeHandler<&Listener::OnEvent>(&_a));
    _bus.Publish(PlayerEvents::FinishLevel);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"meddler", "a"}));

    g_calls.clear();
    _bus.Publish(PlayerEvents::FinishLevel);
    EXPECT_EQ(g_calls, std::vector<std::string>{"a"});
}

TEST_F(EventsManagerTest, SubscribeDuringPublishShowsFromTheNextPublish)
{
    Meddler meddler{&_bus, &_b};
    _bus.Subscribe(PlayerEvents::FinishLevel, MakeHandler<&Meddler::SubscribeOther>(&meddler));
    _bus.Publish(PlayerEvents::FinishLevel);
    EXPECT_EQ(g_calls, std::vector<std::string>{"meddler"});

    g_calls.clear();
    _bus.Publish(PlayerEvents::FinishLevel);
    // The b added by this publish waits for the next one.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"meddler", "b"}));
    EXPECT_EQ(_bus.HandlerCount(PlayerEvents::FinishLevel), 3u);
}

TEST_F(EventsManagerTest, ThrowingHandlerEndsThePublishAndReachesThePublisher)
{
    Meddler meddler;
    _bus.Subscribe(PlayerEvents::FinishLevel, MakeHandler<&Listener::OnEvent>(&_a));
    _bus.Subscribe(PlayerEvents::FinishLevel, MakeHandler<&Meddler::Throw>(&meddler));
    _bus.Subscribe(PlayerEvents::FinishLevel, MakeHandler<&Listener::OnEvent>(&_b));
    EXPECT_THROW(_bus.Publish(PlayerEvents::FinishLevel), std::runtime_error);
    EXPECT_EQ(g_calls, std::vector<std::string>{"a"});
}

TEST_F(EventsManagerTest, HandlerOfADestroyedOwnerIsSkipped)
{
    auto doomed = std::make_unique<TrackedListener>("doomed");
    _bus.Subscribe(PlayerEvents::FinishLevel, MakeHandler<&Listener::OnEvent>(doomed.get()));
    _bus.Subscribe(PlayerEvents::FinishLevel, MakeHandler<&Listener::OnEvent>(&_a));
    doomed.reset(); // destroyed without unsubscribing
    _bus.Publish(PlayerEvents::FinishLevel);
    EXPECT_EQ(g_calls, std::vector<std::string>{"a"});
    // Kept, as a subscriber that never unsubscribed would be.
    EXPECT_EQ(_bus.HandlerCount(PlayerEvents::FinishLevel), 2u);
}

TEST(EventsManagerInstance, IsOneForTheApplication)
{
    EXPECT_EQ(&EventsManager::Instance(), &EventsManager::Instance());
}

} // namespace
} // namespace Game::Core
