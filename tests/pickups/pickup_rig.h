#pragma once

// A floor set up the way EnterFloor sets it, with the game's services on recordings:
// the pickups' tests place the hero, run the updates they need and read the sounds.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/game_state.h"
#include "models/effect_system.h"
#include "pickups/coin.h"
#include "pickups/crystal_set.h"
#include "pickups/door_set.h"
#include "pickups/key_set.h"
#include "pickups/magic_circle.h"
#include "pickups/save_stone.h"
#include "pickups/soul_set.h"
#include "platform/sound_system.h"
#include "player/player.h"
#include "support/game_rig.h"

namespace rig {

class PickupFloor : public ::testing::Test {
 protected:
  void SetUp() override {
    player.newGame();
    soundSystem.crossFadeState = 0;  // the game never resets it; each test starts it idle
  }

  // Every pickup table of `floor` from the floor tables and the saved progress.
  void enterFloor(int32_t floor) {
    currentFloor = floor;
    effectSystem.reset();
    soulSet.setUpFloor();
    doorSet.setUpFloor(floor);
    magicCircle.setUpFloor(floor);
    keySet.setUpFloor(floor);
    crystalSet.setUpFloor(floor);
    player.setUpFloor();
    coin.setUpFloor(floor);
    saveStone.setUpFloor(floor);
    clearSounds();
  }

  void placeHero(int32_t x, int32_t z, Facing facing = Facing::Down) {
    player.posX = x;
    player.posZ = z;
    player.facing = facing;
  }

  void clearSounds() { rig_.audio->clearEvents(); }
  std::vector<std::string> sounds() const { return rig_.sounds(); }
  int played(const std::string& file) const {
    const std::vector<std::string> all = sounds();
    return static_cast<int>(std::count(all.begin(), all.end(), "play " + file));
  }

  // The active effects of a kind.
  static std::vector<Effect> effectsOf(EffectKind kind) {
    std::vector<Effect> out;
    for (const Effect& e : effectSystem.slots)
      if (e.active == 1 && e.kind == kind) out.push_back(e);
    return out;
  }

  GameRig rig_;
};

}  // namespace rig
