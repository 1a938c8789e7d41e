#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "dungeon/floor_walk.h"
#include "dungeon/room_coordinates.h"
#include "player/player_types.h"

inline constexpr int NoWay = 1 << 20;
// For every room of the floor, what it costs to get from there to the nearest goal.
using RoomCosts = std::array<int, RoomCount>;

// Which way the hero can go on the current floor as it stands now: the wall lines, the
// doors in their present state (a closed one only while a key is held, and dearly, so
// that keys go to the doors the way needs), and the rooms he never enters because a
// crystal, the coin or the save stone stands there. Monsters are not in it: they move.
class FloorRoutes {
 public:
  // Reads the floor's grid and the state of its doors and things.
  void survey(int32_t floor);

  // The cost of a step from a room to a neighbour; -1 when the hero cannot take it.
  int stepCost(Room from, Room to) const;
  bool enterable(Room room) const;
  // Costs to the nearest of `goals`. A goal may be a room the hero cannot enter: the
  // way then ends in front of it, at the open wall line of a neighbouring room.
  RoomCosts costsTo(std::span<const Room> goals) const;

 private:
  int32_t floor_ = 0;
  std::array<bool, RoomCount> stopped_{};  // rooms with a thing that stops the hero
  // Per room, the extra cost of the doors in its east and south wall lines (0 none, -1 shut).
  std::array<int, RoomCount> eastDoor_{};
  std::array<int, RoomCount> southDoor_{};
};

// Where the hero stands: the room whose corner he is at (or within a step of), or the
// two rooms of the line he is walking between.
struct HeroPlace {
  Room near;           // the room he is at, or the one north or west of him
  Room far;            // the room south or east of him; `near` when at a corner
  int32_t toNear = 0;  // world units to the near corner
  int32_t toFar = 0;   // world units to the far corner
  Facing towardNear = Facing::None;
  Facing towardFar = Facing::None;
};
HeroPlace heroPlace(int32_t x, int32_t z);

// The arrow that takes the hero along the cheapest way; None when he stands at a goal,
// or when no way leads there (`stuck` then says so).
Facing arrowAlong(const FloorRoutes& routes, const RoomCosts& costs, const HeroPlace& place, bool& stuck);
// The cost from where the hero stands to the nearest goal.
int costFrom(const RoomCosts& costs, const HeroPlace& place);
