#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace art {

inline constexpr int SampleRate = 44100;

// Sound as floats, full scale at +-1, channels interleaved.
struct Audio {
  int sampleRate = SampleRate;
  int channels = 1;
  std::vector<float> samples;

  size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
  double seconds() const { return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0; }
};

// A RIFF WAVE file of 16-bit PCM; samples beyond full scale are clamped.
std::vector<uint8_t> encodeWav16(const Audio& audio);
// Reads 8-, 16-, 24- or 32-bit PCM or 32-bit float WAVE data; nothing (and a reason)
// when it is not one or is damaged.
std::optional<Audio> decodeWav(std::span<const uint8_t> bytes, std::string* error = nullptr);

}  // namespace art
