#pragma once

#include "artlib/dsp.h"
#include "artlib/wav.h"

namespace art {

// Levels of a whole sound as fractions of full scale.
struct Levels {
  double peak = 0;
  double rms = 0;
};
Levels measureLevels(const Audio& audio);

// The loudness of the loudest moment of a sound, in decibels: the mean square of
// the signal weighted like the ear (bass rolled off, presence lifted) over the
// loudest 400 ms window. Sounds shorter than the window are measured as if padded
// with silence, which is how short sounds are heard.
// The channels of a stereo sound add their power.
double momentaryLoudness(const std::vector<Signal>& channels);

// Brings a sound to a target loudness and keeps its peaks under the ceiling with
// a transparent look-ahead limiter.
void normalise(std::vector<Signal>& channels, double targetLoudness, double ceiling);

// Keeps every sample's magnitude at or below the ceiling; gain is lowered smoothly
// around the loud parts (the same in every channel), leaving the rest untouched.
void limit(std::vector<Signal>& channels, double ceiling);

// The channels interleaved into one sound, and split apart again.
Audio interleave(const std::vector<Signal>& channels);
std::vector<Signal> deinterleave(const Audio& audio);

}  // namespace art
