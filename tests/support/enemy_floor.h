#pragma once

// A floor in play for the monsters' tests: the floor's tables set up as entering it
// does, the hero standing where a test puts him, and monsters placed by hand.
#include <gtest/gtest.h>

#include "app/stairs_setup.h"
#include "core/game_state.h"
#include "core/random.h"
#include "dungeon/stairs_state.h"
#include "enemies/enemy_manager.h"
#include "enemies/fireballs.h"
#include "hud/screen_fade.h"
#include "models/effect_system.h"
#include "models/model.h"
#include "pickups/coin.h"
#include "pickups/crystal_set.h"
#include "pickups/door_set.h"
#include "pickups/save_stone.h"
#include "pickups/soul_set.h"
#include "player/player.h"
#include "support/game_rig.h"
#include "sys/input/dik_codes.h"

namespace rig {

class EnemyFloor : public ::testing::Test {
 protected:
  void SetUp() override { enter(1); }

  // Floor `floor` entered: its tables, every slot empty, the hero on its up stairs.
  void enter(int32_t floor) {
    floor_ = floor;
    currentFloor = floor;
    gameState = Play;
    setUpStairs(floor);
    effectSystem.reset();
    screenFade.reset();
    soulSet.setUpFloor();
    doorSet.setUpFloor(floor);
    crystalSet.setUpFloor(floor);
    player = Player{};
    player.newGame();
    player.setUpFloor();
    player.posX = upStairX;
    player.posZ = upStairZ;
    player.posY = 100;
    coin.setUpFloor(floor);
    saveStone.setUpFloor(floor);
    fireballs.reset();
    enemyManager = EnemyManager{};
    enemyManager.setUpFloor(nullptr, models_, floor);
    rig_.audio->clearEvents();
  }

  // Slot i occupied at (x, z), facing and turned that way, in `state`.
  void put(int i, int32_t x, int32_t z, Facing facing, EnemyState state = EnemyState::Walk) {
    EnemyManager& m = enemyManager;
    m.posX[i] = x;
    m.posZ[i] = z;
    m.posY[i] = 100;
    m.facing[i] = facing;
    m.state[i] = state;
    m.opacity[i] = 1000;
    m.yawDeg[i] = yawOf(facing);
  }

  static int32_t yawOf(Facing facing) {
    switch (facing) {
      case Facing::Up: return 180;
      case Facing::Right: return 270;
      case Facing::Left: return 90;
      default: return 0;
    }
  }

  void hero(int32_t x, int32_t z, Facing facing = Facing::Down, PlayerAction action = PlayerAction::Walk) {
    player.posX = x;
    player.posZ = z;
    player.facing = facing;
    player.action = action;
  }

  // How many of the sound `file` were played since the last clear.
  int played(const std::string& file) const {
    int n = 0;
    for (const std::string& s : rig_.sounds()) n += s == "play " + file || s == "music " + file;
    return n;
  }

  int activeEffects(EffectKind kind) const {
    int n = 0;
    for (const Effect& e : effectSystem.slots) n += e.active != 0 && e.kind == kind;
    return n;
  }

  // The next randomBelow(n) after seeding with `seed`, and the seed set again.
  static int32_t nextDraw(uint32_t seed, int32_t n) {
    seedRandom(seed);
    const int32_t r = randomBelow(n);
    seedRandom(seed);
    return r;
  }
  // A seed whose first randomBelow(n) is `value`.
  static uint32_t seedDrawing(int32_t n, int32_t value) {
    for (uint32_t seed = 1; seed < 100000; ++seed)
      if (nextDraw(seed, n) == value) return seed;
    ADD_FAILURE() << "no seed draws " << value << " of " << n;
    return 1;
  }

  rig::GameRig rig_;
  EnemyModels models_;
  int32_t floor_ = 1;
};

}  // namespace rig
