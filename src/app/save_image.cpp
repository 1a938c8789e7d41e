// A save between the game and its file: taken from the game, checked, put back.
#include "app/save_image.h"

#include <cstring>

#include "core/game_state.h"
#include "core/saved_progress.h"
#include "dungeon/floor_layout.h"
#include "player/player.h"
#include "player/standing_place.h"

namespace {

// The highest height of the hero: standing 100, on the lift up to 4000 above the
// stairs' 350.
constexpr int32_t HighestHeroY = 4000 + 350;

// The things the floors 1 .. 50 hold in the whole game (entry 0 is never played).
struct GameTotals {
  int32_t keys = 0, crystals = 0, coins = 0;
};

// Counts from the starting layout, not from the current progress tables, so the limits stay the
// same however far the game has gone. Each nonzero slot counts as one thing, whatever its value.
GameTotals gameTotals() {
  GameTotals t;
  for (int f = 1; f <= LastFloor; ++f) {
    for (int k = 0; k < KeySlots; ++k) t.keys += floorLayout.keyInitial[f][k] != 0 ? 1 : 0;
    for (int k = 0; k < CrystalSlots; ++k) t.crystals += floorLayout.crystalPresent[f][k] != 0 ? 1 : 0;
    t.coins += floorLayout.coinInitial[f] != 0 ? 1 : 0;
  }
  return t;
}

// Both bounds are inclusive. The two-dimensional tables are passed by their first element and read
// row after row, so count must be the product of both dimensions.
bool allIn(const int32_t* values, int count, int32_t low, int32_t high) {
  for (int i = 0; i < count; ++i)
    if (values[i] < low || values[i] > high) return false;
  return true;
}

// Lets checkSave set its reason and return false in one statement; why is left untouched when a
// save passes.
bool fail(std::string& why, const char* what) {
  why = what;
  return false;
}

}  // namespace

// The floor comes from the caller; the rest is read from the live game. The order of the header
// and hero values is a contract: restoreGame reads them by index and checkSave unpacks them by
// position, so a change here must be made in all three.
void captureGame(int32_t floor, SaveImage& s) {
  const int32_t header[4] = {floor, keysHeld, crystalsBroken, coinsCollected};
  const int32_t hero[7] = {player.posX,  player.posY, player.posZ,      player.opacity,
                           player.level, player.hp,   player.soulPoints};
  std::memcpy(s.header, header, sizeof header);
  std::memcpy(s.hero, hero, sizeof hero);
  // The sizes are those of the game's tables, so each table in SaveImage needs the same
  // dimensions.
  std::memcpy(s.crystals, crystalState, sizeof crystalState);
  std::memcpy(s.doors, doorState, sizeof doorState);
  std::memcpy(s.keys, keyPresent, sizeof keyPresent);
  std::memcpy(s.coins, coinPresent, sizeof coinPresent);
  std::memcpy(s.explored, exploredMap, sizeof exploredMap);
}

// Checks nothing itself and overwrites the running game at once. readSaveFile therefore calls it
// only after parseSave and checkSave have both succeeded, and sets up the stairs afterwards from
// the currentFloor restored here.
void restoreGame(const SaveImage& s) {
  currentFloor = s.header[0];
  keysHeld = s.header[1];
  crystalsBroken = s.header[2];
  coinsCollected = s.header[3];
  player.posX = s.hero[0];
  player.posY = s.hero[1];
  player.posZ = s.hero[2];
  player.opacity = s.hero[3];
  player.level = s.hero[4];
  player.hp = s.hero[5];
  player.soulPoints = s.hero[6];
  std::memcpy(crystalState, s.crystals, sizeof crystalState);
  std::memcpy(doorState, s.doors, sizeof doorState);
  std::memcpy(keyPresent, s.keys, sizeof keyPresent);
  std::memcpy(coinPresent, s.coins, sizeof coinPresent);
  std::memcpy(exploredMap, s.explored, sizeof exploredMap);
}

// Used in both directions: writeSaveFile refuses to write an image that fails, and readSaveFile
// refuses to restore one. The first failed test gives the reason, and the image is never changed.
bool checkSave(const SaveImage& s, std::string& why) {
  const auto [floor, keys, crystals, coins] = s.header;
  const auto [x, y, z, opacity, level, hp, soulPoints] = s.hero;
  const GameTotals totals = gameTotals();
  // Comes before heroCanStandAt, which is then only asked about floors 1 to LastFloor.
  if (floor < 1 || floor > LastFloor) return fail(why, "the floor is not one of 1 to 50");
  // Holding exactly the total passes, as a player who has found everything must still be able to
  // save.
  if (keys < 0 || keys > totals.keys) return fail(why, "the keys held are more than the game has");
  if (crystals < 0 || crystals > totals.crystals) return fail(why, "the crystals struck are more than the game has");
  if (coins < 0 || coins > totals.coins) return fail(why, "the coins collected are more than the game has");
  if (!heroCanStandAt(floor, x, z)) return fail(why, "the hero is at a place he cannot stand at on that floor");
  // The upper limit leaves room for a hero riding the lift: 4350 passes, 4351 does not.
  if (y < 0 || y > HighestHeroY) return fail(why, "the hero's height is out of range");
  if (opacity < 0 || opacity > 1000) return fail(why, "the hero's opacity is out of range");
  if (level < 1 || level > 99999999) return fail(why, "the hero's level is not one its field holds");
  if (hp < 0 || hp > 100) return fail(why, "the hit points are not 0 to 100");
  if (soulPoints < 0 || soulPoints > 100) return fail(why, "the soul points are not 0 to 100");
  // A crystal is kept as standing or as fallen, never half-way down.
  for (int f = 0; f < FloorCount; ++f)
    for (int k = 0; k < CrystalSlots; ++k)
      if (s.crystals[f][k] != 0 && s.crystals[f][k] != 4) return fail(why, "a crystal's state is out of range");
  // Covers every floor's row, entry 0 included, so even the floor that is never played must hold
  // valid values.
  if (!allIn(&s.doors[0][0], FloorCount * DoorSlots, 0, 3)) return fail(why, "a door's state is out of range");
  if (!allIn(&s.keys[0][0], FloorCount * KeySlots, 0, 1)) return fail(why, "a key's mark is not 0 or 1");
  if (!allIn(s.coins, FloorCount, 0, 1)) return fail(why, "a coin's mark is not 0 or 1");
  if (!allIn(s.explored, FloorCount * FloorCells, 0, 5)) return fail(why, "an automap mark is out of range");
  return true;
}
