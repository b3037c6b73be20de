/*
 * Tests ServiceLocator as a registry keyed by the type named at the call: what Get returns or
 * throws, what a second registration does, and when stored managers are disposed. The disposable
 * managers append to g_disposed, so the tests see both whether and in what order Dispose ran. Each
 * test has its own locator and starts with an empty g_disposed, while refused or absent entries
 * are checked through the log.
 */
#include "game/core/ServiceLocator.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Game::Core {
namespace {

using Engine::Core::LogCapture;

std::vector<std::string> g_disposed;

// Has no Dispose, so the locator must be able to hold and drop it without one.
struct PlainManager {
    int Value = 0;
};

struct DisposableManager : IDisposable {
    // A lazy entry builds its manager without arguments, which is how the default name gets into
    // g_disposed.
    explicit DisposableManager(std::string name = "lazy") : Name(std::move(name)) {}
    void Dispose() override { g_disposed.push_back(Name); }
    std::string Name;
};

// Does not derive from IDisposable, so storing a ScoreManager under this type shows whether
// disposal still reaches the concrete object.
struct IScore {
    virtual ~IScore() = default;
};
struct ScoreManager : IScore, IDisposable {
    void Dispose() override { g_disposed.push_back("score"); }
};

class ServiceLocatorTest : public ::testing::Test {
protected:
    void SetUp() override { g_disposed.clear(); }
    LogCapture _log;
    ServiceLocator _locator;
};

// A null entry counts as registered: Get returns nullptr instead of throwing, and a later
// registration with a real object is logged and ignored.
TEST_F(ServiceLocatorTest, NullManagerIsStoredAndBlocksASecondRegistration)
{
    _locator.RegisterNew<PlainManager>(nullptr);
    EXPECT_TRUE(_log.Contains("(ServiceLocator) Manager is Null, need to create new  instance"));
    EXPECT_EQ(_locator.Get<PlainManager>(), nullptr);

    _locator.RegisterNew(std::make_shared<PlainManager>());
    EXPECT_TRUE(_log.Contains("(ServiceLocator) Manager already registered! PlainManager"));
    EXPECT_EQ(_locator.Get<PlainManager>(), nullptr);
}

TEST_F(ServiceLocatorTest, KeysAreTheExactTypeNamed)
{
    auto score = std::make_shared<ScoreManager>();
    _locator.RegisterNew(score);
    EXPECT_EQ(_locator.Get<ScoreManager>(), score);
    // ScoreManager derives from IScore, but the lookup compares keys and does not search base
    // types.
    EXPECT_THROW(_locator.Get<IScore>(), ManagerNotRegisteredError);

    // Registered under the interface, the object is still disposed.
    _locator.RegisterNew<IScore>(std::make_shared<ScoreManager>());
    _locator.UnRegister<IScore>();
    EXPECT_EQ(g_disposed, std::vector<std::string>{"score"});
}

TEST_F(ServiceLocatorTest, MissingManagerThrowsWithItsName)
{
    try {
        _locator.Get<ScoreManager>();
        FAIL() << "expected a throw";
    } catch (const ManagerNotRegisteredError& e) {
        EXPECT_STREQ(e.what(), "Manager ScoreManager not registered");
    }
}

TEST_F(ServiceLocatorTest, UnRegisterDisposesRemovesAndLogsAbsentOnes)
{
    _locator.RegisterNew(std::make_shared<PlainManager>());
    _locator.UnRegister<PlainManager>();
    EXPECT_THROW(_locator.Get<PlainManager>(), ManagerNotRegisteredError);

    // Removing an absent manager is only logged, whereas Get throws for it.
    _locator.UnRegister<PlainManager>();
    EXPECT_TRUE(_log.Contains("(ServiceLocator) Manager not exist! PlainManager"));

    auto kept = std::make_shared<DisposableManager>("kept");
    _locator.RegisterNew(kept);
    _locator.UnRegister<DisposableManager>();
    EXPECT_EQ(g_disposed, std::vector<std::string>{"kept"});
    // A holder keeps a valid (disposed) object.
    EXPECT_EQ(kept->Name, "kept");
}

// The first Get builds the object and keeps it for later calls. UnRegister disposes that object
// but leaves the recipe, so the next Get builds another.
TEST_F(ServiceLocatorTest, LazyEntryCreatesOnceAndAgainAfterUnRegister)
{
    _locator.RegisterLazy<IDisposable, DisposableManager>();
    _locator.RegisterLazy<IDisposable, ScoreManager>(); // the first entry stays
    auto first = _locator.Get<IDisposable>();
    EXPECT_NE(dynamic_cast<DisposableManager*>(first.get()), nullptr);
    EXPECT_EQ(_locator.Get<IDisposable>(), first);

    _locator.UnRegister<IDisposable>();
    EXPECT_EQ(g_disposed, std::vector<std::string>{"lazy"});
    auto second = _locator.Get<IDisposable>();
    // first still holds the old object, so the new one cannot have reused its address and the
    // comparison is reliable.
    EXPECT_NE(second, first);
}

// Registered managers are disposed in the order they were added, and the hidden one follows.
// PlainManager leaves no entry, having nothing to dispose.
TEST_F(ServiceLocatorTest, DisposeOrderIsRegisteredThenHidden)
{
    _locator.RegisterNew(std::make_shared<DisposableManager>("a"));
    _locator.RegisterNew(std::make_shared<ScoreManager>());
    auto hidden = std::make_shared<DisposableManager>("hidden");
    _locator.RegisterHidden(hidden);
    _locator.RegisterHidden(hidden); // kept once
    _locator.RegisterNew(std::make_shared<PlainManager>());

    _locator.Dispose();
    EXPECT_EQ(g_disposed, (std::vector<std::string>{"a", "score", "hidden"}));
    EXPECT_THROW(_locator.Get<DisposableManager>(), ManagerNotRegisteredError);
}

TEST_F(ServiceLocatorTest, DisposeOfAnEmptyLocatorLeavesItUsable)
{
    _locator.Dispose();
    _locator.RegisterNew(std::make_shared<PlainManager>());
    EXPECT_NE(_locator.Get<PlainManager>(), nullptr);
    // Also shows that a successful registration logs nothing.
    EXPECT_TRUE(_log.Lines().empty());
}

} // namespace
} // namespace Game::Core
