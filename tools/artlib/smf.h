#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Standard MIDI Files: a writer for the composer and a reader for the checks.
namespace art {

// One event of a track: its tick and its bytes (status and data, or FF type
// length data for a meta event). Events of one tick keep the order they were
// added in, except that note-offs go before anything else of that tick, so a
// note struck again at the moment it ends is not cut off.
struct MidiEvent {
  uint32_t tick = 0;
  std::vector<uint8_t> bytes;
};

struct MidiTrack {
  std::vector<MidiEvent> events;
  void add(uint32_t tick, std::vector<uint8_t> bytes) { events.push_back({tick, std::move(bytes)}); }
};

// A format 1 file: the tracks in order, each closed with an end-of-track event at
// endTick (or at its last event, if that is later).
std::vector<uint8_t> encodeSmf(int ticksPerQuarter, std::vector<MidiTrack> tracks, uint32_t endTick);

// What the checks need to know about a file.
struct SmfNote {
  int track = 0;
  int channel = 0;  // 0 to 15; the General MIDI drums are channel 9 (the tenth)
  int key = 0;
  int velocity = 0;
  uint32_t start = 0, end = 0;
};
struct SmfProgram {
  uint32_t tick;
  int channel;
  int program;
};
struct SmfController {
  uint32_t tick;
  int channel;
  int controller;
  int value;
};
struct SmfTempo {
  uint32_t tick;
  uint32_t microsPerQuarter;
};
struct SmfInfo {
  int format = 0;
  int division = 0;
  int trackCount = 0;
  std::vector<SmfTempo> tempos;  // sorted by tick
  std::vector<SmfNote> notes;
  std::vector<SmfProgram> programs;
  std::vector<SmfController> controllers;
  uint32_t endTick = 0;  // the latest end-of-track
  int unendedNotes = 0;  // note-ons never released before the track ends
  bool everyTrackEnded = true;
};

// Reads a file: header, tracks, running status, meta and system exclusive events.
// Nothing (and a reason) when the data is not a MIDI file or is damaged.
std::optional<SmfInfo> parseSmf(std::span<const uint8_t> bytes, std::string* error = nullptr);

// Seconds from the start to a tick, through the tempo map (120 per minute until
// the first tempo event).
double secondsAt(const SmfInfo& info, uint32_t tick);

}  // namespace art
