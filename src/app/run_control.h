#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/input_script.h"
#include "app/trace.h"

namespace sys {
class WindowSystem;
}

// What the command line adds around the state steps: scripted keys before each step
// (headless runs); the trace, screenshots and the step limit after it.
class RunControl {
 public:
  // False with `error` set when the script or the trace file cannot be used.
  bool prepare(const CommandLine& options, std::string& error);

  void beforeStep(uint64_t step, sys::WindowSystem& window);
  // After step `step` ran; true when the run is over (--frames reached).
  bool afterStep(uint64_t step);

  const sys::KeyState& heldKeys() const { return script_.heldKeys(); }

 private:
  InputScript script_;
  TraceWriter trace_;
  bool tracing_ = false;
  std::optional<uint64_t> frames_;
  std::vector<ScreenshotRequest> screenshots_;
};
