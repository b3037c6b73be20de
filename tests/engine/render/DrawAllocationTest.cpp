// The draw path allocates nothing once a steady scene has been drawn: on a
// phone an allocation per object per frame is a stutter waiting to happen.
// Counted by replacing the global allocation functions in this test binary;
// they only count, then defer to malloc.
#include "tests/engine/render/RenderFixture.h"

#include <atomic>
#include <cstdlib>
#include <new>

// AddressSanitizer brings allocation functions of its own and reports ours as
// mismatched, so under it the counter is left out and the test skips.
#if defined(__SANITIZE_ADDRESS__)
#define GLACEMUT_COUNT_ALLOCATIONS 0
#else
#define GLACEMUT_COUNT_ALLOCATIONS 1
#endif

namespace {
std::atomic<long> s_allocations{0};

#if GLACEMUT_COUNT_ALLOCATIONS
// Out of line, so the compiler does not pair the inlined malloc and free
// across the replacement functions and warn about a mismatch that isn't one.
[[gnu::noinline]] void* CountedAllocate(std::size_t size)
{
    ++s_allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

[[gnu::noinline]] void CountedFree(void* p) noexcept { std::free(p); }
#endif
} // namespace

#if GLACEMUT_COUNT_ALLOCATIONS
void* operator new(std::size_t size) { return CountedAllocate(size); }
void operator delete(void* p) noexcept { CountedFree(p); }
void operator delete(void* p, std::size_t) noexcept { CountedFree(p); }
#endif

namespace Engine::Render::Testing {
namespace {

class DrawAllocationTest : public RenderFixture {};

TEST_F(DrawAllocationTest, SteadySceneDrawsWithoutAllocating)
{
    if (!GLACEMUT_COUNT_ALLOCATIONS)
        GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
    World().Scenes().LoadScene("RenderTest");
    RenderFrames(30); // meshes uploaded, batches baked, effect arrays grown
    const long before = s_allocations.load();
    for (int i = 0; i < 5; ++i)
        System().RenderNow();
    EXPECT_EQ(s_allocations.load() - before, 0);
}

} // namespace
} // namespace Engine::Render::Testing

namespace Engine::Render::Testing {
namespace {

// A debug view refills its lines every frame; once the list and the GPU buffer
// have grown, neither the refill nor the draw allocates.
TEST_F(DrawAllocationTest, DebugLinesRefilledEveryFrameAllocateNothing)
{
    if (!GLACEMUT_COUNT_ALLOCATIONS)
        GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
    World().Scenes().LoadScene("RenderTest");
    auto refill = [&] {
        DebugLines& lines = System().Lines();
        lines.Clear();
        for (int i = 0; i < 500; ++i)
            lines.Add(Math::Vec3(i * 0.01f, 0, 0), Math::Vec3(i * 0.01f, 1, 5), Math::Vec3(0, 1, 0));
    };
    refill();
    RenderFrames(30);
    const long before = s_allocations.load();
    for (int i = 0; i < 5; ++i) {
        refill();
        System().RenderNow();
    }
    EXPECT_EQ(s_allocations.load() - before, 0);
}

} // namespace
} // namespace Engine::Render::Testing
