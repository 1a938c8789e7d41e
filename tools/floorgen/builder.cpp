/*
 * Builds one dungeon floor in memory and writes it to the shared FloorData at the end. Callers
 * mark zones and link them, close off parts with doors and put things in rooms; each choice
 * measures walks from the up stairs over the plan, doors and things as they stand, so the order of
 * calls shapes the result. All random choices draw on one stream seeded per floor. Failures are
 * mostly gathered as problems while building goes on, and finish, called last, reports the first
 * of them.
 */
#include "builder.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "dungeon/content_pattern.h"
#include "dungeon/door_position.h"
#include "dungeon/floor_walk.h"

namespace {
size_t at(int v) { return static_cast<size_t>(v); }
}  // namespace

// The multiplier keeps the floors of one seed and its neighbours on different random seeds. The up
// stairs are read from the layout, where finish for the floor above stores its down stairs, so
// that floor must be finished before this builder is made.
FloorBuilder::FloorBuilder(FloorData& data, int floor, uint64_t seed)
    : random(seed * 7919 + static_cast<uint64_t>(floor)), data_(data), floor_(floor) {
  up_ = {data.layout.stairX[at(floor)], data.layout.stairZ[at(floor)]};
}

// The number returned is the one the rooms were marked with, for use in link and openRooms; the
// counter then moves on, so the next call gets a new zone.
int FloorBuilder::zone(const Rect& rect) {
  plan.setZone(rect, zones_);
  return zones_++;
}

int FloorBuilder::zone(const std::vector<Room>& rooms) {
  for (const Room r : rooms) plan.setZone(r, zones_);
  return zones_++;
}

void FloorBuilder::link(int a, int b, int count) {
  // The leading :: reaches the free function, which the member's own name would otherwise hide.
  // Fewer openings than asked for is recorded as a problem, and building continues.
  if (::link(plan, a, b, random, count) < count)
    problems_.push_back("zones " + std::to_string(a) + " and " + std::to_string(b) + " do not touch");
}

// The wall is opened so that walks pass through the door. The order front, back matters: finish
// derives the door's facing from it. Rooms behind a door made directly here are not added to
// behind_.
void FloorBuilder::doorAt(Room front, Room back) {
  plan.setOpen(front, back, true);
  doors_.push_back({front, back});
}

bool FloorBuilder::taken(Room room) const {
  if (room == up_ || std::find(free_.begin(), free_.end(), room) != free_.end()) return true;
  return std::any_of(things_.begin(), things_.end(), [&](const Thing& t) { return t.room == room; });
}

std::vector<Room> FloorBuilder::blockers() const {
  std::vector<Room> rooms;
  for (const auto& t : things_)
    if (blocks(t.kind)) rooms.push_back(t.room);
  return rooms;
}

// Tries the room as one more obstacle. In a corridor A, B, C entered at A, blocking B cuts off C
// and is refused, while blocking the dead end C is accepted.
bool FloorBuilder::cutsNothing(Room room) const {
  auto blocked = blockers();
  blocked.push_back(room);
  const auto d = plan.distances(up_, blocked);
  for (int i = 0; i < RoomCount; ++i) {
    const Room r = roomOfIndex(i);
    if (d[at(i)] < 0 && std::find(blocked.begin(), blocked.end(), r) == blocked.end()) return false;
  }
  // Every thing that stops the hero, this one too, must keep a room to be acted on from.
  auto usable = [&](Room r, int32_t facing) {
    for (const Room n : plan.openNeighbours(r))
      if (d[at(roomIndex(n))] >= 0 && (facing == 0 || facingToward(r, n) == facing)) return true;
    return false;
  };
  // A stone must stay reachable from the side it faces, so a new obstacle can be refused for
  // spoiling an older stone. The new thing is tested with 0, meaning from any side, since a
  // stone's facing is picked only after its room.
  for (const auto& t : things_)
    if (blocks(t.kind) && !usable(t.room, t.kind == Kind::Stone ? t.facing : 0)) return false;
  return usable(room, 0);
}

// Faces the open neighbour with the shortest walk from the up stairs, so the hero meets the front
// first. Ties go to the first neighbour, and 0 comes back when none can be reached.
int32_t FloorBuilder::approachFacing(Room room) const {
  const auto d = plan.distances(up_, blockers());
  int32_t best = 0;
  int bestDistance = INT_MAX;
  for (const Room n : plan.openNeighbours(room)) {
    const int dist = d[at(roomIndex(n))];
    if (dist >= 0 && dist < bestDistance) bestDistance = dist, best = facingToward(room, n);
  }
  return best;
}

std::optional<Room> FloorBuilder::choose(Kind kind, std::vector<Room> rooms, Pick pick, std::optional<Room> from) {
  const auto d = plan.distances(from.value_or(up_), blockers());
  int far = 0;
  for (int v : d) far = std::max(far, v);
  // For spreading things out: rooms walked to the nearest thing or the up stairs.
  std::array<int, RoomCount> apart;
  // RoomCount is longer than any walk can be, so it stands for a room that no mark reaches.
  apart.fill(RoomCount);
  if (pick == Pick::Spread) {
    std::vector<Room> marks{up_};
    for (const auto& t : things_) marks.push_back(t.room);
    for (const Room m : marks) {
      const auto dm = plan.distances(m);
      for (size_t i = 0; i < apart.size(); ++i)
        if (dm[i] >= 0) apart[i] = std::min(apart[i], dm[i]);
    }
  }
  // Only a strictly better score replaces the best below, so shuffling first settles ties at
  // random.
  random.shuffle(rooms);
  std::optional<Room> best;
  long bestScore = LONG_MIN;
  for (const Room r : rooms) {
    if (taken(r)) continue;
    long score = 0;
    const int dist = d[at(roomIndex(r))];
    // Things that stop the hero must pass cutsNothing, and a dead end is worth as much to them as
    // 25 rooms of walking. Other things just need a room that can be walked to.
    if (blocks(kind)) {
      if (!cutsNothing(r)) continue;
      // Dead ends suit things that stop the hero; elsewhere they make him go round.
      score += plan.degree(r) == 1 ? 2500 : 0;
    } else if (dist < 0) {
      continue;
    }
    const int reachDist = dist >= 0 ? dist : far;
    // With far = 9, Middle aims at 4, so a room 6 away scores -200. Spread puts distance from
    // other things first and lets the walk decide between equals.
    switch (pick) {
      case Pick::Far: score += reachDist * 100; break;
      case Pick::Near: score -= reachDist * 100; break;
      case Pick::Middle: score -= std::abs(reachDist - far / 2) * 100; break;
      case Pick::Spread: score += apart[at(roomIndex(r))] * 100 + reachDist; break;
    }
    if (score > bestScore) bestScore = score, best = r;
  }
  return best;
}

bool FloorBuilder::place(Kind kind, const std::vector<Room>& rooms, Pick pick, std::optional<Room> from, bool tryOnly) {
  const auto room = choose(kind, rooms, pick, from);
  // With tryOnly the caller learns of the failure from the result alone and can try other rooms;
  // otherwise it becomes a problem that makes finish return false.
  if (!room) {
    if (!tryOnly) problems_.push_back("no room left for a thing of kind " + std::to_string(static_cast<int>(kind)));
    return false;
  }
  placeAt(kind, *room, kind == Kind::Stone ? approachFacing(*room) : 0);
  return true;
}

// Neither taken nor cutsNothing is consulted here, so callers naming a fixed room must make sure
// themselves that it is unused and blocks no way.
void FloorBuilder::placeAt(Kind kind, Room room, int32_t facing) { things_.push_back({kind, room, facing}); }

// Closes the edge on a copy of the plan and collects what the up stairs no longer reach. The
// result is empty on a connected floor when another way leads round.
std::vector<Room> FloorBuilder::beyond(Edge edge) const {
  Plan shut = plan;
  shut.setOpen(edge.a, edge.b, false);
  const auto d = shut.distances(up_);
  std::vector<Room> rooms;
  for (int i = 0; i < RoomCount; ++i)
    if (d[at(i)] < 0) rooms.push_back(roomOfIndex(i));
  return rooms;
}

// A negative zone means the whole floor. Rooms behind vault doors are left out, so things placed
// from this list can be reached without passing one.
std::vector<Room> FloorBuilder::openRooms(int zone) const {
  std::vector<Room> out;
  std::vector<Room> all;
  for (int i = 0; i < RoomCount; ++i)
    if (zone < 0 || plan.zone(roomOfIndex(i)) == zone) all.push_back(roomOfIndex(i));
  for (const Room r : all) {
    bool inside = false;
    for (const auto& rooms : behind_) inside = inside || std::find(rooms.begin(), rooms.end(), r) != rooms.end();
    if (!inside) out.push_back(r);
  }
  return out;
}

void FloorBuilder::problem(std::string what) { problems_.push_back(std::move(what)); }

std::vector<Room> FloorBuilder::vaultDoor(int smallest, int largest, const std::vector<Room>& within,
                                          std::optional<Room> holding) {
  const auto d = plan.distances(up_);
  std::vector<Edge> edges;
  for (int i = 0; i < RoomCount; ++i) {
    const Room a = roomOfIndex(i);
    // Each pair of neighbours turns up from both sides; comparing indices keeps it once.
    for (const Room n : plan.openNeighbours(a))
      if (roomIndex(n) > i) edges.push_back({a, n});
  }
  random.shuffle(edges);
  std::vector<Room> best;
  Edge bestEdge{};
  int bestScore = -1;
  for (const Edge& e : edges) {
    if (std::any_of(doors_.begin(), doors_.end(),
                    [&](const Edge& o) { return (o.a == e.a && o.b == e.b) || (o.a == e.b && o.b == e.a); }))
      continue;
    auto rooms = beyond(e);
    const int size = static_cast<int>(rooms.size());
    // Past the largest, a bigger part of the floor will do when nothing else does.
    if (size < smallest || size > std::max(largest, RoomCount / 4)) continue;
    auto holds = [&](Room r) { return std::find(rooms.begin(), rooms.end(), r) != rooms.end(); };
    if (holding && !holds(*holding)) continue;
    // Without holding, any thing already in the part rules it out. With it, things in that one
    // room are allowed, so a door can be closed around something placed earlier.
    if (std::any_of(things_.begin(), things_.end(), [&](const Thing& t) { return holds(t.room) && t.room != holding; }))
      continue;
    if (!within.empty() && std::any_of(rooms.begin(), rooms.end(), [&](Room r) {
          return std::find(within.begin(), within.end(), r) == within.end();
        }))
      continue;
    // Rooms already behind another door stay out, unless this door nests inside it.
    if (within.empty() && std::any_of(behind_.begin(), behind_.end(), [&](const std::vector<Room>& other) {
          return std::any_of(other.begin(), other.end(), holds);
        }))
      continue;
    // The room nearer the up stairs is the front, the side from which the hero arrives.
    const Room front = d[at(roomIndex(e.a))] < d[at(roomIndex(e.b))] ? e.a : e.b;
    const int score = (size <= largest ? 1000 : 1000 - size) + d[at(roomIndex(front))] + size;
    if (score > bestScore) bestScore = score, best = rooms, bestEdge = {front, front == e.a ? e.b : e.a};
  }
  if (best.empty()) {
    problems_.push_back("no wall line closes off " + std::to_string(smallest) + " to " + std::to_string(largest) +
                        " rooms");
    return best;
  }
  doorAt(bestEdge.a, bestEdge.b);
  // Remembered so that openRooms skips these rooms and later vault doors do not overlap them by
  // accident.
  behind_.push_back(best);
  return best;
}

void FloorBuilder::downStairs(int zone, Pick pick) { place(Kind::Down, openRooms(zone), pick, std::nullopt); }
// Like the other methods ending in In, this only tries: false means no room suited, and no problem
// is recorded.
bool FloorBuilder::downStairsIn(const std::vector<Room>& rooms, Pick pick) {
  return place(Kind::Down, rooms, pick, std::nullopt, true);
}
void FloorBuilder::downStairsAt(Room room) { placeAt(Kind::Down, room); }
bool FloorBuilder::crystalIn(const std::vector<Room>& rooms, Pick pick, std::optional<Room> from) {
  return place(Kind::Crystal, rooms, pick, from, true);
}
void FloorBuilder::crystalAt(Room room) { placeAt(Kind::Crystal, room); }
bool FloorBuilder::coinIn(const std::vector<Room>& rooms, Pick pick) {
  return place(Kind::Coin, rooms, pick, std::nullopt, true);
}
void FloorBuilder::coinAt(Room room) { placeAt(Kind::Coin, room); }
bool FloorBuilder::stoneIn(const std::vector<Room>& rooms, Pick pick) {
  return place(Kind::Stone, rooms, pick, std::nullopt, true);
}
void FloorBuilder::stoneAt(Room room, int32_t facing) { placeAt(Kind::Stone, room, facing); }
bool FloorBuilder::keyIn(const std::vector<Room>& rooms, Pick pick, std::optional<Room> from) {
  return place(Kind::Key, rooms, pick, from, true);
}
void FloorBuilder::keyAt(Room room) { placeAt(Kind::Key, room); }
bool FloorBuilder::circleIn(const std::vector<Room>& rooms, Pick pick) {
  return place(Kind::Circle, rooms, pick, std::nullopt, true);
}
void FloorBuilder::circleAt(Room room) { placeAt(Kind::Circle, room); }

bool FloorBuilder::finish(std::string& why) {
  int keys = 0, crystals = 0;
  for (const auto& t : things_) {
    keys += t.kind == Kind::Key ? 1 : 0;
    crystals += t.kind == Kind::Crystal ? 1 : 0;
  }
  // The slot arrays have fixed sizes, so this check must come before the writing below. On failure
  // the layout and map stay untouched, and this reason is given in place of earlier problems.
  if (keys > KeySlots || crystals > CrystalSlots || doors_.size() > static_cast<size_t>(MostDoorsPerFloor)) {
    why = "more keys, crystals or doors than a floor has slots for";
    return false;
  }
  auto& L = data_.layout;
  const auto f = at(floor_);
  plan.writeGrid(data_.map, floor_, data_.map, 1);
  for (int slot = 0; slot < EnemySlots; ++slot) L.enemyKind[f][at(slot)] = enemyKindFor(floor_, slot);
  // Slots are cleared before filling, so that unused ones hold zeros and not what an earlier
  // layout left there.
  L.doorX[f] = {}, L.doorZ[f] = {}, L.doorFacing[f] = {};
  for (size_t s = 0; s < doors_.size(); ++s) {
    const Edge& e = doors_[s];
    const int32_t facing = facingToward(e.a, e.b);
    // The stored position belongs to the north or west room of the two.
    const Room anchor = (facing == 1 || facing == 4) ? e.b : e.a;
    const auto c = doorCoordinates(anchor, facing);
    // The position comes from the anchor room, but the facing still runs from front to back, so
    // the door keeps its front whichever room anchors it.
    L.doorX[f][s] = c.doorX, L.doorZ[f][s] = c.doorZ, L.doorFacing[f][s] = facing;
  }
  L.keyX[f] = {}, L.keyZ[f] = {}, L.keyInitial[f] = {};
  L.crystalX[f] = {}, L.crystalZ[f] = {}, L.crystalPresent[f] = {};
  L.coinX[f] = L.coinZ[f] = L.coinInitial[f] = 0;
  L.stoneX[f] = L.stoneZ[f] = L.stoneFacing[f] = 0;
  L.circleX[f] = L.circleZ[f] = L.circlePresent[f] = 0;
  size_t key = 0, crystal = 0;
  // Keys and crystals take slots in the order they were placed. The other kinds have one slot
  // each, so a later one replaces an earlier.
  for (const auto& t : things_) {
    switch (t.kind) {
      case Kind::Key: L.keyX[f][key] = t.room.x, L.keyZ[f][key] = t.room.z, L.keyInitial[f][key] = 1, ++key; break;
      case Kind::Crystal:
        L.crystalX[f][crystal] = t.room.x, L.crystalZ[f][crystal] = t.room.z, L.crystalPresent[f][crystal] = 1,
        ++crystal;
        break;
      case Kind::Coin: L.coinX[f] = t.room.x, L.coinZ[f] = t.room.z, L.coinInitial[f] = 1; break;
      case Kind::Stone: L.stoneX[f] = t.room.x, L.stoneZ[f] = t.room.z, L.stoneFacing[f] = t.facing; break;
      case Kind::Circle: L.circleX[f] = t.room.x, L.circleZ[f] = t.room.z, L.circlePresent[f] = 1; break;
      // The down stairs are stored under the next floor, whose builder reads them as its up
      // stairs.
      case Kind::Down: L.stairX[f + 1] = t.room.x, L.stairZ[f + 1] = t.room.z, L.stairPresent[f + 1] = 1; break;
    }
  }
  // A floor with problems is still written, so that it can be looked at.
  if (!problems_.empty()) why = problems_.front();
  return problems_.empty();
}
