// The floor music. One piece in D minor, 40 bars that loop: an intro over a
// plucked ostinato, the theme on a reed and then on the horn, a brighter middle
// in the relative major, a hushed bridge that leans on E flat, and a build that
// falls back into the intro. "Main.mid" plays it tense; "Main2.mid", once a
// floor's crystals are down, plays the same music calmer, slower and softer.

#include "drums.h"
#include "harmony.h"
#include "pieces.h"
#include "programs.h"

using namespace music;

namespace {

struct Mood {
  const char* title;
  double bpm;
  int ostinato, lead, horn, strings, bridgeLead, bridgePad, bass;
  int loudness;  // added to every velocity
  double beat;   // drum level, 0 for none
  bool calm;
};

// The chords, section by section.
constexpr const char* Intro = "Dm | Bb | Dm | A";
constexpr const char* Theme = "Dm | Bb | C | A | Dm | Bb | Gm | A";
constexpr const char* ThemeAgain = "Dm | Bb | C | A7 | Dm | F | Gm A | Dm";
constexpr const char* Middle = "Bb | C | Am | Dm | Gm | C | F | Asus4 A";
constexpr const char* Bridge = "Dm | Eb | Dm | Eb | Gm | A | Bb | A";
constexpr const char* Build = "Dm | Bb | Gm | A";

void compose(Song& song, const Mood& m) {
  song.tempo(1, m.bpm);
  song.setLength(40);
  const int v = m.loudness;

  Part& ostinato = song.part("ostinato", 0, m.ostinato).volume(92).pan(48).reverb(50);
  Part& strings = song.part("strings", 1, m.strings).volume(96).pan(72).reverb(70);
  Part& lead = song.part("lead", 2, m.lead).volume(104).pan(60).reverb(60);
  Part& horn = song.part("horn", 3, m.horn).volume(100).pan(80).reverb(70);
  Part& bass = song.part("bass", 4, m.bass).volume(104).pan(64).reverb(35);
  Part& harp = song.part("harp", 5, gm::Harp).volume(90).pan(40).reverb(70);
  Part& timpani = song.part("timpani", 6, gm::Timpani).volume(96).pan(64).reverb(60);
  Part& choir = song.part("choir", 7, m.bridgePad).volume(104).pan(64).reverb(90);
  Part& reed = song.part("bridge lead", 8, m.bridgeLead).volume(116).pan(56).reverb(70);
  Part& violins = song.part("violins", 10, m.strings).volume(100).pan(56).reverb(70);
  Part& kit = song.part("drums", DrumChannel, 0).volume(100).reverb(40);
  lead.articulation(0.95);
  horn.articulation(0.97);
  strings.articulation(1.0);
  violins.articulation(1.0);
  choir.articulation(1.0);

  // Dynamics: each section has its level, the build swells into the loop.
  for (Part* p : {&ostinato, &strings, &violins, &lead, &horn, &bass, &harp, &choir, &reed}) {
    p->expression(song.barTick(1), song.barTick(5), 88, 100);
    p->expression(song.barTick(13), song.barTick(13), 108, 108);
    p->expression(song.barTick(21), song.barTick(21), 100, 100);
    p->expression(song.barTick(29), song.barTick(29), 80, 80);
    p->expression(song.barTick(33), song.barTick(37), 80, 96);
    // The build swells, then eases in its last two beats into the quiet intro.
    p->expression(song.barTick(37), song.barTick(40) + 2 * Quarter, 100, 118);
    p->expression(song.barTick(40) + 2 * Quarter, song.barTick(41) - Eighth, 118, 90);
  }

  auto intro = progression(song, 1, Intro);
  auto theme = progression(song, 5, Theme);
  auto again = progression(song, 13, ThemeAgain);
  auto middle = progression(song, 21, Middle);
  auto bridge = progression(song, 29, Bridge);
  auto build = progression(song, 37, Build);

  // The ostinato runs through everything but the bridge.
  const char* figure = m.calm ? "0 2 3 2 4 2 3 2" : "0 2 3 2 1 2 3 2";
  for (const auto* section : {&intro, &theme, &again, &middle, &build})
    arpeggio(ostinato, *section, figure, Eighth, 50, 70 + v);
  arpeggio(ostinato, bridge, "0 . . . 2 . . . 0 . . . 3 . . .", Sixteenth * 2, 50, 58 + v);

  // Held strings under it all; in the middle the strings sing the tune instead.
  pad(strings, intro, 50, 69, 3, 52 + v);
  pad(strings, theme, 50, 72, 3, 60 + v);
  pad(strings, again, 50, 74, 4, 66 + v);
  pad(strings, bridge, 45, 62, 3, 50 + v);

  // The bass.
  bassLine(bass, intro, "R:1", 36, 70 + v);
  bassLine(bass, theme, m.calm ? "R:2 5:2" : "R:4. R:8 R:4 5:4", 36, 78 + v);
  bassLine(bass, again, m.calm ? "R:4. 5:8 R:2" : "R:4. R:8 R:8 R:8 5:4", 36, 82 + v);
  bassLine(bass, middle, "R:2 5:4 8:4", 36, 80 + v);
  bassLine(bass, bridge, "R:1", 36, 66 + v);
  bassLine(bass, build, "R:8 R:8 R:8 R:8 R:8 R:8 5:8 8:8", 36, 86 + v);

  // The theme.
  horn.line(3, "p D4:2. A3:4 | D4:4 E4 C#4:2 |", 0);
  lead.line(5,
            "mf A4:8 D5 E5 F5 E5:4. D5:8 | F5:4. G5:8 F5 E5 D5:4 | E5:4 C5:8 D5 E5:4 G5 | A5:2 G5:8 F5 E5 C#5 | "
            "D5:4. E5:8 F5 G5 A5:4 | Bb5:4 A5:8 G5 F5:4 D5 | G5:4. F5:8 E5:4 D5:8 E5 | C#5:2 A4:2 |");
  horn.line(13,
            "f A3:8 D4 E4 F4 E4:4. D4:8 | F4:4. G4:8 F4 E4 D4:4 | E4:4 C4:8 D4 E4:4 G4 | A4:2 G4:8 F4 E4 C#4 | "
            "D4:4. E4:8 F4 G4 A4:4 | C5:4 A4:8 G4 F4:4 A4 | G4:4. F4:8 E4:4 C#4 | D4:1 |");
  lead.line(13, "mp F5:2 A5 | D6:2 Bb5 | G5:2 E5 | C#6:2 G5 | A5:1 | A5:2 C6 | Bb5:2 C#6 | D6:1 |");

  // The middle: the violins (the flute when calm) take a long-breathed tune over
  // the harp and the held strings.
  Part& tune = m.calm ? lead : violins;
  tune.line(21,
            "mf F5:2 D5:4 F5 | G5:2. E5:4 | A5:4 G5 E5 C5 | D5:1 | Bb5:2 A5:4 G5 | A5:4 G5 E5:2 | "
            "F5:4 G5 A5 C6 | D6:2 C#6 |");
  pad(strings, middle, 53, 70, 2, 56 + v);
  arpeggio(harp, middle, "0 1 2 3 4 5 4 3 2 1 2 3 4 3 2 1", Sixteenth, 50, 62 + v);
  arpeggio(harp, build, "0 2 4 2 5 4 2 4", Eighth, 50, 66 + v);

  // The bridge: a low voice over the choir.
  pad(choir, bridge, 55, 72, 3, 58 + v);
  reed.line(29,
            "mp r:2 A4:4 D5 | Eb5:2. D5:4 | C5:4 A4 F4:2 | G4:2 Bb4 | Bb4:4 A4 G4 D5 | C#5:2. E5:4 | "
            "D5:4 F5 E5 D5 | C#5:1 |");

  // The build: the head of the theme in unison, swelling into the loop.
  strings.line(37, "f D5:4. E5:8 F5:4 A5 | Bb5:4. A5:8 G5:4 F5 | G5:4 F5 E5 G5 | A5:2 E5:4 C#5 |");
  horn.line(37, "f D4:4. E4:8 F4:4 A4 | Bb4:4. A4:8 G4:4 F4 | G4:4 F4 E4 G4 | A4:2 E4:4 C#4 |");

  // Timpani: a swell into each section, strokes at its start.
  roll(timpani, song.barTick(4), 4 * Quarter, 45, 30 + v, 90 + v);
  for (int bar : {5, 13, 21, 37}) timpani.note(song.barTick(bar), Quarter, 38, 100 + v);
  roll(timpani, song.barTick(36) + 2 * Quarter, 2 * Quarter, 45, 40 + v, 85 + v);
  if (!m.calm) roll(timpani, song.barTick(40) + 2 * Quarter, 2 * Quarter, 45, 50 + v, 92 + v);

  if (m.beat <= 0) return;
  const double b = m.beat;
  using namespace drum;
  drums(kit, 1, 4, {{TomLow, "x.......x.....o."}, {FloorTomLow, "....o.......o..."}, {Shaker, "..o...o...o...o."}},
        0.8 * b);
  if (m.calm) {
    drums(kit, 5, 20, {{Kick, "x.......x......."}, {SideStick, "....o.......o..."}, {Shaker, "o.o.o.o.o.o.o.o."}}, b);
    drums(kit, 21, 28, {{Kick, "x.......x......."}, {Ride, "o...o...o...o..."}, {Tambourine, "....o.......o..."}}, b);
    drums(kit, 29, 36, {{FloorTomLow, "o..............."}}, b);
    drums(kit, 37, 40, {{Kick, "x...x...x...x..."}, {SideStick, "....x.......x..."}, {Shaker, "oooooooooooooooo"}}, b);
  } else {
    drums(kit, 5, 12,
          {{Kick, "x.......x.x....."},
           {SideStick, "....x.......x..."},
           {Shaker, "o-o-o-o-o-o-o-o-"},
           {TomLow, ".............o.."}},
          b);
    drums(kit, 13, 19, {{Kick, "x.....x.x......."}, {Snare, "....x.......x..."}, {ClosedHat, "x.o.x.o.x.o.x.o."}}, b);
    drums(kit, 20, 20, {{Kick, "x.....x.x......."}, {Snare, "....x...x.xxXXXX"}, {TomLow, "............x.x."}}, b);
    drums(kit, 21, 28,
          {{Kick, "x.......x......."},
           {Snare, "........x......."},
           {Ride, "x...x...x...x..."},
           {Tambourine, "....x.......x..."}},
          b);
    drums(kit, 29, 36, {{FloorTomLow, "x..............."}, {Shaker, "....o.......o..."}}, 0.7 * b);
    drums(kit, 37, 39, {{Kick, "x...x...x...x..."}, {Snare, "....x.......x..."}, {ClosedHat, "xoxoxoxoxoxoxoxo"}}, b);
    drums(kit, 40, 40, {{Kick, "x...x...x...x..."}, {Snare, "x.x.x.x.xxxxXXXX"}, {TomLow, "..........x.x.x."}}, b);
  }
  for (int bar : {5, 13, 21, 37})
    kit.note(song.barTick(bar), Quarter, Crash, static_cast<int>((m.calm ? 70 : 100) * b));
}

}  // namespace

void composeDungeon(Song& song) {
  compose(song, {"Main", 96.0, gm::Pizzicato, gm::Oboe, gm::FrenchHorn, gm::Strings, gm::Clarinet, gm::Choir,
                 gm::Contrabass, 6, 1.0, false});
}

void composeDungeonCalm(Song& song) {
  compose(song, {"Main2", 82.0, gm::Harp, gm::Flute, gm::Clarinet, gm::SlowStrings, gm::Flute, gm::ChoirPad, gm::Cello,
                 -4, 0.6, true});
}
