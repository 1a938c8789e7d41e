// Doors and keys: the door box and its state rule, the unlocking and opening frames,
// the boss floor's two doors, the key pick-up and the key animations.
#include <gtest/gtest.h>

#include "app/stairs_setup.h"
#include "core/saved_progress.h"
#include "dungeon/stairs_state.h"
#include "pickups/door_set.h"
#include "pickups/key_set.h"
#include "pickups/pickup_rig.h"
#include "platform/keyboard.h"
#include "platform/sound_system.h"
#include "sys/input/dik_codes.h"

namespace {

constexpr int32_t Closed = 0, Unlocking = 1, Opening = 2, Open = 3;

class Doors : public rig::PickupFloor {
 protected:
  // One door in slot `slot` of an otherwise empty floor, at (15000, -19500): the
  // opening south of room (6, 7), where floor 1 has its door.
  void oneDoor(int32_t facing, int slot = 0) {
    doorSet.setUpFloor(currentFloor);
    for (int s = 0; s < DoorSlots; ++s) doorSet.facing[s] = 0;
    doorSet.facing[slot] = facing;
    doorSet.x[slot] = 15000;
    doorSet.z[slot] = -19500;
    doorSet.state[slot] = Closed;
  }
};

TEST_F(Doors, TheBoxOfEachFacingStopsTheHeroOnItsEdgesAndNotPastThem) {
  enterFloor(2);
  struct Case {
    int32_t facing, dx, dz;  // the hero's offset from the door's x and abs z
    bool stopped;
  };
  // clang-format off
  const Case cases[] = {
      {1, -1550, -1550, true}, {1, 1550, 50, true}, {1, 1551, 0, false}, {1, 0, 51, false}, {1, 0, -1551, false},
      {2, -1550, -1550, true}, {2, 50, 1550, true}, {2, 51, 0, false}, {2, 0, 1551, false},
      {4, -1550, 1550, true},  {4, 51, 0, false},
      {3, -1880, -1880, true}, {3, 1880, 380, true}, {3, 1881, 0, false}, {3, 0, 381, false}, {3, 0, -1881, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    oneDoor(c.facing);
    keysHeld = 0;  // a closed door without a key only stops him
    placeHero(15000 + c.dx, -(19500 + c.dz));
    EXPECT_EQ(player.doorBlocks(2), c.stopped ? 1 : 999) << "facing " << c.facing << " at " << c.dx << ", " << c.dz;
    EXPECT_EQ(doorSet.state[0], Closed);
  }
}

TEST_F(Doors, WhatStopsTheHeroInsideTheBoxGoesByTheDoorsState) {
  enterFloor(2);
  struct Case {
    int32_t state, progress, keys;
    int32_t answer, stateAfter, keysAfter;
  };
  const Case cases[] = {
      {Closed, 0, 0, 1, Closed, 0},         // no key: it only stops him
      {Closed, 0, 1, 1, Unlocking, 0},      // the key turns; he is still stopped
      {Closed, 0, 2, 1, Unlocking, 1},      // one key of two spent
      {Unlocking, 0, 1, 1, Unlocking, 1},   // a second touch spends nothing
      {Opening, 1360, 1, 1, Opening, 1},    // not far enough open
      {Opening, 1400, 1, 999, Opening, 1},  // wide enough to pass
      {Open, 0, 1, 999, Open, 1},
  };
  for (const Case& c : cases) {
    oneDoor(1);
    doorSet.state[0] = c.state;
    doorSet.progress[0] = c.progress;
    keysHeld = c.keys;
    placeHero(15000, -19520);
    EXPECT_EQ(player.doorBlocks(2), c.answer) << "state " << c.state << " progress " << c.progress;
    EXPECT_EQ(doorSet.state[0], c.stateAfter);
    EXPECT_EQ(keysHeld, c.keysAfter);
    EXPECT_EQ(doorSet.blocks(0), c.answer == 1);
  }
}

TEST_F(Doors, TheKeyTurnsFiftyFramesAndTheDoorOpensOnFrame121PassableFromFrame85) {
  // Floor 1's door, walked into from the room south of it with Up held.
  gameState = Play;
  enterFloor(1);
  keysHeld = 1;
  placeHero(15000, -19560, Facing::Up);
  rig_.hold(sys::dik::Up);
  struct Seen {
    int32_t state, progress, posZ;
  };
  std::vector<Seen> frames(1);  // frames[n]: after frame n
  std::vector<int> keyTurnSounds, openSounds;
  for (int frame = 1; frame <= 125; ++frame) {
    clearSounds();
    player.update(keyboard, 1, nullptr, nullptr);
    doorSet.update(1);
    keySet.updateAnimations();
    frames.push_back({doorSet.state[0], doorSet.progress[0], player.posZ});
    if (played("doorkeyopen.wav")) keyTurnSounds.push_back(frame);
    if (played("dooropen.wav")) openSounds.push_back(frame);
    if (frame == 1) {
      // The key is spent and shown still by the hero, where his step touched the door.
      EXPECT_EQ(keysHeld, 0);
      EXPECT_EQ(keySet.animations[0].active, 1);
      EXPECT_EQ(keySet.animations[0].spin, 1);
      EXPECT_EQ(keySet.animations[0].x, 15001);
      EXPECT_EQ(keySet.animations[0].z, -19521);  // at the trial step that touched the door
    }
  }
  EXPECT_EQ(keyTurnSounds, std::vector<int>{1});
  EXPECT_EQ(openSounds, std::vector<int>{51});
  EXPECT_EQ(frames[1].state, Unlocking);
  EXPECT_EQ(frames[50].state, Unlocking);
  EXPECT_EQ(frames[51].state, Opening);
  EXPECT_EQ(frames[51].progress, 40);
  EXPECT_EQ(frames[85].progress, 1400);
  EXPECT_EQ(frames[120].state, Opening);
  EXPECT_EQ(frames[121].state, Open);
  EXPECT_EQ(frames[121].progress, 0);
  EXPECT_EQ(doorState[1][0], Open);
  // Stopped up to frame 85; the hero update of frame 86 finds the door wide enough.
  EXPECT_EQ(frames[85].posZ, -19560);
  EXPECT_EQ(frames[86].posZ, -19520);
  EXPECT_EQ(frames[87].posZ, -19480);
  // The door stays open for good: entering again finds it open.
  doorSet.setUpFloor(1);
  EXPECT_EQ(doorSet.state[0], Open);
}

TEST_F(Doors, ADoorLeftWhileItOpensIsClosedAgainAndItsKeyStaysSpent) {
  enterFloor(1);
  keysHeld = 1;
  placeHero(15000, -19520);
  ASSERT_EQ(player.doorBlocks(1), 1);
  for (int frame = 0; frame < 80; ++frame) doorSet.update(1);
  ASSERT_EQ(doorSet.state[0], Opening);
  EXPECT_EQ(doorState[1][0], Closed);
  doorSet.setUpFloor(1);
  EXPECT_EQ(doorSet.state[0], Closed);
  EXPECT_EQ(doorSet.progress[0], 0);
  EXPECT_EQ(keysHeld, 0);
}

TEST_F(Doors, TheBossFloorsDoorsWantEveryCrystalAndTheSecondTheBossFallen) {
  enterFloor(LastFloor);
  struct Case {
    int32_t crystals, slot, boss;
    bool unlocks;
  };
  const Case cases[] = {
      {99, 0, 0, false}, {99, 0, 1, false},  {99, 1, 1, false}, {101, 0, 1, false},
      {100, 0, 0, true}, {100, 1, 0, false}, {100, 1, 1, true},
  };
  for (const Case& c : cases) {
    oneDoor(1, c.slot);
    crystalsBroken = c.crystals;
    bossDefeated = c.boss;
    keysHeld = 1;
    placeHero(15000, -19520);
    EXPECT_EQ(player.doorBlocks(LastFloor), 1);
    EXPECT_EQ(doorSet.state[c.slot], c.unlocks ? Unlocking : Closed)
        << c.crystals << " crystals, slot " << c.slot << ", boss " << c.boss;
    EXPECT_EQ(keysHeld, c.unlocks ? 0 : 1);
  }
}

TEST_F(Doors, AKeyIsPickedUpWithin600AndSpinsAwayIn101Frames) {
  enterFloor(1);
  const int32_t kx = keySet.x[0], kz = keySet.z[0];
  struct Case {
    int32_t dx, dz;
    bool picked;
  };
  const Case cases[] = {{601, 0, false}, {0, -601, false}, {-601, 600, false}, {-600, 600, true}, {600, -600, true}};
  for (const Case& c : cases) {
    resetSavedProgress();
    keySet.setUpFloor(1);
    ASSERT_EQ(keySet.present[0], 1);
    placeHero(kx + c.dx, kz + c.dz);
    keySet.update(1);
    EXPECT_EQ(keySet.present[0], c.picked ? 0 : 1) << c.dx << ", " << c.dz;
    EXPECT_EQ(keysHeld, c.picked ? 1 : 0);
  }
  // The last case picked it up.
  EXPECT_EQ(keyPresent[1][0], 0);
  clearSounds();
  resetSavedProgress();
  keySet.setUpFloor(1);
  keySet.update(1);
  EXPECT_EQ(played("keyget.wav"), 1);
  const KeyAnimation spin = keySet.animations[0];
  EXPECT_EQ(spin.active, 1);
  EXPECT_EQ(spin.spin, 0);
  EXPECT_EQ(spin.x, kx);
  EXPECT_EQ(spin.z, kz);
  // A key picked up never comes back, on this entry or the next.
  keySet.update(1);
  keySet.setUpFloor(1);
  EXPECT_EQ(keySet.present[0], 0);
  EXPECT_EQ(keysHeld, 1);

  keySet.startAnimation(0, kx, kz, 0, 0, 1000);
  keySet.startAnimation(1, kx, kz, 1, 0, 1000);
  for (int frame = 1; frame <= 101; ++frame) {
    keySet.updateAnimations();
    if (frame == 72) {
      EXPECT_EQ(keySet.animations[0].angle, 0);  // 72 x 5 degrees: round once
    }
    if (frame == 100) {
      EXPECT_EQ(keySet.animations[0].active, 1);
      EXPECT_EQ(keySet.animations[0].fade, 0);
    }
  }
  EXPECT_EQ(keySet.animations[0].active, 0);
  EXPECT_EQ(keySet.animations[1].active, 0);
  EXPECT_EQ(keySet.animations[1].angle, 0);  // the still key never turns
}

TEST_F(Doors, WithAllThreeKeyAnimationsBusyADoorStillUnlocksUnseen) {
  enterFloor(1);
  for (int slot = 0; slot < KeyAnimationSlots; ++slot) keySet.startAnimation(slot, 0, 0, 0, 0, 1000);
  EXPECT_EQ(keySet.freeAnimation(), 999);
  keysHeld = 1;
  placeHero(15000, -19520);
  EXPECT_EQ(player.doorBlocks(1), 1);
  EXPECT_EQ(doorSet.state[0], Unlocking);
  for (const KeyAnimation& a : keySet.animations) EXPECT_EQ(a.spin, 0);
}

TEST_F(Doors, OnTheBossFloorTheUpStairsServeOnlyWhileTheFirstDoorIsClosed) {
  enterFloor(LastFloor);
  setUpStairs(LastFloor);
  ASSERT_EQ(hasUpStair, 1);
  rig_.hold(sys::dik::Space);
  for (int32_t state : {Unlocking, Opening, Open, Closed}) {
    doorSet.state[0] = state;
    ascending = 0;
    placeHero(upStairX, upStairZ);
    player.readInput(keyboard, LastFloor);
    EXPECT_EQ(ascending, state == Closed ? 1 : 0) << "door state " << state;
  }
  ascending = 0;
}

}  // namespace
