// A run's keys written as an input script that replays the run step for step.
#include "app/input_recording.h"

#include <cinttypes>

#include "app/input_script.h"

InputRecording::~InputRecording() { close(); }

bool InputRecording::open(const std::string& path, uint32_t seed, const Settings& settings) {
  // Reopening finishes the former recording first, so its file handle is not lost.
  close();
  file_ = std::fopen(path.c_str(), "w");
  if (file_ == nullptr) return false;
  std::fprintf(file_,
               "# Morvane2 recording: replay with morvane2 --headless --input FILE\nseed %" PRIu32
               "\nsettings %d,%d,%d\n",
               seed, settings.filterSetting, settings.resolutionSetting, settings.shadingSetting);
  // Every key starts up, just as parse clears the held keys before a replay.
  held_.fill(0);
  return true;
}

void InputRecording::write(uint64_t step, bool down, const char* key) {
  std::fprintf(file_, "%" PRIu64 " %s %s\n", step, down ? "down" : "up", key);
}

void InputRecording::keyMessage(uint64_t step, const sys::WindowMessage& message) {
  if (file_ == nullptr || (message.kind != sys::MessageKind::KeyDown && message.kind != sys::MessageKind::KeyUp))
    return;
  // A key missing from the script table is dropped, since no script line could name it.
  for (const ScriptKey& key : scriptKeys()) {
    if (key.virtualKey != message.key) continue;
    const bool down = message.kind == sys::MessageKind::KeyDown;
    write(step, down, key.name);
    // Noting the change here keeps polledKeys from writing it a second time.
    held_[key.directInputKey] = down ? sys::KeyDownBit : 0;
    return;
  }
}

void InputRecording::polledKeys(uint64_t step, const sys::KeyState& keys) {
  if (file_ == nullptr) return;
  for (const ScriptKey& key : scriptKeys()) {
    const bool down = (keys[key.directInputKey] & sys::KeyDownBit) != 0;
    // Only a difference from held_ is written: if Left went down by message at step 5 but reads up
    // at step 9, "9 up Left" is written, and step 10 adds nothing.
    if (down == ((held_[key.directInputKey] & sys::KeyDownBit) != 0)) continue;
    write(step, down, key.name);
    held_[key.directInputKey] = down ? sys::KeyDownBit : 0;
  }
}

void InputRecording::close() {
  if (file_ != nullptr) std::fclose(file_);
  // Clearing the pointer lets the destructor call close again without closing the file twice.
  file_ = nullptr;
}
