#pragma once

#include <fluidsynth.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace sys {

// The music synthesiser: FluidSynth with the game's chorus and reverb, playing one MIDI
// piece at a time. The mixer's audio thread renders it while the game thread starts and
// stops pieces; every operation takes the synthesiser's lock.
class MidiSynth {
 public:
  // Nothing, after one warning on standard error, when FluidSynth cannot start or the
  // soundfont does not load.
  static std::unique_ptr<MidiSynth> create(int sampleRate, const std::string& soundFont);
  MidiSynth() = default;
  ~MidiSynth();
  MidiSynth(const MidiSynth&) = delete;
  MidiSynth& operator=(const MidiSynth&) = delete;

  // Replaces the piece playing (its notes end at once) with `song`, a Standard MIDI File.
  void play(const std::vector<uint8_t>& song, bool loop);
  // Silences the piece at once.
  void stop();
  // Whether a piece is still playing (a piece that does not loop ends by itself).
  bool isPlaying() const;
  // Renders `frames` interleaved stereo samples.
  void render(float* interleaved, int frames);

 private:
  void dropPlayerLocked();

  mutable std::mutex mutex_;
  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
  fluid_player_t* player_ = nullptr;
};

}  // namespace sys
