#include "MonoHelperFixture.h"

#include <atomic>
#include <thread>
#include <utility>

namespace Game::Core::Testing {
namespace {

using Engine::Core::Routine;

// Runs on the main thread when the host drains the queue.
Routine Record(std::vector<std::pair<int, int>>* ran, int thread, int seq)
{
    ran->emplace_back(thread, seq);
    co_return;
}

class MainThreadPostingTest : public MonoHelperFixture {};

TEST_F(MainThreadPostingTest, EightThreadsPostWhileTheLoopRuns)
{
    constexpr int c_threads = 8;
    constexpr int c_posts = 2000;
    MonoHelper::Instance();
    std::vector<std::pair<int, int>> ran;
    std::atomic<int> finished{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < c_threads; ++t) {
        threads.emplace_back([&, t] {
            while (!go.load()) {
                std::this_thread::yield();
            }
            for (int i = 0; i < c_posts; ++i) {
                MonoHelper::StartCoroutineOnMainThread(Record(&ran, t, i));
            }
            finished.fetch_add(1);
        });
    }
    go.store(true);
    int frames = 0;
    // Frames keep running while the threads post; one more frame after the
    // last post drains what is left.
    while (finished.load() < c_threads) {
        world.Frame(0.016);
        ++frames;
    }
    world.Frame(0.016);
    for (auto& thread : threads) {
        thread.join();
    }

    ASSERT_EQ(ran.size(), static_cast<std::size_t>(c_threads * c_posts));
    std::vector<int> next(c_threads, 0);
    for (const auto& [thread, seq] : ran) {
        ASSERT_EQ(seq, next[thread]) << "thread " << thread << " out of order";
        ++next[thread];
    }
    EXPECT_GT(frames, 0);
}

} // namespace
} // namespace Game::Core::Testing
