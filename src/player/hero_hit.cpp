// The hero struck by a monster's blow or a fireball: the guard, the damage, the reel
// and death.
#include <algorithm>

#include "hud/screen_fade.h"
#include "models/effect_system.h"
#include "platform/sound_system.h"
#include "player/combat.h"
#include "player/player.h"

// Attack 12 against level 5 costs 7; against level 20 the floor of 1 applies, so a blow never
// heals.
int32_t blowDamage(int32_t attack, int32_t level) { return std::max(attack - level, 1); }
int32_t fireballDamage(int32_t floor, int32_t level) { return std::max(floor + 10 - level, 1); }

// Without the None test, a hero whose facing is None would match a blow from no side.
bool guardBlocks(PlayerAction action, Facing heroFacing, Facing from) {
  return action == PlayerAction::Guard && from != Facing::None && heroFacing == from;
}

// A monster facing Up strikes from the Down side, so a hero guarding Down blocks it.
Facing blowSide(Facing monsterFacing) {
  switch (monsterFacing) {
    case Facing::Up: return Facing::Down;
    case Facing::Right: return Facing::Left;
    case Facing::Down: return Facing::Up;
    case Facing::Left: return Facing::Right;
    default: return Facing::None;
  }
}

void Player::hitByBlow(Facing monsterFacing, int32_t attack) {
  // A dead hero takes no more hits, which would set him back to Hurt and could start the game-over
  // fade again.
  if (action == PlayerAction::Dead) return;
  takeHit(guardBlocks(action, facing, blowSide(monsterFacing)), blowDamage(attack, level));
}

void Player::hitByFireball(Facing side, int32_t floor) {
  if (action == PlayerAction::Dead) return;
  takeHit(guardBlocks(action, facing, side), fireballDamage(floor, level));
}

void Player::takeHit(bool blocked, int32_t damage) {
  if (blocked) {
    soundSystem.playSound(DeffenceWav);
    // The ring stands beside the guarding side.
    int32_t x = posX + 1000, z = posZ - 1100;
    switch (facing) {
      case Facing::Up: z = posZ - 100; break;
      case Facing::Right: x = posX + 1500, z = posZ - 900; break;
      case Facing::Left: x = posX + 600, z = posZ - 800; break;
      default: break;
    }
    effectSystem.spawnIfFree(EffectKind::BurstRing, x, 110, z, 200, 1000, 200, 133, 133, 255, 255, 0, 0);
    return;
  }
  // Hurt is set first and stands if he survives; death replaces it with Dead below.
  action = PlayerAction::Hurt;
  soundSystem.playSound(EAttWav);
  effectSystem.spawnIfFree(EffectKind::Flash, posX + 1000, 1500, posZ - 1500, 1000, 1000, 1000, 255, 255, 0, 255, 0, 0);
  hp -= damage;
  if (hp >= 0) return;  // 0 itself is still alive
  // With 5 hp, a hit of 8 gives -3, stored as 0. Since a living hero can also have 0, action is
  // what tells the two apart.
  hp = 0;
  screenFade.start(FadeKind::GameOver);
  soundSystem.playSound(PDieWav);
  // Whichever floor track is playing has to end, so all three are stopped.
  soundSystem.stopSound(MainMid);
  soundSystem.stopSound(Main2Mid);
  soundSystem.stopSound(BossMid);
  action = PlayerAction::Dead;
}
