#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <vector>

#include "dungeon/floor_data.h"
#include "dungeon/room_coordinates.h"

inline constexpr int RoomCount = RoomColumns * RoomRows;
using RoomSet = std::bitset<RoomCount>;

constexpr int roomIndex(Room room) { return (room.z - 1) * RoomColumns + (room.x - 1); }
constexpr Room roomOfIndex(int index) { return {index % RoomColumns + 1, index / RoomColumns + 1}; }

// One of the floor's doors as the hero meets it.
struct WalkDoor {
  int slot = 0;
  Room room;    // north (facing 1, 3) or west (facing 2, 4) of the door
  Room beyond;  // the other side
  Room front;   // the side it is opened from: the hero walks through it toward its facing
};

// Doors opened so far, one bit per entry of FloorWalk::doors().
using DoorMask = uint32_t;

// How the hero gets about one floor, room by room, under the game's movement rules: he
// walks along room lines, so he passes between neighbouring rooms only through the gap
// of their wall line, and only once a door standing in it is open. A crystal, the coin
// and the save stone stop him a room's half-width away, so their rooms are never
// entered; he acts on one from a neighbouring room whose wall line toward it is open.
class FloorWalk {
 public:
  // Only doors whose stored position follows the door rule are taken; the floor's
  // rule check reports the others.
  FloorWalk(const FloorData& data, int floor);

  int floor() const { return floor_; }
  Room start() const { return start_; }  // the up stairs (where floor 1 starts a game)
  const std::vector<WalkDoor>& doors() const { return doors_; }
  bool blocked(Room room) const { return isInnerRoom(room) && blocked_.test(static_cast<size_t>(roomIndex(room))); }

  // Whether the hero can pass from a room to its neighbour with the given doors open.
  bool passable(Room from, Room to, DoorMask open) const;
  // The rooms the hero can walk to from the up stairs with the given doors open.
  RoomSet reach(DoorMask open) const;
  // Whether the hero can act on a thing in this room (strike it, or press Space at
  // it) from some room of the reach; with a facing, only from the room it faces.
  bool touchable(Room thing, const RoomSet& reach, DoorMask open, int32_t facing = 0) const;
  // The doors the hero can end up having opened, starting from those given and
  // opening every further door he can touch (as keys allow, which is not looked at).
  DoorMask openable(DoorMask allowed) const;
  // Rooms walked from the up stairs to a room, or nothing when it is out of reach.
  std::optional<int> walk(Room to, DoorMask open) const;
  // The door standing between two neighbouring rooms: its index in doors(), or -1.
  int doorBetween(Room a, Room b) const;

 private:
  // Rooms walked from the up stairs to every room, -1 where out of reach.
  std::array<int, RoomCount> distances(DoorMask open) const;

  const FloorData& data_;
  int floor_;
  Room start_;
  std::vector<WalkDoor> doors_;
  RoomSet blocked_;
};
