/*
 * Keeps the walls between neighbouring rooms as open or closed flags and turns them into the map's
 * cell grid and back. Each wall is stored once, under its western or northern room, so open and
 * setOpen sort out which room of a pair owns it. The searches build on this: neighbours feeds
 * openNeighbours, which distances walks breadth first. Room coordinates count from 1 and index the
 * wall arrays unshifted.
 */
#include "plan.h"

#include "dungeon/floor_walk.h"

Plan::Plan() = default;

namespace {
size_t at(int v) { return static_cast<size_t>(v); }
}  // namespace

// The order of the two rooms doesn't matter. False means a closed wall, but also rooms that don't
// touch or lie outside the floor.
bool Plan::open(Room a, Room b) const {
  if (!isInnerRoom(a) || !isInnerRoom(b)) return false;
  if (b.x == a.x + 1 && b.z == a.z) return east_[at(a.z)][at(a.x)];
  if (a.x == b.x + 1 && a.z == b.z) return east_[at(b.z)][at(b.x)];
  if (b.z == a.z + 1 && b.x == a.x) return south_[at(a.z)][at(a.x)];
  if (a.z == b.z + 1 && a.x == b.x) return south_[at(b.z)][at(b.x)];
  return false;
}

void Plan::setOpen(Room a, Room b, bool open) {
  // Keeps the array indexes in range; a wall toward the outer ring can therefore never be opened.
  if (!isInnerRoom(a) || !isInnerRoom(b)) return;
  if (b.x == a.x + 1 && b.z == a.z) east_[at(a.z)][at(a.x)] = open;
  if (a.x == b.x + 1 && a.z == b.z) east_[at(b.z)][at(b.x)] = open;
  if (b.z == a.z + 1 && b.x == a.x) south_[at(a.z)][at(a.x)] = open;
  if (a.z == b.z + 1 && a.x == b.x) south_[at(b.z)][at(b.x)] = open;
}

// Both corners are included; a rectangle with reversed corners sets nothing.
void Plan::setZone(const Rect& rect, int zone) {
  for (int z = rect.z0; z <= rect.z1; ++z)
    for (int x = rect.x0; x <= rect.x1; ++x) setZone(Room{x, z}, zone);
}

std::vector<Room> Plan::rooms(int zone) const {
  std::vector<Room> out;
  for (int z = 1; z <= RoomRows; ++z)
    for (int x = 1; x <= RoomColumns; ++x)
      if (this->zone({x, z}) == zone) out.push_back({x, z});
  return out;
}

std::vector<Room> Plan::neighbours(Room r) const {
  std::vector<Room> out;
  for (int32_t facing = 1; facing <= 4; ++facing) {
    const Room n = stepToward(r, facing);
    if (isInnerRoom(n)) out.push_back(n);
  }
  return out;
}

std::vector<Room> Plan::openNeighbours(Room r) const {
  std::vector<Room> out;
  for (const Room n : neighbours(r))
    if (open(r, n)) out.push_back(n);
  return out;
}

// Passing the same zone twice gives the closed walls inside it. The first room of an edge is the
// western or northern one, not necessarily the one in zoneA.
std::vector<Edge> Plan::closedEdges(int zoneA, int zoneB) const {
  std::vector<Edge> out;
  for (int z = 1; z <= RoomRows; ++z) {
    for (int x = 1; x <= RoomColumns; ++x) {
      const Room a{x, z};
      // Looking only east and south meets each wall once.
      for (const Room b : {Room{x + 1, z}, Room{x, z + 1}}) {
        if (!isInnerRoom(b) || open(a, b)) continue;
        if ((zone(a) == zoneA && zone(b) == zoneB) || (zone(a) == zoneB && zone(b) == zoneA)) out.push_back({a, b});
      }
    }
  }
  return out;
}

// Rooms that can't be reached keep -1, as do blocked ones, except that the start gets 0 even when
// blocked.
std::array<int, RoomColumns * RoomRows> Plan::distances(Room from, const std::vector<Room>& blocked) const {
  std::array<int, RoomColumns * RoomRows> d;
  d.fill(-1);
  std::array<bool, RoomColumns * RoomRows> stop{};
  for (const Room b : blocked)
    if (isInnerRoom(b)) stop[at(roomIndex(b))] = true;
  if (!isInnerRoom(from)) return d;
  std::vector<Room> queue{from};
  d[at(roomIndex(from))] = 0;
  // The queue grows during the loop, so it is walked by index and each room is copied out.
  for (size_t head = 0; head < queue.size(); ++head) {
    const Room r = queue[head];
    for (const Room n : openNeighbours(r)) {
      const auto i = at(roomIndex(n));
      if (d[i] >= 0 || stop[i]) continue;
      d[i] = d[at(roomIndex(r))] + 1;
      queue.push_back(n);
    }
  }
  return d;
}

void Plan::writeGrid(FloorMap& map, int floor, const FloorMap& ring, int ringFloor) const {
  for (int row = 0; row < MapRows; ++row) {
    for (int column = 0; column < MapColumns; ++column) {
      CellCode code = cellAt(ring, ringFloor, row, column);
      const bool inner = row >= 2 && row <= MapRows - 3 && column >= 2 && column <= MapColumns - 3;
      if (inner) {
        const bool evenRow = row % 2 == 0, evenColumn = column % 2 == 0;
        if (evenRow && evenColumn) {
          code = CellCode::Room;
        } else if (evenRow) {
          // Column 5 gives (5 - 1) / 2 = 2: the wall between room 2 at column 4 and room 3 at
          // column 6.
          const Room a{(column - 1) / 2, row / 2};
          code = open(a, {a.x + 1, a.z}) ? CellCode::GapX : CellCode::WallX;
        } else if (evenColumn) {
          const Room a{column / 2, (row - 1) / 2};
          code = open(a, {a.x, a.z + 1}) ? CellCode::GapZ : CellCode::WallZ;
        } else {
          code = CellCode::Post;
        }
      }
      map[at(mapIndex(floor, row, column))] = code;
    }
  }
}

// Restores walls only, not zones; any cell that isn't a gap counts as closed.
Plan Plan::fromGrid(const FloorMap& map, int floor) {
  Plan plan;
  for (int z = 1; z <= RoomRows; ++z) {
    for (int x = 1; x <= RoomColumns; ++x) {
      const Room a{x, z};
      for (const Room b : {Room{x + 1, z}, Room{x, z + 1}}) {
        if (!isInnerRoom(b)) continue;
        const GridCell line = wallLineBetween(a, b);
        plan.setOpen(a, b, isGap(cellAt(map, floor, line.row, line.column)));
      }
    }
  }
  return plan;
}
