#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "carving.h"
#include "dungeon/floor_data.h"
#include "plan.h"
#include "random.h"

// Where among the candidate rooms a thing goes, by rooms walked from a reference
// room (the up stairs unless given).
enum class Pick { Far, Near, Middle, Spread };

// Lays out one floor: zones, their carving and joins, doors, stairs and things, then
// writes it into the floor data. Things that stop the hero (crystals, the coin, the
// save stone) go where they cut nothing off, in dead ends when there are any.
class FloorBuilder {
 public:
  FloorBuilder(FloorData& data, int floor, uint64_t seed);

  Plan plan;
  Random random;

  int floor() const { return floor_; }
  Room up() const { return up_; }

  // A new zone of the given rooms (taken from the zones they were in); zone 0 is the rest.
  int zone(const Rect& rect);
  int zone(const std::vector<Room>& rooms);

  // Opens `count` walls between two zones.
  void link(int a, int b, int count = 1);
  // A door on the wall line between two rooms, walked through from front into back.
  void doorAt(Room front, Room back);

  // Puts a door on a wall line that is the only way into rooms beyond it: between
  // smallest and largest of them, none holding the up stairs or a thing, and (when
  // given) all among the rooms of `within`. Returns the rooms behind it, or none.
  // With `holding`, the rooms must take in that room (and the thing already in it).
  std::vector<Room> vaultDoor(int smallest, int largest, const std::vector<Room>& within = {},
                              std::optional<Room> holding = std::nullopt);
  // The rooms of the zone (of the whole floor when -1) not behind any door placed so far.
  std::vector<Room> openRooms(int zone = -1) const;

  void downStairs(int zone, Pick pick = Pick::Far);
  void downStairsAt(Room room);
  // The ...In forms put the thing among the given rooms and say whether one was free.
  bool downStairsIn(const std::vector<Room>& rooms, Pick pick = Pick::Far);
  bool crystalIn(const std::vector<Room>& rooms, Pick pick = Pick::Far, std::optional<Room> from = std::nullopt);
  bool coinIn(const std::vector<Room>& rooms, Pick pick = Pick::Far);
  bool keyIn(const std::vector<Room>& rooms, Pick pick = Pick::Far, std::optional<Room> from = std::nullopt);
  bool stoneIn(const std::vector<Room>& rooms, Pick pick = Pick::Near);
  bool circleIn(const std::vector<Room>& rooms, Pick pick = Pick::Middle);
  void crystalAt(Room room);
  void coinAt(Room room);
  void stoneAt(Room room, int32_t facing);
  void keyAt(Room room);
  void circleAt(Room room);

  // A room nothing may be put in (the stairs the next floor already has there).
  void keepFree(Room room) { free_.push_back(room); }

  // The front room of the door added last (to place its key far from it).
  Room lastDoorFront() const { return doors_.empty() ? up_ : doors_.back().a; }

  // Notes something the design could not do; finish then fails with it.
  void problem(std::string what);

  // Writes the floor into the data; false (with the reason) when the design met a
  // problem, such as a thing that found no room.
  bool finish(std::string& why);

 private:
  enum class Kind { Crystal, Coin, Stone, Key, Circle, Down };
  struct Thing {
    Kind kind;
    Room room;
    int32_t facing = 0;
  };

  bool blocks(Kind kind) const { return kind == Kind::Crystal || kind == Kind::Coin || kind == Kind::Stone; }
  bool taken(Room room) const;
  std::vector<Room> blockers() const;
  // Whether every free room stays reachable with one more blocker at this room.
  bool cutsNothing(Room room) const;
  std::optional<Room> choose(Kind kind, std::vector<Room> rooms, Pick pick, std::optional<Room> from);
  // Places the thing; a failure is noted as a problem of the floor unless `tryOnly`.
  bool place(Kind kind, const std::vector<Room>& rooms, Pick pick, std::optional<Room> from, bool tryOnly = false);
  // The rooms cut off from the up stairs when the wall line is shut.
  std::vector<Room> beyond(Edge edge) const;
  void placeAt(Kind kind, Room room, int32_t facing = 0);
  int32_t approachFacing(Room room) const;

  FloorData& data_;
  int floor_;
  Room up_;
  int zones_ = 1;
  std::vector<Edge> doors_;                // a: front room, b: back room
  std::vector<std::vector<Room>> behind_;  // the rooms behind each door found by vaultDoor
  std::vector<Thing> things_;
  std::vector<Room> free_;
  std::vector<std::string> problems_;
};
