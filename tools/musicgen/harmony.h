#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "score.h"

// Chords and the parts that follow them: held chords voiced smoothly from one to
// the next, arpeggios, bass lines.
namespace music {

struct Chord {
  int root = 0;                // pitch class, C = 0
  std::vector<int> intervals;  // above the root, the root (0) first
  int bass = -1;               // pitch class of a slash bass, -1 for the root
  int bassClass() const { return bass >= 0 ? bass : root; }
};

// "Dm", "Bb", "A7", "Gm/Bb", "Esus4", "Cmaj7", "F#dim", "Eb6", "D5" (a power chord).
std::optional<Chord> parseChord(std::string_view symbol);

struct ChordSpan {
  uint32_t start = 0, length = 0;
  Chord chord;
};

// A progression from a bar on: chords separated by spaces, bars by |; a bar with
// two chords gives each half, with four a quarter each. Mistakes go to the song.
std::vector<ChordSpan> progression(Song& song, int bar, std::string_view text);

// Held chords of `voices` notes between low and high, each voiced nearest to the
// one before so the parts move by step; retriggered every `every` ticks (0: once
// per chord).
void pad(Part& part, const std::vector<ChordSpan>& chords, int low, int high, int voices, int velocity,
         uint32_t every = 0);

// Chord tones one step at a time: the pattern's numbers count chord tones upward
// from the lowest at or above `low` (0 the first, 3 the next octave's root for a
// triad), "-" holds, "." rests.
void arpeggio(Part& part, const std::vector<ChordSpan>& chords, std::string_view pattern, uint32_t step, int low,
              int velocity);

// A bass line repeated through every chord: tokens of a degree and a length, R
// (the chord's bass), 3, 5, 7, 8 (root an octave up), -8 (an octave down), r (rest),
// with lengths as in the notation (R:4 5:8 ...), > for accents. Notes sit from `low`
// upward.
void bassLine(Part& part, const std::vector<ChordSpan>& chords, std::string_view rhythm, int low, int velocity);

// Chords struck in a rhythm: each step of the grid (as for drums: X x o - .) plays
// the chord's root from `low` upward with the given intervals above it (a power
// chord is {0, 7, 12}), or the chord's own tones when intervals is empty.
void rhythmChords(Part& part, const std::vector<ChordSpan>& chords, std::string_view steps,
                  const std::vector<int>& intervals, int low, int velocity);

}  // namespace music
