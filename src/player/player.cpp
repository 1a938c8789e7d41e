#include "player/player.h"

Player player;

void Player::newGame() {
  posX = 2500;
  posY = 0;
  posZ = -2500;
  opacity = 1000;
  level = 1;
  hp = 100;
  soulPoints = 0;
}
