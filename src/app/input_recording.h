#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "core/settings.h"
#include "sys/input/key_state.h"
#include "sys/window/window_message.h"

// Writes what a run's keys did, in the input-script form that --input replays: a
// "seed N" and a "settings F,R,S" line first, then "STEP down KEY" / "STEP up KEY" at
// the state step each key message took effect. The polled keys the game read are
// checked against the messages, and a key that reads otherwise (the window lost the
// focus, say) is written where the read saw it.
class InputRecording {
 public:
  ~InputRecording();
  // False when the file cannot be written.
  bool open(const std::string& path, uint32_t seed, const Settings& settings);
  bool isOpen() const { return file_ != nullptr; }

  // A key message the window procedure got before state step `step`.
  void keyMessage(uint64_t step, const sys::WindowMessage& message);
  // The polled keys the game read during state step `step`.
  void polledKeys(uint64_t step, const sys::KeyState& keys);
  void close();

 private:
  void write(uint64_t step, bool down, const char* key);
  std::FILE* file_ = nullptr;
  sys::KeyState held_{};  // the polled keys a replay of what is written would show
};
