/*
 * Finds where the hero can walk on one floor by a breadth-first search over its rooms. The
 * constructor gathers the doors and the rooms filled by things once; after that, queries take a
 * mask of doors and change nothing in the object. reach, walk and, through reach, openable all
 * rest on the same search. The floor data is held by reference and must outlive the object.
 */
#include "dungeon/floor_walk.h"

#include <array>
#include <cstddef>

#include "dungeon/door_position.h"

FloorWalk::FloorWalk(const FloorData& data, int floor) : data_(data), floor_(floor) {
  const auto& L = data.layout;
  const auto f = static_cast<size_t>(floor);
  start_ = {L.stairX[f], L.stairZ[f]};
  for (int slot = 0; slot < DoorSlots; ++slot) {
    const auto s = static_cast<size_t>(slot);
    const auto position = doorPosition(L.doorX[f][s], L.doorZ[f][s], L.doorFacing[f][s]);
    // A door left out here shifts the later ones down, so a mask bit is an index into doors_, not
    // a slot: if slot 0 is skipped, slot 1 gets bit 0.
    if (!position || !isInnerRoom(position->room) || !isInnerRoom(position->beyond)) continue;
    // Facing 1 (Up) is walked through northward, from the south room; 3 (Down) from
    // the north room; 2 (Right) from the west room; 4 (Left) from the east room.
    const int32_t facing = L.doorFacing[f][s];
    const Room front = (facing == 1 || facing == 4) ? position->beyond : position->room;
    doors_.push_back({slot, position->room, position->beyond, front});
  }
  auto block = [&](int32_t x, int32_t z) {
    const Room room{x, z};
    if (isInnerRoom(room)) blocked_.set(static_cast<size_t>(roomIndex(room)));
  };
  for (size_t s = 0; s < CrystalSlots; ++s)
    if (L.crystalPresent[f][s] != 0) block(L.crystalX[f][s], L.crystalZ[f][s]);
  if (L.coinInitial[f] != 0) block(L.coinX[f], L.coinZ[f]);
  if (L.stoneFacing[f] != 0) block(L.stoneX[f], L.stoneZ[f]);
}

int FloorWalk::doorBetween(Room a, Room b) const {
  for (size_t i = 0; i < doors_.size(); ++i) {
    const auto& d = doors_[i];
    if ((d.room == a && d.beyond == b) || (d.room == b && d.beyond == a)) return static_cast<int>(i);
  }
  return -1;
}

bool FloorWalk::passable(Room from, Room to, DoorMask open) const {
  // The neighbour test must come before the wall lookup, since the cell halfway between rooms that
  // are not adjacent is no shared wall line. Rooms (3, 4) and (4, 4) give row 8, column 7.
  if (!isInnerRoom(from) || !isInnerRoom(to) || facingToward(from, to) == 0) return false;
  const GridCell line = wallLineBetween(from, to);
  if (!isGap(cellAt(data_.map, floor_, line.row, line.column))) return false;
  const int door = doorBetween(from, to);
  return door < 0 || (open & (DoorMask{1} << door)) != 0;
}

std::array<int, RoomCount> FloorWalk::distances(DoorMask open) const {
  std::array<int, RoomCount> distance;
  distance.fill(-1);
  // A start outside the inner rooms, or filled by a thing, leaves every distance at -1, so nothing
  // is in reach.
  if (!isInnerRoom(start_) || blocked(start_)) return distance;
  std::array<Room, RoomCount> queue{};
  size_t head = 0, tail = 0;
  queue[tail++] = start_;
  distance[static_cast<size_t>(roomIndex(start_))] = 0;
  while (head < tail) {
    const Room room = queue[head++];
    const int here = distance[static_cast<size_t>(roomIndex(room))];
    for (int32_t facing = 1; facing <= 4; ++facing) {
      const Room next = stepToward(room, facing);
      if (!passable(room, next, open) || blocked(next)) continue;
      auto& d = distance[static_cast<size_t>(roomIndex(next))];
      if (d >= 0) continue;
      // The distance is set as the room is queued, so a room enters the queue once and RoomCount
      // places suffice.
      d = here + 1;
      queue[tail++] = next;
    }
  }
  return distance;
}

RoomSet FloorWalk::reach(DoorMask open) const {
  const auto distance = distances(open);
  RoomSet rooms;
  for (size_t i = 0; i < distance.size(); ++i)
    if (distance[i] >= 0) rooms.set(i);
  return rooms;
}

bool FloorWalk::touchable(Room thing, const RoomSet& reach, DoorMask open, int32_t facing) const {
  for (int32_t side = 1; side <= 4; ++side) {
    if (facing != 0 && side != facing) continue;
    const Room from = stepToward(thing, side);
    // passable ignores blocked rooms, which lets a thing be touched in a room the hero cannot
    // enter.
    if (isInnerRoom(from) && reach.test(static_cast<size_t>(roomIndex(from))) && passable(from, thing, open))
      return true;
  }
  return false;
}

DoorMask FloorWalk::openable(DoorMask allowed) const {
  DoorMask open = 0;
  // Opening a door can bring further doors within reach, so the search repeats until a pass opens
  // none. Either side of a door counts, not only its front.
  for (bool grew = true; grew;) {
    grew = false;
    const RoomSet rooms = reach(open);
    for (size_t i = 0; i < doors_.size(); ++i) {
      const DoorMask bit = DoorMask{1} << i;
      if ((allowed & bit) == 0 || (open & bit) != 0) continue;
      const auto& d = doors_[i];
      if (rooms.test(static_cast<size_t>(roomIndex(d.room))) || rooms.test(static_cast<size_t>(roomIndex(d.beyond)))) {
        open |= bit;
        grew = true;
      }
    }
  }
  return open;
}

std::optional<int> FloorWalk::walk(Room to, DoorMask open) const {
  if (!isInnerRoom(to)) return std::nullopt;
  const int d = distances(open)[static_cast<size_t>(roomIndex(to))];
  if (d < 0) return std::nullopt;
  return d;
}
