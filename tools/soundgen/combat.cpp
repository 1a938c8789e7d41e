// The sounds of fighting: blows, the swing, the guard, the fallen.

#include <cmath>

#include "effects.h"
#include "kit.h"

using namespace art;

namespace {

// A blow into a body: a falling thump, a crunch of filtered noise and a slap,
// driven into a little saturation. Lower and heavier for `weight` above 1.
Signal impact(uint64_t seed, double weight) {
  Rng rng(seed);
  Signal s = kit::thump(160.0 / weight, 55.0 / weight, 0.45, 0.05 * weight);
  scale(s, 0.8f);
  Signal crunch = kit::burst(rng, 0.3, 0.045 * weight, 150.0, 3200.0 / weight);
  filter(crunch, Biquad::Type::Peak, 800.0 / weight, 1.0, 10.0);
  mixInto(s, crunch, 0.0, 1.6f);
  Signal slap = kit::burst(rng, 0.1, 0.01, 1500.0, 7000.0);
  mixInto(s, slap, 0.0, 0.7f);
  Signal squelch = whiteNoise(0.25, rng);
  filter(
      squelch, Biquad::Type::BandPass, [](double t) { return 900.0 * std::exp(-t * 8.0) + 250.0; }, 3.0);
  applyEnvelope(squelch, strike(0.004, 0.05));
  mixInto(s, squelch, 0.004, 1.4f);
  saturate(s, 2.0 + weight);
  return kit::inRoom(s, 0.25, {0.35, 0.5, 0.35, static_cast<uint32_t>(seed)});
}

}  // namespace

Channels heroBlowLands() { return {impact(101, 1.0)}; }

Channels heroStruck() {
  Signal s = impact(108, 1.4);
  // The enemy's weapon rings faintly on the hero's armour.
  Signal ring = kit::metalStrike(760.0, 0.5, 0.08);
  mixInto(s, ring, 0.0, 0.12f);
  return {s};
}

Channels heroSwing() {
  Rng rng(102);
  // Air torn by the blade: band-passed noise sweeping up and back as it passes.
  auto sweep = [](double t) { return 350.0 + 2600.0 * std::sin(Pi * std::min(t / 0.3, 1.0)) * std::exp(-t * 2.0); };
  auto swell = [](double t) {
    double x = std::min(t / 0.3, 1.0);
    return std::pow(std::sin(Pi * std::pow(x, 0.7)), 2.0);
  };
  Signal air = pinkNoise(0.36, rng);
  filter(air, Biquad::Type::BandPass, sweep, 1.8);
  applyEnvelope(air, swell);
  Signal edge = whiteNoise(0.36, rng);
  filter(
      edge, Biquad::Type::BandPass, [&](double t) { return sweep(t) * 2.2 + 600.0; }, 7.0);
  applyEnvelope(edge, swell);
  mixInto(air, edge, 0.0, 0.5f);
  fadeEdges(air, 0.005, 0.02);
  return {kit::inRoom(air, 0.15, {0.3, 0.5, 0.25, 2})};
}

Channels blowGuarded() {
  Rng rng(107);
  // Steel on steel: the modes of a struck plate, a bright spark of noise at the
  // moment of contact, a second, duller mode set for the shield behind it.
  Signal s = kit::metalStrike(430.0, 1.1, 0.32);
  Signal shield = kit::metalStrike(183.0, 0.8, 0.18);
  mixInto(s, shield, 0.0, 0.6f);
  Signal spark = kit::burst(rng, 0.05, 0.004, 2500.0, 12000.0);
  mixInto(s, spark, 0.0, 1.5f);
  Signal knock = kit::thump(220.0, 120.0, 0.1, 0.02);
  mixInto(s, knock, 0.0, 0.8f);
  saturate(s, 1.5);
  fadeEdges(s, 0.0, 0.1);
  return {kit::inRoom(s, 0.3, {0.55, 0.4, 0.9, 7})};
}

Channels enemyDies() {
  Rng rng(109);
  // A groan that sinks in pitch through two vocal formants, then the body falls.
  const double seconds = 1.3;
  Signal groan = oscillator(seconds, Wave::Saw, [](double t) {
    return (170.0 * std::exp(-t * 1.3) + 55.0) * (1.0 + 0.02 * std::sin(2 * Pi * 6.0 * t));
  });
  Signal voice(groan.size(), 0.0f);
  for (double formant : {520.0, 1150.0}) {
    Signal band = groan;
    filter(
        band, Biquad::Type::BandPass, [=](double t) { return formant * (1.0 - 0.25 * t); }, 4.0);
    mixInto(voice, band, 0.0, formant < 800 ? 1.0f : 0.5f);
  }
  applyEnvelope(voice, breakpoints({{0.0, 0.0}, {0.06, 1.0}, {0.5, 0.7}, {0.9, 0.0}}));
  Signal fall = kit::thump(90.0, 40.0, 0.5, 0.12);
  mixInto(voice, fall, 0.62, 1.1f);
  Signal dust = kit::burst(rng, 0.6, 0.15, 300.0, 3000.0);
  mixInto(voice, dust, 0.62, 0.25f);
  saturate(voice, 1.8);
  return {kit::inRoom(voice, 0.35, {0.6, 0.5, 0.9, 9})};
}

Channels heroDies() {
  Rng rng(115);
  // A heavy blow, the hero's fall, and a low brass-like tone sinking into silence.
  Signal s = kit::thump(120.0, 40.0, 0.6, 0.14);
  Signal crack = kit::burst(rng, 0.2, 0.03, 200.0, 2500.0);
  mixInto(s, crack, 0.0, 0.8f);
  Signal fall = kit::thump(80.0, 35.0, 0.6, 0.16);
  mixInto(s, fall, 0.45, 1.0f);
  for (int voice = 0; voice < 3; ++voice) {
    double start = kit::note(50 - voice * 5);  // D3, A2, E2 falling by a fifth
    Signal tone = oscillator(2.2, Wave::Saw, [=](double t) { return start * std::pow(0.75, std::min(t / 1.6, 1.0)); });
    filter(
        tone, Biquad::Type::LowPass, [](double t) { return 1400.0 * std::exp(-t * 1.2) + 200.0; }, 0.9);
    applyEnvelope(tone, breakpoints({{0.0, 0.0}, {0.15, 1.0}, {1.0, 0.6}, {2.1, 0.0}}));
    mixInto(s, tone, 0.08 + 0.05 * voice, 0.28f);
  }
  saturate(s, 1.5);
  return {kit::inRoom(s, 0.45, {0.8, 0.5, 1.6, 15})};
}
