// The blows and fireballs on their way to the hero, and the monsters within his reach.
#include "combat.h"

#include <cstdlib>

#include "enemies/enemy_manager.h"
#include "enemies/fireballs.h"
#include "pickups/soul_set.h"
#include "player/player.h"

namespace {

constexpr int AttackClip = static_cast<int>(EnemyClip::Attack);

// A monster's blow is blocked by facing the monster, so the guard is its facing turned round: one
// striking to the Right stands on the hero's left and is met facing Left.
Facing opposite(Facing facing) {
  switch (facing) {
    case Facing::Up: return Facing::Down;
    case Facing::Down: return Facing::Up;
    case Facing::Left: return Facing::Right;
    case Facing::Right: return Facing::Left;
    default: return Facing::None;
  }
}

// World z falls towards the south, so Down subtracts. The tests below compare absolute z, which
// grows southwards instead.
void advance(int32_t& x, int32_t& z, Facing facing, int32_t by) {
  if (facing == Facing::Up) z += by;
  if (facing == Facing::Down) z -= by;
  if (facing == Facing::Right) x += by;
  if (facing == Facing::Left) x -= by;
}

// The side of the hero a fireball at (fx, fz) is on when it reaches him, as the game tests it.
Facing fireballSide(int32_t x, int32_t z) {
  const int32_t fx = x, fz = std::abs(z), hx = player.posX, hz = std::abs(player.posZ);
  // Contact needs both offsets within 1000 and the offset across the side below 500. A fireball
  // 800 west and 100 south gives Left; one 600 off on both axes gives None, and so does one
  // exactly on the hero's spot, because the side comparisons are strict.
  if (std::abs(fx - hx) > 1000 || std::abs(fz - hz) > 1000 || player.posY > 350) return Facing::None;
  if (hx - 2000 < fx && fx < hx && std::abs(fz - hz) < 500) return Facing::Left;
  if (hx < fx && fx < hx + 2000 && std::abs(fz - hz) < 500) return Facing::Right;
  if (hz - 2000 < fz && fz < hz && std::abs(fx - hx) < 500) return Facing::Up;
  if (hz < fz && fz < hz + 2000 && std::abs(fx - hx) < 500) return Facing::Down;
  return Facing::None;
}

}  // namespace

int blowIn(int slot) {
  const EnemyManager& m = enemyManager;
  if (!m.occupied(slot) || m.state[slot] != EnemyState::Attack || m.hitDone[slot] != 0) return 0;
  const int32_t start = m.clipStart[slot][AttackClip], end = m.clipEnd[slot][AttackClip];
  const int32_t step = m.clipStep[slot][AttackClip];
  // The blow falls at the first step that reaches the middle of the clip. With a clip from 0 to
  // 1000, a step of 100 and the time at 300, the middle is 500 and the answer is 2.
  const int32_t middle = start + static_cast<int32_t>((end - start) * 0.5);
  int32_t time = m.clipTime[slot][AttackClip];
  // A step of zero or less would never reach the middle, so the loop does not start. The cap of
  // 400 bounds the search on very slow clips.
  for (int frames = 1; frames < 400 && step > 0; ++frames) {
    time += step;
    if (time > end) return 0;  // the swing ends first (the blow was dealt or missed)
    if (time >= middle) return frames;
  }
  return 0;
}

int heroHitIn() {
  if (player.action != PlayerAction::Attack || player.hitDone != 0) return 0;
  const auto clip = static_cast<size_t>(player.attackClip);
  // The hero's hit point is a fixed 5000 into his clip, not its middle as for monsters. The clip's
  // end is tested first here too, so a step that jumps past both gives 0.
  const int32_t target = player.clipStart[clip] + 5000, step = player.clipStep[clip];
  int32_t time = player.clipTime[clip];
  for (int frames = 1; frames < 400 && step > 0; ++frames) {
    time += step;
    if (time > player.clipEnd[clip]) return 0;
    if (time >= target) return frames;
  }
  return 0;
}

Threat soonestThreat(int horizon) {
  Threat soonest;
  auto consider = [&](int in, Facing guard, int from) {
    if (in <= 0 || in > horizon || guard == Facing::None) return;
    // The strict comparison keeps the first threat found on a tie: a lower monster slot wins over
    // a higher one, and a monster wins over a fireball landing in the same frame.
    if (soonest.in == 0 || in < soonest.in) soonest = {in, guard, from};
  };
  for (int i = 0; i < EnemySlots; ++i) {
    if (enemyManager.kind[i] == EnemyKind::Dog) continue;
    const int in = blowIn(i);
    // Reach is tested where the hero and monster stand now, not where they will be when the blow
    // lands, so the answer holds for the current step and has to be asked for again in the next.
    if (in == 0 || enemyManager.heroInReach(i) == Facing::None) continue;
    consider(in, opposite(enemyManager.facing[i]), i);
  }
  for (int i = 0; i < FireballSlots; ++i) {
    if (fireballs.facing[i] == Facing::None || fireballs.spent[i] != 0) continue;
    int32_t x = fireballs.posX[i], z = fireballs.posZ[i];
    for (int frames = 1; frames <= horizon; ++frames) {
      advance(x, z, fireballs.facing[i], fireballs.speed[i]);
      if (const Facing side = fireballSide(x, z); side != Facing::None) {
        consider(frames, side, -1);
        break;
      }
    }
  }
  return soonest;
}

int monsterInStrike() {
  const int32_t slot = player.enemyAt(TestShape::Strike);
  if (slot == NothingThere || enemyManager.kind[slot] == EnemyKind::Dog) return -1;
  return slot;
}

Facing monsterToTurnTo() {
  const int32_t hx = player.posX, hz = std::abs(player.posZ);
  // The first monster that fits in slot order is returned, not the nearest. The hero's present
  // facing is not looked at, so a monster already in front of him gives back the facing he has.
  for (int i = 0; i < EnemySlots; ++i) {
    if (!enemyManager.live(i) || enemyManager.kind[i] == EnemyKind::Dog) continue;
    const int32_t dx = enemyManager.posX[i] - hx, dz = std::abs(enemyManager.posZ[i]) - hz;
    if (std::abs(dz) < 500 && dx > 0 && dx < 1900) return Facing::Right;
    if (std::abs(dz) < 500 && dx < 0 && dx > -1900) return Facing::Left;
    if (std::abs(dx) < 500 && dz > 0 && dz < 1900) return Facing::Down;
    if (std::abs(dx) < 500 && dz < 0 && dz > -1900) return Facing::Up;
  }
  return Facing::None;
}

bool soulsAbout() {
  for (int i = 0; i < SoulCount; ++i)
    if (soulSet.state[i] != static_cast<int32_t>(SoulState::Free)) return true;
  return false;
}
