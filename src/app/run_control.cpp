// Around the state steps: scripted keys, the recording, the trace, screenshots, the step limit.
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
  timing_ = options.timing;
  if (timing_) renderDevice.measureFrames();
  screenshots_ = options.screenshots;
  return true;
}

bool RunControl::startRecording(const std::string& path, uint32_t seed, const Settings& settings, std::string& error) {
  if (recording_.open(path, seed, settings)) return true;
  error = "cannot write the recording '" + path + "'";
  return false;
}

void RunControl::beforeStep(uint64_t step, sys::WindowSystem& window) {
  step_ = step;
  script_.deliver(step, window);
  // Read just before the step's present, while its picture is still in the back buffer.
  for (const ScreenshotRequest& shot : screenshots_)
    if (shot.step == step) renderDevice.screenshotAtPresent(shot.path);
  // The loop comes back here after every message it hands on; the player is asked
  // once a step, before the step's first message.
  if (player_ == nullptr || playerAsked_ == step) return;
  playerAsked_ = step;
  changes_.clear();
  player_->beforeStep(step, changes_);
  for (const KeyChange& change : changes_) {
    ScriptKey key;
    if (findScriptKey(playerKeyName(change.key), key)) script_.press(key, change.down, window);
  }
}

void RunControl::messageTaken(uint64_t step, const sys::WindowMessage& message) {
  recording_.keyMessage(step, message);
}

void RunControl::keysRead(const sys::KeyState& keys) { recording_.polledKeys(step_, keys); }

bool RunControl::afterStep(uint64_t step) {
  if (tracing_) trace_.writeStep(step);
  renderDevice.takePendingScreenshot();  // a step that presented nothing: the back buffer as it stands
  const bool playerDone = player_ != nullptr && player_->afterStep(step);
  return playerDone || (frames_ && step + 1 >= *frames_);
}

void RunControl::runEnded() {
  if (timing_ && renderDevice.frameTiming()) std::fputs(renderDevice.frameTiming()->report().c_str(), stderr);
}
