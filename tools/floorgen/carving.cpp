/*
 * Carves patterns into a plan by opening and closing the wall lines between neighbouring rooms.
 * Apart from carvePillars, carveComb and mirror, which can also close lines, the functions only
 * open them, so what was open before stays open. Patterns drawn over a rectangle do not ask which
 * zone its rooms belong to, whereas the maze, loop and braid functions keep to one zone. Mazes
 * come first, addLoops and braid then loosen them, and link joins one zone to another. All
 * randomness comes from the generator passed in.
 */
#include "carving.h"

#include <algorithm>
#include <cstdlib>

#include "dungeon/floor_walk.h"

namespace {

size_t at(int v) { return static_cast<size_t>(v); }

bool sameZone(const Plan& plan, Room a, Room b) { return plan.zone(a) == plan.zone(b); }

}  // namespace

// Each room opens only its east and south lines, which covers every inner line once and leaves the
// rectangle's border untouched.
void openHall(Plan& plan, const Rect& rect) {
  for (int z = rect.z0; z <= rect.z1; ++z)
    for (int x = rect.x0; x <= rect.x1; ++x) {
      if (x < rect.x1) plan.setOpen({x, z}, {x + 1, z}, true);
      if (z < rect.z1) plan.setOpen({x, z}, {x, z + 1}, true);
    }
}

void carvePillars(Plan& plan, const Rect& rect, int spacing) {
  openHall(plan, rect);
  spacing = std::max(spacing, 3);  // closer crosses would wall rooms in
  // The bounds keep both rooms beside a post off the rectangle's edge, so a way round always stays
  // open. With x from 1 to 7 and spacing 3, crosses start at 2 and 5. A side shorter than four
  // rooms gets none.
  for (int z = rect.z0 + 1; z < rect.z1 - 1; z += spacing)
    for (int x = rect.x0 + 1; x < rect.x1 - 1; x += spacing) {
      // The four wall lines that meet at the post south-east of room (x, z).
      plan.setOpen({x, z}, {x + 1, z}, false);
      plan.setOpen({x, z + 1}, {x + 1, z + 1}, false);
      plan.setOpen({x, z}, {x, z + 1}, false);
      plan.setOpen({x + 1, z}, {x + 1, z + 1}, false);
    }
}

namespace {

// Grows a maze from the rooms on the active list: carrying on from the newest room
// makes long corridors, from a random one short branches.
template <typename Inside, typename Visit>
void growMaze(Plan& plan, Inside inside, Random& random, MazeStyle style, const std::array<bool, RoomCount>& visited,
              std::array<int32_t, RoomCount>& lastFacing, std::vector<Room>& active, Visit visit) {
  // `visited` is read only here, but `visit` updates the same array in carveMaze, so the loop sees
  // each room as it is added. A line is opened only into an unvisited room, so corridors never
  // close a loop.
  while (!active.empty()) {
    const size_t index =
        random.chance(style.windiness) ? active.size() - 1 : at(random.below(static_cast<int>(active.size())));
    const Room r = active[index];
    std::vector<int32_t> ways;
    for (int32_t facing = 1; facing <= 4; ++facing) {
      const Room n = stepToward(r, facing);
      // inside must be asked first: a step may leave the grid, and its index would then not fit
      // the array.
      if (inside(n) && !visited[at(roomIndex(n))]) ways.push_back(facing);
    }
    // A room leaves the list only once it has no unvisited neighbour, so the maze fills everything
    // it can reach before the loop ends.
    if (ways.empty()) {
      active.erase(active.begin() + static_cast<std::ptrdiff_t>(index));
      continue;
    }
    // Zero means no corridor led into this room by itself, as for the start or most rooms of a
    // hall, so there is no direction to keep.
    const int32_t keep = lastFacing[at(roomIndex(r))];
    int32_t facing = random.pick(ways);
    if (keep != 0 && std::find(ways.begin(), ways.end(), keep) != ways.end() && random.chance(style.straightness))
      facing = keep;
    const Room n = stepToward(r, facing);
    plan.setOpen(r, n, true);
    lastFacing[at(roomIndex(n))] = facing;
    visit(n);
  }
}

}  // namespace

// Fills the zone, or its part within `limit`, with corridors. Halls must lie inside that area,
// because their rooms are marked and grown from without a check. When the area is empty, the halls
// are not opened either.
void carveMaze(Plan& plan, int zone, Random& random, MazeStyle style, const std::vector<Rect>& halls,
               std::optional<Rect> limit) {
  auto inside = [&](Room r) { return isInnerRoom(r) && plan.zone(r) == zone && (!limit || limit->contains(r)); };
  std::vector<Room> mine;
  for (const Room r : plan.rooms(zone))
    if (inside(r)) mine.push_back(r);
  if (mine.empty()) return;
  for (const auto& hall : halls) openHall(plan, hall);

  std::array<bool, RoomCount> visited{};
  std::array<int32_t, RoomCount> lastFacing{};
  std::vector<Room> active;
  // The rooms of a hall are already joined, so all must count as visited at once; otherwise the
  // maze would break into it a second time. All of them become active, so corridors can leave from
  // any side.
  auto visit = [&](Room r) {
    // A hall is entered as a whole.
    for (const auto& hall : halls) {
      if (!hall.contains(r)) continue;
      for (int z = hall.z0; z <= hall.z1; ++z)
        for (int x = hall.x0; x <= hall.x1; ++x)
          if (!visited[at(roomIndex({x, z}))]) {
            visited[at(roomIndex({x, z}))] = true;
            active.push_back({x, z});
          }
      return;
    }
    visited[at(roomIndex(r))] = true;
    active.push_back(r);
  };
  // Start somewhere random; a zone in several pieces gets a maze in each piece.
  random.shuffle(mine);
  // A start that is still unvisited lies in a piece earlier mazes could not reach. The pieces are
  // not joined to one another here.
  for (const Room start : mine) {
    if (visited[at(roomIndex(start))]) continue;
    visit(start);
    growMaze(plan, inside, random, style, visited, lastFacing, active, visit);
  }
}

// May open fewer than `count` without saying so: the cap on tries ends the search when the
// remaining walls have too short a way round.
void addLoops(Plan& plan, int zone, Random& random, int count, int minDetour) {
  for (int tries = 0; count > 0 && tries < 400; ++tries) {
    // Listed afresh on each try, since the last opening removed a wall and may have shortened
    // other ways round.
    const auto edges = plan.closedEdges(zone, zone);
    if (edges.empty()) return;
    const Edge e = random.pick(edges);
    // With minDetour 8, a wall between rooms 5 steps apart is passed over and one at 9 is opened.
    // A negative value means there is no way round at all; such a wall is taken, as it joins two
    // separate pieces.
    const int around = plan.distances(e.a)[at(roomIndex(e.b))];
    if (around >= 0 && around < minDetour) continue;
    plan.setOpen(e.a, e.b, true);
    --count;
  }
}

// Gives about `share` of the dead ends a second way out within their zone. The degree is read as
// the loop goes, so a dead end already opened from its neighbour is not opened again.
void braid(Plan& plan, int zone, Random& random, double share) {
  for (const Room r : plan.rooms(zone)) {
    if (plan.degree(r) != 1 || !random.chance(share)) continue;
    std::vector<Room> closed;
    for (const Room n : plan.neighbours(r))
      if (!plan.open(r, n) && sameZone(plan, r, n)) closed.push_back(n);
    if (!closed.empty()) plan.setOpen(r, random.pick(closed), true);
  }
}

namespace {

// The rooms of the ring `inset` rooms inside the rectangle, in order round it.
std::vector<Room> ringRooms(const Rect& r, int inset) {
  const int x0 = r.x0 + inset, x1 = r.x1 - inset, z0 = r.z0 + inset, z1 = r.z1 - inset;
  std::vector<Room> ring;
  if (x0 > x1 || z0 > z1) return ring;
  // A single row or column is listed once from end to end; the four sides below would visit its
  // rooms twice.
  if (x0 == x1 || z0 == z1) {
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) ring.push_back({x, z});
    return ring;
  }
  // Each side leaves out the corners already listed, so 3 by 3 rooms give 3 + 2 + 2 + 1 = 8. Every
  // room borders the next, and the last borders the first.
  for (int x = x0; x <= x1; ++x) ring.push_back({x, z0});
  for (int z = z0 + 1; z <= z1; ++z) ring.push_back({x1, z});
  for (int x = x1 - 1; x >= x0; --x) ring.push_back({x, z1});
  for (int z = z1 - 1; z > z0; --z) ring.push_back({x0, z});
  return ring;
}

}  // namespace

void carveRings(Plan& plan, const Rect& rect, Random& random, int links) {
  for (int inset = 0;; ++inset) {
    const auto ring = ringRooms(rect, inset);
    if (ring.empty()) break;
    // The ends of a line do not touch, so it must not be closed into a ring.
    const bool line = ring.size() < 4 || rect.x1 - inset == rect.x0 + inset || rect.z1 - inset == rect.z0 + inset;
    for (size_t i = 0; i + 1 < ring.size(); ++i) plan.setOpen(ring[i], ring[i + 1], true);
    if (!line) plan.setOpen(ring.back(), ring.front(), true);
    const auto inner = ringRooms(rect, inset + 1);
    if (inner.empty()) break;
    // Join to the next ring on the east side for even rings, the west side for odd
    // ones, at random places along that side.
    const bool east = inset % 2 == 0;
    std::vector<Edge> candidates;
    // Walks the inner ring's rooms on the joining side and pairs each with the room one step
    // outward, which must belong to the outer ring.
    for (const Room r : inner) {
      const Room out{east ? r.x + 1 : r.x - 1, r.z};
      const bool onSide = east ? r.x == rect.x1 - inset - 1 : r.x == rect.x0 + inset + 1;
      if (onSide && std::find(ring.begin(), ring.end(), out) != ring.end()) candidates.push_back({out, r});
    }
    random.shuffle(candidates);
    // When the side is shorter than `links`, every pair on it is opened. With `links` at 0 the
    // rings stay apart.
    for (int k = 0; k < links && k < static_cast<int>(candidates.size()); ++k)
      plan.setOpen(candidates[at(k)].a, candidates[at(k)].b, true);
  }
}

// Lists all rooms as one path winding inward and opens it from end to end, giving a single
// corridor from a corner to the middle.
void carveSpiral(Plan& plan, const Rect& rect, bool clockwise) {
  std::vector<Room> path;
  int x0 = rect.x0, x1 = rect.x1, z0 = rect.z0, z1 = rect.z1;
  while (x0 <= x1 && z0 <= z1) {
    if (clockwise) {
      for (int x = x0; x <= x1; ++x) path.push_back({x, z0});
      for (int z = z0 + 1; z <= z1; ++z) path.push_back({x1, z});
      // Without these two tests, a last single row or column would be walked back over.
      if (z0 < z1)
        for (int x = x1 - 1; x >= x0; --x) path.push_back({x, z1});
      if (x0 < x1)
        for (int z = z1 - 1; z > z0; --z) path.push_back({x0, z});
    } else {
      for (int z = z0; z <= z1; ++z) path.push_back({x0, z});
      for (int x = x0 + 1; x <= x1; ++x) path.push_back({x, z1});
      if (x0 < x1)
        for (int z = z1 - 1; z >= z0; --z) path.push_back({x1, z});
      if (z0 < z1)
        for (int x = x1 - 1; x > x0; --x) path.push_back({x, z0});
    }
    // Clockwise, a full turn ends at (x0, z0 + 1), right beside the next turn's start at (x0 + 1,
    // z0 + 1), so the path never jumps.
    ++x0, --x1, ++z0, --z1;
  }
  for (size_t i = 0; i + 1 < path.size(); ++i) plan.setOpen(path[i], path[i + 1], true);
}

namespace {

// Maps (along, across) coordinates to rooms: along runs with the bands or the spine,
// across from band to band or from wing to wing.
struct Axes {
  bool upright;
  Room room(int along, int across) const { return upright ? Room{across, along} : Room{along, across}; }
};

}  // namespace

// Cuts the rectangle into bands, carves a maze in each and joins neighbours at alternating ends,
// so that the walk must cross band after band. The zone is taken from the first corner, and `band`
// must be at least 1 or the loop would not advance.
void carveSerpent(Plan& plan, const Rect& rect, int band, Random& random, MazeStyle style, bool upright) {
  const Axes axes{upright};
  const int zone = plan.zone({rect.x0, rect.z0});
  const int a0 = upright ? rect.z0 : rect.x0, a1 = upright ? rect.z1 : rect.x1;
  const int c0 = upright ? rect.x0 : rect.z0, c1 = upright ? rect.x1 : rect.z1;
  bool far = true;
  for (int b0 = c0; b0 <= c1; b0 += band) {
    // The last band takes what is left: 9 rows with a band of 4 give rows 1 to 4, 5 to 8 and 9
    // alone.
    const int b1 = std::min(c1, b0 + band - 1);
    const Rect strip = upright ? Rect{b0, rect.z0, b1, rect.z1} : Rect{rect.x0, b0, rect.x1, b1};
    carveMaze(plan, zone, random, style, {}, strip);
    if (b1 >= c1) break;
    // On to the next band at this band's far end.
    const int along = far ? a1 - random.below(2) : a0 + random.below(2);
    plan.setOpen(axes.room(along, b1), axes.room(along, b1 + 1), true);
    far = !far;
  }
}

// Opens the spine along the rectangle and a straight wing across it at every position. `spine` is
// an across coordinate and has to lie within the rectangle.
void carveComb(Plan& plan, const Rect& rect, int spine, Random& random, bool upright) {
  const Axes axes{upright};
  const int a0 = upright ? rect.z0 : rect.x0, a1 = upright ? rect.z1 : rect.x1;
  const int c0 = upright ? rect.x0 : rect.z0, c1 = upright ? rect.x1 : rect.z1;
  for (int a = a0; a < a1; ++a) plan.setOpen(axes.room(a, spine), axes.room(a + 1, spine), true);
  for (int a = a0; a <= a1; ++a)
    for (int c = c0; c < c1; ++c) plan.setOpen(axes.room(a, c), axes.room(a, c + 1), true);
  // Pair some neighbouring wings into two-room-wide cells entered from one side only.
  for (int a = a0; a < a1; a += 2) {
    for (const bool before : {true, false}) {
      const int far = before ? c0 : c1, near = before ? spine - 1 : spine + 1;
      // A spine on the rectangle's edge has no wings on that side.
      if (before ? near < c0 : near > c1) continue;
      if (!random.chance(0.45)) continue;
      // The outer ends are joined and the second wing is shut off from the spine, so it is reached
      // through the first. With wings 1 and 2, c0 = 1 and the spine at 5, this opens (1, 1) to (2,
      // 1) and closes (2, 4) to (2, 5).
      plan.setOpen(axes.room(a, far), axes.room(a + 1, far), true);
      plan.setOpen(axes.room(a + 1, near), axes.room(a + 1, spine), false);
    }
  }
}

// Copies open and closed lines alike from the west half to the east, or from the north half to the
// south when upright, overwriting what was there. Zones are not copied. The fixed numbers fit 15
// columns and 9 rows.
void mirror(Plan& plan, bool upright) {
  if (!upright) {
    for (int z = 1; z <= RoomRows; ++z)
      for (int x = 1; x <= 7; ++x) {
        // Column 8 is the axis: the line between 7 and 8 is copied to the one between 9 and 8.
        plan.setOpen({16 - x, z}, {15 - x, z}, plan.open({x, z}, {x + 1, z}));
        if (z < RoomRows) plan.setOpen({16 - x, z}, {16 - x, z + 1}, plan.open({x, z}, {x, z + 1}));
      }
    return;
  }
  for (int z = 1; z <= 4; ++z)
    for (int x = 1; x <= RoomColumns; ++x) {
      // Row 5 is the axis, and its own east-west lines are left alone.
      plan.setOpen({x, 10 - z}, {x, 9 - z}, plan.open({x, z}, {x, z + 1}));
      if (x < RoomColumns) plan.setOpen({x, 10 - z}, {x + 1, 10 - z}, plan.open({x, z}, {x + 1, z}));
    }
}

int link(Plan& plan, int zoneA, int zoneB, Random& random, int count) {
  auto edges = plan.closedEdges(zoneA, zoneB);
  random.shuffle(edges);
  std::vector<Edge> chosen;
  // Asks for walls at least 4 steps apart at first and relaxes by one each round. If the best pair
  // is 2 apart, the second wall is found in the round with spacing 2. At 0 only the same wall is
  // refused, so the result falls short only when there are too few closed walls.
  for (int spacing = 4; spacing >= 0 && static_cast<int>(chosen.size()) < count; --spacing) {
    for (const auto& e : edges) {
      if (static_cast<int>(chosen.size()) >= count) break;
      bool near = false;
      for (const auto& c : chosen)
        near = near || std::abs(c.a.x - e.a.x) + std::abs(c.a.z - e.a.z) < spacing || (c.a == e.a && c.b == e.b);
      if (near) continue;
      chosen.push_back(e);
    }
  }
  for (const auto& e : chosen) plan.setOpen(e.a, e.b, true);
  return static_cast<int>(chosen.size());
}
