/*
 * Converts between float samples and RIFF WAVE bytes. The writer puts out a fixed 44-byte header
 * and then 16-bit samples. The reader walks the chunks, remembers the format when it meets it, and
 * returns as soon as it has converted the first data chunk, so the format chunk must come before
 * the data. Chunks of other kinds are stepped over.
 */
#include "artlib/wav.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "artlib/little_endian.h"

namespace art {

namespace {

void putTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

std::optional<Audio> fail(std::string* error, const char* why) {
  if (error) *error = why;
  return std::nullopt;
}

}  // namespace

std::vector<uint8_t> encodeWav16(const Audio& audio) {
  uint32_t dataBytes = static_cast<uint32_t>(audio.samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
  // data header make 36.
  put32(out, 36 + dataBytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, static_cast<uint32_t>(audio.channels));
  put32(out, static_cast<uint32_t>(audio.sampleRate));
  put32(out, static_cast<uint32_t>(audio.sampleRate * audio.channels * 2));
  put16(out, static_cast<uint32_t>(audio.channels * 2));
  put16(out, 16);
  putTag(out, "data");
  put32(out, dataBytes);
  for (float s : audio.samples) {
    // Clamped before scaling, so that the value fits 16 bits. Full scale becomes 32767 or -32767;
    // as decodeWav divides by 32768, 1.0 comes back as about 0.99997.
    long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    put16(out, static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(v))));
  }
  return out;
}

std::optional<Audio> decodeWav(std::span<const uint8_t> b, std::string* error) {
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
    return fail(error, "not a RIFF WAVE file");
  uint32_t format = 0, channels = 0, rate = 0, bits = 0;
  bool haveFormat = false;
  size_t at = 12;
  while (at + 8 <= b.size()) {
    uint32_t size = get32(b, at + 4);
    size_t body = at + 8;
    // Checked before the contents are read; the loop condition keeps the subtraction from
    // wrapping.
    if (size > b.size() - body) return fail(error, "chunk runs past the end of the file");
    if (std::memcmp(b.data() + at, "fmt ", 4) == 0) {
      if (size < 16) return fail(error, "format chunk too short");
      format = get16(b, body);
      channels = get16(b, body + 2);
      rate = get32(b, body + 4);
      bits = get16(b, body + 14);
      // The sub-format begins 24 bytes into the chunk and its first two bytes hold the format
      // code, hence at least 26 bytes.
      if (format == 0xFFFE && size >= 26) format = get16(b, body + 24);  // extensible: the sub-format
      haveFormat = true;
    } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
      if (!haveFormat) return fail(error, "data before the format chunk");
      if (channels == 0 || channels > 8 || rate == 0) return fail(error, "bad channel count or sample rate");
      bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
      bool ieee = format == 3 && bits == 32;
      if (!pcm && !ieee) return fail(error, "unsupported sample format");
      size_t bytesPer = bits / 8;
      size_t count = size / bytesPer;
      // Drops an incomplete last frame, so that the channels stay aligned: 7 stereo samples become
      // 6.
      count -= count % channels;
      Audio audio;
      audio.sampleRate = static_cast<int>(rate);
      audio.channels = static_cast<int>(channels);
      audio.samples.resize(count);
      for (size_t i = 0; i < count; ++i) {
        size_t p = body + i * bytesPer;
        float v = 0;
        if (ieee) {
          uint32_t raw = get32(b, p);
          std::memcpy(&v, &raw, 4);
        } else if (bits == 8) {
          // 8-bit samples are unsigned with silence at 128: 0 gives -1 and 255 about 0.992.
          v = (static_cast<int>(b[p]) - 128) / 128.0f;
        } else if (bits == 16) {
          v = static_cast<int16_t>(get16(b, p)) / 32768.0f;
        } else if (bits == 24) {
          // The three bytes go into the top of a 32-bit value, so the sample's sign bit lands on
          // the integer's. The low byte is zero, so dividing by 256 is exact: 0x800000 becomes
          // -8388608 and then -1.
          int32_t raw = static_cast<int32_t>((b[p] << 8) | (b[p + 1] << 16) | (static_cast<uint32_t>(b[p + 2]) << 24));
          v = static_cast<float>(raw / 256) / 8388608.0f;
        } else {
          v = static_cast<float>(static_cast<int32_t>(get32(b, p)) / 2147483648.0);
        }
        audio.samples[i] = v;
      }
      return audio;
    }
    // Chunks are padded to an even length, and the size does not count the padding: after a size
    // of 5 the next chunk starts 6 bytes on.
    at = body + size + (size & 1);
  }
  return fail(error, "no data chunk");
}

}  // namespace art
