// The opening's ambience: wind in the passages, the rumble of the deep, water
// dripping somewhere in the dark and now and then a distant boom. It loops: the
// sound is made longer than the loop and its end is cross-faded into its start,
// so the last sample runs straight on into the first.

#include <cmath>

#include "effects.h"
#include "kit.h"

using namespace art;

namespace {

constexpr double LoopSeconds = 16.0;
constexpr double OverlapSeconds = 2.0;

Signal wind(Rng& rng, double seconds, double phase) {
  Signal s = pinkNoise(seconds, rng);
  filter(
      s, Biquad::Type::BandPass,
      [=](double t) {
        return 420.0 + 180.0 * std::sin(2 * Pi * 0.07 * t + phase) + 90.0 * std::sin(2 * Pi * 0.19 * t);
      },
      0.9);
  applyEnvelope(s, [=](double t) { return 0.6 + 0.4 * std::sin(2 * Pi * 0.11 * t + phase * 2); });
  return s;
}

Signal drip(Rng& rng) {
  double base = rng.range(650.0, 950.0);
  Signal s = oscillator(0.12, Wave::Sine, [=](double t) { return base * (1.0 + 1.6 * std::min(t / 0.03, 1.0)); });
  applyEnvelope(s, strike(0.001, 0.022));
  return s;
}

// Folds the overlap at the end back over the start with an equal-power fade.
Signal toLoop(const Signal& s) {
  size_t loop = samplesFor(LoopSeconds), overlap = samplesFor(OverlapSeconds);
  Signal out(s.begin(), s.begin() + static_cast<long>(loop));
  for (size_t i = 0; i < overlap; ++i) {
    double k = static_cast<double>(i) / overlap;
    out[i] = static_cast<float>(s[i] * std::sin(0.5 * Pi * k) + s[loop + i] * std::cos(0.5 * Pi * k));
  }
  return out;
}

}  // namespace

Channels openingAmbience() {
  const double total = LoopSeconds + OverlapSeconds;
  Rng rng(117);
  Signal rumble = brownNoise(total, rng);
  filter(rumble, Biquad::Type::LowPass, 90.0, 0.7);

  // Drips and the boom go into both channels at their own pan, and each channel
  // gets its own room.
  Signal left = silence(total), right = silence(total);
  for (double at = 0.7; at < total - 0.5; at += rng.range(1.2, 2.8)) {
    double pan = rng.range(0.15, 0.85);
    Signal d = drip(rng);
    float gain = static_cast<float>(rng.range(0.12, 0.3));
    mixInto(left, d, at, gain * static_cast<float>(std::sqrt(1.0 - pan)));
    mixInto(right, d, at, gain * static_cast<float>(std::sqrt(pan)));
  }
  Signal boom = kit::thump(52.0, 30.0, 2.0, 0.6);
  filter(boom, Biquad::Type::LowPass, 200.0, 0.7);
  mixInto(left, boom, 8.5, 0.5f);
  mixInto(right, boom, 8.5, 0.5f);

  Channels out;
  uint32_t seed = 170;
  double phase = 0.0;
  for (Signal* side : {&left, &right}) {
    Signal echoes = reverb(*side, {0.9, 0.35, 0.0, seed++});
    Signal channel = wind(rng, total, phase);
    phase += 1.3;
    mixInto(channel, *side, 0.0, 1.0f);
    mixInto(channel, echoes, 0.0, 0.8f);
    mixInto(channel, rumble, 0.0, 0.7f);
    channel.resize(samplesFor(total));
    out.push_back(toLoop(channel));
  }
  return out;
}
