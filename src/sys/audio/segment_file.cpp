#include "sys/audio/segment_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "sys/file/regular_file.h"

namespace sys {
namespace {

bool tagAt(std::span<const uint8_t> bytes, size_t at, const char* tag) {
  return bytes.size() >= at + 4 && std::memcmp(bytes.data() + at, tag, 4) == 0;
}

// Reads a MIDI file front to back; every read fails cleanly past the end.
class MidiReader {
 public:
  explicit MidiReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  size_t position() const { return at_; }
  size_t left() const { return bytes_.size() - at_; }

  bool byte(uint32_t& value) {
    if (left() < 1) return false;
    value = bytes_[at_++];
    return true;
  }

  bool bigEndian(int count, uint32_t& value) {
    if (left() < static_cast<size_t>(count)) return false;
    value = 0;
    for (int i = 0; i < count; ++i) value = (value << 8) | bytes_[at_++];
    return true;
  }

  // A variable-length quantity of one to four bytes.
  bool varLength(uint32_t& value) {
    value = 0;
    for (int i = 0; i < 4; ++i) {
      uint32_t b;
      if (!byte(b)) return false;
      value = (value << 7) | (b & 0x7F);
      if ((b & 0x80) == 0) return true;
    }
    return false;
  }

  void unread() { --at_; }

  bool skip(size_t count) {
    if (left() < count) return false;
    at_ += count;
    return true;
  }

  bool asciiTag(char (&tag)[5]) {
    if (left() < 4) return false;
    for (int i = 0; i < 4; ++i) {
      if (bytes_[at_ + static_cast<size_t>(i)] >= 0x80) return false;
      tag[i] = static_cast<char>(bytes_[at_ + static_cast<size_t>(i)]);
    }
    tag[4] = '\0';
    at_ += 4;
    return true;
  }

 private:
  std::span<const uint8_t> bytes_;
  size_t at_ = 0;
};

// The lengths the synthesiser requires of these meta events; -1 for any length.
int requiredMetaLength(uint32_t type) {
  switch (type) {
    case 0x2F: return 0;  // end of track
    case 0x51: return 3;  // tempo
    case 0x54: return 5;  // SMPTE offset
    case 0x58: return 4;  // time signature
    case 0x59: return 2;  // key signature
    default: return -1;
  }
}

// One event; adds its delta time to `ticks` and sets `endOfTrack` at the end-of-track event.
bool readEvent(MidiReader& in, uint32_t& runningStatus, uint64_t& ticks, bool& endOfTrack) {
  uint32_t delta, status;
  if (!in.varLength(delta) || !in.byte(status)) return false;
  ticks += delta;
  if ((status & 0x80) == 0) {
    // A data byte: the event runs on the previous status and this byte is its first data.
    if ((runningStatus & 0x80) == 0) return false;
    in.unread();
    status = runningStatus;
  }
  runningStatus = status;
  if (status == 0xF0) {  // system exclusive
    uint32_t length;
    return in.varLength(length) && in.skip(length);
  }
  if (status == 0xFF) {  // meta event
    uint32_t type, length;
    if (!in.byte(type) || !in.varLength(length) || !in.skip(length)) return false;
    int required = requiredMetaLength(type);
    if (required >= 0 && length != static_cast<uint32_t>(required)) return false;
    if (type == 0x2F) endOfTrack = true;
    return true;
  }
  switch (status & 0xF0) {
    case 0x80:
    case 0x90:
    case 0xA0:
    case 0xB0:
    case 0xE0: return in.skip(2);
    case 0xC0:
    case 0xD0: return in.skip(1);
    default: return false;  // 0xF1 to 0xFE have no place in a file
  }
}

// One MTrk chunk's events; `ticks` receives the track's length.
bool readTrack(MidiReader& in, uint32_t length, uint64_t& ticks) {
  if (in.left() < length) return false;
  size_t start = in.position();
  uint32_t runningStatus = 0;
  bool endOfTrack = false;
  ticks = 0;
  while (!endOfTrack && in.position() - start < length)
    if (!readEvent(in, runningStatus, ticks, endOfTrack)) return false;
  size_t used = in.position() - start;
  return used >= length || in.skip(length - used);
}

}  // namespace

std::vector<uint8_t> readFileBytes(const std::string& path) { return readRegularFile(path).bytes; }

bool hasWaveHeader(std::span<const uint8_t> bytes) {
  return bytes.size() >= 12 && tagAt(bytes, 0, "RIFF") && tagAt(bytes, 8, "WAVE");
}

bool isPlayableMidiFile(std::span<const uint8_t> bytes) {
  MidiReader in(bytes);
  char tag[5];
  uint32_t headerLength, format, tracks, division;
  if (!in.asciiTag(tag) || std::strcmp(tag, "MThd") != 0) return false;
  if (!in.bigEndian(4, headerLength) || headerLength != 6) return false;
  if (!in.bigEndian(2, format) || !in.bigEndian(2, tracks) || !in.bigEndian(2, division)) return false;
  if (format > 2 || tracks == 0 || tracks > 128 || division == 0 || (division & 0x8000) != 0) return false;

  uint64_t songTicks = 0;
  for (uint32_t track = 0; track < tracks; ++track) {
    uint32_t length;
    // Chunks of other types are skipped on the way to the next track.
    for (;;) {
      if (!in.asciiTag(tag) || !in.bigEndian(4, length)) return false;
      if (std::strcmp(tag, "MTrk") == 0) break;
      if (!in.skip(length)) return false;
    }
    uint64_t ticks;
    if (!readTrack(in, length, ticks)) return false;
    songTicks = std::max(songTicks, ticks);
  }
  return songTicks > 0;
}

SegmentKind segmentKindOf(std::span<const uint8_t> bytes) {
  if (hasWaveHeader(bytes)) return SegmentKind::Effect;
  if (isPlayableMidiFile(bytes)) return SegmentKind::Music;
  return SegmentKind::None;
}

namespace {
bool missingReported = true;
}  // namespace

void reportMissingSoundFiles(bool on) { missingReported = on; }

SegmentFile readSegmentFile(const std::string& file) {
  SegmentFile result;
  result.bytes = readFileBytes(file);
  if (result.bytes.empty()) {
    if (missingReported)
      std::fprintf(stderr, "Morvane2: the sound file \"%s\" is missing; it stays silent\n", file.c_str());
    return result;
  }
  result.kind = segmentKindOf(result.bytes);
  if (result.kind == SegmentKind::None) reportDamagedSegment(file);
  return result;
}

void reportDamagedSegment(const std::string& file) {
  std::fprintf(stderr, "Morvane2: the sound file \"%s\" is damaged; it stays silent\n", file.c_str());
}

}  // namespace sys
