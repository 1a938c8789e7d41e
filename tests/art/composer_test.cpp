// The composer's notation and its chords.

#include <gtest/gtest.h>

#include "artlib/smf.h"
#include "harmony.h"
#include "score.h"

namespace {

// Checks the composer by writing music as text, encoding the song and reading the bytes back
// through the MIDI parser, so the expected values are ticks and keys in the finished file. Faults
// in the notation are read from the song's list of problems instead. Chord symbols are first
// parsed alone, then voiced by the pad and measured in the encoded notes.
art::SmfInfo encodeAndRead(music::Song& song) {
  auto info = art::parseSmf(song.encode());
  EXPECT_TRUE(info.has_value());
  // EXPECT lets a failed parse run on to here, and the empty result then fails the caller's check
  // on the note count.
  return info.value_or(art::SmfInfo{});
}

TEST(Notation, LengthsDotsTripletsTiesAndChords) {
  music::Song song("test");
  song.setLength(3);
  music::Part& p = song.part("p", 0, 0).articulation(1.0);
  // A quarter is 480 ticks, so the dotted C4 lasts 720 and each triplet eighth 160. F4 and A4 take
  // over the 8t before them, and the tie 1+4 gives 1920 + 480 = 2400.
  p.line(1, "C4:4. D4:8 [E4,G4]:8t F4 A4 B4:4 | C5:1+4 r:2. |");
  art::SmfInfo info = encodeAndRead(song);
  EXPECT_TRUE(song.problems().empty()) << song.problems().front();
  struct Want {
    int key;
    uint32_t start, length;
  } want[] = {{60, 0, 720},    {62, 720, 240},  {64, 960, 160},  {67, 960, 160},
              {65, 1120, 160}, {69, 1280, 160}, {71, 1440, 480}, {72, 1920, 2400}};
  ASSERT_EQ(info.notes.size(), std::size(want));
  for (size_t i = 0; i < std::size(want); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(info.notes[i].key, want[i].key);
    EXPECT_EQ(info.notes[i].start, want[i].start);
    EXPECT_EQ(info.notes[i].end - info.notes[i].start, want[i].length);
  }
}

TEST(Notation, MistakesAreReportedWithTheBar) {
  struct Case {
    const char* line;
    const char* problem;
  } cases[] = {{"C4:4 D4 E4 | F4:1 |", "bar 1"},  // three beats before the bar line
               {"C4:1 | H4:4 |", "bad note 'H4:4'"},
               {"C4:3 |", "bad length"},
               {"[C4,X9]:1 |", "bad chord"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    music::Song song("test");
    song.setLength(4);
    song.part("p", 0, 0).line(1, c.line);
    ASSERT_FALSE(song.problems().empty());
    EXPECT_NE(song.problems().front().find(c.problem), std::string::npos) << song.problems().front();
  }
  music::Song tooLong("test");
  tooLong.setLength(1);
  // Two whole notes fill two exact bars, which the first test shows a single bar line accepts, so
  // the fault left to report is the song's length of one bar.
  tooLong.part("p", 0, 0).line(1, "C4:1 D4:1 |");
  tooLong.encode();
  EXPECT_FALSE(tooLong.problems().empty()) << "a note past the end must be reported";
}

TEST(Harmony, ChordSymbolsAndSmoothVoicing) {
  struct Case {
    const char* symbol;
    int root;
    std::vector<int> intervals;
    int bass;
  } cases[] = {{"Dm", 2, {0, 3, 7}, 2},     {"Bb", 10, {0, 4, 7}, 10},  {"A7", 9, {0, 4, 7, 10}, 9},
               {"Gm/Bb", 7, {0, 3, 7}, 10}, {"F#dim", 6, {0, 3, 6}, 6}, {"E5", 4, {0, 7}, 4}};
  // Roots and basses count semitones up from C, intervals from the root: Gm/Bb keeps root 7 while
  // its bass is 10.
  for (const Case& c : cases) {
    auto chord = music::parseChord(c.symbol);
    ASSERT_TRUE(chord.has_value()) << c.symbol;
    EXPECT_EQ(chord->root, c.root) << c.symbol;
    EXPECT_EQ(chord->intervals, c.intervals) << c.symbol;
    EXPECT_EQ(chord->bassClass(), c.bass) << c.symbol;
  }
  EXPECT_FALSE(music::parseChord("Hm").has_value());
  EXPECT_FALSE(music::parseChord("Cmaj13").has_value());

  // Held chords move by small steps: C to F to G to C in three voices never
  // jumps a voice by more than a fourth.
  music::Song song("test");
  song.setLength(4);
  music::Part& p = song.part("p", 0, 0);
  music::pad(p, music::progression(song, 1, "C | F | G | C"), 55, 76, 3, 80);
  art::SmfInfo info = encodeAndRead(song);
  ASSERT_EQ(info.notes.size(), 12u);
  std::vector<std::vector<int>> voicings(4);
  // A bar is 1920 ticks, so a note starting at 3840 goes to voicing 2, the third chord.
  for (const art::SmfNote& n : info.notes) voicings[n.start / 1920].push_back(n.key);
  // Sorting makes the index the voice, lowest first, whatever order the notes were read in.
  for (auto& v : voicings) std::sort(v.begin(), v.end());
  for (int bar = 1; bar < 4; ++bar)
    for (int voice = 0; voice < 3; ++voice)
      EXPECT_LE(std::abs(voicings[bar][voice] - voicings[bar - 1][voice]), 5)
          << "bar " << bar + 1 << " voice " << voice;
}

}  // namespace
