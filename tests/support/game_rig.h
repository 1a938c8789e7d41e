#pragma once

// The game's services set up the way a test wants them: the render device on a
// recording device, the polled keyboard on keys the test holds, the sound system on a
// recording over tiny sound files, all in a scratch working directory (so a save file
// written by a test lands there).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game_window.h"
#include "core/angle_tables.h"
#include "core/settings.h"
#include "dungeon/map_renderer.h"
#include "platform/bitmap_textures.h"
#include "platform/keyboard.h"
#include "platform/render_device.h"
#include "platform/sound_system.h"
#include "support/fresh_game.h"
#include "support/sound_fixtures.h"
#include "sys/audio/recording_audio.h"
#include "sys/gfx/graphics_system.h"
#include "sys/gfx/recording_device.h"
#include "sys/input/input_system.h"
#include "sys/window/window_system.h"

namespace rig {

// Hands out recording devices and remembers the last one.
class RecordingGraphics final : public sys::GraphicsSystem {
 public:
  explicit RecordingGraphics(sys::RecordingDevice*& made) : made_(made) {}
  std::unique_ptr<sys::Device> createDevice(sys::DeviceType, sys::VertexProcessing,
                                            const sys::PresentParameters& params) override {
    auto device = std::make_unique<sys::RecordingDevice>(params.backBufferWidth, params.backBufferHeight);
    made_ = device.get();
    return device;
  }
  int displayRefreshRate() const override { return 60; }

 private:
  sys::RecordingDevice*& made_;
};

class GameRig {
 public:
  GameRig() {
    resetSharedState();
    for (const char* file : soundFiles) {
      const std::string name = file;
      fixtures::writeFile(name, name.ends_with(".mid") ? fixtures::midi(0.1) : fixtures::wav(0.01));
    }
    window_ = sys::createHeadlessWindowSystem();
    gameWindow = window_.get();
    renderDevice.create(*window_, Settings{}, std::make_unique<RecordingGraphics>(device));
    keyboard.create(*window_, sys::createScriptedInput(held_));
    std::unique_ptr<sys::RecordingAudio> recording = sys::createRecordingAudio();
    audio = recording.get();
    soundSystem.start(std::move(recording));
    soundSystem.load();
    audio->clearEvents();
    angleTables.build();
    bitmapTextures.load(*device);
    mapRenderer.buildGeometry(*device);
  }
  ~GameRig() {
    bitmapTextures.release();
    renderDevice.release();
    keyboard.release();
    soundSystem.shutdown();
    gameWindow = nullptr;
  }
  GameRig(const GameRig&) = delete;
  GameRig& operator=(const GameRig&) = delete;

  // Holds a key down in the polled keyboard (or lets it go).
  void hold(uint8_t key, bool down = true) { held_[key] = down ? sys::KeyDownBit : 0; }
  void releaseKeys() { held_.fill(0); }

  // The sound files played or stopped since the last clear, in order, as "play X",
  // "music X" or "stop X".
  std::vector<std::string> sounds() const {
    std::vector<std::string> out;
    for (const sys::AudioEvent& e : audio->events()) {
      if (e.kind == sys::AudioEventKind::PlayEffect) out.push_back("play " + e.file);
      if (e.kind == sys::AudioEventKind::PlayMusic) out.push_back("music " + e.file);
      if (e.kind == sys::AudioEventKind::Stop) out.push_back("stop " + e.file);
    }
    return out;
  }

  // The exit code of a quit message posted to the window, if one waits.
  std::optional<int> postedQuit() {
    sys::WindowMessage message;
    while (window_->peekMessage(message))
      if (message.kind == sys::MessageKind::Quit) return message.exitCode;
    return std::nullopt;
  }

  fixtures::ScratchDirectory scratch;  // first: the working directory of everything below
  sys::RecordingDevice* device = nullptr;
  sys::RecordingAudio* audio = nullptr;

 private:
  sys::KeyState held_{};
  std::unique_ptr<sys::WindowSystem> window_;
};

}  // namespace rig
