/*
 * Random numbers run from 0 to 32767 and are scaled down to a range below n, and the same seed
 * repeats the same sequence.
 */
#include "core/random.h"

#include <gtest/gtest.h>

namespace {

// The highest number must not reach n: 32767 * 10 / 32768 is 9.99, cut to 9. An n of 0 gives 0.
TEST(Random, ScalingStaysBelowN) {
  struct Case {
    int32_t r, n, expected;
  } cases[] = {{32767, 1, 0}, {32767, 10, 9}, {32767, 100, 99}, {0, 100, 0}, {12345, 0, 0}, {16384, 2, 1}};
  for (const Case& c : cases) EXPECT_EQ(scaleRandom(c.r, c.n), c.expected) << c.r << " of " << c.n;
}

TEST(Random, ASeedGivesTheSameSequenceInRange) {
  seedRandom(7);
  int32_t first[20];
  for (int32_t& value : first) {
    value = nextRandom();
    EXPECT_GE(value, 0);
    EXPECT_LE(value, 32767);
  }
  seedRandom(7);
  for (int32_t value : first) EXPECT_EQ(nextRandom(), value);
  for (int i = 0; i < 1000; ++i) {
    int32_t v = randomBelow(6);
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 6);
  }
}

}  // namespace
