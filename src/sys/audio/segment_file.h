#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace sys {

// What a sound file holds, told from its contents rather than its name.
enum class SegmentKind { None, Effect, Music };  // None: unreadable or neither WAV nor MIDI

// The whole file, or an empty vector when it cannot be read.
std::vector<uint8_t> readFileBytes(const std::string& path);

// A RIFF WAVE header: the file claims to be a WAV (its samples are checked by the decoder).
bool hasWaveHeader(std::span<const uint8_t> bytes);

// A Standard MIDI File the synthesiser can play: an MThd header (format 0 to 2, 1 to 128
// tracks, a positive tick division), then every announced MTrk chunk inside the file with
// well-formed events (delta times of at most four bytes, a status or a running status for
// every event, meta events of the lengths the synthesiser insists on), and a song longer
// than zero ticks. A damaged or empty song set to loop would keep the synthesiser
// reloading it for ever, so it does not load at all.
bool isPlayableMidiFile(std::span<const uint8_t> bytes);

// A sound file read and told apart: its kind and its bytes. A file that cannot be read,
// or holds neither a WAV nor a playable MIDI file, gives kind None after one warning on
// standard error.
struct SegmentFile {
  SegmentKind kind = SegmentKind::None;
  std::vector<uint8_t> bytes;
};
SegmentFile readSegmentFile(const std::string& file);
// Whether a missing sound file is reported (on by default); a run that already said
// its whole data folder is missing turns it off.
void reportMissingSoundFiles(bool on);
// The warning for a file whose samples do not decode.
void reportDamagedSegment(const std::string& file);

// Effect for a RIFF WAVE header, Music for a playable MIDI file.
SegmentKind segmentKindOf(std::span<const uint8_t> bytes);

}  // namespace sys
