/*
 * Spaces out the steps of a loop by sleeping until deadlines counted from a base time; a call that
 * finds its deadline reached or passed returns at once and becomes the new base.
 */
#include "sys/time/frame_pacer.h"

#include <thread>

namespace sys {

FramePacer::FramePacer(int stepsPerSecond)
    : FramePacer(
          stepsPerSecond, [] { return Clock::now(); },
          [](Clock::time_point t) { std::this_thread::sleep_until(t); }) {}

FramePacer::FramePacer(int stepsPerSecond, Now now, SleepUntil sleepUntil)
    : stepsPerSecond_(stepsPerSecond > 0 ? stepsPerSecond : 60), now_(std::move(now)),
      sleepUntil_(std::move(sleepUntil)) {}

void FramePacer::wait() {
  const Clock::time_point now = now_();
  if (!started_) {
    started_ = true;
    base_ = now;
    steps_ = 0;
    return;
  }
  // Deadlines are whole multiples of the period from the base, so rounding never drifts.
  const auto due = base_ + std::chrono::duration_cast<Clock::duration>(
                               std::chrono::nanoseconds((steps_ + 1) * 1'000'000'000LL / stepsPerSecond_));
  // At 60 steps a second with steps_ at 2, due is base_ plus 3'000'000'000 / 60 = 50'000'000 ns.
  if (now < due) {
    sleepUntil_(due);
    ++steps_;
  } else {
    base_ = now;
    steps_ = 0;
  }
}

}  // namespace sys
