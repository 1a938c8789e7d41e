// The wizards' fireballs: the cast, the flight to a wall, a door or the hero, the fade.
#include "enemies/fireballs.h"

#include <cstdlib>

#include "enemies/enemy_manager.h"
#include "platform/sound_system.h"
#include "player/player.h"

// Takes each fireball slot from launch through flight and fade back to free, with facing None
// marking a free slot. reset must run before the first launch, since it gives the slots their
// speed. update moves a flying ball first, then looks for a wall, a door or the hero, and the
// first of these found makes it spent.
Fireballs fireballs;

namespace {

void advance(int32_t& x, int32_t& z, Facing toward, int32_t distance) {
  switch (toward) {
    case Facing::Up: z += distance; break;
    case Facing::Right: x += distance; break;
    case Facing::Down: z -= distance; break;
    case Facing::Left: x -= distance; break;
    default: break;
  }
}

}  // namespace

void Fireballs::reset() {
  for (int i = 0; i < FireballSlots; ++i) {
    speed[i] = FireballSpeed;
    spent[i] = alpha[i] = posZ[i] = posX[i] = 0;
    facing[i] = Facing::None;
  }
}

void Fireballs::launch(int32_t x, int32_t z, Facing toward, int32_t floor) {
  int i = 0;
  while (i < FireballSlots && facing[i] != Facing::None) ++i;
  if (i == FireballSlots) return;  // the cast is lost
  posX[i] = x;
  posZ[i] = z;
  advance(posX[i], posZ[i], toward, 1500);
  facing[i] = toward;
  alpha[i] = 255;
  spent[i] = 0;
  // The slot is filled before this test because hitsHero reads it. A caster off the line it casts
  // along also loses the ball here, as wallClipAt then returns the full speed.
  if (wallClipAt(toward, speed[i], posX[i], posZ[i], floor) != 0 || hitsHero(i) != Facing::None) {
    facing[i] = Facing::None;
    return;
  }
  soundSystem.playSound(FireWav);
}

Facing Fireballs::hitsHero(int slot) const {
  const int32_t fx = posX[slot], fz = std::abs(posZ[slot]);
  const int32_t hx = player.posX, hz = std::abs(player.posZ);
  if (std::abs(fx - hx) > 1000 || std::abs(fz - hz) > 1000 || player.posY > 350) return Facing::None;
  // The side is where the ball is: at x 900, with the hero at x 1500 and the same z, it is Left.
  if (hx - 2000 < fx && fx < hx && std::abs(fz - hz) < 500) return Facing::Left;
  if (hx < fx && fx < hx + 2000 && std::abs(fz - hz) < 500) return Facing::Right;
  if (hz - 2000 < fz && fz < hz && std::abs(fx - hx) < 500) return Facing::Up;
  if (hz < fz && fz < hz + 2000 && std::abs(fx - hx) < 500) return Facing::Down;
  return Facing::None;
}

void Fireballs::update(int32_t floor) {
  for (int i = 0; i < FireballSlots; ++i) {
    if (facing[i] == Facing::None) continue;
    if (spent[i] == 0) {
      advance(posX[i], posZ[i], facing[i], speed[i]);
      if (wallClipAt(facing[i], speed[i], posX[i], posZ[i], floor) != 0 || doorInTheWay(posX[i], posZ[i])) {
        spent[i] = 1;
      } else if (const Facing side = hitsHero(i); side != Facing::None) {
        spent[i] = 1;
        player.hitByFireball(side, floor);
      }
    }
    if (spent[i] != 0) {
      // From 255 this takes 51 frames, the first being the frame in which it stopped.
      alpha[i] -= 5;
      if (alpha[i] <= 0) facing[i] = Facing::None;
    }
  }
}
