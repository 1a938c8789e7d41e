// The ways of the current floor as they stand, and the arrow along the cheapest one.
#include "floor_routes.h"

#include <cstdlib>
#include <functional>
#include <queue>
#include <utility>
#include <vector>

#include "core/saved_progress.h"
#include "dungeon/cell_code.h"
#include "dungeon/floor_map.h"
#include "pickups/coin.h"
#include "pickups/crystal_set.h"
#include "pickups/door_set.h"
#include "pickups/save_stone.h"

namespace {

constexpr int ClosedDoorCost = 60;  // a key spent: only where no other way leads
constexpr int TurningDoorCost = 2;  // unlocking or opening: a short wait
constexpr int32_t AtCorner = 75;    // a running step and a little

// There is no bounds check here: callers test isInnerRoom first, since a room beyond the floor has
// no valid place in the arrays.
size_t at(Room room) { return static_cast<size_t>(roomIndex(room)); }

// Whether the hero may unlock door `slot` of the floor now, with what he carries.
bool mayUnlock(int32_t floor, int slot) {
  // Every door takes a key. On the last floor all doors also wait for 100 broken crystals, and
  // door slot 1 for the boss's defeat as well.
  if (keysHeld == 0) return false;
  if (floor == LastFloor && crystalsBroken != 100) return false;
  if (floor == LastFloor && slot == 1 && bossDefeated == 0) return false;
  return true;
}

}  // namespace

// Takes a snapshot that stepCost, enterable and costsTo then read, so it must run before them, and
// again whenever a door, crystal, coin or stone has changed. Everything is cleared first, so
// nothing of the last floor or state remains.
void FloorRoutes::survey(int32_t floor) {
  floor_ = floor;
  stopped_.fill(false);
  eastDoor_.fill(0);
  southDoor_.fill(0);
  auto stop = [this](int32_t x, int32_t z) {
    const Room room{roomXOf(x), roomZOf(z)};
    if (isInnerRoom(room)) stopped_[at(room)] = true;
  };
  for (int slot = 0; slot < CrystalSlots; ++slot)
    if (crystalSet.present[slot] != 0) stop(crystalSet.x[slot], crystalSet.z[slot]);
  if (coin.present != 0) stop(coin.x, coin.z);
  if (saveStone.facing != 0) stop(saveStone.x, saveStone.z);
  for (int slot = 0; slot < DoorSlots; ++slot) {
    const int32_t facing = doorSet.facing[slot];
    if (facing == 0) continue;
    const auto state = static_cast<DoorState>(doorSet.state[slot]);
    // An open door adds nothing, one that is neither open nor closed adds 2, a closed one adds 60
    // if it may be unlocked now, and otherwise -1 shuts the line.
    int cost = 0;
    if (state == DoorState::Closed)
      cost = mayUnlock(floor, slot) ? ClosedDoorCost : -1;
    else if (state != DoorState::Open)
      cost = TurningDoorCost;
    // A door is filed under the room north or west of its wall line. stepCost looks it up under
    // the same room, so the two must change together. Taking 2000 off the coordinate across the
    // line moves the point back into that room.
    const int32_t z = std::abs(doorSet.z[slot]);
    if (facing == 1 || facing == 3) {
      const Room north{doorSet.x[slot] / CellSize, (z - 2000) / CellSize};
      if (isInnerRoom(north)) southDoor_[at(north)] = cost;
    } else {
      const Room west{(doorSet.x[slot] - 2000) / CellSize, z / CellSize};
      if (isInnerRoom(west)) eastDoor_[at(west)] = cost;
    }
  }
}

bool FloorRoutes::enterable(Room room) const { return isInnerRoom(room) && !stopped_[at(room)]; }

int FloorRoutes::stepCost(Room from, Room to) const {
  if (!isInnerRoom(from) || !isInnerRoom(to) || facingToward(from, to) == 0) return -1;
  const GridCell line = wallLineBetween(from, to);
  if (!isGap(cellAt(floor_, line.row, line.column))) return -1;
  const bool alongX = from.z == to.z;
  // Both directions through a wall line must find the same door entry, so the lookup uses the room
  // with the smaller coordinate whichever way the hero walks.
  const Room first = alongX ? (from.x < to.x ? from : to) : (from.z < to.z ? from : to);
  const int door = alongX ? eastDoor_[at(first)] : southDoor_[at(first)];
  // A plain step costs 1, a turning door 3 and a closed one 61. A detour of 60 plain steps is
  // therefore still taken before a key is spent, while one of 62 is not.
  return door < 0 ? -1 : 1 + door;
}

RoomCosts FloorRoutes::costsTo(std::span<const Room> goals) const {
  RoomCosts costs;
  costs.fill(NoWay);
  // Dijkstra over the 135 rooms, backwards from the goals: a room is only walked
  // through when the hero can enter it.
  using Entry = std::pair<int, int>;  // cost, room index
  std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
  for (Room goal : goals) {
    if (!isInnerRoom(goal)) continue;
    // Goals are entered without asking enterable, which lets a crystal's or stone's room be a
    // target. Listing a goal twice does no harm, and with no goals every room stays at NoWay.
    costs[at(goal)] = 0;
    open.push({0, roomIndex(goal)});
  }
  while (!open.empty()) {
    const auto [cost, index] = open.top();
    open.pop();
    if (cost != costs[static_cast<size_t>(index)]) continue;  // a dearer way found earlier
    const Room room = roomOfIndex(index);
    for (int32_t facing = 1; facing <= 4; ++facing) {
      const Room from = stepToward(room, facing);
      // This also drops neighbours beyond the floor's edge. A room with an obstacle that is not a
      // goal keeps NoWay, so no way leads through it.
      if (!enterable(from)) continue;
      const int step = stepCost(from, room);
      // The step is priced from the neighbour into this room, the direction the hero will walk. If
      // the room next to the goal is reached by a closed door from its own neighbour, the costs
      // run 0, 1, 62.
      if (step < 0 || cost + step >= costs[at(from)]) continue;
      costs[at(from)] = cost + step;
      open.push({cost + step, roomIndex(from)});
    }
  }
  return costs;
}

HeroPlace heroPlace(int32_t x, int32_t z) {
  // World z is zero or negative on the floor; turned positive, it divides into rooms and leaves
  // offsets that grow southwards.
  const int32_t az = -z;
  HeroPlace place;
  place.near = {x / CellSize, az / CellSize};
  place.far = place.near;
  const int32_t offX = x % CellSize, offZ = az % CellSize;
  // A step can carry the hero just past a corner he walks through: that close, he is there.
  if (offX != 0 && offX <= AtCorner) return {place.near, place.near};
  // Just short of the next corner counts as being there: with 40 units left to go east, the place
  // is the eastern room, not the one whose cell he is still in.
  if (offX != 0 && CellSize - offX <= AtCorner)
    return {Room{place.near.x + 1, place.near.z}, Room{place.near.x + 1, place.near.z}};
  if (offZ != 0 && offZ <= AtCorner) return {place.near, place.near};
  if (offZ != 0 && CellSize - offZ <= AtCorner)
    return {Room{place.near.x, place.near.z + 1}, Room{place.near.x, place.near.z + 1}};
  // Between corners, near is the west or north end, hence Left or Up towards it, and the two
  // distances add up to CellSize. With no offset at all, far stays equal to near and the distances
  // stay 0.
  if (offX != 0) {
    place.far = {place.near.x + 1, place.near.z};
    place.toNear = offX;
    place.toFar = CellSize - offX;
    place.towardNear = Facing::Left;
    place.towardFar = Facing::Right;
  } else if (offZ != 0) {
    place.far = {place.near.x, place.near.z + 1};
    place.toNear = offZ;
    place.toFar = CellSize - offZ;
    place.towardNear = Facing::Up;
    place.towardFar = Facing::Down;
  }
  return place;
}

namespace {

int costOf(const RoomCosts& costs, Room room) { return isInnerRoom(room) ? costs[at(room)] : NoWay; }

}  // namespace

// Between two rooms this is the smaller of the two whole-room costs; the distance left to the
// corner is not added.
int costFrom(const RoomCosts& costs, const HeroPlace& place) {
  if (place.near == place.far) return costOf(costs, place.near);
  const int n = costOf(costs, place.near), f = costOf(costs, place.far);
  return n < f ? n : f;
}

Facing arrowAlong(const FloorRoutes& routes, const RoomCosts& costs, const HeroPlace& place, bool& stuck) {
  stuck = false;
  if (place.near == place.far) {
    const int here = costOf(costs, place.near);
    if (here == 0) return Facing::None;
    Facing best = Facing::None;
    int bestCost = NoWay;
    for (int32_t facing = 1; facing <= 4; ++facing) {
      const Room next = stepToward(place.near, facing);
      const int step = routes.stepCost(place.near, next);
      // A cheap neighbour may lie behind a wall or a shut door, so the step is checked as well as
      // the cost. An open neighbour at 5 totals 6 and beats one at 2 behind a closed door, which
      // totals 63.
      if (step < 0 || costOf(costs, next) >= NoWay) continue;
      const int total = step + costOf(costs, next);
      if (total < bestCost) {
        bestCost = total;
        best = static_cast<Facing>(facing);
      }
    }
    stuck = best == Facing::None;
    return best;
  }
  // Between two rooms: on to whichever end is cheaper, counting the way to it.
  const int64_t viaNear = int64_t{costOf(costs, place.near)} * CellSize + place.toNear;
  // Room costs are scaled to world units so that the distance to each end can be added, in 64 bits
  // because NoWay is already 2^20. A difference of one in cost outweighs any distance along the
  // line; with equal costs the closer end wins.
  const int64_t viaFar = int64_t{costOf(costs, place.far)} * CellSize + place.toFar;
  // Only when both ends are without a way is the hero stuck; a single blocked end simply loses the
  // comparison.
  if (viaNear >= int64_t{NoWay} * CellSize && viaFar >= int64_t{NoWay} * CellSize) {
    stuck = true;
    return Facing::None;
  }
  return viaNear <= viaFar ? place.towardNear : place.towardFar;
}
