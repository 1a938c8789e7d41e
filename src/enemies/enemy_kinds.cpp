// The fifteen monster kinds: model files, speeds, reach, turning, scale and clips.
#include "enemies/enemy_kinds.h"

namespace {

// The clips of the kinds that share the common time line, by their three steps.
constexpr std::array<EnemyClipRange, EnemyClipCount> commonClips(int32_t walk, int32_t attack, int32_t die) {
  return {{{12000, 18000, walk}, {50000, 60000, attack}, {32000, 37000, die}, {30000, 32000, 100}}};
}

constexpr std::array<EnemyClipRange, EnemyClipCount> SasoriClips{
    {{10000, 16000, 150}, {50000, 56000, 100}, {30000, 32000, 80}, {30000, 32000, 100}}};
constexpr std::array<EnemyClipRange, EnemyClipCount> MushroomClips{
    {{10000, 16000, 80}, {61000, 70000, 100}, {41000, 47000, 80}, {32000, 41000, 100}}};
constexpr std::array<EnemyClipRange, EnemyClipCount> FourLeggedClips{
    // the rabbit and the dog
    {{11000, 16000, 150}, {50000, 56000, 80}, {32000, 37000, 80}, {30000, 32000, 100}}};

}  // namespace

// clang-format off
const std::array<EnemyKindRow, EnemyKindCount> enemyKindTable{{
    {"x/sasori.x",   10, 1450,  3,  700, SasoriClips},
    {"x/mushroom.x", 10, 1500,  6, 1000, MushroomClips},
    {"x/rabbit.x",   13, 1450,  3,  900, FourLeggedClips},
    {"x/zombie.x",   15, 1600, 10, 1100, commonClips(100, 150, 80)},
    {"x/death.x",    15, 1800,  8, 1000, commonClips(100, 150, 80)},
    {"x/mummy.x",    15, 1600, 10, 1100, commonClips(100, 150, 80)},
    {"x/skeleton.x", 15, 1600, 10, 1200, commonClips(100, 200, 80)},
    {"x/golem.x",    15, 1800,  8, 1100, commonClips(100, 150, 60)},
    {"x/knight.x",   15, 1600, 10, 1100, commonClips(100, 200, 80)},
    {"x/wizard.x",   10, 1500, 10, 1000, commonClips(150, 170, 80)},
    {"x/golem2.x",   15, 1800,  8, 1100, commonClips(100, 150, 60)},
    {"x/giant.x",    15, 1600, 10, 1100, commonClips(100, 200, 80)},
    {"x/satan.x",    15, 1600, 10, 1000, commonClips(100, 200, 80)},
    {"x/knight2.x",  25, 1600, 10, 1100, commonClips(150, 250, 80)},
    {"x/dog.x",      10, 1500,  6,  900, FourLeggedClips},
}};
// clang-format on
