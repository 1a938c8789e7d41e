#include "app/save_file.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "core/game_state.h"
#include "core/saved_progress.h"
#include "app/stairs_setup.h"
#include "player/player.h"

namespace {

// Everything a save holds, read into here first so a damaged file changes nothing.
struct SaveImage {
  int32_t header[4] = {};  // currentFloor, keysHeld, crystalsBroken, coinsCollected
  int32_t hero[7] = {};    // posX, posY, posZ, opacity, level, hp, soulPoints
  int32_t crystals[FloorCount][3] = {};
  int32_t doors[FloorCount][10] = {};
  int32_t keys[FloorCount][3] = {};
  int32_t coins[FloorCount] = {};
  int32_t explored[FloorCount * FloorCells] = {};
};

void writeRow(std::FILE* file, const int32_t* values, int count) {
  for (int i = 0; i < count; ++i) std::fprintf(file, "%2d", values[i]);
  std::fputc('\n', file);
}

void writeImage(std::FILE* file, const SaveImage& s) {
  std::fprintf(file, "%4d%4d%4d%4d\n", s.header[0], s.header[1], s.header[2], s.header[3]);
  std::fprintf(file, "%8d%8d%8d%8d%8d%8d%8d\n", s.hero[0], s.hero[1], s.hero[2], s.hero[3], s.hero[4], s.hero[5],
               s.hero[6]);
  for (const auto& floor : s.crystals) writeRow(file, floor, 3);
  std::fputc('\n', file);
  for (const auto& floor : s.doors) writeRow(file, floor, 10);
  std::fputc('\n', file);
  for (const auto& floor : s.keys) writeRow(file, floor, 3);
  std::fputc('\n', file);
  writeRow(file, s.coins, FloorCount);
  std::fputc('\n', file);
  for (int row = 0; row < FloorCount * MapRows; ++row) writeRow(file, s.explored + row * MapColumns, MapColumns);
}

bool readValues(std::FILE* file, int32_t* values, int count) {
  for (int i = 0; i < count; ++i)
    if (std::fscanf(file, "%2d", &values[i]) != 1) return false;
  return true;
}

bool inRange(const int32_t* values, int count, int32_t low, int32_t high) {
  for (int i = 0; i < count; ++i)
    if (values[i] < low || values[i] > high) return false;
  return true;
}

// Reads the whole file; false when it is cut short or holds values the game cannot use.
bool readImage(std::FILE* file, SaveImage& s) {
  int32_t* h = s.header;
  int32_t* p = s.hero;
  if (std::fscanf(file, "%4d%4d%4d%4d", &h[0], &h[1], &h[2], &h[3]) != 4) return false;
  if (std::fscanf(file, "%8d%8d%8d%8d%8d%8d%8d", &p[0], &p[1], &p[2], &p[3], &p[4], &p[5], &p[6]) != 7) return false;
  if (!readValues(file, &s.crystals[0][0], FloorCount * 3) || !readValues(file, &s.doors[0][0], FloorCount * 10) ||
      !readValues(file, &s.keys[0][0], FloorCount * 3) || !readValues(file, s.coins, FloorCount) ||
      !readValues(file, s.explored, FloorCount * FloorCells))
    return false;
  // The floor and the hero's position index the floor tables and the map grid.
  return h[0] >= 1 && h[0] <= LastFloor && h[1] >= 0 && h[2] >= 0 && h[3] >= 0 &&  //
         p[0] >= 0 && p[0] <= 42000 && p[2] <= 0 && p[2] >= -27000 &&          //
         p[3] >= 0 && p[3] <= 1000 && p[4] >= 1 && p[5] >= 0 && p[5] <= 100 && p[6] >= 0 &&
         inRange(&s.crystals[0][0], FloorCount * 3, 0, 4) && inRange(&s.doors[0][0], FloorCount * 10, 0, 3) &&
         inRange(&s.keys[0][0], FloorCount * 3, 0, 1) && inRange(s.coins, FloorCount, 0, 1) &&
         inRange(s.explored, FloorCount * FloorCells, 0, 5);
}

void captureGame(int32_t floor, SaveImage& s) {
  int32_t header[4] = {floor, keysHeld, crystalsBroken, coinsCollected};
  int32_t hero[7] = {player.posX, player.posY, player.posZ, player.opacity, player.level, player.hp, player.soulPoints};
  std::memcpy(s.header, header, sizeof header);
  std::memcpy(s.hero, hero, sizeof hero);
  std::memcpy(s.crystals, crystalState, sizeof crystalState);
  std::memcpy(s.doors, doorState, sizeof doorState);
  std::memcpy(s.keys, keyPresent, sizeof keyPresent);
  std::memcpy(s.coins, coinPresent, sizeof coinPresent);
  std::memcpy(s.explored, exploredMap, sizeof exploredMap);
}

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

}  // namespace

bool writeSaveFile(int32_t floor, const std::string& path) {
  auto image = std::make_unique<SaveImage>();
  captureGame(floor, *image);
  const std::string temporary = path + ".new";
  std::FILE* file = std::fopen(temporary.c_str(), "w");
  bool written = file != nullptr;
  if (file != nullptr) {
    writeImage(file, *image);
    written = std::fflush(file) == 0 && std::ferror(file) == 0 && ::fsync(::fileno(file)) == 0;
    written = std::fclose(file) == 0 && written;
  }
  if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
    if (file != nullptr) std::remove(temporary.c_str());
    // The prompt has already sounded its confirmation; the player must not believe it.
    std::fprintf(stderr, "Morvane2: the game could not be saved to '%s'; the previous save is unchanged.\n",
                 path.c_str());
    return false;
  }
  return true;
}

int readSaveFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (file == nullptr) return 0;
  auto image = std::make_unique<SaveImage>();
  bool good = readImage(file, *image);
  std::fclose(file);
  if (!good) {
    const std::string kept = path + ".damaged";
    bool moved = std::rename(path.c_str(), kept.c_str()) == 0;
    std::fprintf(stderr, "Morvane2: the saved game '%s' is damaged and cannot be continued%s; starting a new game.\n",
                 path.c_str(), moved ? (" (it was kept as '" + kept + "')").c_str() : "");
    return 0;
  }
  restoreGame(*image);
  setUpStairs(currentFloor);
  return 1;
}
