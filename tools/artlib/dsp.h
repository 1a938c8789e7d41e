#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

#include "artlib/rng.h"
#include "artlib/wav.h"

// Building blocks of the sound effects: oscillators, noise, filters, envelopes,
// struck and frequency-modulated tones, a room, mixing.
namespace art {

using Signal = std::vector<float>;
// A value over time in seconds (frequencies, envelopes, filter sweeps).
using Curve = std::function<double(double t)>;

constexpr double Pi = 3.14159265358979323846;

inline size_t samplesFor(double seconds) { return static_cast<size_t>(seconds * SampleRate + 0.5); }
inline double timeOf(size_t i) { return static_cast<double>(i) / SampleRate; }

Curve constant(double v);
// Straight lines between (time, value) points, held before the first and after the last.
Curve breakpoints(std::initializer_list<std::pair<double, double>> points);
// exp(-t / tau).
Curve decay(double tau);
// Rises linearly over attack, then decays as exp(-(t - attack) / tau).
Curve strike(double attack, double tau);

// A second-order filter (the common audio cookbook designs).
class Biquad {
 public:
  enum class Type { LowPass, HighPass, BandPass, Peak, HighShelf };
  void set(Type type, double freq, double q, double gainDb = 0.0);
  float process(float x) {
    double y = b0_ * x + z1_;
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return static_cast<float>(y);
  }

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, z1_ = 0, z2_ = 0;
};

// Filters in place; the frequency may follow a curve (updated every 16 samples).
void filter(Signal& s, Biquad::Type type, const Curve& freq, double q, double gainDb = 0.0);
void filter(Signal& s, Biquad::Type type, double freq, double q, double gainDb = 0.0);

Signal silence(double seconds);
Signal whiteNoise(double seconds, Rng& rng);
// Noise with equal energy per octave, softer and darker than white.
Signal pinkNoise(double seconds, Rng& rng);
// Noise falling 6 dB per octave: rumble and wind.
Signal brownNoise(double seconds, Rng& rng);

enum class Wave { Sine, Triangle, Saw, Square };
// An oscillator whose frequency follows a curve; saw and square are band-limited.
Signal oscillator(double seconds, Wave wave, const Curve& freq, double phase = 0.0);

// A struck body: partials at ratio x base frequency, each with its own amplitude
// and exponential decay time.
struct Partial {
  double ratio;
  double amplitude;
  double decay;
};
Signal struck(double seconds, double base, std::span<const Partial> partials);

// Two-operator frequency modulation: a carrier at freq(t) modulated by an
// oscillator at ratio x freq(t), with modulation index index(t).
Signal fm(double seconds, const Curve& freq, double ratio, const Curve& index);

void applyEnvelope(Signal& s, const Curve& envelope);
void scale(Signal& s, float gain);
// Adds src into dst from atSeconds on, growing dst when src runs past its end.
void mixInto(Signal& dst, const Signal& src, double atSeconds, float gain = 1.0f);
// A gentle saturation: tanh(drive x) / tanh(drive).
void saturate(Signal& s, double drive);
// Short fades at both ends, so a sound never starts or stops with a click.
void fadeEdges(Signal& s, double inSeconds, double outSeconds);

// The sound of a stone room: a reverberator of parallel combs and series
// all-passes. Returns the reverberant part only (same length as the input plus
// tail seconds); the seed decorrelates channels.
struct Room {
  double size = 0.7;     // 0 to 1: longer decay
  double damping = 0.4;  // 0 to 1: darker tail
  double tail = 1.5;     // seconds appended for the tail
  uint32_t seed = 0;
};
Signal reverb(const Signal& dry, const Room& room);

}  // namespace art
