/*
 * Measures how loud a sound is and brings it to a wanted loudness under a peak ceiling. normalise
 * drives the rest: it measures with momentaryLoudness, scales all channels by one gain and calls
 * limit, repeating because limiting changes the loudness again. These work in place on separate
 * channels, which interleave and deinterleave convert to and from the single sample stream of
 * Audio.
 */
#include "artlib/loudness.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace art {

Levels measureLevels(const Audio& audio) {
  Levels levels;
  double sum = 0;
  for (float x : audio.samples) {
    levels.peak = std::max(levels.peak, static_cast<double>(std::fabs(x)));
    sum += static_cast<double>(x) * x;
  }
  // An empty sound keeps an rms of 0 instead of dividing by zero.
  if (!audio.samples.empty()) levels.rms = std::sqrt(sum / audio.samples.size());
  return levels;
}

double momentaryLoudness(const std::vector<Signal>& channels) {
  // The squared ear-weighted signal of all channels added.
  Signal w;
  for (const Signal& c : channels) {
    // The filters change their signal in place, so they run on a copy and the caller's samples
    // stay as they are.
    Signal weighted = c;
    filter(weighted, Biquad::Type::HighShelf, 1681.0, 0.707, 4.0);
    filter(weighted, Biquad::Type::HighPass, 38.0, 0.5);
    if (w.size() < weighted.size()) w.resize(weighted.size(), 0.0f);
    for (size_t i = 0; i < weighted.size(); ++i) w[i] += weighted[i] * weighted[i];
  }
  const size_t window = samplesFor(0.4), hop = samplesFor(0.05);
  auto power = [&](size_t start) {
    double sum = 0;
    for (size_t i = start; i < std::min(start + window, w.size()); ++i) sum += w[i];
    // Dividing by the full window even when fewer samples were summed is what counts a short sound
    // as padded with silence.
    return sum / window;
  };
  double best = power(0);
  if (w.size() > window) {
    for (size_t start = hop; start + window <= w.size(); start += hop) best = std::max(best, power(start));
    // The hops may stop short of the end, so one more window is placed flush with the last sample.
    best = std::max(best, power(w.size() - window));
  }
  // Silence has no logarithm; -200 stands in for it and falls below the cutoff in normalise.
  return best > 0 ? 10.0 * std::log10(best) : -200.0;
}

void limit(std::vector<Signal>& channels, double ceiling) {
  const size_t reach = samplesFor(0.002);
  size_t length = 0;
  for (const Signal& c : channels) length = std::max(length, c.size());
  std::vector<float> want(length, 1.0f);
  for (const Signal& c : channels)
    for (size_t i = 0; i < c.size(); ++i) {
      double a = std::fabs(c[i]);
      if (a > ceiling) want[i] = std::min(want[i], static_cast<float>(ceiling / a));
    }
  // Running minimum over +-reach, then a running mean over the same reach: the
  // mean of minima that all include sample i never exceeds what sample i needs.
  std::vector<float> low(length);
  // Holds indices whose wanted gains rise from front to back, so the front is the minimum of the
  // window and each index is pushed and popped at most once.
  std::deque<size_t> window;
  for (size_t i = 0; i < length + reach; ++i) {
    if (i < length) {
      while (!window.empty() && want[window.back()] >= want[i]) window.pop_back();
      window.push_back(i);
    }
    // The output lags the input by reach, so the window from i - 2 * reach to i is centred on the
    // sample being written.
    if (i >= reach) {
      size_t centre = i - reach;
      while (window.front() + 2 * reach < i) window.pop_front();
      low[centre] = want[window.front()];
    }
  }
  double sum = 0;
  size_t count = 0;
  std::vector<float> gain(length);
  for (size_t i = 0; i < length + reach; ++i) {
    if (i < length) sum += low[i], ++count;
    // Near the ends fewer values are in the window; dividing by count rather than the full width
    // keeps the gain from sagging there.
    if (i >= 2 * reach + 1) sum -= low[i - 2 * reach - 1], --count;
    if (i >= reach) gain[i - reach] = static_cast<float>(sum / count);
  }
  for (Signal& c : channels)
    for (size_t i = 0; i < c.size(); ++i)
      c[i] = static_cast<float>(std::clamp<double>(c[i] * gain[i], -ceiling, ceiling));
}

void normalise(std::vector<Signal>& channels, double targetLoudness, double ceiling) {
  for (int pass = 0; pass < 4; ++pass) {
    double now = momentaryLoudness(channels);
    if (now < -150.0) return;
    // 20 per decade because this is an amplitude gain: being 6 dB too quiet gives a factor of
    // about 2.
    float gain = static_cast<float>(std::pow(10.0, (targetLoudness - now) / 20.0));
    for (Signal& c : channels) scale(c, gain);
    limit(channels, ceiling);
  }
}

Audio interleave(const std::vector<Signal>& channels) {
  Audio audio;
  audio.channels = static_cast<int>(channels.size());
  size_t length = 0;
  for (const Signal& c : channels) length = std::max(length, c.size());
  // Shorter channels end in silence: lengths 3 and 2 give 6 samples, the last one 0.
  audio.samples.assign(length * channels.size(), 0.0f);
  for (size_t ch = 0; ch < channels.size(); ++ch)
    for (size_t i = 0; i < channels[ch].size(); ++i) audio.samples[i * channels.size() + ch] = channels[ch][i];
  return audio;
}

std::vector<Signal> deinterleave(const Audio& audio) {
  // A channel count of zero or less yields no channels, and the loop below then stops before the
  // modulo could divide by zero.
  std::vector<Signal> channels(static_cast<size_t>(std::max(audio.channels, 0)));
  for (Signal& c : channels) c.reserve(audio.frames());
  for (size_t i = 0; i < audio.samples.size() && !channels.empty(); ++i)
    channels[i % channels.size()].push_back(audio.samples[i]);
  return channels;
}

}  // namespace art
