/*
 * Checks that two generators with the same seed agree for 100 draws and that ranged draws stay in
 * bounds: the integer range leaves out its upper end, while the float ranges may reach theirs.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

using namespace Engine::Math;

TEST(Random, SameSeedSameSequenceAndRangesHold)
{
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(a.NextUInt(), b.NextUInt());

    Random r(7);
    bool sawMin = false, sawMaxMinusOne = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        sawMin |= v == 3;
        sawMaxMinusOne |= v == 5;
        const float f = r.Value();
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
        const float g = r.Range(-2.0f, 2.0f);
        ASSERT_GE(g, -2.0f);
        ASSERT_LE(g, 2.0f);
    }
    EXPECT_TRUE(sawMin && sawMaxMinusOne);
    EXPECT_EQ(r.Range(4, 4), 4);
    // The first argument stays the inclusive end when the two are reversed, so 6, 5 and 4 are
    // allowed.
    const int reversed = r.Range(6, 3);
    EXPECT_GT(reversed, 3);
    EXPECT_LE(reversed, 6);
}
