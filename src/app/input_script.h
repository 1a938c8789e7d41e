#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/settings.h"
#include "sys/input/key_state.h"
#include "sys/window/window_system.h"

// A key the input script can press: its window-message code and its polled code.
struct ScriptKey {
  const char* name;
  uint32_t virtualKey;
  uint8_t directInputKey;
};

// Every key an input script can name.
std::span<const ScriptKey> scriptKeys();

// One scripted key event, delivered before state step `step` runs.
struct ScriptEvent {
  uint64_t step = 0;
  bool down = false;
  ScriptKey key{};
};

// Scripted keyboard input for headless runs: events become window messages before
// their step, and keys stay down in the polled state until released.
class InputScript {
 public:
  // Reads "STEP down KEY" / "STEP up KEY" lines ('#' comments, blank lines allowed),
  // and the lines "seed N" and "settings F,R,S" a recording starts with (the run's
  // seed and settings, used where the command line gives none). False with `error`
  // naming the line for anything else.
  bool parse(const std::string& text, std::string& error);
  bool load(const std::string& path, std::string& error);

  // Posts the events of `step` to the window in file order and updates the held keys.
  void deliver(uint64_t step, sys::WindowSystem& window);

  const sys::KeyState& heldKeys() const { return held_; }
  const std::vector<ScriptEvent>& events() const { return events_; }
  const std::optional<uint32_t>& seed() const { return seed_; }
  const std::optional<Settings>& settings() const { return settings_; }

 private:
  std::vector<ScriptEvent> events_;  // sorted by step, file order within a step
  std::optional<uint32_t> seed_;
  std::optional<Settings> settings_;
  size_t next_ = 0;
  sys::KeyState held_{};
};
