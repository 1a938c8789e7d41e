#pragma once

#include <array>
#include <cstdint>

#include "core/grid.h"

// Staircase entry k joins floor k - 1 (its down stairs) and floor k (its up stairs),
// so there is one entry more than floor entries: 0 .. 51.
inline constexpr int StairEntries = FloorCount + 1;

// No floor uses more than this many doors, although there are ten door slots.
inline constexpr int MostDoorsPerFloor = 3;

using PerFloor = std::array<int32_t, FloorCount>;
template <int Slots>
using PerFloorSlots = std::array<std::array<int32_t, Slots>, FloorCount>;
using PerStaircase = std::array<int32_t, StairEntries>;

// Where the things of every floor stand and which monsters live there, indexed by
// floor entry 0 .. 50 (entry 0 is never used), slots from 0 upward. Things standing in
// rooms are given in room coordinates (x = 2500 * X, z = -2500 * Z); doors in units of
// 500 world units (x = 500 * doorX, z = -500 * doorZ). A slot whose flag or facing is
// 0 is empty and its coordinates are 0.
struct FloorLayout {
  PerFloorSlots<EnemySlots> enemyKind;  // kind 0 .. 14 of each enemy slot

  PerStaircase stairX;  // room of staircase entry k: down on floor k - 1, up on floor k
  PerStaircase stairZ;
  PerStaircase stairPresent;  // 0 for entry 1 (no way up from floor 1) and 51 (none down from 50)

  PerFloorSlots<DoorSlots> doorX;       // 5 * roomX (facing 1, 3) or 5 * roomX + 4 (facing 2, 4)
  PerFloorSlots<DoorSlots> doorZ;       // 5 * roomZ + 4 (facing 1, 3) or 5 * roomZ (facing 2, 4)
  PerFloorSlots<DoorSlots> doorFacing;  // 1 .. 4, 0 = empty slot

  PerFloor circleX;
  PerFloor circleZ;
  PerFloor circlePresent;

  PerFloorSlots<KeySlots> keyX;
  PerFloorSlots<KeySlots> keyZ;
  PerFloorSlots<KeySlots> keyInitial;  // the key lies there when a new game starts

  PerFloorSlots<CrystalSlots> crystalX;
  PerFloorSlots<CrystalSlots> crystalZ;
  PerFloorSlots<CrystalSlots> crystalPresent;

  PerFloor coinX;
  PerFloor coinZ;
  PerFloor coinInitial;  // the floor has a coin when a new game starts

  PerFloor stoneX;
  PerFloor stoneZ;
  PerFloor stoneFacing;  // 1 .. 4, 0 = no save stone on this floor
};

// The game's placement table, compiled in from data/floors.txt.
extern const FloorLayout floorLayout;
