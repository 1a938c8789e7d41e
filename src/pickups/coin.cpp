// The floor's coin: where it lies, from the floor table and the saved coins.
#include "pickups/coin.h"

#include "core/saved_progress.h"
#include "dungeon/floor_layout.h"
#include "dungeon/room_coordinates.h"

Coin coin;

void Coin::setUpFloor(int32_t floor) {
  present = coinPresent[floor];
  x = roomCornerX(floorLayout.coinX[floor]);
  z = roomCornerZ(floorLayout.coinZ[floor]);
  animHeight = 2000;
  animFade = 0;
  animAngle = 0;
  animActive = 0;
  animX = 0;
  animZ = 0;
}
