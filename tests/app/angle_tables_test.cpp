#include "core/angle_tables.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

TEST(AngleTables, DegreesUseTheGamesRadianFactor) {
  AngleTables tables;
  tables.build();
  EXPECT_EQ(tables.radDeg[180], static_cast<float>(180 * 0.017453292519444445));
  EXPECT_EQ(tables.cosDeg[0], 1.0f);
  EXPECT_NEAR(tables.cosDeg[90], 4.5e-11f, 1e-11f);  // not 0: the factor is a hair below pi / 180
  EXPECT_NEAR(tables.sinDeg[270], -1.0f, 1e-7f);
}

TEST(AngleTables, TenthsFollowTheRunningFloatStep) {
  AngleTables tables;
  tables.build();
  // Entry 900 sits at 90.0000013 degrees, so its cosine is slightly negative.
  EXPECT_NEAR(tables.cosTenth[900], -2.3e-08f, 0.2e-08f);
  // The last entry is at 359.9000054 degrees.
  double last = 359.9000054 * DegToRad;
  EXPECT_NEAR(tables.sinTenth[3599], static_cast<float>(std::sin(last)), 1e-7f);
  EXPECT_NEAR(tables.cosTenth[1800], -1.0f, 1e-6f);
}

}  // namespace
