// World positions, rooms, grid cells, neighbours and where doors stand.
#include "dungeon/room_coordinates.h"

#include <gtest/gtest.h>

#include "dungeon/door_position.h"
#include "dungeon/floor_map.h"

namespace {

TEST(RoomCoordinates, RoomsAndWorldPositionsConvertBothWays) {
  // Cells are written row first. A room at (x, z) has its corner at (2500x, -2500z) and its cell
  // at row 2z, column 2x; the east wall line is one column on and the south one a row on. Room (6,
  // 7) gives 15000, -17500 and cell (14, 12).
  struct Case {
    Room room;
    int32_t x, z;
    GridCell cell, east, south;
  };
  const Case cases[] = {
      {{1, 1}, 2500, -2500, {2, 2}, {2, 3}, {3, 2}},
      {{15, 9}, 37500, -22500, {18, 30}, {18, 31}, {19, 30}},
      {{6, 7}, 15000, -17500, {14, 12}, {14, 13}, {15, 12}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(roomCornerX(c.room.x), c.x);
    EXPECT_EQ(roomCornerZ(c.room.z), c.z);
    // Anywhere inside the room square maps back to the room.
    EXPECT_EQ(roomXOf(c.x + 1999), c.room.x);
    // Rooms repeat every 2500 but are 2000 wide, so 1999 is the last step still inside. World z
    // runs negative, hence the minus.
    EXPECT_EQ(roomZOf(c.z - 1999), c.room.z);
    EXPECT_EQ(roomCell(c.room), c.cell);
    EXPECT_EQ(eastWallLine(c.room), c.east);
    EXPECT_EQ(southWallLine(c.room), c.south);
    EXPECT_EQ(roomAtCell(c.cell), c.room);
    EXPECT_EQ(wallLineBetween(c.room, {c.room.x + 1, c.room.z}), c.east);
    // The southern room is passed first here, so the result must not depend on the order of the
    // two rooms.
    EXPECT_EQ(wallLineBetween({c.room.x, c.room.z + 1}, c.room), c.south);
  }
  // The centre lies 1000 in from the corner on both axes, and render units are thousandths of
  // world units: 2500 + 1000 becomes 3.5.
  const RenderPoint centre = roomCentre(2500, 100, -2500);
  EXPECT_FLOAT_EQ(centre.x, 3.5f);
  EXPECT_FLOAT_EQ(centre.y, 0.1f);
  EXPECT_FLOAT_EQ(centre.z, -3.5f);
}

TEST(RoomCoordinates, FacingsStepToNeighbours) {
  const Room here{5, 5};
  EXPECT_EQ(stepToward(here, 1), (Room{5, 4}));  // up is north, a smaller roomZ
  EXPECT_EQ(stepToward(here, 2), (Room{6, 5}));
  EXPECT_EQ(stepToward(here, 3), (Room{5, 6}));
  EXPECT_EQ(stepToward(here, 4), (Room{4, 5}));
  // Facing 0 is no direction and leaves the room unchanged.
  EXPECT_EQ(stepToward(here, 0), here);
  for (int32_t facing = 1; facing <= 4; ++facing) {
    // For the four directions, facingToward has to undo stepToward, and a step in the opposite
    // facing has to lead back.
    EXPECT_EQ(facingToward(here, stepToward(here, facing)), facing);
    EXPECT_EQ(stepToward(stepToward(here, facing), oppositeFacing(facing)), here);
  }
  // A diagonal neighbour has no facing, so the answer is 0.
  EXPECT_EQ(facingToward(here, {6, 6}), 0);
  // The inner rooms run from 1 to 15 in x and 1 to 9 in z, and these three lie one step outside.
  EXPECT_FALSE(isInnerRoom({0, 3}));
  EXPECT_FALSE(isInnerRoom({16, 3}));
  EXPECT_FALSE(isInnerRoom({3, 10}));
}

TEST(DoorPosition, DoorsStandInTheGapTheirFacingCallsFor) {
  // Door coordinates count in steps of 500, five to a room. The gap is the fifth step, so room (6,
  // 7) has its south gap at 5 * 6 = 30 and 5 * 7 + 4 = 39, in world units 15000 and -19500.
  // Facings 1 and 3 belong to south gaps, 2 and 4 to east gaps. The room is the north or west one
  // of the pair, whichever way the door faces.
  struct Case {
    int32_t doorX, doorZ, facing;
    Room room, beyond;
    GridCell cell;
    int32_t x, z;
  };
  const Case cases[] = {
      // Floor 1's door, between rooms (6, 7) and (6, 8).
      {30, 39, 1, {6, 7}, {6, 8}, {15, 12}, 15000, -19500},
      {10, 14, 3, {2, 2}, {2, 3}, {5, 4}, 5000, -7000},
      {74, 45, 4, {14, 9}, {15, 9}, {18, 29}, 37000, -22500},
      {64, 25, 2, {12, 5}, {13, 5}, {10, 25}, 32000, -12500},
  };
  for (const auto& c : cases) {
    const auto door = doorPosition(c.doorX, c.doorZ, c.facing);
    ASSERT_TRUE(door) << c.doorX << ", " << c.doorZ;
    EXPECT_EQ(door->room, c.room);
    EXPECT_EQ(door->beyond, c.beyond);
    EXPECT_EQ(door->cell, c.cell);
    EXPECT_EQ(door->x, c.x);
    EXPECT_EQ(door->z, c.z);
    // The way back needs only the room and the facing, since the facing settles which of its two
    // gaps is meant.
    const auto back = doorCoordinates(c.room, c.facing);
    EXPECT_EQ(back.doorX, c.doorX);
    EXPECT_EQ(back.doorZ, c.doorZ);
  }
  // Coordinates that do not fit the facing, and empty slots.
  EXPECT_FALSE(doorPosition(30, 39, 2));
  // (74, 45) is an east gap and cannot take facing 1, just as the south gap above cannot take
  // facing 2. Below, 31 is off the start of a room, and 0 and 5 are not door facings.
  EXPECT_FALSE(doorPosition(74, 45, 1));
  EXPECT_FALSE(doorPosition(31, 39, 1));
  EXPECT_FALSE(doorPosition(-1, 39, 1));
  EXPECT_FALSE(doorPosition(0, 0, 0));
  EXPECT_FALSE(doorPosition(30, 39, 5));
}

TEST(CellLookup, OuterMarksAndCellsOffTheGrid) {
  EXPECT_EQ(cellAt(1, 0, 6), CellCode::OuterRoomMark);
  EXPECT_EQ(cellAt(1, 0, 4), CellCode::OuterRoom);
  // This is the cell of floor 1's door, in the wall line between rooms (6, 7) and (6, 8).
  EXPECT_EQ(cellAt(1, 15, 12), CellCode::GapZ);
  // Off the grid reads as the outer ring: nothing outside the table is ever read.
  for (const auto& [floor, row, column] :
       {std::tuple{-1, 0, 0}, {51, 0, 0}, {1, -1, 5}, {1, 21, 5}, {1, 5, 33}, {1, 5, -1}})
    EXPECT_EQ(cellAt(floor, row, column), CellCode::OuterRoom) << floor << " " << row << " " << column;
  EXPECT_TRUE(blocksX(CellCode::WallX) && blocksX(CellCode::OuterWallX));
  // Each test looks at one axis only: a wall across the other axis does not block, and neither
  // does a gap.
  EXPECT_FALSE(blocksX(CellCode::WallZ) || blocksX(CellCode::GapX));
  EXPECT_TRUE(blocksZ(CellCode::WallZ) && blocksZ(CellCode::OuterWallZ));
  EXPECT_FALSE(blocksZ(CellCode::WallX) || blocksZ(CellCode::GapZ));
}

TEST(CellLookup, TheOuterRingStopsEveryMoveOutOfTheMap) {
  // East of roomX 15 and north of roomZ 1, on every floor.
  for (int floor = 1; floor <= 50; ++floor)
    for (int z = 1; z <= RoomRows; ++z) {
      // For room column 15 this is grid column 31, the last wall line before the outer ring.
      const GridCell east = eastWallLine({RoomColumns, z});
      EXPECT_TRUE(blocksX(cellAt(floor, east.row, east.column))) << floor;
      // Room 0 lies in the outer ring and serves only to name the wall line west of room 1, which
      // is grid column 1.
      const GridCell west = wallLineBetween({0, z}, {1, z});
      EXPECT_TRUE(blocksX(cellAt(floor, west.row, west.column))) << floor;
    }
  for (int floor = 1; floor <= 50; ++floor)
    for (int x = 1; x <= RoomColumns; ++x) {
      const GridCell north = wallLineBetween({x, 0}, {x, 1});
      EXPECT_TRUE(blocksZ(cellAt(floor, north.row, north.column))) << floor;
      // South of the last room row the line is grid row 19.
      const GridCell south = southWallLine({x, RoomRows});
      EXPECT_TRUE(blocksZ(cellAt(floor, south.row, south.column))) << floor;
    }
}

}  // namespace
