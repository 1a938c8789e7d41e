/*
 * Generates and shapes sound as plain vectors of samples at SampleRate. Generators return a new
 * signal of the asked length, while filters, envelopes, gain, saturation and fades change one in
 * place, so effects are built by chaining calls and summing layers with mixInto. Curves are
 * evaluated at the time of a sample counted from the start of the signal they are applied to, not
 * from its place in a later mix. The reverberator returns a separate, longer signal to be mixed
 * with the dry one.
 */
#include "artlib/dsp.h"

#include <algorithm>
#include <cmath>

namespace art {

Curve constant(double v) {
  return [v](double) { return v; };
}

Curve breakpoints(std::initializer_list<std::pair<double, double>> points) {
  std::vector<std::pair<double, double>> p(points);
  return [p](double t) {
    if (p.empty()) return 0.0;
    if (t <= p.front().first) return p.front().second;
    for (size_t i = 1; i < p.size(); ++i)
      if (t <= p[i].first) {
        double span = p[i].first - p[i - 1].first;
        double k = span > 0 ? (t - p[i - 1].first) / span : 1.0;
        return p[i - 1].second + (p[i].second - p[i - 1].second) * k;
      }
    return p.back().second;
  };
}

Curve decay(double tau) {
  return [tau](double t) { return std::exp(-t / tau); };
}

Curve strike(double attack, double tau) {
  // Both branches meet at 1 when t reaches attack. With attack 0 the first branch is not taken for
  // t from 0 on, so nothing is divided by zero.
  return [=](double t) { return t < attack ? t / attack : std::exp(-(t - attack) / tau); };
}

// Replaces the coefficients but leaves the delay state z1_ and z2_ alone, so a running filter can
// be retuned in the middle of a signal. q must be above zero.
void Biquad::set(Type type, double freq, double q, double gainDb) {
  // Keeps w strictly between 0 and Pi, where its sine, and with it alpha, stays positive.
  freq = std::clamp(freq, 10.0, SampleRate * 0.49);
  double w = 2 * Pi * freq / SampleRate;
  double cw = std::cos(w), sw = std::sin(w), alpha = sw / (2 * q);
  // Divided by 40, not 20, so A is the square root of the linear gain: the peak filter reaches A *
  // A at its centre. For 6 dB, A is about 1.41 and the gain about 2. The three pass filters ignore
  // it.
  double A = std::pow(10.0, gainDb / 40.0);
  double b0 = 1, b1 = 0, b2 = 0, a0 = 1, a1 = 0, a2 = 0;
  switch (type) {
    case Type::LowPass:
      b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2, a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
      break;
    case Type::HighPass:
      b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2, a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
      break;
    case Type::BandPass:  // peak gain 1
      b0 = alpha, b1 = 0, b2 = -alpha, a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
      break;
    case Type::Peak:
      b0 = 1 + alpha * A, b1 = -2 * cw, b2 = 1 - alpha * A, a0 = 1 + alpha / A, a1 = -2 * cw, a2 = 1 - alpha / A;
      break;
    case Type::HighShelf: {
      double s = 2 * std::sqrt(A) * alpha;
      b0 = A * ((A + 1) + (A - 1) * cw + s);
      b1 = -2 * A * ((A - 1) + (A + 1) * cw);
      b2 = A * ((A + 1) + (A - 1) * cw - s);
      a0 = (A + 1) - (A - 1) * cw + s;
      a1 = 2 * ((A - 1) - (A + 1) * cw);
      a2 = (A + 1) - (A - 1) * cw - s;
      break;
    }
  }
  // Dividing by a0 here spares process() that division at each sample.
  b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = a1 / a0, a2_ = a2 / a0;
}

void filter(Signal& s, Biquad::Type type, const Curve& freq, double q, double gainDb) {
  Biquad f;
  for (size_t i = 0; i < s.size(); ++i) {
    // Sample 0 is a multiple of 16, so the filter is tuned before its first use; after that the
    // curve and the trigonometry cost one call per 16 samples.
    if (i % 16 == 0) f.set(type, freq(timeOf(i)), q, gainDb);
    s[i] = f.process(s[i]);
  }
}

void filter(Signal& s, Biquad::Type type, double freq, double q, double gainDb) {
  Biquad f;
  f.set(type, freq, q, gainDb);
  for (float& x : s) x = f.process(x);
}

Signal silence(double seconds) { return Signal(samplesFor(seconds), 0.0f); }

Signal whiteNoise(double seconds, Rng& rng) {
  Signal s(samplesFor(seconds));
  for (float& x : s) x = static_cast<float>(rng.symmetric());
  return s;
}

Signal pinkNoise(double seconds, Rng& rng) {
  Signal s(samplesFor(seconds));
  double b0 = 0, b1 = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0, b6 = 0;
  for (float& x : s) {
    double w = rng.symmetric();
    // b0 to b5 are one-pole filters fed by the same white value, each with its own corner. Their
    // sum approximates a fall of 3 dB per octave.
    b0 = 0.99886 * b0 + w * 0.0555179;
    b1 = 0.99332 * b1 + w * 0.0750759;
    b2 = 0.96900 * b2 + w * 0.1538520;
    b3 = 0.86650 * b3 + w * 0.3104856;
    b4 = 0.55000 * b4 + w * 0.5329522;
    b5 = -0.7616 * b5 - w * 0.0168980;
    x = static_cast<float>((b0 + b1 + b2 + b3 + b4 + b5 + b6 + w * 0.5362) * 0.2);
    // Set after the output is formed, so b6 adds the white value of the previous sample.
    b6 = w * 0.115926;
  }
  return s;
}

Signal brownNoise(double seconds, Rng& rng) {
  Signal s(samplesFor(seconds));
  double y = 0;
  for (float& x : s) {
    // A running sum of noise; the division by 1.02 pulls it back towards zero, without which it
    // would wander off.
    y = (y + 0.02 * rng.symmetric()) / 1.02;
    x = static_cast<float>(y * 3.5);
  }
  return s;
}

namespace {

// Smooths the jump of a saw or square at a phase wrap (polynomial band limiting).
double polyBlep(double t, double dt) {
  // t is the phase from 0 to 1 and dt its step per sample. The correction runs from -1 to 0 in the
  // step after a wrap and from 0 to 1 in the step before it. A saw subtracts it, so both sides of
  // its jump meet at 0. With dt = 0 neither branch is taken.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

Signal oscillator(double seconds, Wave wave, const Curve& freq, double phase) {
  Signal s(samplesFor(seconds));
  double p = phase - std::floor(phase);
  for (size_t i = 0; i < s.size(); ++i) {
    // Staying below half a cycle per sample avoids aliasing of the fundamental and keeps the two
    // correction zones of polyBlep apart. A negative frequency holds the phase still.
    double dt = std::clamp(freq(timeOf(i)) / SampleRate, 0.0, 0.49);
    double v = 0;
    switch (wave) {
      case Wave::Sine: v = std::sin(2 * Pi * p); break;
      case Wave::Triangle: v = 4.0 * std::fabs(p - 0.5) - 1.0; break;
      case Wave::Saw: v = 2.0 * p - 1.0 - polyBlep(p, dt); break;
      case Wave::Square: {
        v = (p < 0.5 ? 1.0 : -1.0) + polyBlep(p, dt);
        // The square also falls at p = 0.5. Shifting the phase by half a cycle puts that edge at a
        // wrap of q, where polyBlep can smooth it with the opposite sign.
        double q = p + 0.5;
        q -= std::floor(q);
        v -= polyBlep(q, dt);
        break;
      }
    }
    s[i] = static_cast<float>(v);
    p += dt;
    p -= std::floor(p);
  }
  return s;
}

Signal struck(double seconds, double base, std::span<const Partial> partials) {
  Signal s(samplesFor(seconds), 0.0f);
  for (const Partial& partial : partials) {
    double f = base * partial.ratio;
    // Partials close to half the sample rate are left out, since beyond it they would fold back as
    // false tones.
    if (f >= SampleRate * 0.45) continue;
    // A rotating phasor multiplied by its decay each sample: cheap and exact.
    double w = 2 * Pi * f / SampleRate;
    // k is the loss per sample that brings a partial down to 1/e after its decay time.
    double c = std::cos(w), sn = std::sin(w), k = std::exp(-1.0 / (partial.decay * SampleRate));
    double re = 1.0, im = 0.0;
    for (float& x : s) {
      // The imaginary part is the sine, which begins at 0, so the sound starts without a jump.
      x += static_cast<float>(partial.amplitude * im);
      double r = (re * c - im * sn) * k;
      im = (re * sn + im * c) * k;
      re = r;
    }
  }
  return s;
}

Signal fm(double seconds, const Curve& freq, double ratio, const Curve& index) {
  Signal s(samplesFor(seconds));
  double pc = 0, pm = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    double t = timeOf(i), f = freq(t);
    // Both phases count cycles, not radians; dropping whole cycles below leaves the sine unchanged
    // and keeps the numbers small.
    s[i] = static_cast<float>(std::sin(2 * Pi * pc + index(t) * std::sin(2 * Pi * pm)));
    pc += f / SampleRate;
    pm += f * ratio / SampleRate;
    pc -= std::floor(pc);
    pm -= std::floor(pm);
  }
  return s;
}

void applyEnvelope(Signal& s, const Curve& envelope) {
  for (size_t i = 0; i < s.size(); ++i) s[i] *= static_cast<float>(envelope(timeOf(i)));
}

void scale(Signal& s, float gain) {
  for (float& x : s) x *= gain;
}

// atSeconds must not be negative, because samplesFor converts to an unsigned count, and src must
// be a different signal from dst, which may be resized here.
void mixInto(Signal& dst, const Signal& src, double atSeconds, float gain) {
  size_t offset = samplesFor(atSeconds);
  if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0f);
  for (size_t i = 0; i < src.size(); ++i) dst[offset + i] += src[i] * gain;
}

void saturate(Signal& s, double drive) {
  // Scales so that an input of 1 stays 1. With drive 2, an input of 0.5 becomes 0.76 / 0.96, about
  // 0.79. drive must not be zero.
  double norm = 1.0 / std::tanh(drive);
  for (float& x : s) x = static_cast<float>(std::tanh(drive * x) * norm);
}

void fadeEdges(Signal& s, double inSeconds, double outSeconds) {
  // Fades are cut to the length of the signal; where they overlap, both gains apply. A fade of no
  // samples skips its loop and so its division.
  size_t in = std::min(samplesFor(inSeconds), s.size()), out = std::min(samplesFor(outSeconds), s.size());
  for (size_t i = 0; i < in; ++i) s[i] *= static_cast<float>(i) / in;
  for (size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / out;
}

namespace {

// A feedback delay: at_ marks the oldest sample, which is returned and then overwritten by the
// input plus a low-passed share of itself. More damping makes the high tones die sooner. length
// must be at least 1.
class Comb {
 public:
  Comb(size_t length, double feedback, double damping) : buffer_(length, 0.0f), feedback_(feedback), damp_(damping) {}
  float process(float x) {
    float y = buffer_[at_];
    store_ = static_cast<float>(y * (1 - damp_) + store_ * damp_);
    buffer_[at_] = static_cast<float>(x + store_ * feedback_);
    at_ = (at_ + 1) % buffer_.size();
    return y;
  }

 private:
  std::vector<float> buffer_;
  double feedback_, damp_;
  float store_ = 0;
  size_t at_ = 0;
};

// Spreads each echo into many without favouring a frequency much; it returns the delayed value
// minus the input and feeds half of the delayed value back.
class AllPass {
 public:
  explicit AllPass(size_t length) : buffer_(length, 0.0f) {}
  float process(float x) {
    float b = buffer_[at_];
    buffer_[at_] = x + b * 0.5f;
    at_ = (at_ + 1) % buffer_.size();
    return b - x;
  }

 private:
  std::vector<float> buffer_;
  size_t at_ = 0;
};

}  // namespace

Signal reverb(const Signal& dry, const Room& room) {
  static const size_t combLengths[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  static const size_t allPassLengths[] = {556, 441, 341, 225};
  // Lengthens the delays by 0, 23, 46 or 69 samples, so seeds that are equal modulo 4 give the
  // same room.
  size_t spread = room.seed % 4 * 23;
  // Ranges from 0.7 to 0.98; it has to stay below 1 or the combs would never die away.
  double feedback = 0.7 + 0.28 * std::clamp(room.size, 0.0, 1.0);
  std::vector<Comb> combs;
  for (size_t len : combLengths) combs.emplace_back(len + spread, feedback, 0.2 + 0.6 * room.damping);
  std::vector<AllPass> allPasses;
  for (size_t len : allPassLengths) allPasses.emplace_back(len + spread / 2);

  Signal out(dry.size() + samplesFor(room.tail), 0.0f);
  for (size_t i = 0; i < out.size(); ++i) {
    // Past the end of the dry signal the combs are fed silence and ring on. The input is scaled
    // down because eight resonating combs are summed.
    float x = i < dry.size() ? dry[i] * 0.015f : 0.0f;
    float sum = 0;
    for (Comb& c : combs) sum += c.process(x);
    for (AllPass& a : allPasses) sum = a.process(sum);
    out[i] = sum;
  }
  // Only the end is faded, so that cutting off the remaining echo makes no click.
  fadeEdges(out, 0.0, std::min(0.3, room.tail));
  return out;
}

}  // namespace art
