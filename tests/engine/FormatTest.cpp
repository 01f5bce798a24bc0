/*
 * Checks that Format fills the placeholders it understands and copies the others unchanged.
 */
#include "engine/core/Format.h"

#include <gtest/gtest.h>

namespace engine
{

TEST(Format, FillsPlaceholdersAndLeavesWhatItCannotFill)
{
    EXPECT_EQ(Format("{1}:{0:00}:{2:00}", 5, "分", -3), "分:05:-03");
    // The .25 rounds to .3.
    EXPECT_EQ(Format("{0:N1} {1:N1} {2:N0}", 1234567.25, 12, -100000), "1,234,567.3 12.0 -100,000");
    EXPECT_EQ(Format("{0} {1}", 42.5f, 0.1f), "42.5 0.1");
    EXPECT_EQ(Format("{ {0} } {1} {x} {0:Q} {", 7), "{ 7 } {1} {x} {0:Q} {");
    // Inserted text is not searched for placeholders again.
    EXPECT_EQ(Format("{0}{1}", "{1}", "x"), "{1}x");
}

} // namespace engine
