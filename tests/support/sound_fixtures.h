/*
 * Builds small sound files in memory, writes them to disk and provides a temporary directory to
 * hold them. The WAV builder uses the little-endian writers, while the MIDI builders use the
 * big-endian one and the variable-length one, as each format requires. Relative paths given to
 * writeFile land in the working directory, so a ScratchDirectory has to exist before the files are
 * written and outlive their use.
 */
#pragma once

// Small WAV and MIDI files made on the spot, and a scratch working directory.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fixtures {

// Low byte first; bits above the sixteenth are dropped.
inline void put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
inline void put32(std::vector<uint8_t>& out, uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}
// High byte first: 480 in two bytes becomes 01 E0.
inline void putBig(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A 16-bit mono PCM WAV of a sine tone.
inline std::vector<uint8_t> wav(double seconds, double amplitude = 0.5, double frequency = 440.0,
                                int sampleRate = 22050) {
  // The fraction is cut off: 0.01 seconds at 22050 gives 220 frames.
  auto frames = static_cast<uint32_t>(seconds * sampleRate);
  std::vector<uint8_t> out;
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size leaves out its own 8-byte header: 4 for the WAVE tag, 24 for the format chunk, 8
  // for the data header, then 2 bytes a frame. 220 frames give 476.
  put32(out, 36 + frames * 2);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, static_cast<uint32_t>(sampleRate));
  // Bytes per second, then bytes per frame and bits per sample; the three must agree with 16-bit
  // mono.
  put32(out, static_cast<uint32_t>(sampleRate) * 2);
  put16(out, 2);
  put16(out, 16);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  put32(out, frames * 2);
  for (uint32_t i = 0; i < frames; ++i) {
    double v = amplitude * std::sin(2.0 * M_PI * frequency * i / sampleRate);
    // Going through int16_t keeps the two's complement bits of negative samples. The amplitude
    // must stay within 1, or the value no longer fits.
    put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767.0))));
  }
  return out;
}

// A Standard MIDI File around the given track bodies (events without the MTrk header).
inline std::vector<uint8_t> midiFile(const std::vector<std::vector<uint8_t>>& tracks, uint32_t format = 0,
                                     uint32_t division = 480) {
  std::vector<uint8_t> out{'M', 'T', 'h', 'd'};
  // The header body is three 16-bit fields, hence 6 bytes.
  putBig(out, 6, 4);
  putBig(out, format, 2);
  putBig(out, static_cast<uint32_t>(tracks.size()), 2);
  putBig(out, division, 2);
  for (const auto& track : tracks) {
    out.insert(out.end(), {'M', 'T', 'r', 'k'});
    putBig(out, static_cast<uint32_t>(track.size()), 4);
    out.insert(out.end(), track.begin(), track.end());
  }
  return out;
}

// Splits the value into 7-bit groups, collected lowest first and written highest first, with the
// top bit set on all but the last. 480 becomes 83 60, and 0 still yields one byte. The buffer
// holds four groups, so values must stay below 2^28.
inline void putVarLength(std::vector<uint8_t>& out, uint32_t v) {
  uint8_t bytes[4];
  int n = 0;
  do {
    bytes[n++] = static_cast<uint8_t>(v & 0x7F);
    v >>= 7;
  } while (v != 0);
  while (n-- > 0) out.push_back(static_cast<uint8_t>(bytes[n] | (n > 0 ? 0x80 : 0)));
}

// One held note at 120 beats a minute (480 ticks a beat, so 960 ticks a second).
inline std::vector<uint8_t> noteTrack(int program, int note, double seconds, int velocity = 100) {
  std::vector<uint8_t> t;
  t.insert(t.end(), {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20});  // tempo 500000
  t.insert(t.end(), {0x00, 0xC0, static_cast<uint8_t>(program)});
  t.insert(t.end(), {0x00, 0x90, static_cast<uint8_t>(note), static_cast<uint8_t>(velocity)});
  // The wait before the note-off sets the note's length: 0.1 seconds is 96 ticks.
  putVarLength(t, static_cast<uint32_t>(seconds * 960));
  t.insert(t.end(), {0x80, static_cast<uint8_t>(note), 0x40});
  t.insert(t.end(), {0x00, 0xFF, 0x2F, 0x00});
  return t;
}

inline std::vector<uint8_t> midi(double seconds, int program = 19, int note = 60) {
  return midiFile({noteTrack(program, note, seconds)});
}

inline void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) std::abort();
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

// A fresh temporary directory made the working directory until the object goes.
class ScratchDirectory {
 public:
  ScratchDirectory() : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "morvane2-sound-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so the pattern then holds the real path.
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
    std::filesystem::current_path(path_);
  }
  ~ScratchDirectory() {
    // Steps out before deleting, so the process is not left in a directory that no longer exists.
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(path_);
  }
  // A copy would delete the same directory a second time.
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

}  // namespace fixtures
