// The magic circle: its rise and chime, the healing once fully up, the sinking when the
// hero steps off, the automap mark, and the glow square under it.
#include <algorithm>

#include <gtest/gtest.h>

#include "core/saved_progress.h"
#include "models/placement.h"
#include "pickups/pickup_rig.h"
#include "platform/bitmap_textures.h"
#include "player/explored_map.h"
#include "sys/gfx/recording_device.h"

namespace {

constexpr int32_t CircleFloor = 5;  // its circle lies in room (14, 8)

class Circle : public rig::PickupFloor {
 protected:
  void SetUp() override {
    rig::PickupFloor::SetUp();
    enterFloor(CircleFloor);
    // A fatal failure in SetUp keeps the test body from running, so the tests can take the
    // circle's position as real.
    ASSERT_EQ(magicCircle.present, 1);
  }
  void standOn() { placeHero(magicCircle.x, magicCircle.z); }
  void stepOff() { placeHero(magicCircle.x - 2500, magicCircle.z); }
};

TEST_F(Circle, ItRisesFor150FramesWithOneChimeThenHealsAFrameUpTo100) {
  struct Case {
    int32_t hp;
    int lifeUpFrame;  // 0: never
    int fullFrame;    // the first frame that ends with 100
  };
  // Healing adds one point a frame from frame 150 on. From 60, frame 150 gives 61, frame 188 gives
  // 99 and frame 189 gives 100. LifeUp sounds on the frame that reaches 99, so a hero who starts
  // at 99 fills up without hearing it.
  const Case cases[] = {{60, 188, 189}, {98, 150, 151}, {99, 0, 150}, {100, 0, 0}};
  for (const Case& c : cases) {
    // Entering again puts the circle back at -1000; the height formula below counts from there for
    // each case.
    enterFloor(CircleFloor);
    standOn();
    player.hp = c.hp;
    int lifeUp = 0, full = 0, chimes = 0;
    for (int frame = 1; frame <= 200; ++frame) {
      // Cleared every frame, so that played() reports this frame alone and the chime total shows a
      // repeat.
      clearSounds();
      magicCircle.update(CircleFloor);
      chimes += played("mahoujin.wav");
      if (played("LifeUp.wav")) {
        EXPECT_EQ(lifeUp, 0) << "a second LifeUp";
        lifeUp = frame;
      }
      // A hero who starts at 100 is left out, which keeps his expected frame at 0.
      if (full == 0 && player.hp == 100 && c.hp != 100) full = frame;
      if (frame < 150) {
        EXPECT_EQ(player.hp, c.hp) << "healed at frame " << frame << " before it was up";
      }
      EXPECT_LE(player.hp, 100);
      EXPECT_EQ(magicCircle.riseHeight, std::min(-1000 + 10 * frame, 500));
    }
    EXPECT_EQ(chimes, 1);
    EXPECT_EQ(lifeUp, c.lifeUpFrame) << "from hp " << c.hp;
    EXPECT_EQ(full, c.fullFrame) << "from hp " << c.hp;
    EXPECT_EQ(player.hp, 100);
    EXPECT_EQ(magicCircle.riseHeight, 500);
  }
}

TEST_F(Circle, SteppingOffSinksItSilentlyAndBackOnContinuesWithoutAChime) {
  standOn();
  // 120 steps of 10 from -1000 give 200, still short of the 500 where healing begins.
  for (int frame = 0; frame < 120; ++frame) magicCircle.update(CircleFloor);
  ASSERT_EQ(magicCircle.riseHeight, 200);
  stepOff();
  clearSounds();
  magicCircle.update(CircleFloor);
  EXPECT_EQ(magicCircle.riseHeight, 190);
  EXPECT_EQ(sounds(), std::vector<std::string>{"stop mahoujin.wav"});
  standOn();
  clearSounds();
  magicCircle.update(CircleFloor);
  EXPECT_EQ(magicCircle.riseHeight, 200);
  EXPECT_TRUE(sounds().empty());
  // All the way down it stops the chime each frame, and not once it lies sunk.
  stepOff();
  int stops = 0;
  for (int frame = 0; frame < 200; ++frame) {
    clearSounds();
    magicCircle.update(CircleFloor);
    stops += static_cast<int>(sounds().size());
  }
  EXPECT_EQ(magicCircle.riseHeight, -1000);
  // The 120th step reaches -1000 and is silent, as are the 80 frames after it.
  EXPECT_EQ(stops, 119);  // new heights 190 .. -990 in steps of 10
}

TEST_F(Circle, StandingOnItMarksItsRoomOnTheAutomapAtOnce) {
  // The index comes from the circle's own position, so it names the circle's room wherever the
  // hero stands.
  const int32_t entry = exploredIndex(CircleFloor, magicCircle.x, magicCircle.z);
  stepOff();
  magicCircle.update(CircleFloor);
  EXPECT_EQ(exploredMap[entry], 0);
  standOn();
  magicCircle.update(CircleFloor);
  EXPECT_EQ(exploredMap[entry], CircleMark);
  // One step above the bottom: the mark does not wait for the circle to be up.
  EXPECT_EQ(magicCircle.riseHeight, -990);
}

TEST_F(Circle, AFloorWithoutACircleNeitherHealsNorDraws) {
  enterFloor(1);
  ASSERT_EQ(magicCircle.present, 0);
  // He stands at whatever position the absent circle holds, so distance cannot be what prevents
  // the healing.
  placeHero(magicCircle.x, magicCircle.z);
  player.hp = 50;
  // Twice the 150 frames that a full rise takes.
  for (int frame = 0; frame < 300; ++frame) magicCircle.update(1);
  EXPECT_EQ(player.hp, 50);
  EXPECT_EQ(magicCircle.spinDeg, 0);
  // Calls recorded earlier would otherwise show up in draws() below.
  rig_.device->clearCalls();
  magicCircle.drawGlow(*rig_.device);
  magicCircle.draw(*rig_.device, nullptr);
  EXPECT_TRUE(rig_.device->draws().empty());
}

TEST_F(Circle, TheGlowIsASquareOnTheFloorShowingTheTexturesRightQuarter) {
  // Leaves drawGlow's own call as the only draw recorded, which the count of one relies on.
  rig_.device->clearCalls();
  magicCircle.drawGlow(*rig_.device);
  auto draws = rig_.device->draws();
  ASSERT_EQ(draws.size(), 1u);
  const sys::DeviceCall& square = *draws[0];
  EXPECT_EQ(square.state.vertexFormat, sys::QuadVertexFormat);
  EXPECT_EQ(square.state.texture, bitmapTextures.texture(141));
  EXPECT_EQ(square.primitive, sys::PrimitiveType::TriangleFan);
  EXPECT_EQ(square.primitiveCount, 2u);
  auto v = square.verticesAs<QuadVertex>();
  ASSERT_EQ(v.size(), 4u);
  // Alpha 120 of 255 leaves the square translucent; these two corners differ in colour, so the
  // glow blends across it.
  EXPECT_EQ(v[1].diffuse, sys::argb(120, 0, 255, 255));
  EXPECT_EQ(v[2].diffuse, sys::argb(120, 255, 255, 0));
  EXPECT_FLOAT_EQ(v[0].u, 0.75f);
  EXPECT_FLOAT_EQ(v[2].u, 1.0f);
  // Scaled to 1.6 and set 0.15 into the room from its corner.
  EXPECT_FLOAT_EQ(square.state.world.m[0][0], 0.8f);
  // Positions are in thousandths of a drawing unit. The inset is added to x but taken from z,
  // because z falls going into the room from this corner.
  EXPECT_FLOAT_EQ(square.state.world.m[3][0], magicCircle.x / 1000.0f + 0.15f);
  EXPECT_FLOAT_EQ(square.state.world.m[3][2], magicCircle.z / 1000.0f - 0.15f);
}

}  // namespace
