/*
 * Proves floor by floor that the game can be finished, collecting broken rules and a summary of
 * each floor. For every floor a FloorWalk answers what can be reached with a given set of open
 * doors; study applies the floor's own rules, and doorChoices lists the door sets a player could
 * end up with. carryKeys then reduces those sets to the fewest keys he can bring to the next
 * floor, so floors must be taken in order from 1. The last floor has its own checks, which use the
 * totals carried down to it.
 */
#include "dungeon/floor_playthrough.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <string>

#include "dungeon/floor_walk.h"

namespace {

using Violations = std::vector<FloorViolation>;

// Floor 50's monsters appear at fixed rooms.
constexpr Room BossRoom{9, 9};
constexpr Room DogRoom{15, 2};
// Marks a key total that no route produces. Half of INT_MAX leaves room for adding a floor's few
// keys without overflow.
constexpr int Never = INT_MAX / 2;

size_t at(int value) { return static_cast<size_t>(value); }
// isInnerRoom must come first: a room outside the inner grid counts as out of reach, and its index
// is never looked up.
bool has(const RoomSet& rooms, Room room) { return isInnerRoom(room) && rooms.test(at(roomIndex(room))); }

// Something a floor needs reached that is out of reach.
struct Missing {
  std::string what;
  Room room;
};

int keysIn(const FloorLayout& L, int floor, const RoomSet& reach) {
  int keys = 0;
  for (size_t s = 0; s < KeySlots; ++s)
    if (L.keyInitial[at(floor)][s] != 0 && has(reach, {L.keyX[at(floor)][s], L.keyZ[at(floor)][s]})) ++keys;
  return keys;
}

// The floor's down stairs, if it has any.
std::optional<Room> downStairs(const FloorLayout& L, int floor) {
  // Staircase entries are shifted by one: the down stairs of floor 3 are entry 4. The last floor
  // never has any.
  if (floor >= LastFloor || L.stairPresent[at(floor) + 1] == 0) return std::nullopt;
  return Room{L.stairX[at(floor) + 1], L.stairZ[at(floor) + 1]};
}

// Lists what is out of reach with the doors in open opened; an empty list means the floor can be
// finished. Stairs, keys and the circle need the hero in their own room, while crystals, the coin
// and the stone only need to be touchable from a room he reaches, which also depends on the open
// doors.
std::vector<Missing> missingWith(const FloorData& data, const FloorWalk& walk, DoorMask open, const RoomSet& reach) {
  const auto& L = data.layout;
  const auto f = at(walk.floor());
  std::vector<Missing> missing;
  const auto down = downStairs(L, walk.floor());
  if (down && !has(reach, *down)) missing.push_back({"the down stairs cannot be reached", *down});
  for (size_t s = 0; s < KeySlots; ++s) {
    const Room room{L.keyX[f][s], L.keyZ[f][s]};
    if (L.keyInitial[f][s] != 0 && !has(reach, room))
      missing.push_back({"key slot " + std::to_string(s) + " cannot be reached", room});
  }
  for (size_t s = 0; s < CrystalSlots; ++s) {
    const Room room{L.crystalX[f][s], L.crystalZ[f][s]};
    if (L.crystalPresent[f][s] != 0 && !walk.touchable(room, reach, open))
      missing.push_back(
          {"crystal slot " + std::to_string(s) + " cannot be struck from any room the hero reaches", room});
  }
  const Room coin{L.coinX[f], L.coinZ[f]};
  if (L.coinInitial[f] != 0 && !walk.touchable(coin, reach, open))
    missing.push_back({"the coin cannot be struck from any room the hero reaches", coin});
  const Room stone{L.stoneX[f], L.stoneZ[f]};
  if (L.stoneFacing[f] != 0 && !walk.touchable(stone, reach, open))
    missing.push_back({"the save stone cannot be reached to save", stone});
  const Room circle{L.circleX[f], L.circleZ[f]};
  if (L.circlePresent[f] != 0 && !has(reach, circle)) missing.push_back({"the magic circle cannot be reached", circle});
  return missing;
}

// One set of doors the player may have opened on a floor, and what it leaves him.
struct DoorChoice {
  // Bit i stands for entry i of walk.doors(), which need not be door slot i.
  DoorMask open = 0;
  int net = 0;            // keys reachable on the floor minus the doors opened
  bool down = false;      // the down stairs are in reach
  bool finished = false;  // everything the floor needs is in reach
};

// Translates mask bits back to slot numbers: mask 5 over doors in slots 0, 1 and 2 gives "door
// slot 0 and 2".
std::string doorList(const FloorWalk& walk, DoorMask open) {
  if (open == 0) return "no door";
  std::string text;
  for (size_t i = 0; i < walk.doors().size(); ++i) {
    if ((open & (DoorMask{1} << i)) == 0) continue;
    text += text.empty() ? "door slot " : " and ";
    text += std::to_string(walk.doors()[i].slot);
  }
  return text;
}

const char* facingName(int32_t facing) {
  switch (facing) {
    case 1: return "up";
    case 2: return "right";
    case 3: return "down";
    default: return "left";
  }
}

// The shortest walk from the up stairs to the down stairs when the hero brings `carried`
// keys, picks up the floor's keys as he passes them and spends one on each closed door
// in his way: a search over rooms, keys picked up and doors opened.
int keyedWalk(const FloorData& data, const FloorWalk& walk, int carried) {
  const auto& L = data.layout;
  const auto f = at(walk.floor());
  const auto down = downStairs(L, walk.floor());
  const size_t doors = walk.doors().size();
  // Answers -1 when there is no walk to measure. The door limit also protects the index below,
  // which has room for only three door bits.
  if (!down || doors > MostDoorsPerFloor || !isInnerRoom(walk.start()) || walk.blocked(walk.start())) return -1;
  auto keysAt = [&](Room room) {
    unsigned mask = 0;
    for (size_t s = 0; s < KeySlots; ++s)
      if (L.keyInitial[f][s] != 0 && Room{L.keyX[f][s], L.keyZ[f][s]} == room) mask |= 1u << s;
    return mask;
  };
  constexpr unsigned KeyStates = 1u << KeySlots, DoorStates = 1u << MostDoorsPerFloor;
  struct State {
    Room room;
    unsigned keys, open;
  };
  // Gives each state its own number: room index 2, keys 1 and open 3 become (2 * 8 + 1) * 8 + 3 =
  // 139.
  auto index = [&](const State& s) {
    return (static_cast<size_t>(roomIndex(s.room)) * KeyStates + s.keys) * DoorStates + s.open;
  };
  std::vector<int> distance(RoomCount * KeyStates * DoorStates, -1);
  std::vector<State> queue{{walk.start(), keysAt(walk.start()), 0}};
  distance[index(queue[0])] = 0;
  // Breadth first, each step costing 1, so the first time the down stairs come off the queue their
  // distance is the shortest. The loop uses an index and copies the state because push_back may
  // move the queue's storage.
  for (size_t head = 0; head < queue.size(); ++head) {
    const State s = queue[head];
    const int here = distance[index(s)];
    if (s.room == *down) return here;
    // Keys in hand follow from the state and need no field of their own: 1 carried, 2 picked up
    // and 1 door opened leave 2.
    const int held = carried + std::popcount(s.keys) - std::popcount(s.open);
    for (int32_t facing = 1; facing <= 4; ++facing) {
      const Room next = stepToward(s.room, facing);
      // Passability is asked with every door open, so only walls stop the hero here; closed doors
      // are charged for below.
      if (!walk.passable(s.room, next, (DoorMask{1} << doors) - 1) || walk.blocked(next)) continue;
      State t{next, s.keys | keysAt(next), s.open};
      const int door = walk.doorBetween(s.room, next);
      // A door already opened in this state costs nothing to pass again; otherwise it takes a key,
      // and without one this step is dropped.
      if (door >= 0 && (s.open & (1u << door)) == 0) {
        if (held < 1) continue;
        t.open |= 1u << door;
      }
      if (distance[index(t)] >= 0) continue;
      distance[index(t)] = here + 1;
      queue.push_back(t);
    }
  }
  return -1;
}

// Keeps references to the floor data and the violation list, so both must outlive it.
class Playthrough {
 public:
  Playthrough(const FloorData& data, Violations& out, int through) : data_(data), out_(out), through_(through) {}

  std::vector<FloorProgress> run() {
    std::vector<FloorProgress> floors;
    // The hero reaches floor 1 with no keys and nothing left behind, so only entry 1 starts with a
    // real total.
    int keys[2] = {Never, 0};  // fewest keys carried in: [0] something above unfinished, [1] all finished
    for (int floor = 1; floor <= through_; ++floor) {
      const FloorWalk walk(data_, floor);
      FloorProgress progress = study(walk);
      // Must be read before carryKeys replaces the totals with those for the next floor. It is -1
      // when no route arrives with everything finished, and the walk below then counts 0 keys.
      progress.keysOnArrival = keys[1] < Never ? keys[1] : -1;
      progress.stairsWalk = keyedWalk(data_, walk, std::max(progress.keysOnArrival, 0));
      const auto choices = doorChoices(walk);
      if (floor < LastFloor) {
        carryKeys(walk, choices, keys);
      } else {
        lastFloor(walk, keys);
      }
      floors.push_back(progress);
    }
    return floors;
  }

 private:
  void add(int floor, std::optional<Room> room, std::string rule) {
    out_.push_back({floor, room, {}, std::move(rule)});
  }

  // The floor's own rules, with every door it can open opened.
  FloorProgress study(const FloorWalk& walk) {
    const int floor = walk.floor();
    const auto& L = data_.layout;
    const auto f = at(floor);
    const auto& doors = walk.doors();
    // One bit for each door: two doors give (1 << 2) - 1 = 3.
    const DoorMask every = (DoorMask{1} << doors.size()) - 1;
    const DoorMask open = walk.openable(every);
    const RoomSet reach = walk.reach(open);

    for (size_t i = 0; i < doors.size(); ++i) {
      const DoorMask bit = DoorMask{1} << i;
      const auto& d = doors[i];
      if ((open & bit) == 0) {
        add(floor, d.room, "door slot " + std::to_string(d.slot) + " can never be reached");
        continue;
      }
      // The front room must be reachable while this door stays shut and the others open as far as
      // they can. Otherwise the hero only gets there through the door itself, from behind.
      const RoomSet before = walk.reach(walk.openable(every & ~bit));
      if (!has(before, d.front))
        add(floor, d.front,
            "door slot " + std::to_string(d.slot) + " faces " + facingName(L.doorFacing[f][at(d.slot)]) +
                ", but the hero comes to it from the other side");
    }
    for (const auto& m : missingWith(data_, walk, open, reach)) add(floor, m.room, m.what);
    // The facing is tested only when the stone can be touched at all, since missingWith has
    // already reported an unreachable one.
    const Room stone{L.stoneX[f], L.stoneZ[f]};
    if (L.stoneFacing[f] != 0 && walk.touchable(stone, reach, open) &&
        !walk.touchable(stone, reach, open, L.stoneFacing[f]))
      add(floor, stone,
          std::string("the save stone faces ") + facingName(L.stoneFacing[f]) +
              ", away from where the hero stands to use it");
    for (int i = 0; i < RoomCount; ++i) {
      const Room room = roomOfIndex(i);
      if (!walk.blocked(room) && !reach.test(at(i)))
        add(floor, room, "this room cannot be reached even with every door open");
    }

    FloorProgress p;
    p.floor = floor;
    p.doors = static_cast<int>(doors.size());
    for (size_t s = 0; s < KeySlots; ++s) p.keys += L.keyInitial[f][s] != 0 ? 1 : 0;
    for (size_t s = 0; s < CrystalSlots; ++s) p.crystals += L.crystalPresent[f][s] != 0 ? 1 : 0;
    p.coin = L.coinInitial[f] != 0;
    p.stone = L.stoneFacing[f] != 0;
    p.circle = L.circlePresent[f] != 0;
    p.rooms = static_cast<int>(reach.count());
    // Rooms in reach with every possible door open, less those in reach with none open.
    p.behindDoors = p.rooms - static_cast<int>(walk.reach(0).count());
    // The span counts grid steps straight across, ignoring walls, so a real walk can be longer but
    // not shorter.
    if (const auto down = downStairs(L, floor))
      p.stairsSpan = std::abs(down->x - walk.start().x) + std::abs(down->z - walk.start().z);
    return p;
  }

  // Every set of doors the player can have opened on the floor, whatever keys allow.
  std::vector<DoorChoice> doorChoices(const FloorWalk& walk) {
    std::vector<DoorChoice> choices;
    const size_t count = walk.doors().size();
    if (count > MostDoorsPerFloor) return choices;  // reported by the floor rules
    for (DoorMask open = 0; open < (DoorMask{1} << count); ++open) {
      // Keeps a set only if its doors can all be reached using no others. With door 1 behind door
      // 0, mask 2 is dropped and mask 3 is kept.
      if (walk.openable(open) != open) continue;
      const RoomSet reach = walk.reach(open);
      const auto missing = missingWith(data_, walk, open, reach);
      DoorChoice c;
      c.open = open;
      // Can be negative: one key in reach and two doors opened give -1.
      c.net = keysIn(data_.layout, walk.floor(), reach) - std::popcount(open);
      const auto down = downStairs(data_.layout, walk.floor());
      c.down = down && has(reach, *down);
      c.finished = missing.empty();
      choices.push_back(c);
    }
    return choices;
  }

  // Keys are fungible and every room once reached stays reachable, so what a player
  // holds is the keys he can pick up on the floors he can get to, less the doors he has
  // opened there. He is stuck exactly when that is none and the way on is shut.
  void carryKeys(const FloorWalk& walk, const std::vector<DoorChoice>& choices, int keys[2]) {
    // Totals for the next floor are gathered apart, so that every door set of this floor starts
    // from the same arrival totals.
    int next[2] = {Never, Never};
    for (const auto& c : choices) {
      for (int finished = 0; finished < 2; ++finished) {
        if (keys[finished] >= Never) continue;
        const int held = keys[finished] + c.net;
        if (c.down) {
          // Only a player who arrived with everything finished and finishes this floor too counts
          // as finished; anything skipped once moves him to entry 0 for good. The smaller total is
          // kept because it is the hardest case.
          int& slot = next[finished && c.finished ? 1 : 0];
          slot = std::min(slot, held);
        } else if (held < 1) {
          add(walk.floor(), {},
              "arriving with " + std::to_string(keys[finished]) + " key(s) to spare and opening " +
                  doorList(walk, c.open) +
                  ", the hero is left without a key while the down stairs lie behind a closed door");
          // One report for a door set is enough, even if both arrival totals would be stuck.
          break;
        }
      }
    }
    keys[0] = next[0];
    keys[1] = next[1];
  }

  void lastFloor(const FloorWalk& walk, const int keys[2]) {
    const int floor = walk.floor();
    if (keys[1] < Never && keys[1] < 2)
      add(floor, {}, "the hero can arrive with only " + std::to_string(keys[1]) + " key(s); the two doors need two");
    const auto& doors = walk.doors();
    // The checks below use doors[0] and doors[1] and the masks 1 for door 0 and 3 for both, so
    // they make sense only with exactly these doors.
    if (doors.size() != 2 || doors[0].slot != 0 || doors[1].slot != 1) {
      add(floor, {}, "the boss floor needs its two doors in slots 0 and 1");
      return;
    }
    const RoomSet shut = walk.reach(0);
    // The poorer of the two arrivals decides, whether or not he finished the floors above.
    const int fewest = std::min(keys[0], keys[1]);
    if (fewest < Never && fewest + keysIn(data_.layout, floor, shut) < 1)
      add(floor, {}, "the hero can arrive with no key and find none before door 0");
    if (walk.openable(1) != 1) add(floor, doors[0].front, "door 0 cannot be reached from the up stairs");
    const RoomSet afterBoss = walk.reach(1);
    if (has(shut, BossRoom)) add(floor, BossRoom, "the boss's room can be reached without opening door 0");
    if (!has(afterBoss, BossRoom)) add(floor, BossRoom, "the boss's room cannot be reached once door 0 is open");
    if (has(afterBoss, DogRoom)) add(floor, DogRoom, "the dog can be reached without opening door 1");
    if (!has(walk.reach(3), DogRoom)) add(floor, DogRoom, "the dog cannot be reached once both doors are open");
    if (keysIn(data_.layout, floor, afterBoss) < 1)
      add(floor, {}, "the way up closes once door 0 is open, so a key for door 1 must lie in reach by then");
  }

  const FloorData& data_;
  Violations& out_;
  int through_;
};

}  // namespace

std::vector<FloorProgress> checkPlaythrough(const FloorData& data, std::vector<FloorViolation>& violations,
                                            int throughFloor) {
  // The clamp keeps the floor loop inside the tables: 0 or less checks nothing and returns an
  // empty list, and more than 50 stops at 50.
  return Playthrough(data, violations, std::clamp(throughFloor, 0, LastFloor)).run();
}
