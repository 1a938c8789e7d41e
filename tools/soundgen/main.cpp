// Makes the game's 24 sound effects as 44.1 kHz 16-bit WAV files in a folder,
// loudness matched across the set and never clipping.
//   soundgen OUTDIR

#include <cstdio>
#include <string>

#include "artlib/files.h"
#include "artlib/loudness.h"
#include "artlib/sound_table.h"
#include "effects.h"
#include "loudness_target.h"

namespace {

struct Recipe {
  const char* file;
  Channels (*make)();
  // Loudness relative to the set: the footsteps and the menu tick come often and
  // sit below the rest, the ambience lies under the opening.
  double trim;
};

constexpr Recipe Recipes[] = {
    {"PAtt.wav", heroBlowLands, 0.0},      {"PSwing.wav", heroSwing, -2.0},
    {"soulin.wav", soulAbsorbed, -1.0},    {"syutugen.wav", monsterAppears, 0.0},
    {"walkR.wav", stepRight, -7.0},        {"walkL.wav", stepLeft, -7.0},
    {"deffence.wav", blowGuarded, 0.0},    {"EAtt.wav", heroStruck, 0.0},
    {"edie.wav", enemyDies, 0.0},          {"doorkeyopen.wav", doorUnlocked, -2.0},
    {"dooropen.wav", doorOpens, 0.0},      {"mahoujin.wav", circleRises, -2.0},
    {"levelup.wav", levelUp, 0.0},         {"keyget.wav", keyPickedUp, -1.0},
    {"PDie.wav", heroDies, 0.0},           {"sentaku.wav", cursorMoves, -5.0},
    {"openning.wav", openingAmbience, -6.0}, {"crisatack.wav", crystalStruck, -1.0},
    {"crisdown.wav", crystalFalls, 0.0},   {"coin.wav", coinCollected, -1.0},
    {"LifeUp.wav", healed, -1.0},          {"save.wav", saveChime, -2.0},
    {"fire.wav", fireballCast, 0.0},       {"nightup.wav", powerUp, 0.0},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: soundgen OUTDIR\n");
    return 2;
  }
  std::string outDir = argv[1];
  std::string error;
  for (const art::SoundFile& file : art::SoundFiles) {
    if (file.music) continue;
    const Recipe* recipe = nullptr;
    for (const Recipe& r : Recipes)
      if (std::string(r.file) == file.name) recipe = &r;
    if (!recipe) {
      std::fprintf(stderr, "soundgen: no recipe for %s\n", file.name);
      return 1;
    }
    Channels channels = recipe->make();
    art::normalise(channels, EffectLoudness + recipe->trim, EffectCeiling);
    if (!art::writeFile(outDir + "/" + file.name, art::encodeWav16(art::interleave(channels)), error)) {
      std::fprintf(stderr, "soundgen: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
