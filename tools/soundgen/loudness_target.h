#pragma once

// How loud the effects are made: the loudest 400 ms of each effect (ear-weighted
// mean square, in dB below full scale), and the highest peak allowed, 1 dB under
// full scale.
inline constexpr double EffectLoudness = -15.0;
inline constexpr double EffectCeiling = 0.891;

// Each effect's loudness relative to the set: the footsteps and the menu tick
// come often and sit below the rest, the ambience lies under the opening, the
// swing and the small mechanical sounds a little under the blows and the magic.
struct EffectLevel {
  const char* file;
  double trim;
};
inline constexpr EffectLevel EffectLevels[] = {
    {"PAtt.wav", 0.0},      {"PSwing.wav", -2.0},      {"soulin.wav", -1.0},  {"syutugen.wav", 0.0},
    {"walkR.wav", -7.0},    {"walkL.wav", -7.0},       {"deffence.wav", 0.0}, {"EAtt.wav", 0.0},
    {"edie.wav", 0.0},      {"doorkeyopen.wav", -2.0}, {"dooropen.wav", 0.0}, {"mahoujin.wav", -2.0},
    {"levelup.wav", 0.0},   {"keyget.wav", -1.0},      {"PDie.wav", 0.0},     {"sentaku.wav", -5.0},
    {"openning.wav", -6.0}, {"crisatack.wav", -1.0},   {"crisdown.wav", 0.0}, {"coin.wav", -1.0},
    {"LifeUp.wav", -1.0},   {"save.wav", -2.0},        {"fire.wav", 0.0},     {"nightup.wav", 0.0},
};

// The trim of an effect; 0 for a file not in the list.
inline constexpr double trimOf(const char* file) {
  for (const EffectLevel& level : EffectLevels) {
    const char* a = level.file;
    const char* b = file;
    while (*a && *a == *b) ++a, ++b;
    if (*a == *b) return level.trim;
  }
  return 0.0;
}
