// The magic circle: rising under the hero with a chime, healing him, sinking when he steps off.
#include "pickups/magic_circle.h"

#include <cstdlib>

#include "dungeon/floor_layout.h"
#include "dungeon/room_coordinates.h"
#include "platform/sound_system.h"
#include "player/explored_map.h"
#include "player/player.h"

MagicCircle magicCircle;

void MagicCircle::setUpFloor(int32_t floor) {
  present = floorLayout.circlePresent[floor];
  x = roomCornerX(floorLayout.circleX[floor]);
  z = roomCornerZ(floorLayout.circleZ[floor]);
  spinDeg = 0;
  riseHeight = -1000;
}

void MagicCircle::update(int32_t floor) {
  if (present != 1) return;
  const bool heroOn = std::abs(x - player.posX) <= 1000 && std::abs(std::abs(z) - std::abs(player.posZ)) <= 1000;
  spinDeg += 1;
  if (spinDeg > 359) spinDeg = 0;
  if (!heroOn) {
    riseHeight -= 10;
    if (riseHeight >= -990) soundSystem.stopSound(MahoujinWav);  // silent all the way down
    if (riseHeight < -1000) riseHeight = -1000;
    return;
  }
  riseHeight += 10;
  if (riseHeight == -990) soundSystem.playSound(MahoujinWav);  // the rise has just begun
  const bool fullyUp = riseHeight >= 500;
  if (riseHeight > 500) riseHeight = 500;
  if (fullyUp) {
    player.hp += 1;
    if (player.hp == 99) soundSystem.playSound(LifeUpWav);
    if (player.hp > 100) player.hp = 100;
  }
  markExplored(floor, x, z, CircleMark);
}
