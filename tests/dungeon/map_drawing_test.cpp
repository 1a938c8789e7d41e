// What drawMap sends to the device around the hero, on floor 1 as shipped.
#include <algorithm>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/angle_tables.h"
#include "dungeon/cell_code.h"
#include "dungeon/floor_map.h"
#include "dungeon/map_renderer.h"
#include "dungeon/stairs_state.h"
#include "models/placement.h"
#include "player/player.h"
#include "sys/gfx/recording_device.h"

namespace {

using Position = std::pair<float, float>;

// The west edge of a grid column and the north edge of a grid row, in render units.
float columnWest(int c) { return c % 2 == 0 ? 2.5f * (c / 2) : 2.5f * ((c - 1) / 2) + 2.0f; }
// Rooms take even indices and are 2.0 deep; wall lines take odd ones and are 0.5 deep. North is
// the larger z, so row 2 starts at -2.5, row 3 at -4.5 and row 4 at -5.0.
float rowNorth(int r) { return r % 2 == 0 ? -2.5f * (r / 2) : -(2.5f * ((r - 1) / 2) + 2.0f); }

// Runs the real renderer against a recording device. Each recorded call keeps the device state it
// was drawn with, so the tests can ask afterwards which piece was drawn and where.
class MapDrawing : public ::testing::Test {
 protected:
  // The angle tables and descendState are globals shared with other tests, so they are set here
  // before anything is drawn. The geometry has to exist before drawsOf can match a draw to its
  // piece.
  void SetUp() override {
    angleTables.build();
    renderer_.buildGeometry(device_);
    descendState = 0;
  }

  // Positions are in thousandths of a render unit, with z negative to the south. Clearing the
  // calls first leaves just this frame in the record, so a test may draw several times.
  void draw(int32_t x, int32_t z, int floor = 1) {
    player.posX = x;
    player.posZ = z;
    device_.clearCalls();
    renderer_.drawMap(device_, floor);
  }

  // Where each draw of a piece stood (the world translation of its draw).
  std::vector<Position> drawsOf(MapRenderer::Piece piece) const {
    // A piece is recognised by the vertex buffer bound at the draw. Row 3 of the world matrix
    // holds the translation; sorting the positions makes the result independent of drawing order.
    std::vector<Position> out;
    for (const sys::DeviceCall* call : device_.callsOf(sys::CallKind::DrawPrimitive))
      if (call->state.streamSource == renderer_.piece(piece))
        out.push_back({call->state.world.m[3][0], call->state.world.m[3][2]});
    std::sort(out.begin(), out.end());
    return out;
  }

  // Where floor 1's slabs of a code stand, for the columns in the band.
  static std::vector<Position> expectedSlabs(CellCode code, int firstColumn, int lastColumn) {
    // Works out the slabs from the map alone, sorted like drawsOf so that the two lists pair up by
    // index. The band may run past the map and is clamped to columns 0 to 32. A WallZ at row 11,
    // column 12 is expected at (15.0 - 0.5, -14.5), which is (14.5, -14.5).
    std::vector<Position> out;
    for (int r = 0; r < 21; ++r)
      for (int c = std::max(firstColumn, 0); c <= std::min(lastColumn, 32); ++c)
        if (cellAt(1, r, c) == code)
          out.push_back(code == CellCode::WallX ? Position{columnWest(c), rowNorth(r) + 0.5f}
                                                : Position{columnWest(c) - 0.5f, rowNorth(r)});
    std::sort(out.begin(), out.end());
    return out;
  }

  sys::RecordingDevice device_;
  MapRenderer renderer_;
};

TEST_F(MapDrawing, StampsSlabsInTheColumnBandAroundTheHero) {
  draw(2500, -2500);  // hero column 2
  auto wallX = drawsOf(MapRenderer::WallXTop);
  auto wallZ = drawsOf(MapRenderer::WallZTop);
  // The WallX band runs from 10 columns west of the hero to 11 east, the WallZ band from 9 west to
  // 10 east. For column 2 that gives -8 to 13 and -7 to 12. The sizes must agree before the loops
  // below index both lists.
  ASSERT_EQ(wallX.size(), expectedSlabs(CellCode::WallX, -8, 13).size());
  ASSERT_EQ(wallZ.size(), expectedSlabs(CellCode::WallZ, -7, 12).size());
  auto expectedX = expectedSlabs(CellCode::WallX, -8, 13);
  auto expectedZ = expectedSlabs(CellCode::WallZ, -7, 12);
  for (size_t i = 0; i < wallX.size(); ++i) {
    EXPECT_NEAR(wallX[i].first, expectedX[i].first, 1e-4f);
    EXPECT_NEAR(wallX[i].second, expectedX[i].second, 1e-4f);
  }
  for (size_t i = 0; i < wallZ.size(); ++i) {
    EXPECT_NEAR(wallZ[i].first, expectedZ[i].first, 1e-4f);
    EXPECT_NEAR(wallZ[i].second, expectedZ[i].second, 1e-4f);
  }
  // Every slab is its two 6-vertex fans and its top.
  EXPECT_EQ(drawsOf(MapRenderer::WallXWestNorth).size(), wallX.size());
  EXPECT_EQ(drawsOf(MapRenderer::WallZNorthEast).size(), wallZ.size());

  // Further east the band moves: hero column 20 draws columns 10 .. 31 and 11 .. 30.
  draw(25000, -2500);
  // x 25000 is room 10, hence grid column 20. Counts are enough here, since the positions were
  // compared above.
  EXPECT_EQ(drawsOf(MapRenderer::WallXTop).size(), expectedSlabs(CellCode::WallX, 10, 31).size());
  EXPECT_EQ(drawsOf(MapRenderer::WallZTop).size(), expectedSlabs(CellCode::WallZ, 11, 30).size());
}

TEST_F(MapDrawing, DrawsTheOuterWallsNearestTheHero) {
  // The lift value goes into descendState. The two flags tell which side a draw belongs to, which
  // the counts alone can't: one draw of the north block may be the north wall or the south.
  struct Case {
    const char* what;
    int32_t x, z;
    int32_t lift;
    size_t north, west;  // draws of the north block (also the south) and of the west (also the east)
    bool south, east;
  } cases[] = {
      {"north-west corner", 2500, -2500, 0, 1, 1, false, false},
      {"between -15000 and -14000: north and south", 2500, -14500, 0, 2, 1, true, false},
      {"far south: only the south", 2500, -20000, 0, 1, 1, true, false},
      {"far south on the lift: north too", 2500, -20000, 1, 2, 1, true, false},
      {"east half: the east wall, not the west", 30000, -2500, 0, 1, 1, false, true},
      {"the middle: neither side", 20000, -2500, 0, 1, 0, false, false},
  };
  for (const Case& c : cases) {
    descendState = c.lift;
    draw(c.x, c.z);
    auto north = drawsOf(MapRenderer::NorthOuter);
    auto west = drawsOf(MapRenderer::WestOuter);
    EXPECT_EQ(north.size(), c.north) << c.what;
    EXPECT_EQ(west.size(), c.west) << c.what;
    // The south wall reuses the north block's buffer, so it is told apart by its z of -24.5. The
    // east wall reuses the west block in the same way and is found by its x of 39.5.
    EXPECT_EQ(std::any_of(north.begin(), north.end(), [](Position p) { return p.second == -24.5f; }), c.south)
        << c.what;
    EXPECT_EQ(std::any_of(west.begin(), west.end(), [](Position p) { return p.first == 39.5f; }), c.east) << c.what;
  }
}

TEST_F(MapDrawing, TheBossFloorHasNoFloorPlane) {
  draw(2500, -2500, 1);
  EXPECT_EQ(drawsOf(MapRenderer::FloorPlane).size(), 1u);
  // The hero stands where he stood on floor 1, so the floor number is the one thing that can make
  // the plane disappear.
  draw(2500, -2500, 50);
  EXPECT_TRUE(drawsOf(MapRenderer::FloorPlane).empty());
}

TEST_F(MapDrawing, ThePlaneBelowIsMirroredThenWrappedAgain) {
  // This calls the renderer directly instead of through draw(), so it has to clear the record
  // itself.
  device_.clearCalls();
  renderer_.drawUnderPlaneLong(device_);
  auto draws = device_.callsOf(sys::CallKind::DrawPrimitiveUp);
  ASSERT_EQ(draws.size(), 1u);
  // The state stored with the draw shows what applied while drawing. The last check reads the
  // device's state after the call, where a leftover Mirror would affect whatever is drawn next.
  EXPECT_EQ(draws[0]->state.get(sys::TextureStageState::AddressU), static_cast<uint32_t>(sys::TextureAddress::Mirror));
  EXPECT_FLOAT_EQ(draws[0]->state.world.m[3][1], 1.0f);
  auto corners = draws[0]->verticesAs<QuadVertex>();
  ASSERT_EQ(corners.size(), 4u);
  EXPECT_FLOAT_EQ(corners[2].z, -60.0f);
  EXPECT_FLOAT_EQ(corners[2].v, 7.0f);
  EXPECT_EQ(device_.state().get(sys::TextureStageState::AddressV), static_cast<uint32_t>(sys::TextureAddress::Wrap));
}

}  // namespace
