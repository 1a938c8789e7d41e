#pragma once

#include "artlib/dsp.h"

// Recipes shared by several effects. Each ends with a short fade, so a part that
// stops before the rest of the sound never clicks.
namespace kit {

using art::Signal;

// A dull body blow: a sine whose pitch falls from `from` to `to` Hz.
Signal thump(double from, double to, double seconds, double tau);
// Filtered noise with a sharp attack and an exponential decay.
Signal burst(art::Rng& rng, double seconds, double tau, double lowCut, double highCut);
// A bell of two-operator FM: inharmonic ratio, brightness fading with the ring.
Signal bell(double freq, double seconds, double tau, double ratio = 3.5, double brightness = 2.5);
// A glass or crystal ping: the partial ratios of a free glass bar.
Signal glassPing(double freq, double seconds, double tau);
// A hard metal strike: the inharmonic modes of a plate.
Signal metalStrike(double freq, double seconds, double tau);
// The sound plus the given amount of stone room around it.
Signal inRoom(const Signal& dry, double wet, const art::Room& room);
// A frequency in Hz from a MIDI note number.
double note(int midi);

}  // namespace kit
