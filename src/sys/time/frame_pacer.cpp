// The steady 60 steps a second of a windowed game, with late steps run without their picture.
#include "sys/time/frame_pacer.h"

#include <thread>

namespace sys {

FramePacer::FramePacer(int stepsPerSecond)
    : FramePacer(
          stepsPerSecond, [] { return Clock::now(); }, [](Clock::time_point t) { std::this_thread::sleep_until(t); }) {}

FramePacer::FramePacer(int stepsPerSecond, Now now, SleepUntil sleepUntil)
    : stepsPerSecond_(stepsPerSecond > 0 ? stepsPerSecond : 60),
      now_(std::move(now)),
      sleepUntil_(std::move(sleepUntil)) {}

FramePacer::Clock::time_point FramePacer::due(int64_t step) const {
  return base_ + std::chrono::duration_cast<Clock::duration>(
                     std::chrono::nanoseconds(step * 1'000'000'000LL / stepsPerSecond_));
}

void FramePacer::restart() {
  started_ = false;
  drawNext_ = true;
  droppedInRow_ = 0;
}

void FramePacer::wait() {
  const Clock::time_point now = now_();
  drawNext_ = true;
  if (!started_) {
    started_ = true;
    base_ = now;
    steps_ = 0;
    droppedInRow_ = 0;
    return;
  }
  ++steps_;
  const Clock::time_point next = due(steps_);
  if (now < next) {
    sleepUntil_(next);
  } else if (now - next >= StallLimit) {
    // Too far behind to catch up unnoticed: the clock starts again from this step.
    base_ = now;
    steps_ = 0;
  } else if (now > due(steps_ + 1) && droppedInRow_ < MaxDroppedInRow) {
    drawNext_ = false;
  }
  droppedInRow_ = drawNext_ ? 0 : droppedInRow_ + 1;
}

}  // namespace sys
