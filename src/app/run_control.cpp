/*
 * Surrounds the state steps with what the command line asked for. prepare loads the script first,
 * so a rejected one returns before the trace file is opened.
 */
#include "app/run_control.h"

#include <cstdio>

#include "platform/render_device.h"

bool RunControl::prepare(const CommandLine& options, std::string& error) {
  if (!options.inputFile.empty() && !script_.load(options.inputFile, error)) return false;
  if (!options.traceFile.empty()) {
    if (!trace_.open(options.traceFile)) {
      error = "cannot write the trace file '" + options.traceFile + "'";
      return false;
    }
    tracing_ = true;
  }
  frames_ = options.frames;
  screenshots_ = options.screenshots;
  return true;
}

void RunControl::beforeStep(uint64_t step, sys::WindowSystem& window) { script_.deliver(step, window); }

bool RunControl::afterStep(uint64_t step) {
  if (tracing_) trace_.writeStep(step);
  for (const ScreenshotRequest& shot : screenshots_) {
    if (shot.step == step && !renderDevice.screenshot(shot.path))
      std::fprintf(stderr, "Morvane2: could not write the screenshot '%s'\n", shot.path.c_str());
  }
  // Steps count from 0: with frames_ at 10, step 9 gives 10 >= 10 and ends the run. An empty
  // frames_ sets no limit.
  return frames_ && step + 1 >= *frames_;
}
