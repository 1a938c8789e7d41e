#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/input_recording.h"
#include "app/input_script.h"
#include "app/trace.h"
#include "core/keyboard_player.h"

namespace sys {
class WindowSystem;
}

// What the command line adds around the state steps: scripted keys, or a player's,
// and the screenshot asked for before each step (headless runs); the recording of the
// keys; the trace and the step limit after it.
class RunControl {
 public:
  // False with `error` set when the script or the trace file cannot be used.
  bool prepare(const CommandLine& options, std::string& error);

  // Writes the run's keys to `path` from now on (--record). False with `error` set when
  // the file cannot be written.
  bool startRecording(const std::string& path, uint32_t seed, const Settings& settings, std::string& error);
  // The seed and settings an input script was recorded with, if it says.
  const std::optional<uint32_t>& scriptSeed() const { return script_.seed(); }
  const std::optional<Settings>& scriptSettings() const { return script_.settings(); }

  // A program at the keyboard (headless runs), asked for its keys once before every
  // step, after the script's; it may end the run after a step.
  void setPlayer(KeyboardPlayer* player) { player_ = player; }

  void beforeStep(uint64_t step, sys::WindowSystem& window);
  // A message taken from the window before step `step`, on its way to the window procedure.
  void messageTaken(uint64_t step, const sys::WindowMessage& message);
  // The polled keys the current step read.
  void keysRead(const sys::KeyState& keys);
  // After step `step` ran; true when the run is over (--frames reached, or the player is done).
  bool afterStep(uint64_t step);
  // The main loop has ended: the frame figures, when asked for (--timing).
  void runEnded();

  const sys::KeyState& heldKeys() const { return script_.heldKeys(); }

 private:
  InputScript script_;
  KeyboardPlayer* player_ = nullptr;
  std::optional<uint64_t> playerAsked_;  // the last step the player was asked about
  std::vector<KeyChange> changes_;
  InputRecording recording_;
  uint64_t step_ = 0;
  TraceWriter trace_;
  bool tracing_ = false;
  std::optional<uint64_t> frames_;
  std::vector<ScreenshotRequest> screenshots_;
  bool timing_ = false;
};
