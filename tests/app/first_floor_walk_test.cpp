// A walk through floor 1 as a player would make it, headless: from the start to the
// down stairs along a shortest way through the openings, then the lift to floor 2.
#include <array>
#include <deque>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "app/state_steps.h"
#include "core/angle_tables.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/settings.h"
#include "dungeon/cell_code.h"
#include "dungeon/floor_layout.h"
#include "dungeon/floor_map.h"
#include "dungeon/stairs_placement.h"
#include "dungeon/stairs_state.h"
#include "platform/keyboard.h"
#include "platform/render_device.h"
#include "platform/sound_system.h"
#include "player/player.h"
#include "sys/audio/recording_audio.h"
#include "sys/input/dik_codes.h"
#include "sys/input/input_system.h"
#include "sys/window/window_system.h"

namespace {

struct RoomAt {
  int x, z;
  bool operator==(const RoomAt&) const = default;
};

// Whether a door of the floor stands in a grid cell: a closed door stops the hero.
bool doorIn(int floor, int row, int column) {
  for (int slot = 0; slot < 10; ++slot) {
    int facing = floorLayout.doorFacing[floor][slot];
    if (facing == 0) continue;
    int x = floorLayout.doorX[floor][slot], z = floorLayout.doorZ[floor][slot];
    int doorRow = (facing == 1 || facing == 3) ? 2 * ((z - 4) / 5) + 1 : 2 * (z / 5);
    int doorColumn = (facing == 1 || facing == 3) ? 2 * (x / 5) : 2 * ((x - 4) / 5) + 1;
    if (doorRow == row && doorColumn == column) return true;
  }
  return false;
}

// The rooms of a shortest way between two rooms, through open gaps only.
std::vector<RoomAt> shortestWay(int floor, RoomAt from, RoomAt to) {
  std::array<std::array<RoomAt, 10>, 16> previous{};
  std::array<std::array<bool, 10>, 16> seen{};
  std::deque<RoomAt> queue{from};
  seen[from.x][from.z] = true;
  while (!queue.empty()) {
    RoomAt room = queue.front();
    queue.pop_front();
    if (room == to) break;
    const RoomAt next[4] = {{room.x + 1, room.z}, {room.x - 1, room.z}, {room.x, room.z + 1}, {room.x, room.z - 1}};
    for (RoomAt n : next) {
      if (n.x < 1 || n.x > 15 || n.z < 1 || n.z > 9 || seen[n.x][n.z]) continue;
      int row = room.z + n.z, column = room.x + n.x;  // the wall line between: 2z+1 or 2x+1
      CellCode line = cellAt(floor, row, column);
      if (!isGap(line) || doorIn(floor, row, column)) continue;
      seen[n.x][n.z] = true;
      previous[n.x][n.z] = room;
      queue.push_back(n);
    }
  }
  std::vector<RoomAt> way;
  for (RoomAt room = to; !(room == from); room = previous[room.x][room.z]) way.insert(way.begin(), room);
  return way;
}

class FloorWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = sys::createHeadlessWindowSystem();
    ASSERT_TRUE(renderDevice.create(*window_, Settings{}, DeviceKind::Null));
    ASSERT_TRUE(keyboard.create(*window_, sys::createScriptedInput(held_)));
    soundSystem.start(sys::createRecordingAudio());
    angleTables.build();
    seedRandom(1);  // the monsters that appear on the way do so the same way every run
  }
  void TearDown() override {
    renderDevice.release();
    keyboard.release();
    soundSystem.shutdown();
  }

  void hold(uint8_t key, bool down) { held_[key] = down ? sys::KeyDownBit : 0; }

  // Runs state steps until `done` holds; false if it takes longer than `limit`.
  template <typename Done>
  bool stepUntil(Done done, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      runStateStep();
    }
    return done();
  }

  std::unique_ptr<sys::WindowSystem> window_;
  sys::KeyState held_{};
};

TEST_F(FloorWalk, FromTheStartToTheLiftAndDownToFloorTwo) {
  practiceFloor = 1;
  gameState = NewGame;
  ASSERT_TRUE(stepUntil([] { return gameState == Play; }, 5));
  ASSERT_EQ(currentFloor, 1);
  const StairsPlacement stairs = stairsOf(1);
  ASSERT_EQ(player.posX, stairs.upStairX);
  ASSERT_EQ(player.posZ, stairs.upStairZ);

  RoomAt at{player.posX / 2500, -player.posZ / 2500};
  const RoomAt lift{stairs.downStairX / 2500, -stairs.downStairZ / 2500};
  const std::vector<RoomAt> way = shortestWay(1, at, lift);
  ASSERT_FALSE(way.empty());
  for (RoomAt next : way) {
    // Hold the arrow toward the next room until the hero has crossed into it; the
    // corner steering puts him back on the line for the next turn.
    uint8_t key = next.x > at.x   ? sys::dik::Right
                  : next.x < at.x ? sys::dik::Left
                  : next.z > at.z ? sys::dik::Down
                                  : sys::dik::Up;
    hold(key, true);
    const int32_t targetX = 2500 * next.x, targetZ = -2500 * next.z;
    bool crossed = stepUntil(
        [&] {
          if (key == sys::dik::Right) return player.posX >= targetX;
          if (key == sys::dik::Left) return player.posX <= targetX;
          if (key == sys::dik::Down) return player.posZ <= targetZ;
          return player.posZ >= targetZ;
        },
        200);
    hold(key, false);
    ASSERT_TRUE(crossed) << "stuck on the way to room (" << next.x << ", " << next.z << ") at " << player.posX << ", "
                         << player.posZ;
    at = next;
  }
  EXPECT_EQ(player.onDownStairs(), 1);

  // Space on the lift: the ride takes the hero away on its 121st frame.
  hold(sys::dik::Space, true);
  runStateStep();
  hold(sys::dik::Space, false);
  EXPECT_EQ(descendState, 1);
  int frames = 0;
  while (gameState == Play && frames < 200) {
    runStateStep();
    ++frames;
  }
  EXPECT_EQ(frames, 121);  // the ride rises on the frames after the one that read Space
  EXPECT_EQ(gameState, Descend);
  ASSERT_TRUE(stepUntil([] { return gameState == Play; }, 5));
  EXPECT_EQ(currentFloor, 2);
  EXPECT_EQ(player.posX, stairsOf(2).upStairX);
  EXPECT_EQ(player.posZ, stairsOf(2).upStairZ);
  EXPECT_EQ(hasUpStair, 1);
  EXPECT_EQ(descendState, 0);
  EXPECT_EQ(liftDepth, 0);
}

}  // namespace
