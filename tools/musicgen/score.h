#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "artlib/smf.h"

// A small composer's toolkit: a song of parts (one instrument on one channel
// each), notes written in a compact notation, dynamics as expression curves, a
// tempo map, and the Standard MIDI File it all becomes.
namespace music {

inline constexpr int Ppq = 480;  // ticks per quarter note
inline constexpr uint32_t Quarter = Ppq;
inline constexpr uint32_t Eighth = Ppq / 2;
inline constexpr uint32_t Sixteenth = Ppq / 4;
inline constexpr int DrumChannel = 9;  // General MIDI drums: the tenth channel

class Song;

class Part {
 public:
  Part(Song& song, std::string name, int channel, int program);

  // Mixer settings sent at the start (and so again at every loop).
  Part& volume(int v);
  Part& pan(int p);
  Part& reverb(int r);
  Part& chorus(int c);
  // The fraction of each written length that sounds (1 for full legato).
  Part& articulation(double fraction);

  // Writes a line of notation from the start of a bar (1-based), optionally
  // transposed. Tokens, separated by spaces:
  //   C4 (middle C), F#5, Bb3 - a note; r - a rest; [D4,F4,A4] - a chord;
  //   :4 after a token - its length: 1 2 4 8 16 32, dotted 4., triplet 8t, tied
  //   lengths added with + (2+8); the last length is kept until another is given;
  //   > before a token - accented;  ' after the length - short (staccato);
  //   ppp pp p mp mf f ff fff - the loudness from here on;
  //   | - a bar line: the line must have filled whole bars so far.
  // Mistakes are collected in the song's problems.
  void line(int bar, std::string_view notation, int transpose = 0);
  void note(uint32_t start, uint32_t length, int key, int velocity);
  // The expression controller moving from one value to another over a span.
  void expression(uint32_t from, uint32_t to, int startValue, int endValue);
  void controller(uint32_t tick, int number, int value);
  void programChange(uint32_t tick, int program);

  const std::string& name() const { return name_; }
  int channel() const { return channel_; }
  Song& song() { return song_; }
  art::MidiTrack track() const;

 private:
  Song& song_;
  std::string name_;
  int channel_;
  int program_;
  int volume_ = 100, pan_ = 64, reverb_ = 40, chorus_ = 0;
  double articulation_ = 0.92;
  art::MidiTrack events_;
};

class Song {
 public:
  explicit Song(std::string title, int beatsPerBar = 4);
  Song(const Song&) = delete;  // parts keep a reference to their song
  Song& operator=(const Song&) = delete;

  Part& part(std::string name, int channel, int program);
  // A tempo from the start of a bar (in quarter notes a minute); a ramp changes
  // it gradually, every eighth note, from one bar to another.
  void tempo(int bar, double bpm);
  void tempoRamp(int fromBar, int toBar, double fromBpm, double toBpm);
  // The song lasts this many bars; nothing sounds past the end.
  void setLength(int bars) { bars_ = bars; }

  uint32_t barTick(int bar) const { return static_cast<uint32_t>(bar - 1) * barTicks(); }
  uint32_t barTicks() const { return static_cast<uint32_t>(beatsPerBar_) * Quarter; }
  uint32_t endTick() const { return barTick(bars_ + 1); }
  int bars() const { return bars_; }

  void problem(std::string text) { problems_.push_back(std::move(text)); }
  const std::vector<std::string>& problems() const { return problems_; }

  // The finished file; a note running past the end is reported as a problem.
  std::vector<uint8_t> encode();

 private:
  std::string title_;
  int beatsPerBar_;
  int bars_ = 0;
  art::MidiTrack conductor_;
  std::deque<Part> parts_;
  std::vector<std::string> problems_;
};

// A roll: the key struck every 32nd note over the span, the velocity moving from
// one value to another (timpani and cymbal swells).
void roll(Part& part, uint32_t start, uint32_t length, int key, int fromVelocity, int toVelocity);

// Ticks of a written length: 1 2 4 8 16 32 64, dotted (4.), triplet (8t), tied
// lengths added (2+8); 0 when it is not one.
uint32_t parseLength(std::string_view text);

// A MIDI key from a name such as C4 (60), F#5, Bb3; -1 when it is not one.
int keyFromName(std::string_view name);

}  // namespace music
