// The floor's keys: where they lie, picked up by the hero, and their short animations.
#include "pickups/key_set.h"

#include <cstdlib>

#include "core/saved_progress.h"
#include "dungeon/floor_layout.h"
#include "dungeon/room_coordinates.h"
#include "platform/sound_system.h"
#include "player/player.h"

KeySet keySet;

void KeySet::setUpFloor(int32_t floor) {
  for (int slot = 0; slot < KeySlots; ++slot) {
    present[slot] = keyPresent[floor][slot];
    x[slot] = roomCornerX(floorLayout.keyX[floor][slot]);
    z[slot] = roomCornerZ(floorLayout.keyZ[floor][slot]);
  }
  // Without this, an animation still running would carry on at its old coordinates on the new
  // floor.
  for (KeyAnimation& a : animations) a = KeyAnimation{};
}

void KeySet::update(int32_t floor) {
  for (int slot = 0; slot < KeySlots; ++slot) {
    if (present[slot] != 1) continue;
    // A square reach around the stored corner, edges included: 600 away picks up, 601 does not.
    // The z values are compared by magnitude, so their signs play no part.
    if (std::abs(x[slot] - player.posX) > 600 || std::abs(std::abs(z[slot]) - std::abs(player.posZ)) > 600) continue;
    present[slot] = 0;
    // Both copies must go: present stops a second pick-up next frame, keyPresent keeps setUpFloor
    // from laying the key out again.
    keyPresent[floor][slot] = 0;
    keysHeld += 1;
    soundSystem.playSound(KeygetWav);
    // With every slot busy the key still counts; just its animation is dropped.
    if (const int32_t a = freeAnimation(); a != 999) startAnimation(a, x[slot], z[slot], 0, 0, 1000);
  }
}

void KeySet::updateAnimations() {
  for (KeyAnimation& a : animations) {
    if (a.active == 0) continue;
    if (a.spin == 0) {
      a.angle += 5;
      if (a.angle >= 360) a.angle = 0;
    }
    a.fade -= 10;
    if (a.fade < 0) a.active = 0;
  }
}

void KeySet::startAnimation(int32_t slot, int32_t x_, int32_t z_, int32_t spin, int32_t angle, int32_t fade) {
  // The initializer follows the field order of KeyAnimation, where spin comes before x and z,
  // unlike the parameters. The slot is not checked, so 999 must be filtered out first.
  animations[slot] = KeyAnimation{1, spin, x_, z_, angle, fade};
}

int32_t KeySet::freeAnimation() const {
  for (int32_t slot = 0; slot < KeyAnimationSlots; ++slot)
    if (animations[slot].active == 0) return slot;
  return 999;
}
