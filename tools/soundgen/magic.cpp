// The wizards' fire and monsters coming into being.

#include <cmath>

#include "effects.h"
#include "kit.h"

using namespace art;

Channels fireballCast() {
  Rng rng(123);
  // A roar of flame: noise through a filter that opens and closes with the burst,
  // crackles of burning, a low rumble under it, and the fireball flying off.
  const double seconds = 1.2;
  Signal roar = whiteNoise(seconds, rng);
  filter(
      roar, Biquad::Type::LowPass, [](double t) { return 400.0 + 3200.0 * std::exp(-std::pow((t - 0.18) / 0.2, 2.0)); },
      1.2);
  applyEnvelope(roar, breakpoints({{0.0, 0.0}, {0.08, 1.0}, {0.35, 0.7}, {1.1, 0.0}}));
  Signal rumble = brownNoise(seconds, rng);
  filter(rumble, Biquad::Type::LowPass, 160.0, 0.8);
  applyEnvelope(rumble, breakpoints({{0.0, 0.0}, {0.1, 1.0}, {0.9, 0.0}}));
  mixInto(roar, rumble, 0.0, 1.2f);
  Signal crackle(roar.size(), 0.0f);
  for (size_t i = 0; i < crackle.size(); ++i)
    if (rng.uniform() < 0.0012) crackle[i] = static_cast<float>(rng.symmetric());
  filter(crackle, Biquad::Type::HighPass, 1500.0, 0.7);
  applyEnvelope(crackle, breakpoints({{0.0, 0.0}, {0.1, 1.0}, {1.0, 0.2}, {1.2, 0.0}}));
  mixInto(roar, crackle, 0.0, 3.0f);
  Signal away = pinkNoise(seconds, rng);
  filter(
      away, Biquad::Type::BandPass, [](double t) { return 1800.0 * std::exp(-t * 1.5) + 300.0; }, 2.0);
  applyEnvelope(away, breakpoints({{0.0, 0.0}, {0.2, 0.6}, {1.0, 0.0}}));
  mixInto(roar, away, 0.0, 0.8f);
  saturate(roar, 1.6);
  fadeEdges(roar, 0.003, 0.05);
  return {kit::inRoom(roar, 0.25, {0.6, 0.5, 0.8, 23})};
}

Channels monsterAppears() {
  Rng rng(104);
  // Darkness gathering: a swell of noise that opens upward, a low growling chord
  // under it, and a dull boom as the monster takes shape.
  const double seconds = 1.6;
  Signal swell = pinkNoise(seconds, rng);
  filter(
      swell, Biquad::Type::LowPass, [](double t) { return 150.0 * std::pow(20.0, std::min(t / 0.9, 1.0)); }, 1.5);
  applyEnvelope(swell, [](double t) { return t < 0.9 ? std::pow(t / 0.9, 2.5) : std::exp(-(t - 0.9) / 0.12); });
  Signal growl(swell.size(), 0.0f);
  for (double f : {55.0, 58.3, 82.4}) {
    Signal voice =
        oscillator(seconds, Wave::Saw, [=](double t) { return f * (1.0 + 0.015 * std::sin(2 * Pi * 5.0 * t + f)); });
    mixInto(growl, voice, 0.0, 0.3f);
  }
  filter(
      growl, Biquad::Type::LowPass, [](double t) { return 200.0 + 900.0 * std::min(t / 0.9, 1.0); }, 3.0);
  applyEnvelope(growl, breakpoints({{0.0, 0.0}, {0.85, 1.0}, {1.0, 0.6}, {1.5, 0.0}}));
  mixInto(swell, growl, 0.0, 0.8f);
  Signal boom = kit::thump(85.0, 38.0, 0.7, 0.18);
  mixInto(swell, boom, 0.9, 1.0f);
  saturate(swell, 1.8);
  return {kit::inRoom(swell, 0.4, {0.8, 0.5, 1.2, 4})};
}
