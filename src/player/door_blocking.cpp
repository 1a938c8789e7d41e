// The hero against the floor's doors: stopped by them, unlocking them with a key.
#include <cstdlib>

#include "core/grid.h"
#include "core/saved_progress.h"
#include "pickups/door_set.h"
#include "pickups/key_set.h"
#include "player/player.h"

namespace {

// Whether the hero at (hx, abs z hz) stands in the box around a door: doors across a
// z gap reach 1550 either side and from 1550 before the door line to 50 past it; an
// x gap's doors the same turned; doors facing down reach 1880, and 380 past the line.
bool inDoorBox(int32_t facing, int32_t doorX, int32_t doorZ, int32_t hx, int32_t hz) {
  const int32_t dz = std::abs(doorZ);
  auto within = [](int32_t v, int32_t low, int32_t high) { return low <= v && v <= high; };
  switch (facing) {
    case 1: return within(hx, doorX - 1550, doorX + 1550) && within(hz, dz - 1550, dz + 50);
    case 2:
    case 4: return within(hx, doorX - 1550, doorX + 50) && within(hz, dz - 1550, dz + 1550);
    case 3: return within(hx, doorX - 1880, doorX + 1880) && within(hz, dz - 1880, dz + 380);
    default: return false;
  }
}

}  // namespace

int32_t Player::doorBlocks(int32_t floor) {
  constexpr int32_t Stopped = 1;
  for (int32_t slot = 0; slot < DoorSlots; ++slot) {
    if (doorSet.facing[slot] == 0 ||
        !inDoorBox(doorSet.facing[slot], doorSet.x[slot], doorSet.z[slot], posX, std::abs(posZ)))
      continue;
    switch (static_cast<DoorState>(doorSet.state[slot])) {
      case DoorState::Unlocking: return Stopped;
      case DoorState::Opening:
        if (doorSet.blocks(slot)) return Stopped;
        continue;  // far enough open to pass
      case DoorState::Open: continue;
      case DoorState::Closed: break;
    }
    // The boss floor's doors want every crystal of the game struck, its second door the boss fallen too.
    if (floor == LastFloor && crystalsBroken != 100) return Stopped;
    if (keysHeld == 0) return Stopped;
    if (floor == LastFloor && slot == 1 && bossDefeated == 0) return Stopped;
    // The key turns in the lock; the hero stands still while the door opens.
    doorSet.state[slot] = static_cast<int32_t>(DoorState::Unlocking);
    keysHeld -= 1;
    if (const int32_t a = keySet.freeAnimation(); a != 999) keySet.startAnimation(a, posX + 1, posZ - 1, 1, 0, 1000);
    return Stopped;
  }
  return NothingThere;
}
