/*
 * Checks the pace and the report that FrameTiming works out from step counts and summed durations.
 * The values are built by hand, so no clock is read.
 */
#include "platform/frame_timing.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

FrameTiming timing(uint64_t framed, uint64_t drawn, milliseconds real) {
  FrameTiming t;
  t.framedSteps = framed;
  t.drawnSteps = drawn;
  t.firstEnd = FrameTiming::Clock::time_point{} + seconds(3);
  t.lastEnd = t.firstEnd + real;
  // The durations are totals over the drawn steps, so the report's averages come back as the
  // single-step values.
  t.update = microseconds(20) * drawn;
  t.submission = microseconds(1000) * drawn;
  t.rasterising = microseconds(8000) * drawn;
  t.present = microseconds(1000) * drawn;
  return t;
}

TEST(FrameTiming, GameTimeOverRealTimeCountsThePeriodsBetweenTheFirstAndLastStep) {
  // 601 steps span 600 periods, which at 60 a second is 10 s of game time; over 12.5 s real that
  // is 0.8, however many were drawn.
  EXPECT_DOUBLE_EQ(timing(601, 601, seconds(10)).gameOverRealTime(), 1.0);
  EXPECT_DOUBLE_EQ(timing(601, 400, milliseconds(12500)).gameOverRealTime(), 0.8);
  EXPECT_EQ(timing(1, 1, seconds(0)).gameOverRealTime(), 0.0) << "one step measures nothing";
}

TEST(FrameTiming, TheReportGivesThePaceAndTheFourPartsOfADrawnStep) {
  const std::string report = timing(601, 500, seconds(10)).report();
  EXPECT_NE(report.find("601 framed steps in 10.00 s, 60.0 a second; game time over real time 1.000; 500 drawn, "
                        "101 undrawn"),
            std::string::npos)
      << report;
  // The four parts add up to 10.02 ms, and 1000 / 10.02 gives 99.8.
  EXPECT_NE(report.find("update 0.020 ms, submission 1.00 ms, rasterising 8.00 ms, present 1.00 ms; "
                        "99.8 drawn frames a second at most"),
            std::string::npos)
      << report;
}

}  // namespace
