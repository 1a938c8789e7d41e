/*
 * Writes a multi-track MIDI file from lists of timed events, and reads one back into flat lists of
 * notes, tempos, programs and controllers. The writer sorts its own copy of each track, turns
 * absolute ticks into deltas and builds the track body apart, because its length goes in front of
 * it. The reader walks the chunks, keeps per-track state (position, tick, running status, keys
 * still sounding) and gathers the results of all tracks in one info record. The conversion from
 * ticks to seconds relies on that record: its division is not zero and its tempos are sorted.
 */
#include "artlib/smf.h"

#include <algorithm>
#include <map>

namespace art {

namespace {

void put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}
void put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v >> 8));
  out.push_back(static_cast<uint8_t>(v));
}
// Seven bits to a byte, highest group first, with the top bit set on all but the last byte. The
// groups come out lowest first, so they are kept and written in reverse: 200 gives 0x48 and 1,
// written as 0x81 0x48. Five groups are enough for 32 bits, and zero still yields one byte.
void putVarLen(std::vector<uint8_t>& out, uint32_t v) {
  uint8_t groups[5];
  int n = 0;
  do {
    groups[n++] = v & 0x7F;
    v >>= 7;
  } while (v != 0);
  while (n-- > 0) out.push_back(static_cast<uint8_t>(groups[n] | (n > 0 ? 0x80 : 0)));
}
void putTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

// A note-on with velocity 0 counts as a note-off, as the MIDI standard has it; the sort in
// encodeSmf depends on this.
bool isNoteOff(const MidiEvent& e) {
  if (e.bytes.empty()) return false;
  uint8_t kind = e.bytes[0] & 0xF0;
  return kind == 0x80 || (kind == 0x90 && e.bytes.size() > 2 && e.bytes[2] == 0);
}

std::optional<SmfInfo> fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return std::nullopt;
}

}  // namespace

std::vector<uint8_t> encodeSmf(int ticksPerQuarter, std::vector<MidiTrack> tracks, uint32_t endTick) {
  std::vector<uint8_t> out;
  putTag(out, "MThd");
  put32(out, 6);
  put16(out, 1);
  put16(out, static_cast<uint32_t>(tracks.size()));
  put16(out, static_cast<uint32_t>(ticksPerQuarter));
  for (MidiTrack& track : tracks) {
    // The sort must be stable, so that a program change added before a note of the same tick stays
    // before it. Sorting also keeps the unsigned deltas below from wrapping.
    std::stable_sort(track.events.begin(), track.events.end(), [](const MidiEvent& a, const MidiEvent& b) {
      if (a.tick != b.tick) return a.tick < b.tick;
      return isNoteOff(a) && !isNoteOff(b);
    });
    std::vector<uint8_t> body;
    uint32_t now = 0;
    for (const MidiEvent& e : track.events) {
      putVarLen(body, e.tick - now);
      now = e.tick;
      body.insert(body.end(), e.bytes.begin(), e.bytes.end());
    }
    // The larger of the two is taken because endTick may lie before the last event; the
    // subtraction would wrap otherwise. With endTick 960 and a last event at 900 the closing delta
    // is 60.
    putVarLen(body, std::max(endTick, now) - now);
    body.push_back(0xFF);
    body.push_back(0x2F);
    body.push_back(0x00);
    putTag(out, "MTrk");
    put32(out, static_cast<uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
  }
  return out;
}

std::optional<SmfInfo> parseSmf(std::span<const uint8_t> b, std::string* error) {
  // Big-endian reads without a bounds check: the caller makes sure that the bytes are there.
  auto get32 = [&](size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | b[at + 3];
  };
  auto get16 = [&](size_t at) { return (uint32_t{b[at]} << 8) | b[at + 1]; };
  if (b.size() < 14 || std::string(b.begin(), b.begin() + 4) != "MThd") return fail(error, "no MThd header");
  uint32_t headerLength = get32(4);
  if (headerLength < 6 || 8 + headerLength > b.size()) return fail(error, "header cut off");
  SmfInfo info;
  info.format = static_cast<int>(get16(8));
  int declared = static_cast<int>(get16(10));
  info.division = static_cast<int>(get16(12));
  if (info.format > 2) return fail(error, "unknown format");
  // With the top bit set, the field counts SMPTE frames instead of ticks per quarter note. Zero is
  // refused because secondsAt divides by this value.
  if (info.division == 0 || (info.division & 0x8000)) return fail(error, "only ticks per quarter note are supported");

  size_t at = 8 + headerLength;
  // Reading stops after the declared number of tracks, so whatever follows the last one is
  // ignored.
  while (at + 8 <= b.size() && info.trackCount < declared) {
    uint32_t length = get32(at + 4);
    bool isTrack = std::string(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4) == "MTrk";
    size_t body = at + 8;
    if (length > b.size() - body) return fail(error, "track runs past the end of the file");
    // Moved on before the events are read: a skipped chunk, or bytes left after an end-of-track
    // event, cannot put the next chunk out of step.
    at = body + length;
    if (!isTrack) continue;  // unknown chunks are skipped
    int track = info.trackCount++;
    size_t p = body, end = body + length;
    uint32_t tick = 0;
    uint8_t running = 0;
    bool ended = false;
    // A list for each key, because a key may be struck again before it is released.
    std::map<std::pair<int, int>, std::vector<std::pair<uint32_t, int>>> sounding;  // (channel, key) -> starts
    // The reverse of putVarLen, taking four bytes at most; false when the chunk ends first or the
    // fourth byte still asks for more. 0x81 0x48 gives 1 * 128 + 72 = 200.
    auto varLen = [&](uint32_t& v) {
      v = 0;
      for (int i = 0; i < 4; ++i) {
        if (p >= end) return false;
        uint8_t c = b[p++];
        v = (v << 7) | (c & 0x7F);
        if (!(c & 0x80)) return true;
      }
      return false;
    };
    while (p < end && !ended) {
      uint32_t delta = 0;
      if (!varLen(delta)) return fail(error, "bad delta time in track " + std::to_string(track));
      tick += delta;
      if (p >= end) return fail(error, "event cut off in track " + std::to_string(track));
      uint8_t status = b[p];
      if (status == 0xFF) {
        if (p + 2 > end) return fail(error, "meta event cut off");
        uint8_t type = b[p + 1];
        p += 2;
        uint32_t len = 0;
        if (!varLen(len) || len > end - p) return fail(error, "meta event cut off");
        if (type == 0x2F) {
          ended = true;
          info.endTick = std::max(info.endTick, tick);
        } else if (type == 0x51 && len == 3) {
          // Three big-endian bytes of microseconds per quarter note: 07 A1 20 is 500000, or 120
          // beats a minute.
          info.tempos.push_back({tick, (uint32_t{b[p]} << 16) | (uint32_t{b[p + 1]} << 8) | b[p + 2]});
        }
        p += len;
        continue;
      }
      if (status == 0xF0 || status == 0xF7) {
        ++p;
        uint32_t len = 0;
        if (!varLen(len) || len > end - p) return fail(error, "system exclusive event cut off");
        p += len;
        continue;
      }
      // Without a new status byte the last one applies again, and p stays put because this byte is
      // already the first data byte.
      if (status & 0x80) {
        running = status;
        ++p;
      } else if (!running) {
        return fail(error, "data byte without a status in track " + std::to_string(track));
      }
      uint8_t kind = running & 0xF0;
      int channel = running & 0x0F;
      // Program change and channel pressure carry one data byte, the other channel events two.
      int dataBytes = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
      if (p + dataBytes > end) return fail(error, "channel event cut off");
      int d1 = b[p], d2 = dataBytes > 1 ? b[p + 1] : 0;
      if ((d1 | d2) & 0x80) return fail(error, "data byte out of range");
      p += dataBytes;
      if (kind == 0x90 && d2 > 0) {
        sounding[{channel, d1}].push_back({tick, d2});
      } else if (kind == 0x80 || kind == 0x90) {
        // The earliest start is closed first: a key struck at 0 and 240 and released at 480 gives
        // the note 0 to 480, and the second start waits for the next release. A release with no
        // start is dropped.
        auto& starts = sounding[{channel, d1}];
        if (!starts.empty()) {
          info.notes.push_back({track, channel, d1, starts.front().second, starts.front().first, tick});
          starts.erase(starts.begin());
        }
      } else if (kind == 0xC0) {
        info.programs.push_back({tick, channel, d1});
      } else if (kind == 0xB0) {
        info.controllers.push_back({tick, channel, d1, d2});
      }
    }
    if (!ended) info.everyTrackEnded = false;
    for (const auto& [key, starts] : sounding) info.unendedNotes += static_cast<int>(starts.size());
  }
  if (info.trackCount != declared) return fail(error, "fewer tracks than the header declares");
  // Tempo events may come from several tracks, while secondsAt needs one list in time order. Of
  // two at the same tick, the one read later takes effect.
  std::stable_sort(info.tempos.begin(), info.tempos.end(),
                   [](const SmfTempo& a, const SmfTempo& c) { return a.tick < c.tick; });
  return info;
}

// Adds up the stretches of constant tempo before the tick, then the rest at the last tempo. With
// division 480 and a change to 250000 at tick 480, tick 960 is 0.5 + 0.25 = 0.75 seconds.
double secondsAt(const SmfInfo& info, uint32_t tick) {
  double seconds = 0.0;
  uint32_t from = 0, micros = 500000;
  for (const SmfTempo& t : info.tempos) {
    if (t.tick >= tick) break;
    seconds += static_cast<double>(t.tick - from) * micros / 1e6 / info.division;
    from = t.tick;
    micros = t.microsPerQuarter;
  }
  return seconds + static_cast<double>(tick - from) * micros / 1e6 / info.division;
}

}  // namespace art
