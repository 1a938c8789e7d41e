#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/grid.h"

// Everything a save holds, in the order of the file. A save is read into one of these
// and checked whole before any of the game's tables is touched.
struct SaveImage {
  int32_t header[4] = {};  // currentFloor, keysHeld, crystalsBroken, coinsCollected
  int32_t hero[7] = {};    // posX, posY, posZ, opacity, level, hp, soulPoints
  int32_t crystals[FloorCount][CrystalSlots] = {};
  int32_t doors[FloorCount][DoorSlots] = {};
  int32_t keys[FloorCount][KeySlots] = {};
  int32_t coins[FloorCount] = {};
  int32_t explored[FloorCount * FloorCells] = {};
};

// The game as it stands, saved on floor `floor`; and a save put back into the game's
// tables and the hero (nothing else).
void captureGame(int32_t floor, SaveImage& out);
void restoreGame(const SaveImage& save);

// The save's text: 1231 lines of fixed-width fields, each ending in a line feed.
std::string formatSave(const SaveImage& save);

// Reads the text of a save, lines ending in LF or CR LF. False, with `why` saying what
// is wrong, for anything but the 1231 lines of the layout with every field in its
// place: a file cut short, text after the last value, a field that is no number.
bool parseSave(std::string_view text, SaveImage& out, std::string& why);

// Whether every value of a save is one the game can hold: the floor 1 .. 50, the hero
// at a place he can stand at on it, hit and soul points 0 .. 100, the counters no more
// than the game's keys, crystals and coins, every table value in its range. False with
// `why` saying which is not.
bool checkSave(const SaveImage& save, std::string& why);
