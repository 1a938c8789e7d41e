#include "sys/time/frame_pacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace std::chrono;
using Clock = sys::FramePacer::Clock;

// A clock that only moves when the game works or the pacer sleeps.
struct FakeTime {
  Clock::time_point now{};
  std::vector<Clock::time_point> steps;  // when each wait() returned
  sys::FramePacer pacer{60, [this] { return now; }, [this](Clock::time_point t) {
                          if (t > now) now = t;
                        }};
  void frame(nanoseconds work) {
    now += work;
    pacer.wait();
    steps.push_back(now);
  }
};

TEST(FramePacer, SixtyStepsTakeOneSecondWithoutDrift) {
  FakeTime t;
  for (int i = 0; i <= 600; ++i) t.frame(milliseconds(3));
  EXPECT_EQ(t.steps[600] - t.steps[0], seconds(10)) << "ten seconds, not 600 x a rounded period";
  for (size_t i = 1; i < t.steps.size(); ++i) ASSERT_GE(t.steps[i] - t.steps[i - 1], nanoseconds(16'666'666));
}

TEST(FramePacer, ASlowStepIsNotMadeUpWithQuickerOnes) {
  FakeTime t;
  for (int i = 0; i < 5; ++i) t.frame(milliseconds(1));
  t.frame(milliseconds(50));  // late: returns at once
  EXPECT_EQ(t.steps[5] - t.steps[4], milliseconds(50));
  t.frame(milliseconds(1));
  t.frame(milliseconds(1));
  EXPECT_GE(t.steps[6] - t.steps[5], nanoseconds(16'666'666));
  EXPECT_GE(t.steps[7] - t.steps[6], nanoseconds(16'666'666));
}

}  // namespace
