// The attack step: the swing's clip, its sound, and its one hit test against what lies
// in reach of the blow.
#include "core/grid.h"
#include "models/model.h"
#include "pickups/coin.h"
#include "pickups/crystal_set.h"
#include "platform/sound_system.h"
#include "player/combat.h"
#include "player/hero_clips.h"
#include "player/player.h"

void Player::attackStep(int32_t floor, Model* hero, Model* hero2) {
  const int c = clipIndex(attackClip);
  clipTime[c] += clipStep[c];
  pose(hero, hero2, clipTime[c]);
  if (clipTime[c] > clipEnd[c]) {
    clipTime[c] = clipStart[c];
    action = PlayerAction::Walk;
    hitDone = 0;
  }
  constexpr int32_t swingTimes[] = {53000, 63000, 73000};  // Slash, RunSlash, WalkSlash
  if (c >= clipIndex(HeroClip::Slash) && clipTime[c] == swingTimes[c - clipIndex(HeroClip::Slash)])
    soundSystem.playSound(PSwingWav);
  if (clipTime[c] >= clipStart[c] + 5000 && hitDone == 0 && action != PlayerAction::Walk) {
    hitDone = 1;
    // One swing can hit an enemy, a crystal and the coin together.
    strikeEnemy(floor);
    if (const int32_t k = crystalAt(TestShape::Strike); k != NothingThere) crystalSet.strike(k);
    if (coinAt(TestShape::Strike) != NothingThere) coin.collect(floor);
  }
}

int32_t attackDamage(int32_t level, int32_t floor, int32_t coins) {
  const int32_t power = coins < 10 ? level : 2 * level;
  if (level - floor < 1 || floor == LastFloor) return power;
  return floor * (power - floor + 1);
}
