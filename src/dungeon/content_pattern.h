#pragma once

#include <cstdint>

// What the shipped floors hold, floor by floor.

// Crystals stand on floors 1 to 49, at most three a floor, 100 in the game.
inline constexpr int CrystalsInGame = 100;
// Coins lie on ten floors.
bool hasCoin(int floor);
// Magic circles heal on ten floors.
bool hasCircle(int floor);
// A save stone stands on every odd floor from 1 to 49.
bool hasStone(int floor);
// The monster kind of an enemy slot: on floors 1 to 49 the kinds rise with depth,
// one kind every four floors, with the next kind creeping into the even slots over
// the last two floors of each four; floor 50 holds the boss (13) and the dog (14).
int32_t enemyKindFor(int floor, int slot);
