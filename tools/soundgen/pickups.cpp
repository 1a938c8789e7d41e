// Rewards: souls, levels, keys, crystals, coins and the tenth coin's power.

#include <algorithm>
#include <cmath>

#include "effects.h"
#include "kit.h"

using namespace art;

Channels soulAbsorbed() {
  // A breath of light drawn into the hero: partials gliding up an octave and a
  // half, trembling, with a glassy ping as it arrives.
  const double seconds = 0.9;
  auto glide = [](double t) { return 420.0 * std::pow(2.0, 1.6 * std::min(t / 0.35, 1.0)); };
  Signal s(samplesFor(seconds), 0.0f);
  for (int k = 1; k <= 3; ++k) {
    Signal partial = oscillator(seconds, Wave::Sine, [=](double t) { return glide(t) * (k + 0.003 * k * k); });
    mixInto(s, partial, 0.0, 0.5f / k);
  }
  applyEnvelope(s, [](double t) {
    double tremolo = 0.75 + 0.25 * std::sin(2 * Pi * 17.0 * t);
    return tremolo * (t < 0.04 ? t / 0.04 : std::exp(-(t - 0.04) / 0.22));
  });
  Signal ping = kit::glassPing(kit::note(93), 0.6, 0.25);
  mixInto(s, ping, 0.3, 0.25f);
  fadeEdges(s, 0.002, 0.05);
  return {kit::inRoom(s, 0.45, {0.75, 0.3, 1.0, 3})};
}

Channels levelUp() {
  // A rising arpeggio of bright bells up two octaves, then the chord rings out.
  const int notes[] = {72, 76, 79, 84, 88, 91};
  Signal s = silence(1.6);
  for (int i = 0; i < 6; ++i) {
    double at = 0.07 * i;
    bool last = i == 5;
    Signal b = kit::bell(kit::note(notes[i]), 1.6 - at, last ? 0.55 : 0.22, 2.0, 1.4);
    Signal body = oscillator(1.6 - at, Wave::Square, constant(kit::note(notes[i])));
    filter(body, Biquad::Type::LowPass, 3500.0, 0.7);
    applyEnvelope(body, strike(0.003, last ? 0.35 : 0.1));
    fadeEdges(body, 0.0, 0.05);
    mixInto(b, body, 0.0, 0.25f);
    mixInto(s, b, at, 0.4f);
  }
  for (int chord : {72, 76, 79}) {
    Signal pad = oscillator(1.2, Wave::Saw, constant(kit::note(chord)));
    filter(pad, Biquad::Type::LowPass, 2400.0, 0.7);
    applyEnvelope(pad, breakpoints({{0.0, 0.0}, {0.15, 0.5}, {0.5, 0.35}, {1.2, 0.0}}));
    mixInto(s, pad, 0.35, 0.15f);
  }
  return {kit::inRoom(s, 0.35, {0.7, 0.35, 1.0, 13})};
}

Channels keyPickedUp() {
  // Two bright bells a fourth apart, the second ringing longer.
  Signal s = kit::bell(kit::note(88), 0.9, 0.25, 3.5, 1.8);
  Signal second = kit::bell(kit::note(93), 0.9, 0.4, 3.5, 1.8);
  mixInto(s, second, 0.085, 0.9f);
  Signal sparkle = kit::glassPing(kit::note(100), 0.4, 0.12);
  mixInto(s, sparkle, 0.085, 0.15f);
  return {kit::inRoom(s, 0.3, {0.6, 0.3, 0.8, 14})};
}

Channels crystalStruck() {
  Rng rng(118);
  // A glass bar struck hard: its partials, a pair of them slightly apart so they
  // shimmer, and the click of the hit.
  Signal s = kit::glassPing(1240.0, 1.2, 0.5);
  Signal twin = kit::glassPing(1247.0, 1.2, 0.45);
  mixInto(s, twin, 0.0, 0.6f);
  Signal low = kit::glassPing(620.0, 0.8, 0.25);
  mixInto(s, low, 0.0, 0.3f);
  Signal click = kit::burst(rng, 0.03, 0.003, 3000.0, 14000.0);
  mixInto(s, click, 0.0, 0.9f);
  return {kit::inRoom(s, 0.35, {0.65, 0.25, 1.0, 18})};
}

Channels crystalFalls() {
  Rng rng(119);
  // The crystal shatters: a crack, a cascade of tiny shards ringing, the heavy
  // piece hitting the floor.
  Signal s = kit::burst(rng, 0.25, 0.04, 1500.0, 12000.0);
  scale(s, 0.8f);
  for (int i = 0; i < 90; ++i) {
    double at = -std::log(1.0 - rng.uniform() * 0.97) * 0.16;
    double freq = rng.range(1800.0, 7500.0);
    Signal shard = kit::glassPing(freq, 0.25, rng.range(0.03, 0.12));
    mixInto(s, shard, std::min(at, 1.0), static_cast<float>(rng.range(0.08, 0.25) * std::exp(-at * 1.5)));
  }
  Signal tinkle = whiteNoise(1.0, rng);
  filter(tinkle, Biquad::Type::HighPass, 5000.0, 0.7);
  applyEnvelope(tinkle, [](double t) { return 0.15 * std::exp(-t / 0.25); });
  mixInto(s, tinkle, 0.0, 1.0f);
  Signal thud = kit::thump(160.0, 70.0, 0.3, 0.04);
  mixInto(s, thud, 0.05, 0.3f);
  fadeEdges(s, 0.0, 0.05);
  return {kit::inRoom(s, 0.35, {0.65, 0.3, 1.0, 19})};
}

Channels coinCollected() {
  // The classic bright pair of notes, a fourth up, with a metallic shimmer.
  Signal s(samplesFor(0.7), 0.0f);
  struct Step {
    int note;
    double at, length, tau;
  } steps[] = {{83, 0.0, 0.08, 0.05}, {88, 0.075, 0.6, 0.22}};
  for (const Step& st : steps) {
    double f = kit::note(st.note);
    Signal tone = oscillator(st.length, Wave::Square, constant(f));
    filter(tone, Biquad::Type::LowPass, 6000.0, 0.7);
    Signal pure = oscillator(st.length, Wave::Sine, constant(f * 2));
    mixInto(tone, pure, 0.0, 0.4f);
    applyEnvelope(tone, strike(0.002, st.tau));
    fadeEdges(tone, 0.0, 0.01);
    mixInto(s, tone, st.at, 0.5f);
  }
  Signal ring = kit::metalStrike(2100.0, 0.6, 0.12);
  mixInto(s, ring, 0.0, 0.08f);
  return {kit::inRoom(s, 0.25, {0.5, 0.3, 0.7, 20})};
}

Channels powerUp() {
  Rng rng(128);
  // A charge that rises an octave through an opening filter, then bursts into a
  // bright major chord that shimmers.
  const double seconds = 2.4;
  Signal s(samplesFor(seconds), 0.0f);
  for (double detune : {0.995, 1.0, 1.006}) {
    Signal rise =
        oscillator(1.0, Wave::Saw, [=](double t) { return detune * 130.8 * std::pow(2.0, std::min(t, 0.9) / 0.9); });
    filter(
        rise, Biquad::Type::LowPass, [](double t) { return 300.0 * std::pow(20.0, std::min(t / 0.9, 1.0)); }, 2.0);
    applyEnvelope(rise, breakpoints({{0.0, 0.0}, {0.1, 0.4}, {0.88, 1.0}, {1.0, 0.0}}));
    mixInto(s, rise, 0.0, 0.25f);
  }
  const int chord[] = {60, 64, 67, 72, 76, 79, 84};
  for (int i = 0; i < 7; ++i) {
    Signal b = kit::bell(kit::note(chord[i]), 1.4, 0.5, 2.0, 1.2);
    applyEnvelope(b, [](double t) { return 0.8 + 0.2 * std::sin(2 * Pi * 7.0 * t); });
    mixInto(s, b, 0.92 + 0.015 * i, 0.16f);
  }
  Signal whoomp = kit::thump(90.0, 45.0, 0.6, 0.15);
  mixInto(s, whoomp, 0.92, 0.6f);
  Signal air = kit::burst(rng, 0.8, 0.2, 2000.0, 9000.0);
  mixInto(s, air, 0.92, 0.15f);
  return {kit::inRoom(s, 0.4, {0.8, 0.3, 1.2, 28})};
}
