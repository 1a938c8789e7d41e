/*
 * Plays MIDI pieces through one FluidSynth synthesiser that lives as long as the object, with a
 * fresh player made for each piece. create checks the soundfont, applies the settings, builds the
 * synthesiser and loads the font, and hands back an object only if all of that worked, so the
 * other methods use synth_ without testing it. play and stop change the player under the same
 * mutex that render holds while it produces samples, so a piece cannot be swapped in the middle of
 * a render call.
 */
#include "sys/audio/midi_synth.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "sys/audio/synth_settings.h"
#include "sys/file/regular_file.h"
#include "sys/log/debug_output.h"

namespace sys {
namespace {

// FluidSynth ignores a setting outside its range and keeps its default without a word.
static_assert(synth::Gain >= 0 && synth::Gain <= 10);
static_assert(synth::ChorusLevel >= 0 && synth::ChorusLevel <= 10);
static_assert(synth::ChorusDepth >= 0 && synth::ChorusDepth <= 256);
static_assert(synth::ChorusVoices >= 0 && synth::ChorusVoices <= 99);
static_assert(synth::ChorusSpeed >= 0.1 && synth::ChorusSpeed <= 5);
static_assert(synth::ReverbRoomSize >= 0 && synth::ReverbRoomSize <= 1);
static_assert(synth::ReverbDamping >= 0 && synth::ReverbDamping <= 1);
static_assert(synth::ReverbWidth >= 0 && synth::ReverbWidth <= 100);
static_assert(synth::ReverbLevel >= 0 && synth::ReverbLevel <= 1);

// FluidSynth's own messages go to the debug output; the game prints its own warnings.
void forwardFluidLog(int, const char* message, void*) { debugOutput(std::string("fluidsynth: ") + message + "\n"); }

void routeFluidLog() {
  for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
    fluid_set_log_function(level, forwardFluidLog, nullptr);
}

// Opens the file only to learn whether it can be opened, then closes it; FluidSynth later opens it
// by path itself.
bool readable(const std::string& path) {
  FileProblem problem = FileProblem::None;
  const int fd = openRegularFile(path, problem);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

}  // namespace

std::unique_ptr<MidiSynth> MidiSynth::create(int sampleRate, const std::string& soundFont) {
  routeFluidLog();
  if (!readable(soundFont)) {
    std::fprintf(stderr,
                 "Morvane2: the soundfont %s cannot be read (Debian package timgm6mb-soundfont); "
                 "the music is silent\n",
                 soundFont.c_str());
    return nullptr;
  }
  // On the early returns below, this pointer destroys the half-built object; the destructor allows
  // for null members.
  auto synth = std::make_unique<MidiSynth>();
  synth->settings_ = new_fluid_settings();
  if (synth->settings_ != nullptr) {
    fluid_settings_t* s = synth->settings_;
    fluid_settings_setnum(s, "synth.sample-rate", sampleRate);
    fluid_settings_setnum(s, "synth.gain", synth::Gain);
    fluid_settings_setint(s, "synth.chorus.active", 1);
    fluid_settings_setnum(s, "synth.chorus.level", synth::ChorusLevel);
    fluid_settings_setnum(s, "synth.chorus.depth", synth::ChorusDepth);
    fluid_settings_setint(s, "synth.chorus.nr", synth::ChorusVoices);
    fluid_settings_setnum(s, "synth.chorus.speed", synth::ChorusSpeed);
    fluid_settings_setint(s, "synth.reverb.active", 1);
    fluid_settings_setnum(s, "synth.reverb.room-size", synth::ReverbRoomSize);
    fluid_settings_setnum(s, "synth.reverb.damp", synth::ReverbDamping);
    fluid_settings_setnum(s, "synth.reverb.width", synth::ReverbWidth);
    fluid_settings_setnum(s, "synth.reverb.level", synth::ReverbLevel);
    // The settings come first because the synthesiser is built from them; it also goes on using
    // them, so settings_ must outlive synth_.
    synth->synth_ = new_fluid_synth(s);
  }
  if (synth->synth_ == nullptr) {
    std::fprintf(stderr, "Morvane2: the MIDI synthesiser (FluidSynth) cannot start; the music is silent\n");
    return nullptr;
  }
  if (fluid_synth_sfload(synth->synth_, soundFont.c_str(), 1) == FLUID_FAILED) {
    std::fprintf(stderr, "Morvane2: the soundfont %s does not load; the music is silent\n", soundFont.c_str());
    return nullptr;
  }
  return synth;
}

// Teardown runs in reverse of creation, since the player refers to the synthesiser and the
// synthesiser to the settings.
MidiSynth::~MidiSynth() {
  std::lock_guard lock(mutex_);
  dropPlayerLocked();
  if (synth_ != nullptr) delete_fluid_synth(synth_);
  if (settings_ != nullptr) delete_fluid_settings(settings_);
}

void MidiSynth::play(const std::vector<uint8_t>& song, bool loop) {
  std::lock_guard lock(mutex_);
  dropPlayerLocked();
  // Without the reset, notes the old piece left sounding could ring on into the new one.
  fluid_synth_system_reset(synth_);
  player_ = new_fluid_player(synth_);
  if (player_ == nullptr) return;
  // FluidSynth copies the bytes, so song need not outlive the call.
  if (fluid_player_add_mem(player_, song.data(), song.size()) != FLUID_OK) {
    dropPlayerLocked();
    return;
  }
  fluid_player_set_loop(player_, loop ? -1 : 1);
  fluid_player_play(player_);
}

void MidiSynth::stop() {
  std::lock_guard lock(mutex_);
  dropPlayerLocked();
  fluid_synth_system_reset(synth_);
}

bool MidiSynth::isPlaying() const {
  std::lock_guard lock(mutex_);
  return player_ != nullptr && fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING;
}

void MidiSynth::render(float* interleaved, int frames) {
  std::lock_guard lock(mutex_);
  // Both channels share one buffer: left starts at 0, right at 1, each advancing by 2, so it must
  // hold 2 * frames floats.
  fluid_synth_write_float(synth_, frames, interleaved, 0, 2, interleaved, 1, 2);
}

// The caller must already hold mutex_; it is not recursive, so this method cannot lock it again.
void MidiSynth::dropPlayerLocked() {
  if (player_ == nullptr) return;
  delete_fluid_player(player_);
  player_ = nullptr;
}

}  // namespace sys
