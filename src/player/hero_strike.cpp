// The hero's blow on a monster: the parry, the damage, the spark, the reel or the death.
#include "core/random.h"
#include "core/saved_progress.h"
#include "enemies/enemy_manager.h"
#include "models/effect_system.h"
#include "platform/sound_system.h"
#include "player/combat.h"
#include "player/player.h"

bool enemyFacesHero(Facing heroFacing, int32_t enemyYaw) {
  switch (heroFacing) {
    case Facing::Up: return enemyYaw == 0;
    case Facing::Right: return enemyYaw == 90;
    case Facing::Down: return enemyYaw == 180;
    case Facing::Left: return enemyYaw == 270;
    default: return false;
  }
}

void Player::strikeEnemy(int32_t floor) {
  const int32_t e = enemyAt(TestShape::Strike);
  // NothingThere is tested first because it is no valid slot to index kind with.
  if (e == NothingThere || enemyManager.kind[e] == EnemyKind::Dog) return;
  EnemyManager& m = enemyManager;
  const int32_t ex = m.posX[e], ez = m.posZ[e];

  // A parry needs the monster to look straight at the hero, a draw of 1 and no attack under way.
  // The draw comes after the facing test, so a blow from the side or behind uses up no random
  // number.
  if (enemyFacesHero(facing, m.yawDeg[e]) && randomBelow(2) == 1 && m.state[e] != EnemyState::Attack) {
    soundSystem.playSound(DeffenceWav);
    // The parry's ring stands beside the monster, on the side it faces.
    int32_t x = ex + 1000, z = ez - 1100;
    switch (m.facing[e]) {
      case Facing::Up: z = ez - 100; break;
      case Facing::Right: x = ex + 1500, z = ez - 900; break;
      case Facing::Left: x = ex + 600, z = ez - 800; break;
      default: break;
    }
    effectSystem.spawnIfFree(EffectKind::BurstRing, x, 110, z, 200, 1000, 200, 255, 0, 0, 255, 0, 0);
    // A parried blow costs no hp and leaves the monster's state as it was.
    return;
  }

  m.hp[e] -= attackDamage(level, floor, coinsCollected);
  if (floor != LastFloor) m.hpBarTimer[e] = 1;
  effectSystem.spawnIfFree(EffectKind::Spark, ex + 1000, 1500, ez - 1500, 800, 800, 800, 255, 255, 255, 255, 0, 0);
  // A monster dies at exactly 0, while the hero is still alive there. With 10 hp, damage of 10
  // kills it.
  if (m.hp[e] > 0) {
    m.state[e] = EnemyState::Hurt;
    soundSystem.playSound(PAttWav);
    return;
  }
  soundSystem.playSound(EdieWav);
  m.state[e] = EnemyState::Dying;
  // Clears the timer that this same blow may have set above.
  m.hpBarTimer[e] = 0;
  effectSystem.spawnIfFree(EffectKind::Ring, ex + 1000, 110, ez - 1000, 100, 1000, 100, 255, 255, 255, 255, 0, 0);
  if (m.kind[e] == EnemyKind::Knight2) {
    soundSystem.stopSound(BossMid);
    // Player::doorBlocks reads this before it lets a key open the second door of the last floor.
    bossDefeated = 1;
  }
}
