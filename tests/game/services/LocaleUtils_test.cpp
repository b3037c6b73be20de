/*
 * Checks which of three word forms goes with a number under the Russian plural rules.
 */
#include "game/services/LocaleUtils.h"

#include <gtest/gtest.h>

namespace Game::Services {
namespace {

TEST(LocaleUtils, RussianPluralForms)
{
    struct Case {
        int value;
        std::string_view expected;
    };
    // The last digit decides except for 11 to 14: 21 gives "one", but 11 and 111 give "many".
    // Negative values give "many" throughout, even -1.
    const Case cases[] = {
        {1, "one"},    {21, "one"},   {101, "one"}, {2, "few"},   {3, "few"},    {4, "few"},   {22, "few"},
        {0, "many"},   {5, "many"},   {11, "many"}, {12, "many"}, {14, "many"},  {19, "many"}, {25, "many"},
        {111, "many"}, {112, "many"}, {-1, "many"}, {-2, "many"}, {-11, "many"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LocaleUtils::GetForm(c.value, "one", "few", "many"), c.expected) << c.value;
    }
}

} // namespace
} // namespace Game::Services
