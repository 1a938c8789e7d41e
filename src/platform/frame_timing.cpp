// The figures of --timing: the pace the game kept and what a drawn frame costs.
#include "platform/frame_timing.h"

#include <cstdio>

namespace {

// Adds up the time spent in each part of the drawn steps and turns the sums into averages and a
// pace. The marks in the header store time points, presented() turns them into durations, and
// stepEnded() closes each step, drawn or not. presented() must therefore run before stepEnded(),
// as it still needs the end of the step before. With nothing counted an average is 0 rather than a
// division by zero.
double milliseconds(FrameTiming::Clock::duration sum, uint64_t count) {
  return count == 0 ? 0.0 : std::chrono::duration<double, std::milli>(sum).count() / static_cast<double>(count);
}

}  // namespace

void FrameTiming::presented() {
  // The first step has no earlier end to measure from, so it adds no update time.
  if (framedSteps > 0) update += begun_ - lastEnd;
  submission += submitted_ - begun_;
  rasterising += rasterised_ - submitted_;
  present += Clock::now() - rasterised_;
  ++drawnSteps;
}

void FrameTiming::stepEnded() {
  lastEnd = Clock::now();
  if (framedSteps++ == 0) firstEnd = lastEnd;
}

double FrameTiming::realSeconds() const { return std::chrono::duration<double>(lastEnd - firstEnd).count(); }

double FrameTiming::gameOverRealTime() const {
  const double real = realSeconds();
  // Steps are timed from end to end, so n steps span n - 1 intervals: 601 steps over 10 seconds
  // give 600 / 60 / 10 = 1.0.
  return framedSteps < 2 || real <= 0 ? 0.0 : static_cast<double>(framedSteps - 1) / 60.0 / real;
}

std::string FrameTiming::report() const {
  const double real = realSeconds();
  const double perSecond = real > 0 && framedSteps > 1 ? static_cast<double>(framedSteps - 1) / real : 0.0;
  const double u = milliseconds(update, drawnSteps), s = milliseconds(submission, drawnSteps),
               r = milliseconds(rasterising, drawnSteps), p = milliseconds(present, drawnSteps);
  // RenderDevice::endFrame waits for its pace between presented() and stepEnded(), so that wait is
  // in none of the four parts. A 4 ms frame thus reports 250 frames a second, even when the game
  // is held to 60.
  const double frame = u + s + r + p;
  char text[512];
  std::snprintf(text, sizeof text,
                "Morvane2: %llu framed steps in %.2f s, %.1f a second; game time over real time %.3f; %llu drawn, "
                "%llu undrawn\n"
                "Morvane2: a drawn step: update %.3f ms, submission %.2f ms, rasterising %.2f ms, present %.2f ms; "
                "%.1f drawn frames a second at most\n",
                static_cast<unsigned long long>(framedSteps), real, perSecond, gameOverRealTime(),
                static_cast<unsigned long long>(drawnSteps), static_cast<unsigned long long>(framedSteps - drawnSteps),
                u, s, r, p, frame > 0 ? 1000.0 / frame : 0.0);
  return text;
}
