// The boss: fast and driving, in E minor. Distorted guitars chug under brass,
// the middle turns Phrygian with the choir over tremolo strings, a call and
// answer between riff and brass, the theme again in full, and a riff that drives
// back into the start.

#include "drums.h"
#include "harmony.h"
#include "pieces.h"
#include "programs.h"

using namespace music;

// Writes the piece section by section into 40 bars. Parts are set up first, then the chords of
// each section, which the guitar, bass and pads are built from; melodies and drums are placed by
// bar number and must be kept in step with those chords by hand.
void composeBoss(Song& song) {
  song.tempo(1, 168.0);
  song.setLength(40);

  Part& guitar = song.part("rhythm guitar", 0, gm::DistortionGuitar).volume(96).pan(40).reverb(30);
  Part& bass = song.part("bass", 1, gm::FingerBass).volume(110).pan(64).reverb(20);
  Part& brass = song.part("brass", 2, gm::Brass).volume(104).pan(76).reverb(60);
  Part& horns = song.part("horns", 3, gm::FrenchHorn).volume(96).pan(88).reverb(60);
  Part& tremolo = song.part("tremolo strings", 4, gm::TremoloStrings).volume(90).pan(60).reverb(60);
  Part& choir = song.part("choir", 5, gm::Choir).volume(96).pan(64).reverb(80);
  Part& timpani = song.part("timpani", 6, gm::Timpani).volume(104).pan(64).reverb(50);
  Part& violins = song.part("violins", 7, gm::Strings).volume(96).pan(54).reverb(60);
  Part& kit = song.part("drums", DrumChannel, 0).volume(110).reverb(30);
  tremolo.articulation(1.0);
  choir.articulation(1.0);
  violins.articulation(1.0);
  brass.articulation(0.85);

  // The sections join without gaps: each starts where the last one's bars run out, so eight bars
  // from 5 lead to 13, and the outro's four end at bar 40. Here E5 names a power chord, while in
  // the melody lines it is a note.
  auto intro = progression(song, 1, "E5 | E5 | E5 | E5");
  auto themeA = progression(song, 5, "Em | C | D | B | Em | C | Am | B");
  // The F chord, a semitone above E, gives this section its Phrygian colour.
  auto phrygian = progression(song, 13, "Em | F | Em | F | C | D | B | B");
  auto answer = progression(song, 21, "Am | Em | Am | B | C | D | Em | B");
  auto themeB = progression(song, 29, "Em | C | D | B | Em | C | Am B | Em");
  auto outro = progression(song, 37, "E5 | F5 | E5 | B5");

  // Timpani and drums are left out and keep their own level. A call with the same start and end
  // bar sets a level at once instead of ramping: the rise to 122 drops back to 112 at bar 21.
  for (Part* p : {&guitar, &bass, &brass, &horns, &tremolo, &choir, &violins}) {
    p->expression(song.barTick(1), song.barTick(5), 96, 118);
    p->expression(song.barTick(13), song.barTick(13), 104, 104);
    p->expression(song.barTick(17), song.barTick(21), 104, 122);
    p->expression(song.barTick(21), song.barTick(21), 112, 112);
    p->expression(song.barTick(29), song.barTick(29), 124, 124);
  }

  // Semitones above the root: fifth and octave, with no third, so major and minor chords sound
  // alike on the guitar and the other parts supply the difference.
  const std::vector<int> power = {0, 7, 12};
  // One bar. A length holds until the next one is given, which brings the entries to exactly
  // sixteen sixteenths.
  const char* riff =
      "f [E2,B2,E3]:16 [E2,B2,E3] r [E2,B2,E3] [E2,B2,E3] r [G2,D3,G3]:8 [E2,B2,E3]:16 [E2,B2,E3] r "
      "[E2,B2,E3] [A2,E3,A3]:8 [Bb2,F3,Bb3]:8 |";
  guitar.line(1, riff);
  guitar.line(2, riff);
  // Has its own two-bar progression, since intro also covers bars 1 and 2, where the riff plays.
  rhythmChords(guitar, progression(song, 3, "E5 | E5"), "Xx.xx.x.Xx.xx.x.", power, 40, 92);
  rhythmChords(guitar, themeA, "Xx.xx.x.Xx.xx.x.", power, 40, 90);
  rhythmChords(guitar, phrygian, "X...............", power, 40, 96);
  rhythmChords(guitar, answer, "Xx.xx.x.X.......", power, 40, 90);
  rhythmChords(guitar, themeB, "Xx.xx.x.Xx.xx.x.", power, 40, 94);
  rhythmChords(guitar, outro, "XxxxXxxxXxxxXxXx", power, 40, 96);

  // Lengths follow the colon, so eight entries of :8 fill a bar, as do the four of :4 in the
  // Phrygian section.
  bassLine(bass, intro, "R:8 R:8 8:8 R:8 R:8 R:8 8:8 R:8", 28, 96);
  bassLine(bass, themeA, "R:8 R:8 8:8 R:8 R:8 R:8 8:8 R:8", 28, 96);
  bassLine(bass, phrygian, "R:4 R:4 R:4 R:4", 28, 100);
  bassLine(bass, answer, "R:8 R:8 R:8 R:8 5:8 5:8 8:8 5:8", 28, 96);
  bassLine(bass, themeB, "R:8 R:8 8:8 R:8 R:8 R:8 8:8 R:8", 28, 100);
  bassLine(bass, outro, ">R:8 R:8 R:8 R:8 >R:8 R:8 R:8 R:8", 28, 104);

  // The theme on the brass, the horns an octave below.
  const char* theme =
      "E4:4. B3:8 E4:4 F#4 | G4:4. F#4:8 E4:4 C4 | D4:4. A3:8 D4:4 E4 | F#4:2. D#4:4 | "
      "E4:4. B3:8 E4:4 G4 | C5:4. B4:8 A4:4 G4 | A4:4 C5 B4 A4 | B4:2 F#4 |";
  // The dynamic is put in front of the shared notes, so brass and horns play one tune at different
  // strengths.
  brass.line(5, std::string("ff ").append(theme), 0);
  horns.line(5, std::string("f ").append(theme), -12);
  tremolo.line(1, "mf E4:1 | E4:1 | E4:1 | [E4,B4]:1 |");

  // The Phrygian middle: the choir and the violins in long notes.
  pad(tremolo, phrygian, 52, 71, 3, 78);
  pad(choir, phrygian, 55, 72, 3, 86);
  violins.line(13, "f B4:1 | C5:1 | B4:2 E5 | F5:1 | E5:2 G5 | F#5:2 A5 | B5:1 | D#5:2 F#5 |");
  // Strikes on the third of every four sixteenths, between the beats.
  rhythmChords(brass, phrygian, "..x...x...x...x.", {}, 52, 84);

  // Call and answer.
  brass.line(21,
             "ff r:2 A4:8 C5 E5:4 | B4:4 G4 E4:2 | r:2 A4:8 C5 E5:4 | F#5:4 D#5 B4:2 | "
             "r:2 G4:8 C5 E5:4 | F#5:4 D5 A4:2 | G5:4 F#5 E5 B4 | D#5:2 F#5 |");
  pad(tremolo, answer, 52, 71, 3, 74);

  // The theme in full, strings an octave above the brass.
  const char* finale =
      "E4:4. B3:8 E4:4 F#4 | G4:4. F#4:8 E4:4 C4 | D4:4. A3:8 D4:4 E4 | F#4:2. D#4:4 | "
      "E4:4. B3:8 E4:4 G4 | C5:4. B4:8 A4:4 G4 | A4:4 C5 B4:2 | E5:1 |";
  brass.line(29, std::string("ff ").append(finale), 0);
  violins.line(29, std::string("ff ").append(finale), 12);
  pad(choir, themeB, 55, 72, 3, 80);
  rhythmChords(brass, outro, "X...X...X...X.X.", power, 52, 96);

  // Key 40 is E, the home note, struck at the start of each section after the intro.
  for (int bar : {5, 13, 21, 29, 37}) timpani.note(song.barTick(bar), Quarter, 40, 112);
  // Key 47 is B, the root of the chord in bars 12 and 40. Each roll swells through its whole bar,
  // into the middle section and into the repeat.
  roll(timpani, song.barTick(12), 4 * Quarter, 47, 50, 110);
  roll(timpani, song.barTick(40), 4 * Quarter, 47, 60, 120);

  using namespace drum;
  // The bar ranges below are inclusive and together cover 1 to 40 once; an overlap would write
  // both patterns into the same bar.
  drums(kit, 1, 2, {{Kick, "x...x...x...x..."}, {ClosedHat, "..x...x...x...x."}});
  drums(kit, 3, 3, {{Kick, "x.x.x.x.x.x.x.x."}, {Snare, "....x.......x..."}, {ClosedHat, "x.x.x.x.x.x.x.x."}});
  drums(kit, 4, 4, {{Kick, "x.x.x.x.x.x.x.x."}, {Snare, "....x...x.x.XXXX"}, {TomLow, "............x.x."}});
  drums(kit, 5, 11, {{Kick, "x.x...x.x.x...x."}, {Snare, "....X.......X..."}, {ClosedHat, "xoxoxoxoxoxoxoxo"}});
  // A fill: the toms take steps 11 and 12, then the snare has the last four alone.
  drums(kit, 12, 12,
        {{Kick, "x.x...x.x.x....."},
         {Snare, "....X.......XXXX"},
         {TomMidHigh, "..........x....."},
         {TomLow, "...........x...."}});
  drums(kit, 13, 19, {{Kick, "x.xxx.xxx.xxx.xx"}, {Snare, "....X.......X..."}, {Ride, "x.x.x.x.x.x.x.x."}});
  drums(kit, 20, 20, {{Kick, "x.xxx.xxx.xxx.xx"}, {Snare, "....X...XXXXXXXX"}});
  drums(kit, 21, 27,
        {{Kick, "x..x..x.x..x..x."},
         {Snare, "....x.......x..."},
         {OpenHat, "..x...x...x...x."},
         {ClosedHat, "x...x...x...x..."}});
  // From step 9 the snare alternates with toms that go down in pitch, one stroke per sixteenth.
  drums(kit, 28, 28,
        {{Kick, "x..x..x.x......."},
         {Snare, "....x...x.x.x.x."},
         {TomHigh, ".........x......"},
         {TomMidLow, "...........x...."},
         {FloorTomLow, ".............x.x"}});
  drums(kit, 29, 36, {{Kick, "x.x...x.x.x...x."}, {Snare, "....X.......X..."}, {ClosedHat, "xxxxxxxxxxxxxxxx"}});
  drums(kit, 37, 39, {{Kick, "x.x.x.x.x.x.x.x."}, {Snare, "x...x...x...x..."}, {Crash, "x.......x......."}});
  // The snare rests on steps 5 to 8, where the two toms fill in, then returns accented.
  drums(kit, 40, 40,
        {{Kick, "x.x.x.x.x.x.x.x."},
         {Snare, "xxxx....XXXXXXXX"},
         {TomHigh, "....xx.........."},
         {TomLow, "......xx........"}});
  // Bars 5, 13, 21 and 29 leave 5 when divided by 8 and get Crash; 9, 17, 25 and 33 get Crash2.
  // Bar 37 is missing because its grid has a crash lane.
  for (int bar : {5, 9, 13, 17, 21, 25, 29, 33})
    kit.note(song.barTick(bar), Quarter, bar % 8 == 5 ? Crash : Crash2, 116);
}
