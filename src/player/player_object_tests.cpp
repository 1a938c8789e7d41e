// The hero's tests against the things of the floor. Each kind of thing answers here
// once its table is part of the game; until then nothing of that kind is anywhere.
#include "player/player.h"

int32_t Player::enemyAt(TestShape) const { return NothingThere; }
int32_t Player::crystalAt(TestShape) const { return NothingThere; }
int32_t Player::coinAt(TestShape) const { return NothingThere; }
int32_t Player::stoneAt(TestShape) const { return NothingThere; }
int32_t Player::doorBlocks(int32_t) { return NothingThere; }
