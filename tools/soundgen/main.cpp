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

// Ties an output file name to the function that synthesises its channels.
struct Recipe {
  const char* file;
  Channels (*make)();
};

// The names must match the shared sound table, which decides what gets made: a recipe under a name
// not listed there never runs. They must match the loudness list too, since a name missing there
// silently gets a trim of 0.
constexpr Recipe Recipes[] = {
    {"PAtt.wav", heroBlowLands},       {"PSwing.wav", heroSwing},         {"soulin.wav", soulAbsorbed},
    {"syutugen.wav", monsterAppears},  {"walkR.wav", stepRight},          {"walkL.wav", stepLeft},
    {"deffence.wav", blowGuarded},     {"EAtt.wav", heroStruck},          {"edie.wav", enemyDies},
    {"doorkeyopen.wav", doorUnlocked}, {"dooropen.wav", doorOpens},       {"mahoujin.wav", circleRises},
    {"levelup.wav", levelUp},          {"keyget.wav", keyPickedUp},       {"PDie.wav", heroDies},
    {"sentaku.wav", cursorMoves},      {"openning.wav", openingAmbience}, {"crisatack.wav", crystalStruck},
    {"crisdown.wav", crystalFalls},    {"coin.wav", coinCollected},       {"LifeUp.wav", healed},
    {"save.wav", saveChime},           {"fire.wav", fireballCast},        {"nightup.wav", powerUp},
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
    // Music is in the same table but has no recipe here, so without this skip the run would stop
    // at the first piece.
    if (file.music) continue;
    const Recipe* recipe = nullptr;
    for (const Recipe& r : Recipes)
      if (std::string(r.file) == file.name) recipe = &r;
    // A missing recipe ends the run, but files written before it stay in the folder.
    if (!recipe) {
      std::fprintf(stderr, "soundgen: no recipe for %s\n", file.name);
      return 1;
    }
    Channels channels = recipe->make();
    // The trim shifts the common target: the footsteps, at -7, aim for -15 - 7 = -22 dB. This has
    // to come before the encoding, which takes the levels as they are.
    art::normalise(channels, EffectLoudness + trimOf(recipe->file), EffectCeiling);
    if (!art::writeFile(outDir + "/" + file.name, art::encodeWav16(art::interleave(channels)), error)) {
      std::fprintf(stderr, "soundgen: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
