// The title: solemn and heroic, in C minor. Low strings and timpani open, the
// choir gathers, a horn sings the theme, then the whole orchestra takes it up
// through E flat major before a hushed close on the dominant that leads back in.

#include "drums.h"
#include "harmony.h"
#include "pieces.h"
#include "programs.h"

using namespace music;

void composeTitle(Song& song) {
  song.tempo(1, 66.0);
  // The 24 bars are the sum of the four sections below: 4 of intro, 8 of theme, 8 of tutti and 4
  // of coda.
  song.setLength(24);

  // These references stay in use while more parts are added, so the song has to keep its parts
  // where they are.
  Part& strings = song.part("strings", 0, gm::Strings).volume(100).pan(70).reverb(80);
  Part& horn = song.part("horn", 1, gm::FrenchHorn).volume(108).pan(54).reverb(80);
  Part& trumpet = song.part("trumpets", 2, gm::Trumpet).volume(100).pan(60).reverb(80);
  Part& brass = song.part("brass", 3, gm::Brass).volume(92).pan(80).reverb(80);
  Part& choir = song.part("choir", 4, gm::Choir).volume(92).pan(64).reverb(100);
  Part& bass = song.part("basses", 5, gm::Contrabass).volume(104).pan(64).reverb(60);
  Part& timpani = song.part("timpani", 6, gm::Timpani).volume(104).pan(64).reverb(80);
  Part& harp = song.part("harp", 7, gm::Harp).volume(84).pan(40).reverb(90);
  Part& kit = song.part("percussion", DrumChannel, 0).volume(100).reverb(80);
  strings.articulation(1.0);
  choir.articulation(1.0);
  horn.articulation(0.98);

  // Each section starts where the one before runs out of chords, one chord to a bar: the theme's
  // eight chords from bar 5 fill bars 5 to 12, so the tutti starts at 13. Adding a chord means
  // moving every later bar number, here and in the lines below.
  auto intro = progression(song, 1, "Cm | Ab | Bb | G");
  auto theme = progression(song, 5, "Cm | Ab | Eb | Bb | Cm | Fm | G | G7");
  auto tutti = progression(song, 13, "Ab | Bb | Eb | Cm | Fm | Bb | Eb | G");
  auto coda = progression(song, 21, "Ab | Fm | Gsus4 | G");

  for (Part* p : {&strings, &horn, &trumpet, &brass, &choir, &bass, &harp}) {
    // Each ramp begins at the value the last one reached, except in the coda, which drops from 126
    // to 100 at once. Timpani and percussion are left out and take their dynamics from their own
    // rolls and notes.
    p->expression(song.barTick(1), song.barTick(5), 70, 96);
    p->expression(song.barTick(9), song.barTick(13), 96, 116);
    p->expression(song.barTick(17), song.barTick(20), 116, 126);
    // Bar 25 lies past the end, so the fade stops an eighth short of it.
    p->expression(song.barTick(21), song.barTick(25) - Eighth, 100, 72);
  }

  pad(strings, intro, 43, 63, 3, 62);
  pad(strings, theme, 48, 70, 4, 70);
  pad(strings, tutti, 48, 74, 4, 84);
  pad(strings, coda, 48, 68, 4, 66);
  // The choir joins for the intro's last two chords, written out again here, so they must change
  // together with the intro.
  pad(choir, progression(song, 3, "Bb | G"), 55, 70, 3, 62);
  pad(choir, tutti, 55, 74, 4, 78);
  pad(choir, coda, 55, 70, 3, 64);
  pad(brass, tutti, 48, 67, 4, 80, 2 * Quarter);

  // A pattern fills one bar: "R:4. R:8 5:2" is 1.5 + 0.5 + 2 = 4 quarters.
  bassLine(bass, intro, "R:1", 36, 76);
  bassLine(bass, theme, "R:2 R:4 5:4", 36, 82);
  bassLine(bass, tutti, "R:4. R:8 5:2", 36, 92);
  bassLine(bass, coda, "R:1", 36, 80);

  arpeggio(harp, theme, "0 1 2 3 4 5 4 3", Eighth, 48, 60);

  // The horn's theme, then the trumpets over the full orchestra.
  horn.line(1, "p C4:1 | Eb4:1 | D4:2 F4 | G4:1 |");
  horn.line(5,
            "mf G4:4. C5:8 D5:4 Eb5 | Eb5:2 C5:4 Ab4 | Bb4:4. G4:8 Bb4:4 Eb5 | D5:2. r:4 | "
            "G4:4. C5:8 D5:4 Eb5 | F5:2 Eb5:4 C5 | D5:4. B4:8 G4:4 D5 | F5:2 D5 |");
  trumpet.line(13,
               "f C5:4. Eb5:8 Ab5:2 | G5:4 F5 D5:2 | Eb5:4. F5:8 G5:4 Bb5 | C6:2. G5:4 | "
               "Ab5:4 G5 F5 C5 | D5:4. Eb5:8 F5:2 | G5:4 F5:8 Eb5 Bb4:2 | B4:2. D5:4 |");
  // Two notes a bar, all taken from the tutti's chords, keep the horn out of the way of the
  // trumpets' quicker tune.
  horn.line(13, "f Ab4:2 C5 | Bb4:2 D5 | G4:2 Bb4 | G4:2 Eb4 | F4:2 Ab4 | F4:2 D4 | G4:2 Eb4 | D4:1 |");
  // The horn's C5 in bar 23 is the suspended fourth of Gsus4, and it resolves to B4 in bar 24.
  horn.line(21, "mp C5:2 Eb5 | F5:2 Ab4 | C5:1 | B4:1 |");
  trumpet.line(21, "p Eb4:2 Ab4 | Ab4:2 F4 | G4:1 | G4:1 |");

  // Timpani and the concert bass drum mark the great moments.
  roll(timpani, song.barTick(1), 2 * Quarter, 36, 30, 70);
  // A full bar on G, the root of bar 4's chord, leads into the C that opens the theme.
  roll(timpani, song.barTick(4), 4 * Quarter, 43, 40, 100);
  timpani.line(5, "f C2:2 G1:2 |");
  // The drum follows the roots of the tutti's chords, so a change of harmony there needs a new
  // note here.
  timpani.line(13,
               "f Ab1:4 r Ab1 r | Bb1:4 r Bb1 r | Eb2:4 r Eb2 r | C2:4 r C2 r | "
               "F1:4 r F1 r | Bb1:4 r Bb1 r | Eb2:4 r Eb2 r | G1:4 G1 G1 G1 |");
  roll(timpani, song.barTick(24), 4 * Quarter, 43, 50, 90);

  using namespace drum;
  drums(kit, 5, 12, {{Kick2, "x..............."}});
  drums(kit, 13, 19, {{Kick2, "x.......x......."}, {Snare, "..........o.o.o."}});
  // Bar 20 has its own fill, eighths and then sixteenths, which is why the pattern above stops at
  // 19.
  drums(kit, 20, 20, {{Kick2, "x.......x......."}, {Snare, "x.x.x.x.xxxxXXXX"}});
  roll(kit, song.barTick(12), 4 * Quarter, Ride, 20, 80);
  for (int bar : {5, 13, 17}) kit.note(song.barTick(bar), Quarter, Crash, bar == 5 ? 90 : 112);
  roll(kit, song.barTick(24) + 2 * Quarter, 2 * Quarter, Ride, 30, 70);
}
