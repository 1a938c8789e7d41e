#include "designs.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

#include "dungeon/content_pattern.h"
#include "dungeon/floor_walk.h"

namespace {

// Carving characters.
constexpr MazeStyle Winding{0.92, 0.35};   // long, twisting corridors
constexpr MazeStyle Straight{0.85, 0.75};  // long straight runs
constexpr MazeStyle Branching{0.35, 0.4};  // many short side passages
constexpr MazeStyle Mixed{0.65, 0.5};

constexpr int32_t Up = 1, Right = 2, Left = 4;

// A room of its own, open only toward one side: a niche for a thing that stops the hero.
int niche(FloorBuilder& b, Room room, int32_t facing) {
  const int z = b.zone(std::vector<Room>{room});
  b.plan.setOpen(room, stepToward(room, facing), true);
  return z;
}

// A zone carved as a maze with halls, then braided and looped.
void maze(FloorBuilder& b, int zone, MazeStyle style, int loops, int minDetour, double braidShare,
          const std::vector<Rect>& halls = {}) {
  carveMaze(b.plan, zone, b.random, style, halls);
  if (braidShare > 0) braid(b.plan, zone, b.random, braidShare);
  if (loops > 0) addLoops(b.plan, zone, b.random, loops, minDetour);
}

// ---- layouts ----

// Halls joined by corridors.
void halls(FloorBuilder& b, MazeStyle style, int loops, int minDetour, double braidShare,
           const std::vector<Rect>& rooms) {
  maze(b, 0, style, loops, minDetour, braidShare, rooms);
}

// A pillared hall amid corridors.
void pillaredHall(FloorBuilder& b, const Rect& hall, MazeStyle style, int loops, double braidShare) {
  maze(b, 0, style, loops, 8, braidShare, {hall});
  carvePillars(b.plan, hall, 3);
}

// Rings round the middle of a rectangle, with corridors round them.
void rings(FloorBuilder& b, const Rect& rect, int links, int entries, MazeStyle style, int loops) {
  const int inner = b.zone(rect);
  carveRings(b.plan, rect, b.random, links);
  maze(b, 0, style, loops, 10, 0.2);
  b.link(0, inner, entries);
}

// Two wings either side of a gallery column.
void wings(FloorBuilder& b, int gallery, int links, MazeStyle style, int loops) {
  const int column = b.zone(Rect{gallery, 1, gallery, RoomRows});
  const int east = b.zone(Rect{gallery + 1, 1, RoomColumns, RoomRows});
  openHall(b.plan, Rect{gallery, 1, gallery, RoomRows});
  maze(b, 0, style, loops, 10, 0.3);
  maze(b, east, style, loops, 10, 0.3);
  b.link(0, column, links);
  b.link(east, column, links);
}

// Four quarters round crossing corridors at column cx and row cz.
void quarters(FloorBuilder& b, int cx, int cz, MazeStyle style, int links, int loops) {
  const int ne = b.zone(Rect{cx + 1, 1, RoomColumns, cz - 1});
  const int sw = b.zone(Rect{1, cz + 1, cx - 1, RoomRows});
  const int se = b.zone(Rect{cx + 1, cz + 1, RoomColumns, RoomRows});
  std::vector<Room> crossing;
  for (int x = 1; x <= RoomColumns; ++x) crossing.push_back({x, cz});
  for (int z = 1; z <= RoomRows; ++z)
    if (z != cz) crossing.push_back({cx, z});
  const int cross = b.zone(crossing);
  openHall(b.plan, Rect{1, cz, RoomColumns, cz});
  openHall(b.plan, Rect{cx, 1, cx, RoomRows});
  for (const int q : {0, ne, sw, se}) {
    maze(b, q, style, loops, 8, 0.2);
    b.link(q, cross, links);
  }
}

// Bands walked back and forth.
void serpent(FloorBuilder& b, const Rect& rect, int band, MazeStyle style, bool upright, int loops) {
  const int z = b.zone(rect);
  carveSerpent(b.plan, rect, band, b.random, style, upright);
  if (loops > 0) addLoops(b.plan, z, b.random, loops, 14);
  if (b.plan.rooms(0).empty()) return;
  maze(b, 0, style, 0, 0, 0.0);
  b.link(0, z, 1);
}

// A spiral corridor in the rectangle, entered at its outer end, amid corridors.
void spiral(FloorBuilder& b, const Rect& rect, bool clockwise, MazeStyle style, int loops) {
  const int z = b.zone(rect);
  carveSpiral(b.plan, rect, clockwise);
  maze(b, 0, style, loops, 10, 0.3);
  const Room start{rect.x0, rect.z0};
  const Room outside = rect.x0 > 1 ? Room{rect.x0 - 1, rect.z0} : Room{rect.x0, rect.z0 - 1};
  if (isInnerRoom(outside) && b.plan.zone(outside) == 0) {
    b.plan.setOpen(start, outside, true);
  } else {
    b.link(0, z, 1);
  }
}

// A gallery with wings off both sides.
void comb(FloorBuilder& b, const Rect& rect, int spine, bool upright, int loops) {
  const int z = b.zone(rect);
  carveComb(b.plan, rect, spine, b.random, upright);
  if (loops > 0) addLoops(b.plan, z, b.random, loops, 12);
  if (b.plan.rooms(0).empty()) return;
  maze(b, 0, Winding, 1, 10, 0.3);
  b.link(0, z, 2);
}

// A floor the same on both sides of its middle column (or, upright, its middle row).
void mirrored(FloorBuilder& b, MazeStyle style, int loops, bool upright, int links) {
  const Rect half = upright ? Rect{1, 1, RoomColumns, 4} : Rect{1, 1, 7, RoomRows};
  const Rect middle = upright ? Rect{1, 5, RoomColumns, 5} : Rect{8, 1, 8, RoomRows};
  const int h = b.zone(half);
  const int m = b.zone(middle);
  maze(b, h, style, loops, 8, 0.3);
  openHall(b.plan, middle);
  b.link(h, m, links);
  mirror(b.plan, upright);
  // The mirrored half joins the rest; the picker takes it as part of the floor.
  for (int i = 0; i < RoomCount; ++i) {
    const Room r = roomOfIndex(i);
    if (b.plan.zone(r) == 0) b.plan.setZone(r, h);
  }
}

// A deep maze with few second ways.
void labyrinth(FloorBuilder& b, MazeStyle style, int loops, const std::vector<Rect>& rooms = {}) {
  maze(b, 0, style, loops, 16, 0.1, rooms);
}

// ---- what a floor holds ----

struct Content {
  int crystals = 2;
  int keys = 1;
  int doors = 1;
  bool gate = false;               // the down stairs lie behind one of the doors
  bool nested = false;             // the last door stands behind the one before it
  bool keyInside = false;          // one key lies behind the first door
  int smallest = 2, largest = 10;  // rooms behind a door
};

// Doors, stairs and things, placed on a laid-out floor.
void furnish(FloorBuilder& b, const Content& c) {
  const int floor = b.floor();
  auto need = [&](bool placed, const char* what) {
    if (!placed) b.problem(std::string("no room for ") + what);
  };
  // Deeper floors shut more rooms behind their doors.
  const int smallest = std::max(c.smallest, 2 + floor / 16), largest = std::max(c.largest, 4 + floor / 3);
  std::vector<std::vector<Room>> vaults;
  if (floor == 49) {
    // The boss floor's stairs are fixed; on the floor above they lie behind a door.
    b.downStairsAt({4, 2});
    if (c.gate) b.vaultDoor(smallest + 2, largest + 4, {}, Room{4, 2});
  } else if (c.gate) {
    const auto rooms = b.vaultDoor(smallest + 2, largest + 4);
    need(b.downStairsIn(rooms, Pick::Far), "the down stairs behind their door");
  } else if (floor == 4) {
    b.downStairsAt({2, 7});
  } else {
    need(b.downStairsIn(b.openRooms(), Pick::Far), "the down stairs");
  }
  for (int d = c.gate ? 1 : 0; d < c.doors; ++d) {
    const bool inside = c.nested && d == c.doors - 1 && !vaults.empty();
    auto rooms = b.vaultDoor(smallest, largest, inside ? vaults.back() : std::vector<Room>{});
    if (inside) {
      // The outer vault keeps only the rooms in front of the inner door.
      auto& outer = vaults.back();
      outer.erase(std::remove_if(outer.begin(), outer.end(),
                                 [&](Room r) { return std::find(rooms.begin(), rooms.end(), r) != rooms.end(); }),
                  outer.end());
    }
    vaults.push_back(rooms);
  }
  // A crystal behind each door, the deepest first; the first door may guard a key instead.
  int crystals = c.crystals, keys = c.keys;
  for (size_t v = vaults.size(); v-- > 0;) {
    if (c.keyInside && v == 0 && keys > 0 && b.keyIn(vaults[v], Pick::Far)) --keys;
    if (crystals > 0 && b.crystalIn(vaults[v], Pick::Far)) --crystals;
  }
  const auto open = b.openRooms();
  for (; crystals > 0; --crystals) need(b.crystalIn(open, Pick::Spread), "a crystal");
  if (hasCoin(floor)) need(b.coinIn(open, Pick::Spread), "the coin");
  if (hasStone(floor)) need(b.stoneIn(open, Pick::Near), "the save stone");
  if (hasCircle(floor)) need(b.circleIn(open, Pick::Middle), "the magic circle");
  // The first key lies far from the last door, the longer way round; the others apart.
  for (int k = 0; k < keys; ++k)
    need(b.keyIn(b.openRooms(), k == 0 ? Pick::Far : Pick::Spread, k == 0 ? b.lastDoorFront() : std::optional<Room>{}),
         "a key");
}

// ---- the fixed floors ----

// The first corridors: a loose maze with two cellars behind doors.
void floor2(FloorBuilder& b) {
  const int west = b.zone(Rect{1, 3, 3, 5});
  const int south = b.zone(Rect{10, 8, 14, 9});
  niche(b, {3, 4}, Left);
  niche(b, {10, 9}, Right);
  niche(b, {8, 9}, Up);
  maze(b, 0, Mixed, 6, 8, 0.7, {Rect{6, 2, 8, 3}});
  carveMaze(b.plan, west, b.random, Winding);
  carveMaze(b.plan, south, b.random, Straight);
  b.doorAt({2, 2}, {2, 3});
  b.doorAt({15, 9}, {14, 9});
  b.downStairs(0, Pick::Far);
  b.keyAt({10, 1});
  b.crystalAt({3, 4});
  b.crystalAt({10, 9});
  b.coinAt({8, 9});
}

// The first magic circle, in the rooms behind the east door; a cellar corridor below.
void floor5(FloorBuilder& b) {
  b.zone(Rect{6, 9, 11, 9});
  const int east = b.zone(Rect{13, 3, 15, 8});
  niche(b, {3, 2}, Up);
  maze(b, 0, Mixed, 6, 8, 0.6, {Rect{5, 5, 7, 6}});
  openHall(b.plan, Rect{6, 9, 11, 9});
  carveMaze(b.plan, east, b.random, Branching);
  b.doorAt({9, 8}, {9, 9});
  b.doorAt({12, 5}, {13, 5});
  b.downStairs(0, Pick::Far);
  b.keyAt({8, 3});
  b.crystalAt({6, 9});
  b.stoneAt({3, 2}, Up);
  b.circleAt({14, 8});
}

// The boss floor: an antechamber by the stairs, the great pillared hall where the boss
// appears behind door 0, and the dog's corridor behind door 1.
void floor50(FloorBuilder& b) {
  const Rect antechamber{1, 1, 4, 3}, dogCorridor{15, 1, 15, 5}, hall{5, 1, 14, 9};
  b.zone(antechamber);
  b.zone(dogCorridor);
  openHall(b.plan, antechamber);
  openHall(b.plan, dogCorridor);
  carveMaze(b.plan, 0, b.random, Winding, {hall});
  carvePillars(b.plan, hall, 3);
  b.doorAt({4, 2}, {5, 2});
  b.doorAt({14, 5}, {15, 5});
  b.keyAt({6, 9});
}

// ---- floors 3 to 49 ----

struct Design {
  void (*layout)(FloorBuilder&);
  Content content;
};

const Design* designTable(int floor) {
  // One line a floor: its layout, then what it holds.
  // clang-format off
  static const Design designs[] = {
      /* 3 */ {[](FloorBuilder& b) { pillaredHall(b, {5, 3, 11, 7}, Mixed, 5, 0.6); }, {.crystals = 2, .keys = 2, .doors = 1}},
      /* 4 */ {[](FloorBuilder& b) { wings(b, 8, 2, Winding, 3); }, {.crystals = 2, .keys = 1, .doors = 1}},
      /* 5 */ {nullptr, {}},  // laid out by floor5()
      /* 6 */ {[](FloorBuilder& b) { rings(b, {4, 2, 12, 8}, 1, 2, Mixed, 3); }, {.crystals = 2, .keys = 2, .doors = 1}},
      /* 7 */ {[](FloorBuilder& b) { comb(b, {1, 1, 15, 9}, 5, false, 2); }, {.crystals = 2, .keys = 1, .doors = 1}},
      /* 8 */ {[](FloorBuilder& b) { quarters(b, 8, 5, Winding, 1, 2); }, {.crystals = 2, .keys = 2, .doors = 2}},
      /* 9 */ {[](FloorBuilder& b) { serpent(b, {1, 1, 15, 9}, 3, Winding, false, 2); }, {.crystals = 2, .keys = 2, .doors = 2, .gate = true}},
      /* 10 */ {[](FloorBuilder& b) { halls(b, Mixed, 4, 10, 0.4, {{2, 2, 4, 3}, {7, 4, 9, 6}, {11, 7, 14, 8}}); }, {.crystals = 2, .keys = 1, .doors = 2}},
      /* 11 */ {[](FloorBuilder& b) { spiral(b, {5, 2, 11, 8}, true, Mixed, 3); }, {.crystals = 2, .keys = 2, .doors = 1}},
      /* 12 */ {[](FloorBuilder& b) { rings(b, {6, 3, 10, 7}, 1, 2, Winding, 3); }, {.crystals = 2, .keys = 2, .doors = 2}},
      /* 13 */ {[](FloorBuilder& b) { mirrored(b, Mixed, 2, false, 2); }, {.crystals = 2, .keys = 3, .doors = 2, .gate = true}},
      /* 14 */ {[](FloorBuilder& b) { comb(b, {1, 1, 15, 9}, 8, true, 3); }, {.crystals = 2, .keys = 2, .doors = 3, .nested = true}},
      /* 15 */ {[](FloorBuilder& b) { rings(b, {1, 1, 9, 9}, 1, 2, Winding, 2); }, {.crystals = 2, .keys = 2, .doors = 2}},
      /* 16 */ {[](FloorBuilder& b) { serpent(b, {1, 1, 15, 9}, 3, Winding, true, 1); }, {.crystals = 2, .keys = 3, .doors = 3, .gate = true, .keyInside = true}},
      /* 17 */ {[](FloorBuilder& b) { quarters(b, 6, 4, Straight, 1, 1); }, {.crystals = 3, .keys = 2, .doors = 2}},
      /* 18 */ {[](FloorBuilder& b) { pillaredHall(b, {4, 2, 12, 8}, Winding, 2, 0.2); }, {.crystals = 2, .keys = 3, .doors = 2, .gate = true}},
      /* 19 */ {[](FloorBuilder& b) { wings(b, 8, 1, Winding, 1); }, {.crystals = 2, .keys = 2, .doors = 3, .nested = true}},
      /* 20 */ {[](FloorBuilder& b) { halls(b, Winding, 3, 12, 0.3, {{1, 1, 3, 3}, {6, 6, 10, 8}, {12, 2, 14, 4}}); }, {.crystals = 2, .keys = 2, .doors = 2}},
      /* 21 */ {[](FloorBuilder& b) { labyrinth(b, Winding, 2); }, {.crystals = 2, .keys = 3, .doors = 3, .gate = true, .nested = true}},
      /* 22 */ {[](FloorBuilder& b) { comb(b, {1, 1, 15, 4}, 2, false, 0); }, {.crystals = 3, .keys = 2, .doors = 2}},
      /* 23 */ {[](FloorBuilder& b) { rings(b, {2, 1, 14, 9}, 1, 2, Winding, 1); }, {.crystals = 2, .keys = 3, .doors = 2, .gate = true, .keyInside = true}},
      /* 24 */ {[](FloorBuilder& b) { serpent(b, {1, 1, 15, 9}, 2, Winding, false, 1); }, {.crystals = 2, .keys = 2, .doors = 3, .nested = true}},
      /* 25 */ {[](FloorBuilder& b) { halls(b, Straight, 2, 12, 0.1, {{2, 2, 6, 4}, {10, 6, 14, 8}}); }, {.crystals = 1, .keys = 2, .doors = 2}},
      /* 26 */ {[](FloorBuilder& b) { mirrored(b, Winding, 1, false, 1); }, {.crystals = 2, .keys = 3, .doors = 3, .gate = true}},
      /* 27 */ {[](FloorBuilder& b) { spiral(b, {3, 2, 13, 8}, false, Winding, 2); }, {.crystals = 3, .keys = 2, .doors = 2}},
      /* 28 */ {[](FloorBuilder& b) { quarters(b, 8, 5, Winding, 1, 0); }, {.crystals = 2, .keys = 3, .doors = 2, .gate = true, .keyInside = true}},
      /* 29 */ {[](FloorBuilder& b) { labyrinth(b, Winding, 2); }, {.crystals = 2, .keys = 2, .doors = 3, .nested = true}},
      /* 30 */ {[](FloorBuilder& b) { rings(b, {9, 1, 15, 9}, 1, 1, Winding, 2); }, {.crystals = 2, .keys = 2, .doors = 2}},
      /* 31 */ {[](FloorBuilder& b) { labyrinth(b, Straight, 2); }, {.crystals = 2, .keys = 3, .doors = 3, .gate = true}},
      /* 32 */ {[](FloorBuilder& b) { serpent(b, {1, 1, 15, 9}, 3, Winding, true, 0); }, {.crystals = 2, .keys = 2, .doors = 2}},
      /* 33 */ {[](FloorBuilder& b) { spiral(b, {1, 4, 15, 9}, true, Winding, 1); }, {.crystals = 3, .keys = 3, .doors = 2, .gate = true, .keyInside = true}},
      /* 34 */ {[](FloorBuilder& b) { mirrored(b, Winding, 1, true, 1); }, {.crystals = 2, .keys = 3, .doors = 3, .nested = true}},
      /* 35 */ {[](FloorBuilder& b) { spiral(b, {6, 1, 15, 9}, true, Winding, 1); }, {.crystals = 1, .keys = 2, .doors = 3, .gate = true}},
      /* 36 */ {[](FloorBuilder& b) { labyrinth(b, Winding, 0, {{7, 4, 9, 6}}); }, {.crystals = 2, .keys = 3, .doors = 3}},
      /* 37 */ {[](FloorBuilder& b) { rings(b, {1, 1, 7, 9}, 1, 1, Winding, 1); }, {.crystals = 3, .keys = 3, .doors = 2, .gate = true}},
      /* 38 */ {[](FloorBuilder& b) { labyrinth(b, Winding, 0, {{6, 4, 9, 6}}); }, {.crystals = 2, .keys = 2, .doors = 2, .nested = true}},
      /* 39 */ {[](FloorBuilder& b) { spiral(b, {2, 2, 8, 8}, false, Winding, 1); }, {.crystals = 2, .keys = 3, .doors = 3, .gate = true, .keyInside = true}},
      /* 40 */ {[](FloorBuilder& b) { halls(b, Winding, 2, 14, 0.1, {{2, 6, 4, 8}, {12, 2, 14, 3}}); }, {.crystals = 3, .keys = 2, .doors = 3, .nested = true}},
      /* 41 */ {[](FloorBuilder& b) { serpent(b, {1, 1, 15, 5}, 1, Straight, false, 0); }, {.crystals = 2, .keys = 3, .doors = 2, .gate = true}},
      /* 42 */ {[](FloorBuilder& b) { spiral(b, {1, 1, 7, 9}, false, Winding, 0); }, {.crystals = 3, .keys = 3, .doors = 3}},
      /* 43 */ {[](FloorBuilder& b) { rings(b, {1, 1, 11, 9}, 1, 1, Winding, 0); }, {.crystals = 2, .keys = 2, .doors = 2, .gate = true}},
      /* 44 */ {[](FloorBuilder& b) { mirrored(b, Winding, 0, false, 1); }, {.crystals = 2, .keys = 3, .doors = 3, .nested = true}},
      /* 45 */ {[](FloorBuilder& b) { spiral(b, {4, 1, 15, 9}, false, Winding, 1); }, {.crystals = 2, .keys = 2, .doors = 2, .gate = true}},
      /* 46 */ {[](FloorBuilder& b) { serpent(b, {1, 1, 15, 9}, 2, Winding, true, 0); }, {.crystals = 2, .keys = 3, .doors = 3}},
      /* 47 */ {[](FloorBuilder& b) { labyrinth(b, Winding, 1); }, {.crystals = 2, .keys = 3, .doors = 2, .gate = true}},
      /* 48 */ {[](FloorBuilder& b) { rings(b, {5, 3, 11, 7}, 1, 1, Winding, 0); }, {.crystals = 2, .keys = 2, .doors = 3, .nested = true}},
      /* 49 */ {[](FloorBuilder& b) { labyrinth(b, Winding, 0); }, {.crystals = 1, .keys = 3, .doors = 2, .gate = true}},
  };
  // clang-format on
  if (floor < 3 || floor > 49 || floor == 5) return nullptr;
  return &designs[floor - 3];
}

void designed(FloorBuilder& b) {
  const Design* d = designTable(b.floor());
  d->layout(b);
  furnish(b, d->content);
}

}  // namespace

FloorDesign designOf(int floor) {
  switch (floor) {
    case 2: return floor2;
    case 5: return floor5;
    case 50: return floor50;
    default: return designTable(floor) ? designed : nullptr;
  }
}

uint64_t seedOf(int floor) { return static_cast<uint64_t>(floor) * 1000003u + 17u; }
