#pragma once

#include <string>
#include <vector>

#include "artlib/dsp.h"

// Renders a MIDI file offline with FluidSynth, the game's soundfont and the
// game's reverb and chorus settings.
struct MidiRender {
  bool ok = false;
  std::string error;
  double seconds = 0;                 // until the player reached the file's last tick
  std::vector<art::Signal> channels;  // left, right; the reverb tail included
};

// Every channel, or the notes of one channel alone (0 to 15; 9 is the drums).
inline constexpr int AllChannels = -1;

MidiRender renderMidi(const std::string& path, int onlyChannel = AllChannels, double tailSeconds = 2.0);
