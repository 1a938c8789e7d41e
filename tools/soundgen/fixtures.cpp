// Doors, the magic circle, the save stone and the menus.

#include <cmath>

#include "effects.h"
#include "kit.h"

using namespace art;

namespace {

// One click of a lock: a tick of noise and the ring of the small steel parts.
Signal lockClick(Rng& rng, double pitch) {
  Signal s = kit::burst(rng, 0.12, 0.0035, 1800.0, 12000.0);
  Signal ping = kit::metalStrike(pitch, 0.12, 0.025);
  mixInto(s, ping, 0.0, 0.5f);
  Signal knock = kit::thump(400.0, 250.0, 0.05, 0.008);
  mixInto(s, knock, 0.0, 0.4f);
  return s;
}

}  // namespace

Channels doorUnlocked() {
  Rng rng(110);
  // The key slides in, turns the tumbler with a small click, throws the bolt.
  Signal s = whiteNoise(0.12, rng);
  filter(s, Biquad::Type::BandPass, 3200.0, 2.0);
  applyEnvelope(s, breakpoints({{0.0, 0.0}, {0.03, 0.12}, {0.1, 0.05}, {0.12, 0.0}}));
  mixInto(s, lockClick(rng, 2600.0), 0.13, 0.6f);
  mixInto(s, lockClick(rng, 1700.0), 0.25, 1.0f);
  fadeEdges(s, 0.0, 0.03);
  return {kit::inRoom(s, 0.2, {0.4, 0.5, 0.5, 10})};
}

Channels doorOpens() {
  Rng rng(111);
  // A stick-slip creak of the hinge: pulses whose rate wanders, ringing the
  // resonances of the wooden door; under it the heavy door moving, and its stop.
  const double seconds = 1.7;
  Signal pulses(samplesFor(seconds), 0.0f);
  double phase = 0.0, wobble = 0.0;
  for (size_t i = 0; i < pulses.size(); ++i) {
    double t = timeOf(i);
    wobble = wobble * 0.9995 + 0.0005 * rng.symmetric();
    double rate = (95.0 + 55.0 * std::sin(Pi * std::min(t / 1.3, 1.0)) + 25.0 * std::sin(2 * Pi * 1.7 * t)) *
                  (1.0 + 1.5 * wobble);
    phase += rate / SampleRate;
    if (phase >= 1.0) {
      phase -= 1.0;
      pulses[i] = static_cast<float>(0.85 + 0.15 * rng.uniform());
    }
  }
  Signal creak(pulses.size(), 0.0f);
  const double modes[][2] = {{420.0, 1.0}, {980.0, 0.8}, {1750.0, 0.55}, {2900.0, 0.3}};
  for (const auto& m : modes) {
    Signal band = pulses;
    filter(band, Biquad::Type::BandPass, m[0], 9.0);
    mixInto(creak, band, 0.0, static_cast<float>(m[1] * 3.0));
  }
  applyEnvelope(creak, breakpoints({{0.0, 0.0}, {0.15, 0.8}, {0.7, 1.0}, {1.25, 0.6}, {1.45, 0.0}}));
  Signal move = brownNoise(seconds, rng);
  filter(move, Biquad::Type::LowPass, 220.0, 0.7);
  applyEnvelope(move, breakpoints({{0.0, 0.0}, {0.3, 0.5}, {1.3, 0.5}, {1.5, 0.0}}));
  mixInto(creak, move, 0.0, 0.12f);
  Signal stop = kit::thump(75.0, 45.0, 0.4, 0.08);
  mixInto(creak, stop, 1.42, 0.35f);
  saturate(creak, 1.3);
  return {kit::inRoom(creak, 0.3, {0.6, 0.5, 0.9, 11})};
}

Channels circleRises() {
  Rng rng(112);
  // The circle's song: a pad of pure tones that swells as it rises, a shimmer of
  // fast tremolo above it, and sparks of light here and there.
  const double seconds = 2.6;
  Signal s(samplesFor(seconds), 0.0f);
  const int chord[] = {69, 73, 76, 81, 88};
  for (int i = 0; i < 5; ++i) {
    double f = kit::note(chord[i]);
    Signal voice =
        oscillator(seconds, Wave::Sine, [=](double t) { return f * (1.0 + 0.003 * std::sin(2 * Pi * (4.0 + i) * t)); });
    Signal octave =
        oscillator(seconds, Wave::Sine, [=](double t) { return 2.0 * f * (1.0 + 0.004 * std::sin(2 * Pi * 5.5 * t)); });
    applyEnvelope(octave, [=](double t) { return 0.5 + 0.5 * std::sin(2 * Pi * (9.0 + i) * t); });
    mixInto(voice, octave, 0.0, 0.25f);
    mixInto(s, voice, 0.0, 0.18f);
  }
  applyEnvelope(s, breakpoints({{0.0, 0.0}, {0.5, 0.8}, {2.0, 1.0}, {2.6, 0.0}}));
  for (int k = 0; k < 26; ++k) {
    double at = rng.range(0.15, 2.3);
    Signal spark = kit::glassPing(rng.range(2500.0, 6000.0), 0.2, rng.range(0.03, 0.07));
    mixInto(s, spark, at, static_cast<float>(rng.range(0.03, 0.07)));
  }
  return {kit::inRoom(s, 0.5, {0.85, 0.3, 1.2, 12})};
}

Channels healed() {
  // Warm and gentle: a rising arpeggio of soft chimes over a brief swell.
  const int notes[] = {79, 83, 86, 91};
  Signal s = silence(1.5);
  for (int i = 0; i < 4; ++i) {
    double f = kit::note(notes[i]);
    Signal chime = oscillator(1.2, Wave::Triangle, constant(f));
    Signal pure = oscillator(1.2, Wave::Sine, constant(f * 2.0));
    mixInto(chime, pure, 0.0, 0.3f);
    applyEnvelope(chime, strike(0.006, 0.32));
    fadeEdges(chime, 0.0, 0.05);
    mixInto(s, chime, 0.09 * i, 0.3f);
  }
  for (int n : {67, 71, 74}) {
    Signal pad = oscillator(1.3, Wave::Sine, constant(kit::note(n)));
    applyEnvelope(pad, breakpoints({{0.0, 0.0}, {0.3, 0.3}, {0.8, 0.2}, {1.3, 0.0}}));
    mixInto(s, pad, 0.0, 0.25f);
  }
  return {kit::inRoom(s, 0.4, {0.7, 0.4, 1.0, 21})};
}

Channels saveChime() {
  // A soft rolled chord of struck chimes, a gentle mark for the stone.
  const Partial chime[] = {{1.0, 1.0, 0.9}, {2.76, 0.35, 0.35}, {5.40, 0.15, 0.15}};
  Signal s = silence(1.3);
  const int notes[] = {64, 68, 71, 76};
  for (int i = 0; i < 4; ++i) {
    Signal c = struck(1.3 - 0.05 * i, kit::note(notes[i]), chime);
    applyEnvelope(c, strike(0.004, 0.5));
    fadeEdges(c, 0.0, 0.1);
    mixInto(s, c, 0.05 * i, 0.3f);
  }
  fadeEdges(s, 0.0, 0.1);
  return {kit::inRoom(s, 0.35, {0.65, 0.4, 1.0, 22})};
}

Channels cursorMoves() {
  // A short wooden tick with a bright tone on top.
  Signal s = oscillator(0.09, Wave::Sine, [](double t) { return 1500.0 - 2000.0 * t; });
  applyEnvelope(s, strike(0.001, 0.018));
  Signal tick = kit::thump(700.0, 500.0, 0.05, 0.006);
  mixInto(s, tick, 0.0, 0.5f);
  fadeEdges(s, 0.0, 0.01);
  return {kit::inRoom(s, 0.12, {0.3, 0.5, 0.2, 16})};
}
