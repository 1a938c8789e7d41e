#pragma once

#include <array>
#include <vector>

#include "dungeon/floor_map.h"
#include "dungeon/room_coordinates.h"

// A rectangle of rooms, corners included.
struct Rect {
  int x0 = 1, z0 = 1, x1 = RoomColumns, z1 = RoomRows;
  bool contains(Room r) const { return r.x >= x0 && r.x <= x1 && r.z >= z0 && r.z <= z1; }
  int width() const { return x1 - x0 + 1; }
  int height() const { return z1 - z0 + 1; }
};

// An opening between two neighbouring rooms.
struct Edge {
  Room a, b;
};

// A floor being laid out: which wall lines between rooms are open, and which zone each
// room belongs to. Zones are the floor's parts (the main halls, the rooms behind a
// door, ...); carving inside a zone never opens a wall into another one.
class Plan {
 public:
  Plan();

  bool open(Room a, Room b) const;
  void setOpen(Room a, Room b, bool open);
  int zone(Room r) const { return zone_[static_cast<size_t>(r.z)][static_cast<size_t>(r.x)]; }
  void setZone(Room r, int zone) { zone_[static_cast<size_t>(r.z)][static_cast<size_t>(r.x)] = zone; }
  void setZone(const Rect& rect, int zone);

  std::vector<Room> rooms(int zone) const;
  std::vector<Room> neighbours(Room r) const;      // inner neighbours
  std::vector<Room> openNeighbours(Room r) const;  // through an open wall line
  int degree(Room r) const { return static_cast<int>(openNeighbours(r).size()); }
  // Closed wall lines between two rooms of the given zones (either way round).
  std::vector<Edge> closedEdges(int zoneA, int zoneB) const;

  // Rooms walked from a room through open walls, avoiding the blocked ones; -1 where
  // out of reach. Indexed by roomIndex.
  std::array<int, RoomColumns * RoomRows> distances(Room from, const std::vector<Room>& blocked = {}) const;

  // Writes the plan as floor f's grid, taking the outer ring from the given map's floor.
  void writeGrid(FloorMap& map, int floor, const FloorMap& ring, int ringFloor) const;
  // Reads floor f's grid back into openings (zones all 0).
  static Plan fromGrid(const FloorMap& map, int floor);

 private:
  std::array<std::array<bool, RoomColumns + 2>, RoomRows + 2> east_{};
  std::array<std::array<bool, RoomColumns + 2>, RoomRows + 2> south_{};
  std::array<std::array<int, RoomColumns + 2>, RoomRows + 2> zone_{};
};
