#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace sys {

// Holds the game to a fixed number of steps a second on a steady clock, whatever the
// display's refresh: step n is due one period after step n - 1, counted from a base
// time so that rounding never drifts. A step that ends early waits for the next one's
// time. One that ends late is made up: the steps that follow start more than a period
// late, and such a step runs without its picture (drawNext() false) so that the game
// catches up with the clock, at most MaxDroppedInRow steps in a row. After a stall of
// StallLimit or more (a dragged window, a suspended machine) the count starts afresh
// instead of racing through the lost time.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  using Now = std::function<Clock::time_point()>;
  using SleepUntil = std::function<void(Clock::time_point)>;

  static constexpr int MaxDroppedInRow = 4;
  static constexpr Clock::duration StallLimit = std::chrono::milliseconds(250);

  explicit FramePacer(int stepsPerSecond = 60);
  // With a clock and a sleep of the caller's (tests).
  FramePacer(int stepsPerSecond, Now now, SleepUntil sleepUntil);

  // Ends a step: waits for the next step's time when it is early, returns at once when
  // it is late. The first call starts the count and returns at once.
  void wait();
  // Whether the step after the last wait() is to be drawn: false when it starts more
  // than one period late and fewer than MaxDroppedInRow steps before it went undrawn.
  bool drawNext() const { return drawNext_; }
  // Forgets the count: the next wait() returns at once and the step after it is drawn.
  void restart();

 private:
  Clock::time_point due(int64_t step) const;

  int stepsPerSecond_;
  Now now_;
  SleepUntil sleepUntil_;
  bool started_ = false;
  Clock::time_point base_;
  int64_t steps_ = 0;  // the step that runs after the last wait(), counted from base_
  bool drawNext_ = true;
  int droppedInRow_ = 0;
};

}  // namespace sys
