// The ending: triumphant, then reflective; it plays once. A trumpet fanfare, the
// title's theme turned into a C major march for the whole orchestra, a broad tune
// that climbs to a held dominant; then the tempo settles and a piano and a flute
// look back over strings in F major, slowing to a last long chord.

#include "drums.h"
#include "harmony.h"
#include "pieces.h"
#include "programs.h"

using namespace music;

// Bars are absolute, so the blocks below can be read in any order, but a progression and the
// written lines over it must start on the same bar. Pads, basses, arpeggios and struck chords
// follow a changed chord by themselves; the melodies are spelled out and have to be altered by
// hand.
void composeEnding(Song& song) {
  song.tempo(1, 112.0);
  // The ramp stops one eighth short of bar 25, at 80.5, so the next call is needed to set the new
  // tempo on the bar itself. Bars 39 to 41 work the same way.
  song.tempoRamp(24, 25, 112.0, 76.0);
  song.tempo(25, 72.0);
  song.tempoRamp(39, 41, 72.0, 54.0);
  song.tempo(41, 54.0);
  // The end falls at tick 42 * 1920 = 80640; lengthening the last chord means raising this too, or
  // encode() reports the notes that run over.
  song.setLength(42);

  Part& trumpet = song.part("trumpets", 0, gm::Trumpet).volume(104).pan(56).reverb(70);
  Part& horns = song.part("horns", 1, gm::FrenchHorn).volume(100).pan(76).reverb(70);
  Part& strings = song.part("strings", 2, gm::Strings).volume(100).pan(68).reverb(80);
  Part& brass = song.part("brass", 3, gm::Brass).volume(92).pan(84).reverb(70);
  Part& bass = song.part("basses", 4, gm::Contrabass).volume(104).pan(64).reverb(50);
  Part& timpani = song.part("timpani", 5, gm::Timpani).volume(100).pan(64).reverb(70);
  Part& piano = song.part("piano", 6, gm::Piano).volume(116).pan(56).reverb(70);
  Part& flute = song.part("flute", 7, gm::Flute).volume(110).pan(70).reverb(80);
  Part& harp = song.part("harp", 8, gm::Harp).volume(86).pan(40).reverb(90);
  // Channel 9 belongs to the drums, so the melodic parts skip from 8 to 10.
  Part& choir = song.part("choir", 10, gm::Choir).volume(86).pan(64).reverb(100);
  Part& kit = song.part("percussion", DrumChannel, 0).volume(100).reverb(60);
  strings.articulation(1.0);
  choir.articulation(1.0);
  piano.articulation(1.0);

  // Triumphant.
  auto fanfare = progression(song, 1, "C | F/C | G/C | C");
  auto march = progression(song, 5, "C | F | C | G | C | F | G | C");
  auto broad = progression(song, 13, "Am | F | C | G | Am | F | Dm G | C");
  auto climb = progression(song, 21, "F | G | Am F | G");
  // Expression stays where it was last put, so bars 21 to 23 hold the 124 reached at bar 21 until
  // bar 24 draws it down. Equal start and end ticks send one value.
  for (Part* p : {&trumpet, &horns, &strings, &brass, &bass}) {
    p->expression(song.barTick(1), song.barTick(1), 112, 112);
    p->expression(song.barTick(5), song.barTick(5), 100, 100);
    p->expression(song.barTick(13), song.barTick(21), 104, 124);
    p->expression(song.barTick(24), song.barTick(25), 124, 90);
  }
  trumpet.line(1,
               "f C5:8 C5:16 C5 G5:4 E5:8 C5:16 E5 G5:4 | A5:4. F5:8 C6:2 | "
               "B5:8 B5:16 B5 D6:4 G5:8 B5:16 G5 D5:4 | C6:2. r:4 |");
  pad(brass, fanfare, 48, 67, 4, 96, Quarter);
  pad(strings, fanfare, 48, 72, 4, 86);
  // Written an octave above where it sounds: the first G4 (67) comes out as 55.
  horns.line(5,
             "f G4:4. C5:8 D5:4 E5 | F5:2 E5:4 C5 | G4:4. E4:8 G4:4 C5 | D5:2. r:4 | "
             "G4:4. C5:8 D5:4 E5 | A5:2 G5:4 F5 | E5:4. D5:8 B4:4 D5 | C5:2. r:4 |",
             -12);
  // Silent until the middle of bar 12, then four eighths rise to the E5 with which the strings
  // open bar 13.
  trumpet.line(9, "mf r:1 | r:1 | r:1 | r:2 G4:8 A4 B4 D5 |");
  rhythmChords(strings, march, "x...x.x.x...x.x.", {}, 60, 78);
  rhythmChords(brass, march, "x.......x.......", {}, 48, 80);
  strings.line(13,
               "ff E5:2 A5 | G5:4 F5 C5:2 | E5:4. F5:8 G5:4 C6 | B5:2. G5:4 | A5:4 C6 B5 A5 | G5:4. F5:8 A5:2 | "
               "F5:4 D5 B4 D5 | C5:1 |");
  horns.line(13, "f C4:2 E4 | C4:2 A3 | G3:2 C4 | D4:1 | C4:2 E4 | F4:2 C4 | A3:2 B3 | C4:1 |");
  pad(brass, broad, 48, 67, 4, 84, 2 * Quarter);
  trumpet.line(21, "ff A5:4. G5:8 F5:4 A5 | B5:4. A5:8 G5:4 B5 | C6:2 A5 | G5:1 |");
  horns.line(21, "f F4:4. E4:8 C4:4 F4 | G4:4. F4:8 D4:4 G4 | A4:2 F4 | D4:1 |");
  pad(strings, climb, 48, 76, 4, 92);
  // The slash chords keep the bass on C (36) through all four bars while the harmony moves above
  // it.
  bassLine(bass, fanfare, "R:4 R:4 R:4 R:4", 36, 90);
  bassLine(bass, march, "R:4 5:4 R:4 5:4", 36, 88);
  // The rhythm restarts on each chord, so in bar 19, where Dm and G take half a bar each, only the
  // R:2 fits and the fifth and octave drop out.
  bassLine(bass, broad, "R:2 5:4 8:4", 36, 92);
  bassLine(bass, climb, "R:4. R:8 5:2", 36, 96);
  timpani.line(1, "f C2:4 r G1 r | C2:4 r G1 r | G1:4 r G1 r | C2:2. r:4 |");
  timpani.line(5,
               "mf C2:4 G1 C2 G1 | C2:4 G1 C2 G1 | C2:4 G1 C2 G1 | G1:4 D2 G1 D2 | "
               "C2:4 G1 C2 G1 | C2:4 G1 C2 G1 | G1:4 D2 G1 D2 | C2:2. r:4 |");
  // Key 43 is G2, the dominant, swelling through bar 24 together with the cymbal roll below.
  roll(timpani, song.barTick(24), 4 * Quarter, 43, 50, 112);

  using namespace drum;
  drums(kit, 1, 3, {{Kick2, "x.......x......."}, {Snare, "X.xx............"}});
  drums(kit, 5, 11, {{Kick2, "x.......x......."}, {Snare, "x..x..x.x.x.x..."}});
  drums(kit, 12, 12, {{Kick2, "x.......x......."}, {Snare, "x..x..x.xxxxXXXX"}});
  drums(kit, 13, 20, {{Kick2, "x...x...x...x..."}, {Snare, "x..x..x.x.x.x..."}, {Tambourine, "....x.......x..."}});
  drums(kit, 21, 23, {{Kick2, "x...x...x...x..."}, {Snare, "x..x..x.x.xxx.xx"}});
  for (int bar : {1, 5, 13, 17, 21}) kit.note(song.barTick(bar), Quarter, Crash, 110);
  roll(kit, song.barTick(24), 4 * Quarter, Ride, 30, 100);

  // Reflective.
  auto lookBack = progression(song, 25, "F | C/E | Dm | Bb | F/A | Gm | C | F");
  // Ten bars, 33 to 42: the last three F bars carry the closing chord to the end of the song.
  auto farewell = progression(song, 33, "Dm | Bb | F | C | Dm | Gm | C | F | F | F");
  for (Part* p : {&strings, &piano, &flute, &harp, &choir, &bass}) {
    p->expression(song.barTick(25), song.barTick(25), 92, 92);
    p->expression(song.barTick(33), song.barTick(37), 92, 106);
    // Bar 43 is the end of the song; the fade reaches 70 an eighth before it, 94 steps of 120
    // ticks after bar 37.
    p->expression(song.barTick(37), song.barTick(43) - Eighth, 106, 70);
  }
  // Eight eighths fill one bar. Over F from key 41 they give 41 48 57 48 60 57 48 57; over C/E,
  // step 0 is G (43), since the slash bass is not a chord tone of its own here.
  arpeggio(piano, lookBack, "0 2 4 2 5 4 2 4", Eighth, 41, 66);
  arpeggio(piano, farewell, "0 2 4 2 5 4 2 4", Eighth, 41, 64);
  pad(strings, lookBack, 53, 69, 3, 58);
  pad(strings, farewell, 53, 72, 4, 62);
  flute.line(25,
             "mp A4:4. C5:8 F5:4 E5 | D5:4 C5 G4:2 | F4:4. A4:8 D5:4 C5 | Bb4:2. A4:4 | "
             "A4:4. C5:8 F5:4 A5 | G5:4 F5:8 E5 D5:4 Bb4 | C5:2 E5:4 G5 | F5:1 |");
  // The melody shares the piano's channel with the arpeggio. Its F5:1+1 spans bars 40 and 41,
  // which puts the last chord on bar 42.
  piano.line(33,
             "f A5:4. G5:8 F5:4 D5 | F5:4 D5 Bb4:2 | C5:4. D5:8 F5:4 A5 | G5:2. E5:4 | "
             "F5:4 E5 D5 A4 | Bb4:2 D5:4 G5 | E5:2 G5:4 E5 | F5:1+1 | [F4,A4,C5,F5]:1 |");
  flute.line(33, "p F5:1 | D5:1 | C5:1 | E5:1 | D5:1 | D5:1 | C5:1 | C5:1+1 | r:1 |");
  pad(choir, progression(song, 37, "Dm | Gm | C | F | F | F"), 55, 70, 3, 50);
  bassLine(bass, lookBack, "R:1", 36, 70);
  bassLine(bass, farewell, "R:1", 36, 72);
  arpeggio(harp, progression(song, 40, "F | F | F"), "0 1 2 3 4 5 6 7 8 9 10 11 . . . .", Sixteenth, 41, 60);
  kit.note(song.barTick(25), Quarter, Triangle, 60);
  // This swell leads to the soft crash on bar 41, where the slowest tempo also arrives.
  roll(kit, song.barTick(40), 4 * Quarter, Ride, 16, 60);
  kit.note(song.barTick(41), 2 * Quarter, Crash, 58);
}
