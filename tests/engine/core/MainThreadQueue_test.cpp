// Posting work to the main thread from other threads.
#include "CoreTestSupport.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

#include <atomic>
#include <thread>

using namespace CoreTest;
using namespace Engine::Core;

namespace {

// Four threads post while this thread is already draining, so posting and running overlap.
TEST(MainThreadQueueTest, PostsFromManyThreadsAllRunOnTheDrainingThreadInPerThreadOrder)
{
    MainThreadQueue queue;
    constexpr int c_threads = 4;
    constexpr int c_posts = 500;
    // The actions run on the draining thread alone, so these vectors need no lock.
    std::vector<std::vector<int>> seen(c_threads);
    const auto mainThread = std::this_thread::get_id();
    std::atomic<int> wrongThread{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < c_threads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < c_posts; ++i) {
                // The thread and post numbers are copied because the loop variables have moved on
                // by the time the action runs.
                queue.Post([&, t, i] {
                    if (std::this_thread::get_id() != mainThread) {
                        ++wrongThread;
                    }
                    seen[t].push_back(i);
                });
            }
        });
    }
    std::size_t ran = 0;
    // Drain returns how many actions it ran and may find the queue empty for a moment, so the loop
    // goes on until all 4 * 500 = 2000 are counted.
    while (ran < static_cast<std::size_t>(c_threads * c_posts)) {
        ran += queue.Drain();
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(wrongThread.load(), 0);
    for (const auto& perThread : seen) {
        ASSERT_EQ(perThread.size(), static_cast<std::size_t>(c_posts));
        // Only the order within one thread is checked; how the threads interleave is left open.
        EXPECT_TRUE(std::is_sorted(perThread.begin(), perThread.end()));
    }
}

TEST(MainThreadQueueTest, PostingFromInsideTheDrainExtendsTheSameDrain)
{
    MainThreadQueue queue;
    std::vector<int> order;
    queue.Post([&] {
        order.push_back(1);
        // Posted while action 1 runs, this goes behind the waiting action 2, giving 1, 2, 3, and
        // it still counts towards the same Drain.
        queue.Post([&] { order.push_back(3); });
    });
    queue.Post([&] { order.push_back(2); });
    EXPECT_EQ(queue.Drain(), 3u);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(queue.Pending(), 0u);
}

TEST(MainThreadQueueTest, AThrowingActionEndsTheDrainAndTheRestRunsInTheNextOne)
{
    MainThreadQueue queue;
    int ran = 0;
    queue.Post([] { throw std::runtime_error("ad callback failed"); });
    queue.Post([&] { ++ran; });
    EXPECT_THROW(queue.Drain(), std::runtime_error);
    EXPECT_EQ(ran, 0);
    // One is left, not two: the action that threw has been taken off the queue and will not run
    // again.
    EXPECT_EQ(queue.Pending(), 1u);
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(ran, 1);
    queue.Post([&] { ++ran; });
    // Clear drops the waiting action without running it, so the next Drain has nothing to do.
    queue.Clear();
    EXPECT_EQ(queue.Drain(), 0u);
}

class WorldQueueTest : public CoreFixture {};

TEST_F(WorldQueueTest, TheWorldDrainsItsQueueBeforeTheFrameUpdates)
{
    struct Reader : Component {
        void Update() override { Journal().push_back("Update"); }
    };
    world.CreateGameObject("R").AddComponent<Reader>();
    std::thread worker([&] { world.MainThread().Post([] { Journal().push_back("posted"); }); });
    // Joining first makes sure the post is in the queue when the frame starts.
    worker.join();
    world.Frame(0.001);
    EXPECT_EQ(Take(), (Calls{"posted", "Update"}));
}

TEST_F(WorldQueueTest, AThrowingPostIsReportedAndTheFrameGoesOn)
{
    LogCapture log;
    // Unlike a bare Drain, the frame catches the exception and logs it. The action behind it
    // waits, so the journal is empty after this frame and filled by the next.
    world.MainThread().Post([] { throw std::runtime_error("late callback"); });
    world.MainThread().Post([] { Journal().push_back("next frame"); });
    world.Frame(0.001);
    EXPECT_TRUE(log.Contains("main-thread action threw: late callback"));
    EXPECT_TRUE(Take().empty());
    world.Frame(0.001);
    EXPECT_EQ(Take(), (Calls{"next frame"}));
}

} // namespace
