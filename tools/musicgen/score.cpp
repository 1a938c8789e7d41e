/*
 * Turns written music into MIDI events and gathers them into a file. Part::line reads the notation
 * and calls note, which appends on and off events to the part's own list; expression, controller
 * and roll add to the same lists, while tempo changes go to the song's conductor track.
 * Song::encode puts the conductor first, asks each part for its track and hands them all to the
 * encoder. Mistakes collect in the song's problems along the way, so the list is complete only
 * after encode, and setLength must come before it.
 */
#include "score.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "artlib/rng.h"

namespace music {

namespace {

int clampMidi(int v) { return std::clamp(v, 0, 127); }

// Compares the whole token, so "f" and "ff" stay apart; -1 tells line() to go on and read the
// token as a note.
int dynamicVelocity(std::string_view token) {
  static const std::pair<std::string_view, int> marks[] = {{"ppp", 28}, {"pp", 40}, {"p", 54},   {"mp", 68},
                                                           {"mf", 82},  {"f", 96},  {"ff", 110}, {"fff", 122}};
  for (const auto& [mark, velocity] : marks)
    if (token == mark) return velocity;
  return -1;
}

}  // namespace

// Each piece between plus signs is worked out alone and added: "4." is 480 * 3 / 2 = 720, "8t" is
// 240 * 2 / 3 = 160, "2+8" is 960 + 240 = 1200. One bad piece makes the whole result 0.
uint32_t parseLength(std::string_view text) {
  uint32_t total = 0;
  size_t start = 0;
  // The <= lets a trailing + produce an empty piece, which is then refused.
  while (start <= text.size()) {
    size_t plus = text.find('+', start);
    std::string_view piece = text.substr(start, plus == std::string_view::npos ? std::string_view::npos : plus - start);
    bool dotted = !piece.empty() && piece.back() == '.';
    bool triplet = !piece.empty() && piece.back() == 't';
    if (dotted || triplet) piece.remove_suffix(1);
    if (piece.empty() ||
        !std::all_of(piece.begin(), piece.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
      return 0;
    int denominator = std::atoi(std::string(piece).c_str());
    // The last test accepts only powers of two: 8 & 7 is 0, but 6 & 5 is 4. Up to 64 all lengths,
    // dotted and triplet ones too, come out in whole ticks.
    if (denominator <= 0 || denominator > 64 || (denominator & (denominator - 1))) return 0;
    uint32_t ticks = 4 * Quarter / static_cast<uint32_t>(denominator);
    if (dotted) ticks = ticks * 3 / 2;
    if (triplet) ticks = ticks * 2 / 3;
    total += ticks;
    if (plus == std::string_view::npos) break;
    start = plus + 1;
  }
  return total;
}

// C4 gives (4 + 1) * 12 + 0 = 60. The pitch is not wrapped into the octave, so Cb4 is 59, just
// below C4, and B#4 is 72. Octave -1 is allowed, which makes C-1 key 0.
int keyFromName(std::string_view name) {
  if (name.size() < 2) return -1;
  static const int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  if (letter < 'A' || letter > 'G') return -1;
  int pitch = steps[letter - 'A'];
  size_t i = 1;
  while (i < name.size() && (name[i] == '#' || name[i] == 'b')) pitch += name[i++] == '#' ? 1 : -1;
  std::string_view octave = name.substr(i);
  bool negative = !octave.empty() && octave[0] == '-';
  if (negative) octave.remove_prefix(1);
  if (octave.empty() ||
      !std::all_of(octave.begin(), octave.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
    return -1;
  int o = std::atoi(std::string(octave).c_str()) * (negative ? -1 : 1);
  int key = (o + 1) * 12 + pitch;
  return key >= 0 && key <= 127 ? key : -1;
}

Part::Part(Song& song, std::string name, int channel, int program)
    : song_(song), name_(std::move(name)), channel_(channel), program_(program) {}

Part& Part::volume(int v) { return volume_ = clampMidi(v), *this; }
Part& Part::pan(int p) { return pan_ = clampMidi(p), *this; }
Part& Part::reverb(int r) { return reverb_ = clampMidi(r), *this; }
Part& Part::chorus(int c) { return chorus_ = clampMidi(c), *this; }
// Only line() applies this fraction; notes added directly, as by pads and rolls, keep the length
// they are given.
Part& Part::articulation(double fraction) { return articulation_ = std::clamp(fraction, 0.1, 1.0), *this; }

// The one way notes enter a part. A bad key or a zero length is reported and dropped. The channel
// is merged into the status byte, so it must be 0 to 15.
void Part::note(uint32_t start, uint32_t length, int key, int velocity) {
  if (key < 0 || key > 127 || length == 0) {
    song_.problem(name_ + ": note " + std::to_string(key) + " out of range");
    return;
  }
  uint8_t status = static_cast<uint8_t>(channel_);
  // Velocity is kept at 1 or more because a note-on with velocity 0 means note-off in MIDI.
  events_.add(start, {static_cast<uint8_t>(0x90 | status), static_cast<uint8_t>(key),
                      static_cast<uint8_t>(std::clamp(velocity, 1, 127))});
  events_.add(start + length, {static_cast<uint8_t>(0x80 | status), static_cast<uint8_t>(key), 0});
}

void Part::controller(uint32_t tick, int number, int value) {
  events_.add(tick, {static_cast<uint8_t>(0xB0 | channel_), static_cast<uint8_t>(clampMidi(number)),
                     static_cast<uint8_t>(clampMidi(value))});
}

void Part::programChange(uint32_t tick, int program) {
  events_.add(tick, {static_cast<uint8_t>(0xC0 | channel_), static_cast<uint8_t>(clampMidi(program))});
}

// Samples a straight line every 120 ticks and sends a value only when it changes: 104 to 124 over
// eight 4/4 bars is 129 samples but 21 messages. The end value is hit exactly when the span is a
// multiple of 120 ticks.
void Part::expression(uint32_t from, uint32_t to, int startValue, int endValue) {
  const uint32_t step = Eighth / 2;
  int last = -1;
  for (uint32_t t = from; t <= to; t += step) {
    // An empty span goes straight to the end value, which also avoids dividing by zero.
    double k = to > from ? static_cast<double>(t - from) / (to - from) : 1.0;
    int v = static_cast<int>(std::lround(startValue + (endValue - startValue) * k));
    if (v != last) controller(t, 11, v);
    last = v;
  }
}

// Length and loudness carry over from token to token and across bar lines, and start afresh with
// each call as a quarter at 82. Only notes and rests move the cursor; bar lines merely check it.
void Part::line(int bar, std::string_view notation, int transpose) {
  const uint32_t origin = song_.barTick(bar);
  uint32_t cursor = origin;
  uint32_t length = Quarter;
  int velocity = 82;
  auto where = [&] {
    uint32_t into = cursor - origin;
    return name_ + ", bar " + std::to_string(bar + static_cast<int>(into / song_.barTicks()));
  };
  size_t i = 0;
  while (i < notation.size()) {
    while (i < notation.size() && std::isspace(static_cast<unsigned char>(notation[i]))) ++i;
    size_t j = i;
    while (j < notation.size() && !std::isspace(static_cast<unsigned char>(notation[j]))) ++j;
    std::string_view token = notation.substr(i, j - i);
    i = j;
    if (token.empty()) continue;
    if (token == "|") {
      // A wrong bar is reported but not corrected, so everything after it stays shifted and later
      // bar lines report it too.
      if ((cursor - origin) % song_.barTicks() != 0)
        song_.problem(where() + ": bar line " + std::to_string((cursor - origin) % song_.barTicks()) +
                      " ticks into a bar");
      continue;
    }
    // Marks are tried before notes, which is why a bare "f" is a loudness and not a pitch.
    if (int v = dynamicVelocity(token); v >= 0) {
      velocity = v;
      continue;
    }
    // The > is taken off the front and the ' off the end before the colon is looked for, so
    // neither reaches the pitch or length parser.
    bool accent = token[0] == '>';
    if (accent) token.remove_prefix(1);
    bool staccato = !token.empty() && token.back() == '\'';
    if (staccato) token.remove_suffix(1);
    size_t colon = token.find(':');
    std::string_view pitchText = token.substr(0, colon);
    if (colon != std::string_view::npos) {
      uint32_t parsed = parseLength(token.substr(colon + 1));
      if (parsed == 0) {
        song_.problem(where() + ": bad length in '" + std::string(token) + "'");
        // The token is skipped without moving the cursor, so the next bar line is likely to
        // complain as well.
        continue;
      }
      length = parsed;
    }
    std::vector<int> keys;
    if (pitchText == "r") {
      // a rest
    } else if (pitchText.size() > 2 && pitchText.front() == '[' && pitchText.back() == ']') {
      std::string_view inner = pitchText.substr(1, pitchText.size() - 2);
      size_t s = 0;
      while (s <= inner.size()) {
        size_t comma = inner.find(',', s);
        int key = keyFromName(inner.substr(s, comma == std::string_view::npos ? std::string_view::npos : comma - s));
        if (key < 0)
          song_.problem(where() + ": bad chord '" + std::string(pitchText) + "'");
        else
          keys.push_back(key + transpose);
        if (comma == std::string_view::npos) break;
        s = comma + 1;
      }
    } else {
      int key = keyFromName(pitchText);
      if (key < 0) {
        song_.problem(where() + ": bad note '" + std::string(token) + "'");
        continue;
      }
      keys.push_back(key + transpose);
    }
    // Players lean on the strong beats and tell accents apart; a touch of
    // unevenness (the same on every build) keeps repeated notes alive.
    uint32_t inBar = (cursor - origin) % song_.barTicks();
    // The first beat gets 6 more, other beats 2 more, and anything between beats 3 less.
    int lean = inBar == 0 ? 6 : inBar % Quarter == 0 ? 2 : -3;
    // From -3 to 3, worked out from the tick, channel and first key rather than drawn at random;
    // the notes of a chord share it.
    int wobble = static_cast<int>(art::hash32(cursor, static_cast<uint32_t>(channel_),
                                              static_cast<uint32_t>(keys.empty() ? 0 : keys[0])) %
                                  7) -
                 3;
    // An mf (82) on the first beat lands between 85 and 91, off the beat between 76 and 82. Sums
    // above 127 are cut in note().
    int v = velocity + lean + wobble + (accent ? 16 : 0);
    // Staccato replaces the part's articulation instead of multiplying it: a quarter sounds 216
    // ticks, or 441 at the default 0.92.
    double fraction = staccato ? 0.45 : articulation_;
    uint32_t sounding = std::max<uint32_t>(1, static_cast<uint32_t>(length * fraction));
    for (int key : keys) note(cursor, sounding, key, v);
    // Moves by the written length, not the sounding one, so articulation does not disturb the
    // timing.
    cursor += length;
  }
}

// Puts the mixer settings at tick 0 ahead of the part's own events. It builds a fresh track and
// leaves the part as it was.
art::MidiTrack Part::track() const {
  art::MidiTrack t;
  std::string n = name_;
  // The length is a single byte, which in MIDI files covers names of up to 127 characters.
  t.add(0, {0xFF, 0x03, static_cast<uint8_t>(n.size())});
  t.events.back().bytes.insert(t.events.back().bytes.end(), n.begin(), n.end());
  uint8_t ch = static_cast<uint8_t>(channel_);
  // A bank select takes effect with the next program change, so it has to come first.
  t.add(0, {static_cast<uint8_t>(0xB0 | ch), 0, 0});  // bank 0
  t.add(0, {static_cast<uint8_t>(0xC0 | ch), static_cast<uint8_t>(program_)});
  t.add(0, {static_cast<uint8_t>(0xB0 | ch), 7, static_cast<uint8_t>(volume_)});
  t.add(0, {static_cast<uint8_t>(0xB0 | ch), 10, static_cast<uint8_t>(pan_)});
  t.add(0, {static_cast<uint8_t>(0xB0 | ch), 91, static_cast<uint8_t>(reverb_)});
  t.add(0, {static_cast<uint8_t>(0xB0 | ch), 93, static_cast<uint8_t>(chorus_)});
  bool expressionAtStart = std::any_of(events_.events.begin(), events_.events.end(), [&](const art::MidiEvent& e) {
    return e.tick == 0 && e.bytes.size() == 3 && (e.bytes[0] & 0xF0) == 0xB0 && e.bytes[1] == 11;
  });
  // Without an expression value of its own at tick 0, a part starts at full 127; one that sets it
  // there keeps its own.
  if (!expressionAtStart) t.add(0, {static_cast<uint8_t>(0xB0 | ch), 11, 127});
  t.events.insert(t.events.end(), events_.events.begin(), events_.events.end());
  return t;
}

void roll(Part& part, uint32_t start, uint32_t length, int key, int fromVelocity, int toVelocity) {
  const uint32_t step = Sixteenth / 2;
  for (uint32_t t = 0; t < length; t += step) {
    // Divides by the start of the last stroke, so that one gets the full end velocity: over 1920
    // ticks there are 32 strokes, the last at 1860.
    double k = length > step ? static_cast<double>(t) / (length - step) : 1.0;
    part.note(start + t, step, key, static_cast<int>(std::lround(fromVelocity + (toVelocity - fromVelocity) * k)));
  }
}

Song::Song(std::string title, int beatsPerBar) : title_(std::move(title)), beatsPerBar_(beatsPerBar) {
  // The 0x02 is a power of two, so the beat is a quarter note; then 24 MIDI clocks to a click and
  // 8 thirty-seconds to a quarter.
  conductor_.add(0, {0xFF, 0x58, 0x04, static_cast<uint8_t>(beatsPerBar), 0x02, 24, 8});
}

Part& Song::part(std::string name, int channel, int program) {
  // Composers hold on to the returned reference while adding more parts; a deque keeps it valid as
  // it grows at the end, where a vector could move the parts.
  parts_.emplace_back(*this, std::move(name), channel, program);
  return parts_.back();
}

void Song::tempo(int bar, double bpm) {
  // MIDI stores tempo as microseconds per quarter in three bytes: 112 gives 535714. Tempos below
  // about 3.6 would not fit.
  uint32_t micros = static_cast<uint32_t>(std::lround(60000000.0 / bpm));
  conductor_.add(barTick(bar), {0xFF, 0x51, 0x03, static_cast<uint8_t>(micros >> 16), static_cast<uint8_t>(micros >> 8),
                                static_cast<uint8_t>(micros)});
}

void Song::tempoRamp(int fromBar, int toBar, double fromBpm, double toBpm) {
  uint32_t from = barTick(fromBar), to = barTick(toBar);
  // The end bar is left out, so the caller sets the final tempo there. From 112 to 76 over one bar
  // the steps are 4.5 apart and the last is 80.5.
  for (uint32_t t = from; t < to; t += Eighth) {
    double bpm = fromBpm + (toBpm - fromBpm) * static_cast<double>(t - from) / (to - from);
    uint32_t micros = static_cast<uint32_t>(std::lround(60000000.0 / bpm));
    conductor_.add(t, {0xFF, 0x51, 0x03, static_cast<uint8_t>(micros >> 16), static_cast<uint8_t>(micros >> 8),
                       static_cast<uint8_t>(micros)});
  }
}

std::vector<uint8_t> Song::encode() {
  std::vector<art::MidiTrack> tracks;
  // Works on a copy so that the title is not inserted again if encode() is called twice.
  art::MidiTrack conductor = conductor_;
  conductor.events.insert(conductor.events.begin(), {0, {0xFF, 0x03, static_cast<uint8_t>(title_.size())}});
  conductor.events.front().bytes.insert(conductor.events.front().bytes.end(), title_.begin(), title_.end());
  tracks.push_back(conductor);
  for (const Part& p : parts_) {
    art::MidiTrack t = p.track();
    for (const art::MidiEvent& e : t.events)
      if (e.tick > endTick()) {
        problem(p.name() + ": an event at tick " + std::to_string(e.tick) + " runs past the end");
        // One report per part is enough. Note-offs count too, but one exactly on the end tick is
        // accepted.
        break;
      }
    tracks.push_back(std::move(t));
  }
  return art::encodeSmf(Ppq, std::move(tracks), endTick());
}

}  // namespace music
