#pragma once

#include <cstdint>

// The shape every floor shares: 51 floor entries (entry 0 is a copy of floor 1 and is
// never played) of 21 grid rows by 33 grid columns. Even rows and columns are rooms,
// odd ones wall lines, odd/odd corner posts; rows 0, 1, 19, 20 and columns 0, 1, 31,
// 32 are the outer ring around 9 rows of 15 rooms.
inline constexpr int FloorCount = 51;
inline constexpr int MapRows = 21;
inline constexpr int MapColumns = 33;
inline constexpr int FloorCells = MapRows * MapColumns;  // 693
inline constexpr int RoomColumns = 15;                   // roomX 1 .. 15
inline constexpr int RoomRows = 9;                       // roomZ 1 .. 9
inline constexpr int LastFloor = 50;                     // the boss floor

// World units per room step: a 2000-wide room plus a 500-thick wall line.
inline constexpr int32_t CellSize = 2500;
// Drawing multiplies world units by this into render units.
inline constexpr float RenderScale = 0.001f;

// Slots per floor of the things the floors place.
inline constexpr int EnemySlots = 10;
inline constexpr int DoorSlots = 10;
inline constexpr int KeySlots = 3;
inline constexpr int CrystalSlots = 3;
