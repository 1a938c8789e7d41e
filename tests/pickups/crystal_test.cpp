// Crystals: the hover, the strike, the fall's frame counts, the saved state, the music
// that turns when a floor's last crystal lies struck down, and the crystal in the way.
#include <gtest/gtest.h>

#include "app/state_steps.h"
#include "core/saved_progress.h"
#include "pickups/pickup_rig.h"
#include "platform/sound_system.h"
#include "player/contact_tests.h"

namespace {

// The order matters: the fall test compares with >= to notice a state that has been reached or
// passed.
constexpr int32_t Standing = 0, Sinking = 1, Tipping = 2, Rolling = 3, Fallen = 4;

class Crystals : public rig::PickupFloor {};

TEST_F(Crystals, AStandingCrystalHoversBetween500And1100AndSpinsADegreeAFrame) {
  enterFloor(1);
  // Both start outside the expected range on the wrong side, so the first update replaces them.
  int32_t low = 2000, high = 0;
  // Two full rounds of 359 frames end at 718, so the wrap to 0 is seen twice.
  for (int frame = 1; frame <= 720; ++frame) {
    crystalSet.update(1);
    low = std::min(low, crystalSet.height[0]);
    high = std::max(high, crystalSet.height[0]);
    // bob counts 1 .. 358, takes the height of 359 and starts round again at 0.
    const int32_t bob = frame % 359;
    EXPECT_EQ(crystalSet.bob[0], bob) << "frame " << frame;
  }
  EXPECT_EQ(low, 500);
  EXPECT_EQ(high, 1099);
  EXPECT_EQ(crystalState[1][0], Standing);
}

// Because of the shared frames, each phase ends one frame earlier than a plain sum suggests: from
// 1100, tipping starts on 25, rolling on 25 + 23 - 1 = 47, and the fall ends on 47 + 9 - 1 = 55.
// The sinking counts fit 45 units a step, rounded up: 25 steps for 1100, 12 for 500 and 1 for 45.
// Only the sinking depends on the starting height.
TEST_F(Crystals, AStruckCrystalSinksTipsAndRollsForItsFrameCounts) {
  // Each change of state shares its frame with the first step of the next state.
  struct Case {
    int32_t height;
    int tippingFrom, rollingFrom, fallenOn;
  };
  const Case cases[] = {
      {1100, 25, 47, 55},  // sinks for 25 steps, tips for 23, rolls for 9
      {500, 12, 34, 42},
      {45, 1, 23, 31},
  };
  for (const Case& c : cases) {
    resetSavedProgress();
    enterFloor(1);
    // Set after entering and before the blow, so the fall starts from a known height and not from
    // wherever the hover stood.
    crystalSet.height[0] = c.height;
    crystalSet.strike(0);
    EXPECT_EQ(crystalsBroken, 1);  // counted at once
    int tipping = 0, rolling = 0, fallen = 0;
    // The bound of 60 ends the loop if the crystal never comes to rest; the slowest case needs 55.
    for (int frame = 1; frame <= 60 && fallen == 0; ++frame) {
      clearSounds();
      crystalSet.update(1);
      const int32_t s = crystalSet.state[0];
      // True on one frame only, since tipping is set at once. Every other frame takes the else
      // branch, which holds the sound to a single play.
      if (s >= Tipping && tipping == 0) {
        tipping = frame;
        EXPECT_EQ(played("crisdown.wav"), 1);
        ASSERT_EQ(effectsOf(EffectKind::Ring).size(), 1u);
        EXPECT_EQ(effectsOf(EffectKind::Ring)[0].x, crystalSet.x[0] + 1000);
        EXPECT_EQ(effectsOf(EffectKind::Ring)[0].z, crystalSet.z[0] - 1000);
      } else {
        EXPECT_EQ(played("crisdown.wav"), 0);
      }
      if (s >= Rolling && rolling == 0) rolling = frame;
      if (s == Fallen) fallen = frame;
      // Kept as struck down only once it lies still.
      EXPECT_EQ(crystalState[1][0], s == Fallen ? Fallen : Standing);
    }
    EXPECT_EQ(tipping, c.tippingFrom) << "from height " << c.height;
    EXPECT_EQ(rolling, c.rollingFrom) << "from height " << c.height;
    EXPECT_EQ(fallen, c.fallenOn) << "from height " << c.height;
    EXPECT_EQ(crystalSet.height[0], 0);
    EXPECT_EQ(crystalSet.tilt[0], 45);
    EXPECT_EQ(crystalSet.roll[0], 25);
  }
}

TEST_F(Crystals, OnlyAStandingCrystalTakesTheBlow) {
  enterFloor(1);
  crystalSet.strike(0);
  EXPECT_EQ(crystalSet.state[0], Sinking);
  EXPECT_EQ(played("crisatack.wav"), 1);
  ASSERT_EQ(effectsOf(EffectKind::Spark).size(), 1u);
  EXPECT_EQ(effectsOf(EffectKind::Spark)[0].x, crystalSet.x[0] + 1000);
  EXPECT_EQ(effectsOf(EffectKind::Spark)[0].y, 1500);
  EXPECT_EQ(effectsOf(EffectKind::Spark)[0].z, crystalSet.z[0] - 1500);
  // Only the sounds are cleared. The effects stay, so the final count of one spark is still the
  // first blow's.
  clearSounds();
  // This blow meets a sinking crystal and the next one a fallen crystal; neither may count, sound
  // or spark.
  crystalSet.strike(0);
  crystalSet.state[0] = Fallen;
  crystalSet.strike(0);
  EXPECT_EQ(crystalsBroken, 1);
  EXPECT_EQ(played("crisatack.wav"), 0);
  EXPECT_EQ(effectsOf(EffectKind::Spark).size(), 1u);
}

TEST_F(Crystals, TheMusicTurnsWhenTheFloorsLastCrystalHasFallen) {
  enterFloor(2);  // two crystals
  ASSERT_EQ(crystalSet.present[0] + crystalSet.present[1] + crystalSet.present[2], 2);
  // Strikes one slot and runs the floor until that crystal lies still, giving up after 200 frames.
  auto fall = [&](int slot) {
    crystalSet.strike(slot);
    for (int frame = 0; frame < 200 && crystalSet.state[slot] != Fallen; ++frame) crystalSet.update(2);
  };
  fall(0);
  EXPECT_EQ(soundSystem.crossFadeState, 0);
  // Written out instead of calling fall(), because the music has to be checked before each update
  // of this last fall.
  crystalSet.strike(1);
  for (int frame = 0; frame < 200 && crystalSet.state[1] != Fallen; ++frame) {
    EXPECT_EQ(soundSystem.crossFadeState, 0);  // not while it is still falling
    crystalSet.update(2);
  }
  EXPECT_EQ(soundSystem.crossFadeState, 1);
}

TEST_F(Crystals, EnteringAFloorPlaysTheMusicOfItsCrystals) {
  struct Case {
    int32_t floor;
    int fallen;  // crystal slots already saved struck down
    const char* music;
  };
  // Main2.mid needs every crystal of the floor down: one is enough on floor 1, while floor 2 still
  // plays Main.mid with one of its two down.
  const Case cases[] = {
      {1, 0, "Main.mid"}, {1, 1, "Main2.mid"}, {2, 1, "Main.mid"}, {2, 2, "Main2.mid"}, {LastFloor, 0, nullptr}};
  for (const Case& c : cases) {
    resetSavedProgress();
    // The saved state has to be written before the step below, which sets up the floor from it.
    for (int slot = 0; slot < c.fallen; ++slot) crystalState[c.floor][slot] = Fallen;
    currentFloor = c.floor;
    // Goes through the game's own state step, and one step must both choose the music and move on
    // to Play.
    gameState = EnterFloor;
    clearSounds();
    runStateStep();
    EXPECT_EQ(gameState, Play);
    const std::vector<std::string> heard = sounds();
    if (c.music == nullptr) {
      // The extra parentheses keep the macro from splitting its arguments at the comma inside the
      // braces.
      EXPECT_EQ(heard, (std::vector<std::string>{"stop Main.mid", "stop Main2.mid"}));
    } else {
      EXPECT_EQ(heard.back(), std::string("music ") + c.music) << "floor " << c.floor << ", " << c.fallen << " down";
      EXPECT_EQ(musicVolume, -9600);
    }
  }
}

TEST_F(Crystals, AFloorWithoutCrystalsCountsAsAllStruckDown) {
  enterFloor(1);
  // The states are left as they were, slot 0 still standing, so an absent slot must be passed over
  // whatever its state says.
  for (int slot = 0; slot < CrystalSlots; ++slot) crystalSet.present[slot] = 0;
  EXPECT_TRUE(crystalSet.allFallen());
}

// The tests answer with the slot number, or 999 for none. Slot 0 is therefore a hit, and the
// answer cannot be read as true or false.
TEST_F(Crystals, AStruckDownCrystalStillStandsInTheHerosWay) {
  enterFloor(1);
  const int32_t cx = crystalSet.x[0], cz = crystalSet.z[0];
  for (int32_t state : {Standing, Sinking, Fallen}) {
    crystalSet.state[0] = state;
    placeHero(cx, cz - 1000, Facing::Up);
    EXPECT_EQ(player.crystalAt(TestShape::Contact), 0);
    // 40 units further back he no longer touches it, but his blow still reaches. Turning him away
    // from it then loses the blow at the same distance.
    placeHero(cx, cz - 1040, Facing::Up);
    EXPECT_EQ(player.crystalAt(TestShape::Contact), 999);
    EXPECT_EQ(player.crystalAt(TestShape::Strike), 0);  // in reach of his blow
    player.facing = Facing::Down;
    EXPECT_EQ(player.crystalAt(TestShape::Strike), 999);
  }
}

}  // namespace
