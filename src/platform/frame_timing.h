#pragma once

#include <chrono>
#include <cstdint>
#include <string>

// How long the game's frames take and how well it keeps real time (--timing). A framed
// step is one that goes through beginFrame and endFrame, drawn or not. Of a drawn step,
// the update is the time from the end of the step before to beginFrame, the submission
// the draw code up to endFrame, the rasterising the wait for its pixels, and the present
// the copy to the window and the swap.
struct FrameTiming {
  using Clock = std::chrono::steady_clock;

  uint64_t framedSteps = 0;
  uint64_t drawnSteps = 0;
  Clock::duration update{}, submission{}, rasterising{}, present{};  // sums over the drawn steps
  Clock::time_point firstEnd{}, lastEnd{};                           // when the first and last framed step ended

  // The marks of one framed step, in its order; rasterised() and presented() only for a drawn one.
  void begun() { begun_ = Clock::now(); }
  void submitted() { submitted_ = Clock::now(); }
  void rasterised() { rasterised_ = Clock::now(); }
  void presented();
  void stepEnded();

  // Seconds from the end of the first framed step to the end of the last.
  double realSeconds() const;
  // The game's own time over the same steps, at 60 a second, over realSeconds(); 0 before two steps.
  double gameOverRealTime() const;
  // Two lines for standard error: the pace, and the parts of a drawn step.
  std::string report() const;

 private:
  Clock::time_point begun_{}, submitted_{}, rasterised_{};
};
