#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace sys {

// Holds the game to a fixed number of steps a second on a steady clock, whatever the
// display's refresh: each wait() returns one period after the previous one. A step
// that ran late is not made up with quicker ones: the count starts again from it.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  using Now = std::function<Clock::time_point()>;
  using SleepUntil = std::function<void(Clock::time_point)>;

  explicit FramePacer(int stepsPerSecond = 60);
  // With a clock and a sleep of the caller's (tests).
  FramePacer(int stepsPerSecond, Now now, SleepUntil sleepUntil);

  // Waits for the next step's time; returns at once on the first call and when late.
  void wait();
  // Forgets the count: the next wait() returns at once.
  void restart() { started_ = false; }

 private:
  int stepsPerSecond_;
  Now now_;
  SleepUntil sleepUntil_;
  bool started_ = false;
  Clock::time_point base_;
  int64_t steps_ = 0;
};

}  // namespace sys
