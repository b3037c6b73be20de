// The draw path allocates nothing once a steady scene has been drawn: on a
// phone an allocation per object per frame is a stutter waiting to happen.
// Counted by replacing the global allocation functions in this test binary;
// they only count, then defer to malloc.
#include "tests/engine/render/RenderFixture.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> s_allocations{ 0 };
}

void* operator new(std::size_t size)
{
    ++s_allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace Engine::Render::Testing {
namespace {

class DrawAllocationTest : public RenderFixture {};

TEST_F(DrawAllocationTest, SteadySceneDrawsWithoutAllocating)
{
    World().Scenes().LoadScene("RenderTest");
    RenderFrames(30); // meshes uploaded, batches baked, effect arrays grown
    const long before = s_allocations.load();
    for (int i = 0; i < 5; ++i)
        System().RenderNow();
    EXPECT_EQ(s_allocations.load() - before, 0);
}

} // namespace
} // namespace Engine::Render::Testing
