#pragma once

#include <string>
#include <vector>

#include "artlib/dsp.h"

// Renders a MIDI file offline with FluidSynth, the game's soundfont and the
// game's reverb and chorus settings.
struct MidiRender {
  bool ok = false;
  std::string error;
  double seconds = 0;            // until the player reached the file's last tick
  std::vector<art::Signal> channels;  // left, right; the reverb tail included
};

enum class MidiVoices { All, DrumsOnly };

MidiRender renderMidi(const std::string& path, MidiVoices voices, double tailSeconds = 2.0);
