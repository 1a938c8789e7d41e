/*
 * Sets the hero's starting values for a new game, a floor and the title, and tells whether he
 * stands at the stairs. newGame() sets the saved values, while setUpFloor() leaves position, level
 * and hp alone.
 */
#include "player/player.h"

#include <cstdlib>

#include "dungeon/room_coordinates.h"
#include "dungeon/stairs_state.h"
#include "player/hero_clips.h"

Player player;

void Player::newGame() {
  posX = roomCornerX(1);
  posY = 0;
  posZ = roomCornerZ(1);
  opacity = 1000;
  level = 1;
  hp = 100;
  soulPoints = 0;
}

void Player::loadClips() {
  for (int k = 0; k < HeroClipCount; ++k) {
    clipStart[k] = heroClipTable[k].start;
    clipEnd[k] = heroClipTable[k].end;
    clipStep[k] = heroClipTable[k].step;
    // Each clip's clock starts at its own start time, not at 0, because the clips share one track.
    clipTime[k] = heroClipTable[k].start;
  }
}

void Player::setUpFloor() {
  loadClips();
  yawRising = 0;
  yawDeg = 0;
  facing = Facing::Down;
  stepSpeed = 50;
  attackClip = HeroClip::Walk;
  attackLatch = 0;
  hitDone = 0;
  action = PlayerAction::Walk;
}

void Player::setUpTitle() {
  loadClips();
  posX = roomCornerX(1);
  posY = 0;
  posZ = 0;
  opacity = 1000;
  action = PlayerAction::Walk;
  yawDeg = 270;
}

namespace {

// The bounds are inclusive: 1000 away counts, 1001 does not. Depth is compared by magnitude, so
// the sign of either z is ignored.
int32_t inStairsRoom(int32_t has, int32_t x, int32_t z, int32_t posX, int32_t posZ) {
  return has != 0 && std::abs(posX - x) <= 1000 && std::abs(std::abs(posZ) - std::abs(z)) <= 1000 ? 1 : 0;
}

}  // namespace

int32_t Player::onDownStairs() const { return inStairsRoom(hasDownStair, downStairX, downStairZ, posX, posZ); }
int32_t Player::onUpStairs() const { return inStairsRoom(hasUpStair, upStairX, upStairZ, posX, posZ); }
