/*
 * Measures and draws sounds by way of short overlapping or evenly spread frames. Each frame is
 * windowed, transformed in place and reduced to magnitudes, which the centroid weighs by frequency
 * and the spectrogram turns into colours. The active length works on the samples directly, from
 * the mean power of short windows.
 */
#include "artlib/spectrum.h"

#include <algorithm>
#include <cmath>

#include "artlib/canvas.h"
#include "artlib/colour.h"

namespace art {

void fft(std::vector<std::complex<double>>& a) {
  size_t n = a.size();
  for (size_t i = 1, j = 0; i < n; ++i) {
    // Adds one to j with its bits mirrored, carrying downwards from the top bit: for n = 8, j runs
    // 4, 2, 6 while i runs 1, 2, 3. Swapping only when i < j keeps a pair from being swapped back.
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  // Joins transforms of half the length into longer ones. This needs the mirrored order made
  // above.
  for (size_t len = 2; len <= n; len <<= 1) {
    double angle = -2 * Pi / static_cast<double>(len);
    std::complex<double> w(std::cos(angle), std::sin(angle));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> wk(1.0, 0.0);
      for (size_t k = 0; k < len / 2; ++k) {
        std::complex<double> u = a[i + k], v = a[i + k + len / 2] * wk;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
        wk *= w;
      }
    }
  }
}

namespace {

constexpr size_t Frame = 2048;

// Magnitudes of one Hann-windowed frame starting at `start`.
std::vector<double> frameSpectrum(const Signal& s, size_t start) {
  std::vector<std::complex<double>> buffer(Frame);
  for (size_t i = 0; i < Frame; ++i) {
    double w = 0.5 - 0.5 * std::cos(2 * Pi * static_cast<double>(i) / (Frame - 1));
    // Past the end of the sound the frame is filled with silence, so short sounds work too.
    buffer[i] = start + i < s.size() ? s[start + i] * w : 0.0;
  }
  fft(buffer);
  std::vector<double> mag(Frame / 2);
  // A sine's level is split between two mirrored bins and the window halves it again, so dividing
  // by a quarter of the frame brings a full-scale sine to about 1.
  for (size_t k = 0; k < Frame / 2; ++k) mag[k] = std::abs(buffer[k]) / (Frame / 4.0);
  return mag;
}

}  // namespace

double spectralCentroid(const Signal& s) {
  double weighted = 0, total = 0;
  for (size_t start = 0; start < s.size(); start += Frame / 2) {
    std::vector<double> mag = frameSpectrum(s, start);
    // Bin 0 is left out, so a constant offset has little pull on the result.
    for (size_t k = 1; k < mag.size(); ++k) {
      double power = mag[k] * mag[k];
      weighted += power * k * SampleRate / static_cast<double>(Frame);
      total += power;
    }
  }
  return total > 0 ? weighted / total : 0.0;
}

double activeSeconds(const Signal& s) {
  const size_t window = samplesFor(0.01);
  std::vector<double> levels;
  for (size_t start = 0; start < s.size(); start += window) {
    double sum = 0;
    size_t end = std::min(start + window, s.size());
    for (size_t i = start; i < end; ++i) sum += static_cast<double>(s[i]) * s[i];
    levels.push_back(sum / static_cast<double>(end - start));
  }
  if (levels.empty()) return 0.0;
  double loudest = *std::max_element(levels.begin(), levels.end());
  // Silence must leave here: with a threshold of zero, every window would pass below.
  if (loudest <= 0) return 0.0;
  // Levels are mean squares, so 1e-4 of the loudest is 40 dB down. Only the last such window
  // counts; quiet gaps before it are included in the length.
  size_t last = 0;
  for (size_t i = 0; i < levels.size(); ++i)
    if (levels[i] >= loudest * 1e-4) last = i;
  return static_cast<double>((last + 1) * window) / SampleRate;
}

Pixels spectrogram(const Signal& s, int width, int height) {
  Pixels out(width, height);
  static const ColourStop palette[] = {{0.0f, rgb8(0, 0, 0)},
                                       {0.3f, rgb8(20, 20, 120)},
                                       {0.55f, rgb8(170, 30, 60)},
                                       {0.8f, rgb8(250, 170, 40)},
                                       {1.0f, rgb8(255, 255, 240)}};
  const double lowHz = 30.0, highHz = 16000.0;
  for (int x = 0; x < width; ++x) {
    // Spreads the frame starts over the sound; one no longer than a frame shows the same spectrum
    // in every column.
    size_t start = s.size() > Frame ? static_cast<size_t>(static_cast<double>(x) / width * (s.size() - Frame)) : 0;
    std::vector<double> mag = frameSpectrum(s, start);
    for (int y = 0; y < height; ++y) {
      // Row 0 is the top and the highest pitch. Equal steps down are equal ratios, so mid-height
      // is about 693 Hz.
      double hz = lowHz * std::pow(highHz / lowHz, 1.0 - (y + 0.5) / height);
      size_t bin = std::min(mag.size() - 1, static_cast<size_t>(hz * Frame / SampleRate));
      // The small addend keeps the logarithm finite for an empty bin. The next line maps -90 dB to
      // 0, -45 dB to 0.5 and 0 dB to 1.
      double db = 20.0 * std::log10(mag[bin] + 1e-9);
      float t = clamp01(static_cast<float>((db + 90.0) / 90.0));
      std::array<uint8_t, 3> c = toBytes(ramp(palette, t));
      out.set(x, y, c);
    }
  }
  return out;
}

}  // namespace art
