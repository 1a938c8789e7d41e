#pragma once

#include <vector>

#include "dungeon/floor_data.h"
#include "dungeon/floor_violation.h"

// What the walk through one floor comes to.
struct FloorProgress {
  int floor = 0;
  int doors = 0;
  int keys = 0;
  int crystals = 0;
  bool coin = false;
  bool stone = false;
  bool circle = false;
  int rooms = 0;          // rooms the hero can walk once every door is open
  int behindDoors = 0;    // of those, the rooms he reaches only through a door
  int stairsWalk = -1;    // the shortest walk from the up to the down stairs, fetching keys
                          // for the doors on the way; -1 on floor 50
  int stairsSpan = 0;     // the same as the crow flies (rooms across plus rooms down)
  int keysOnArrival = 0;  // the fewest keys a hero who finished every floor above can carry in
  bool playable = false;  // no rule broken on this floor (set by checkFloors)
};

// Proves, with the hero's movement rules, that the game can be played through from
// floor 1 to the ending: from the up stairs of every floor the down stairs, every key,
// every crystal, the coin, the save stone and the magic circle can be reached; every
// door can be reached and is opened from the side it faces away from; no room is out
// of reach once every door is open; keys carry from floor to floor and each door costs
// one, and whatever doors the player spends them on, he is never left without a key
// while something he needs lies behind a closed door; the hero reaches floor 50 with
// the two keys its doors need; there the boss's room lies behind door 0, the dog's
// behind door 1, and a key for door 1 waits behind door 0, since the way back up
// closes once door 0 is open. Each broken rule is added to violations. Floors after
// throughFloor are left out.
std::vector<FloorProgress> checkPlaythrough(const FloorData& data, std::vector<FloorViolation>& violations,
                                            int throughFloor = LastFloor);
