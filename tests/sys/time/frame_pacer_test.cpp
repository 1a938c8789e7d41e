#include "sys/time/frame_pacer.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;
using Clock = sys::FramePacer::Clock;
constexpr nanoseconds Period{16'666'666};

// A clock that only moves when the game works or the pacer sleeps.
struct FakeTime {
  Clock::time_point now{};
  std::vector<Clock::time_point> steps;  // when each wait() returned
  std::vector<bool> drawn;               // whether each step was drawn
  sys::FramePacer pacer{60, [this] { return now; },
                        [this](Clock::time_point t) {
                          if (t > now) now = t;
                        }};
  // One step: `work` when it is drawn, `undrawn` when it runs without its picture.
  void frame(nanoseconds work, nanoseconds undrawn = milliseconds(1)) {
    drawn.push_back(pacer.drawNext());
    now += pacer.drawNext() ? work : undrawn;
    pacer.wait();
    steps.push_back(now);
  }
  int longestUndrawnRun() const {
    int longest = 0, run = 0;
    for (bool d : drawn) longest = std::max(longest, run = d ? 0 : run + 1);
    return longest;
  }
  int drawnCount() const { return static_cast<int>(std::count(drawn.begin(), drawn.end(), true)); }
};

TEST(FramePacer, SixtyStepsTakeOneSecondWithoutDrift) {
  FakeTime t;
  for (int i = 0; i <= 600; ++i) t.frame(milliseconds(3));
  EXPECT_EQ(t.steps[600] - t.steps[0], seconds(10)) << "ten seconds, not 600 x a rounded period";
  for (size_t i = 1; i < t.steps.size(); ++i) ASSERT_GE(t.steps[i] - t.steps[i - 1], Period);
  EXPECT_EQ(t.drawnCount(), 601) << "every step on time is drawn";
}

TEST(FramePacer, ASlowStepIsMadeUpByStepsWithoutTheirPicture) {
  FakeTime t;
  for (int i = 0; i < 5; ++i) t.frame(milliseconds(1));
  t.frame(milliseconds(60));  // nearly four periods
  for (int i = 0; i < 20; ++i) t.frame(milliseconds(1));
  // The slow step overran by 2.6 periods: the two steps after it run at once, undrawn,
  // and the third starts less than a period late, drawn; then the clock holds again.
  EXPECT_EQ(std::vector<bool>(t.drawn.begin() + 5, t.drawn.begin() + 11),
            (std::vector<bool>{true, false, false, true, true, true}));
  EXPECT_EQ(t.steps[25] - t.steps[0], 25 * Period + nanoseconds(16)) << "game time kept, not lost";
}

TEST(FramePacer, ADeviceThatDrawsTwentyFramesASecondKeepsSixtyStepsASecond) {
  FakeTime t;
  for (int i = 0; i <= 600; ++i) t.frame(milliseconds(45));
  const auto wall = t.steps[600] - t.steps[0];
  EXPECT_GE(wall, seconds(10));
  EXPECT_LT(wall, seconds(10) + milliseconds(50));
  EXPECT_GE(t.drawnCount(), 200);
  EXPECT_LE(t.drawnCount(), 250);
}

TEST(FramePacer, AtMostFourStepsInARowGoUndrawnWhenTheDeviceCannotKeepUp) {
  FakeTime t;
  for (int i = 0; i < 300; ++i) t.frame(milliseconds(120));
  EXPECT_EQ(t.longestUndrawnRun(), sys::FramePacer::MaxDroppedInRow);
  // Five steps take 124 ms where they are due in 83: the game falls behind, with a
  // picture at least every fifth step, and starts afresh each time it is a stall behind.
  EXPECT_GE(t.drawnCount(), 60);
  EXPECT_LT(t.drawnCount(), 80);
}

TEST(FramePacer, AfterAStallTheClockStartsAfreshInsteadOfRacing) {
  FakeTime t;
  for (int i = 0; i < 5; ++i) t.frame(milliseconds(1));
  t.frame(milliseconds(1000));  // the window was dragged for a second
  for (int i = 0; i < 10; ++i) t.frame(milliseconds(1));
  for (size_t i = 5; i < t.drawn.size(); ++i) EXPECT_TRUE(t.drawn[i]) << "step " << i;
  for (size_t i = 6; i < t.steps.size(); ++i) EXPECT_GE(t.steps[i] - t.steps[i - 1], Period) << "step " << i;
}

TEST(FramePacer, ARestartForgetsTheCount) {
  FakeTime t;
  t.frame(milliseconds(1));
  t.frame(milliseconds(40));
  ASSERT_FALSE(t.pacer.drawNext());
  t.pacer.restart();
  EXPECT_TRUE(t.pacer.drawNext());
  const auto before = t.now;
  t.frame(milliseconds(1));
  EXPECT_EQ(t.now - before, milliseconds(1)) << "the first wait after a restart returns at once";
}

}  // namespace
