/*
 * Synthesises the short building blocks that the effects are layered from. Each sound starts as an
 * oscillator, noise, FM or a set of partials, dies away at a rate set by tau, and ends in the same
 * 30 ms fade. The glass and metal sounds share one path and differ only in their tables of
 * partials. The room is added last, over a finished mix. Noise draws on the caller's generator, so
 * the order of calls decides what each later draw gives.
 */
#include "kit.h"

#include <cmath>
#include <vector>

namespace kit {

using namespace art;

namespace {
constexpr double EndFade = 0.03;
}

Signal thump(double from, double to, double seconds, double tau) {
  // The glide is even in musical pitch and lasts 1.5 tau: from 90 to 40 Hz with tau 0.12, it
  // reaches 40 at 0.18 s and stays there. A `from` of zero would divide by zero.
  double ratio = to / from;
  Signal s =
      oscillator(seconds, Wave::Sine, [=](double t) { return from * std::pow(ratio, std::min(t / (tau * 1.5), 1.0)); });
  applyEnvelope(s, strike(0.002, tau));
  fadeEdges(s, 0.0, EndFade);
  return s;
}

Signal burst(Rng& rng, double seconds, double tau, double lowCut, double highCut) {
  Signal s = whiteNoise(seconds, rng);
  filter(s, Biquad::Type::HighPass, lowCut, 0.707);
  filter(s, Biquad::Type::LowPass, highCut, 0.707);
  applyEnvelope(s, strike(0.0008, tau));
  fadeEdges(s, 0.0, EndFade);
  return s;
}

Signal bell(double freq, double seconds, double tau, double ratio, double brightness) {
  // The brightness falls by a factor of e every half tau, so the tone grows purer as it rings.
  Signal s = fm(seconds, constant(freq), ratio, [=](double t) { return brightness * std::exp(-t / (tau * 0.5)); });
  applyEnvelope(s, strike(0.002, tau));
  fadeEdges(s, 0.0, EndFade);
  return s;
}

namespace {

// A struck body of the given modes, their decay times scaled by tau.
Signal modes(double freq, double seconds, double tau, std::span<const Partial> shape) {
  // The tables are shared constants, so the decays are scaled in a copy. With tau 0.25, a decay of
  // 0.6 becomes 0.15.
  std::vector<Partial> scaled(shape.begin(), shape.end());
  for (Partial& p : scaled) p.decay *= tau;
  Signal s = struck(seconds, freq, scaled);
  fadeEdges(s, 0.0, EndFade);
  return s;
}

}  // namespace

Signal glassPing(double freq, double seconds, double tau) {
  static const Partial glass[] = {
      {1.0, 1.0, 1.0}, {2.32, 0.55, 0.6}, {4.25, 0.35, 0.35}, {6.63, 0.2, 0.2}, {9.38, 0.12, 0.12}};
  return modes(freq, seconds, tau, glass);
}

Signal metalStrike(double freq, double seconds, double tau) {
  static const Partial plate[] = {{1.0, 0.9, 1.0},   {1.59, 0.7, 0.8},  {2.14, 0.75, 0.65}, {2.30, 0.5, 0.6},
                                  {2.65, 0.55, 0.5}, {2.92, 0.4, 0.45}, {3.50, 0.35, 0.35}, {4.15, 0.3, 0.28},
                                  {5.43, 0.25, 0.2}, {6.8, 0.18, 0.12}};
  return modes(freq, seconds, tau, plate);
}

Signal inRoom(const Signal& dry, double wet, const Room& room) {
  Signal out = reverb(dry, room);
  // Only the reverb is scaled; the dry sound then goes in at full level, so `wet` never weakens
  // the hit itself.
  scale(out, static_cast<float>(wet));
  mixInto(out, dry, 0.0, 1.0f);
  return out;
}

// Note 69 is 440 Hz and twelve steps double it, so 81 gives 880.
double note(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

}  // namespace kit
