#pragma once

#include <cstdint>

#include "player/player_types.h"

// The hero's record, read by nearly every subsystem.
class Player {
 public:
  virtual ~Player() = default;

  // A new game: the hero's saved values back to their starting state.
  void newGame();

  int32_t posX = 0;  // world units, 0 .. 42000
  int32_t posY = 0;
  int32_t posZ = 0;  // world units, 0 .. -27000
  int32_t opacity = 1000;
  int32_t level = 1;
  int32_t hp = 100;
  int32_t soulPoints = 0;
  int32_t action = Walk;
  int32_t facing = Down;
  int32_t attackLatch = 0;
};

extern Player player;
