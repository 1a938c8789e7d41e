/*
 * Plays a MIDI file through FluidSynth without a sound device and collects the samples as a left
 * and a right signal. The settings are filled first, since the synth is built from them, then the
 * soundfont is loaded and the player attached. From there a loop asks the synth for one block
 * after another, which is also what moves the player forward. Settings, synth and player are
 * locals declared in that order, so they are destroyed in reverse, each before the one it was
 * built from. A failure returns early with a message and ok still false.
 */
#include "midi_render.h"

#include <fluidsynth.h>

#include "sys/audio/synth_settings.h"

namespace {

// Reaches soloChannel through the callback's untyped data pointer. It borrows the synth, and must
// stay in place while the player renders.
struct Solo {
  fluid_synth_t* synth;
  int channel;
};

// Passes every event on except the notes of the other channels.
int soloChannel(void* data, fluid_midi_event_t* event) {
  auto* solo = static_cast<Solo*>(data);
  int type = fluid_midi_event_get_type(event);
  // 0x80 is note off and 0x90 note on. Controllers and program changes of the other channels still
  // pass: with channel 9 chosen, a note on for channel 3 stops here but its program change goes
  // on. FLUID_OK tells the player that the dropped event was handled.
  if ((type == 0x80 || type == 0x90) && fluid_midi_event_get_channel(event) != solo->channel) return FLUID_OK;
  return fluid_synth_handle_midi_event(solo->synth, event);
}

// Like the two owners below, this must stay an uncopied local: a copy would delete the same object
// twice.
struct Settings {
  fluid_settings_t* settings = new_fluid_settings();
  ~Settings() { delete_fluid_settings(settings); }
};
struct Synth {
  fluid_synth_t* synth;
  explicit Synth(fluid_settings_t* s) : synth(new_fluid_synth(s)) {}
  ~Synth() {
    // The destructor also runs when creation failed and renderMidi returns early.
    if (synth) delete_fluid_synth(synth);
  }
};
struct Player {
  fluid_player_t* player;
  explicit Player(fluid_synth_t* s) : player(new_fluid_player(s)) {}
  ~Player() {
    if (player) delete_fluid_player(player);
  }
};

// Stops at the first setting refused and names it in error. Numbers and integers go in separately
// because FluidSynth gives each setting a fixed type.
bool configure(fluid_settings_t* s, std::string& error) {
  namespace synth = sys::synth;
  struct Number {
    const char* name;
    double value;
  } numbers[] = {{"synth.sample-rate", synth::SampleRate},          {"synth.gain", synth::Gain},
                 {"synth.reverb.room-size", synth::ReverbRoomSize}, {"synth.reverb.damp", synth::ReverbDamping},
                 {"synth.reverb.width", synth::ReverbWidth},        {"synth.reverb.level", synth::ReverbLevel},
                 {"synth.chorus.level", synth::ChorusLevel},        {"synth.chorus.speed", synth::ChorusSpeed},
                 {"synth.chorus.depth", synth::ChorusDepth}};
  for (const Number& n : numbers)
    if (fluid_settings_setnum(s, n.name, n.value) != FLUID_OK) {
      error = std::string("FluidSynth refused the setting ") + n.name;
      return false;
    }
  struct Integer {
    const char* name;
    int value;
  } integers[] = {{"synth.reverb.active", synth::ReverbOn ? 1 : 0},
                  {"synth.chorus.active", synth::ChorusOn ? 1 : 0},
                  {"synth.chorus.nr", synth::ChorusVoices},
                  {"synth.lock-memory", 0}};
  for (const Integer& n : integers)
    if (fluid_settings_setint(s, n.name, n.value) != FLUID_OK) {
      error = std::string("FluidSynth refused the setting ") + n.name;
      return false;
    }
  // The player follows the samples rendered, not the wall clock.
  if (fluid_settings_setstr(s, "player.timing-source", "sample") != FLUID_OK) {
    error = "FluidSynth refused the setting player.timing-source";
    return false;
  }
  return true;
}

}  // namespace

MidiRender renderMidi(const std::string& path, int onlyChannel, double tailSeconds) {
  MidiRender out;
  // This silences debug and info messages for the whole process; warnings and errors keep their
  // handlers.
  fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
  fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
  Settings settings;
  if (!settings.settings || !configure(settings.settings, out.error)) {
    // The message is still empty only if the settings object itself could not be made.
    if (out.error.empty()) out.error = "FluidSynth could not be set up";
    return out;
  }
  Synth synth(settings.settings);
  if (!synth.synth) {
    out.error = "FluidSynth could not start a synthesiser";
    return out;
  }
  // The 1 makes the channels take their presets from the font just loaded.
  if (fluid_synth_sfload(synth.synth, sys::synth::SoundFontPath, 1) == FLUID_FAILED) {
    out.error = std::string("soundfont not found: ") + sys::synth::SoundFontPath + " (install timgm6mb-soundfont)";
    return out;
  }
  Player player(synth.synth);
  if (!player.player || fluid_player_add(player.player, path.c_str()) != FLUID_OK) {
    out.error = "FluidSynth cannot open the file";
    return out;
  }
  Solo solo{synth.synth, onlyChannel};
  if (onlyChannel != AllChannels) fluid_player_set_playback_callback(player.player, soloChannel, &solo);
  fluid_player_play(player.player);

  const int block = 512;
  const size_t limit = art::samplesFor(20 * 60.0);  // nothing of the game's lasts this long
  std::vector<float> left(block), right(block);
  out.channels.assign(2, {});
  size_t rendered = 0;
  size_t tail = art::samplesFor(tailSeconds);
  size_t afterEnd = 0;
  bool ended = false;
  // The music ends when the player reaches the file's last tick; the player itself
  // runs on a little longer to let the last notes ring, and so does the render.
  while (rendered < limit && (!ended || afterEnd < tail)) {
    bool playing = fluid_player_get_status(player.player) == FLUID_PLAYER_PLAYING;
    int total = fluid_player_get_total_ticks(player.player);
    // While the total is still 0, a current tick of 0 would otherwise count as the end at once.
    // The test runs once a block, so seconds is a multiple of 512 samples.
    if (!ended && (!playing || (total > 0 && fluid_player_get_current_tick(player.player) >= total))) {
      ended = true;
      out.seconds = static_cast<double>(rendered) / sys::synth::SampleRate;
    }
    if (fluid_synth_write_float(synth.synth, block, left.data(), 0, 1, right.data(), 0, 1) != FLUID_OK) {
      out.error = "FluidSynth failed while rendering";
      return out;
    }
    out.channels[0].insert(out.channels[0].end(), left.begin(), left.end());
    out.channels[1].insert(out.channels[1].end(), right.begin(), right.end());
    rendered += block;
    // The block in which the end is noticed already counts, and the tail rounds up to whole
    // blocks: 1000 samples get two blocks, 1024.
    if (ended) afterEnd += block;
  }
  // Only the limit can stop the loop before the end was seen.
  if (!ended) {
    out.error = "the file does not end";
    return out;
  }
  out.ok = true;
  return out;
}
