/*
 * Draws one dungeon floor as a coloured plan, and the legend that explains its signs. drawPlan
 * first uses FloorWalk to find which rooms can be reached and which door each lies behind, then
 * paints every grid cell, and last lays doors, stairs and things over the cells. That order
 * matters, because later painting covers earlier painting. Pen turns grid cells and rooms into
 * pixels for the small helpers, and drawLegend reuses those helpers with a shifted Pen, so most
 * signs look the same in both places.
 */
#include "plan_drawing.h"

#include <array>
#include <cstddef>

#include "dungeon/floor_walk.h"

namespace {

constexpr Colour Wall{60, 48, 40};
constexpr Colour Outer{90, 80, 72};
constexpr Colour Ground{236, 226, 204};
constexpr Colour OutOfReach{150, 150, 150};
// Both door tables are indexed by door slot modulo 3 and must keep the same order, so that a
// room's pale tint matches the strong colour of its door.
constexpr std::array<Colour, 3> DoorTint{{{247, 200, 196}, {196, 212, 247}, {200, 236, 196}}};
constexpr std::array<Colour, 3> DoorColour{{{200, 40, 30}, {40, 70, 200}, {30, 150, 50}}};
constexpr Colour StairUp{40, 150, 60};
constexpr Colour StairDown{20, 100, 40};
constexpr Colour KeyColour{230, 180, 0};
constexpr Colour CrystalColour{40, 200, 230};
constexpr Colour CoinColour{245, 140, 20};
constexpr Colour StoneColour{110, 110, 125};
constexpr Colour CircleColour{200, 40, 200};
constexpr Colour Ink{20, 20, 20};
constexpr Colour White{255, 255, 255};

// Where a grid row or column begins, in 500-world-unit steps.
int cellStart(int index) { return index % 2 == 0 ? (index / 2) * 5 : (index / 2) * 5 + 4; }
// Even indices are rooms, 4 steps wide, and odd ones are wall lines, 1 step wide, so each pair
// takes 5. Index 3 begins at 1 * 5 + 4 = 9 and ends at 10, where index 4 begins.
int cellSize(int index) { return index % 2 == 0 ? 4 : 1; }

// Maps the grid to the picture, with (x0, y0) as the top-left corner of cell (0, 0). It holds the
// canvas by reference, so it must not outlive it.
struct Pen {
  Canvas& canvas;
  int x0, y0;
  PlanScale s;
  void cell(int row, int column, Colour c) const {
    canvas.fill(x0 + cellStart(column) * s.unit, y0 + cellStart(row) * s.unit, cellSize(column) * s.unit,
                cellSize(row) * s.unit, c);
  }
  // The centre of a room on the picture.
  float cx(Room r) const { return static_cast<float>(x0 + (r.x * 5 + 2) * s.unit); }
  // A room's square starts r.z * 5 steps down and is 4 steps high, so 2 more steps reach its
  // middle: room 1 at 5 pixels a step is centred 35 pixels below y0.
  float cy(Room r) const { return static_cast<float>(y0 + (r.z * 5 + 2) * s.unit); }
  float unit() const { return static_cast<float>(s.unit); }
};

// Takes in the inner walls as well as the outer ring, since either kind closes the corner at a
// post.
bool solid(CellCode c) {
  return c == CellCode::WallX || c == CellCode::WallZ || c == CellCode::OuterWallX || c == CellCode::OuterWallZ ||
         c == CellCode::OuterRoom || c == CellCode::OuterRoomMark || c == CellCode::OuterPost;
}

void drawKey(const Pen& p, Room r) {
  const float u = p.unit(), x = p.cx(r), y = p.cy(r);
  p.canvas.disc(x - 0.9f * u, y, 0.75f * u, KeyColour);
  // The shaft is kept at least one pixel thick, because at 1 pixel a step its 0.5 would be cut to
  // 0 and vanish.
  p.canvas.fill(static_cast<int>(x - 0.6f * u), static_cast<int>(y - 0.25f * u), static_cast<int>(1.9f * u),
                std::max(1, static_cast<int>(0.5f * u)), KeyColour);
  p.canvas.fill(static_cast<int>(x + 0.8f * u), static_cast<int>(y), std::max(1, static_cast<int>(0.35f * u)),
                static_cast<int>(0.7f * u), KeyColour);
}

// Facing runs 1 up, 2 right, 3 down, 4 left. The arrow is centred 1.4 steps out, past the slab's
// edge at 1.2, and is drawn second so that the slab cannot cover it.
void drawStone(const Pen& p, Room r, int32_t facing) {
  const float u = p.unit(), x = p.cx(r), y = p.cy(r);
  const int half = static_cast<int>(1.2f * u);
  p.canvas.fill(static_cast<int>(x) - half, static_cast<int>(y) - half, 2 * half, 2 * half, StoneColour);
  p.canvas.arrow(x + (facing == 2   ? 1.f
                      : facing == 4 ? -1.f
                                    : 0.f) *
                         1.4f * u,
                 y + (facing == 3   ? 1.f
                      : facing == 1 ? -1.f
                                    : 0.f) *
                         1.4f * u,
                 0.7f * u, facing, Ink);
}

void drawDoor(const Pen& p, const WalkDoor& d, int32_t facing) {
  const GridCell cell = wallLineBetween(d.room, d.beyond);
  const Colour c = DoorColour[static_cast<size_t>(d.slot % 3)];
  p.cell(cell.row, cell.column, c);
  // A small arrow in the front room shows the way the hero walks through.
  const float u = p.unit();
  // Neighbouring room centres lie at 5n + 2 and 5n + 7 steps, which average to 5n + 4.5, the
  // middle of the wall line between them.
  const float x = (p.cx(d.room) + p.cx(d.beyond)) / 2, y = (p.cy(d.room) + p.cy(d.beyond)) / 2;
  // The offset runs against the facing, so the arrow stands before the door and points at it:
  // facing 1 (up) gives dy = 1, which puts it 1.3 steps below the line.
  const float dx = facing == 2 ? -1.f : facing == 4 ? 1.f : 0.f, dy = facing == 1 ? 1.f : facing == 3 ? -1.f : 0.f;
  p.canvas.arrow(x + dx * 1.3f * u, y + dy * 1.3f * u, 0.8f * u, facing, c);
}

}  // namespace

void drawPlan(Canvas& canvas, const FloorData& data, int floor, int x, int y, PlanScale scale) {
  const Pen pen{canvas, x, y, scale};
  const FloorWalk walk(data, floor);
  const auto& doors = walk.doors();
  // One bit per door, by its position in the list and not by its slot: three doors give (1 << 3) -
  // 1 = 7. The mask that openable returns is the one all the reach tests below start from.
  const DoorMask every = walk.openable((DoorMask{1} << doors.size()) - 1);
  const RoomSet reach = walk.reach(every);
  // The door a room lies behind: it leaves reach when that door stays shut.
  std::array<int, RoomCount> behind;
  // -1 stands for a room that no single door cuts off.
  behind.fill(-1);
  // Shuts one door at a time and walks the floor again; rooms that drop out of reach lie behind
  // that door. Where several doors each cut a room off, the last one in the list wins, since it
  // overwrites the earlier slots.
  for (size_t i = 0; i < doors.size(); ++i) {
    const RoomSet without = walk.reach(walk.openable(every & ~(DoorMask{1} << i)));
    for (int r = 0; r < RoomCount; ++r)
      if (reach.test(static_cast<size_t>(r)) && !without.test(static_cast<size_t>(r)))
        behind[static_cast<size_t>(r)] = doors[i].slot;
  }
  // Gives the colour of any room, outer ones included, so the post and gap cases below can ask
  // about their neighbours without checking them first.
  auto roomColour = [&](Room room) {
    if (!isInnerRoom(room)) return Outer;
    const auto i = static_cast<size_t>(roomIndex(room));
    if (walk.blocked(room)) {
      // A thing's room takes the colour of the rooms it is reached from, the open
      // floor's when it can be reached from there.
      int tint = -2;
      // Only neighbours that are inner rooms, are themselves in reach and allow the step into this
      // room count.
      for (int32_t side = 1; side <= 4; ++side) {
        const Room from = stepToward(room, side);
        if (!isInnerRoom(from) || !walk.passable(from, room, every) ||
            !reach.test(static_cast<size_t>(roomIndex(from))))
          continue;
        const int b = behind[static_cast<size_t>(roomIndex(from))];
        // The first neighbour found sets the tint, and after that only the open floor (-1) may
        // replace it: 2 then -1 gives -1, -1 then 2 stays -1, and 1 then 2 stays 1.
        if (tint == -2 || b < 0) tint = b;
      }
      // Still -2 means that no neighbour qualified, so the thing itself cannot be reached.
      if (tint == -2) return OutOfReach;
      return tint >= 0 ? DoorTint[static_cast<size_t>(tint % 3)] : Ground;
    }
    if (!reach.test(i)) return OutOfReach;
    return behind[i] >= 0 ? DoorTint[static_cast<size_t>(behind[i] % 3)] : Ground;
  };

  for (int row = 0; row < MapRows; ++row) {
    for (int column = 0; column < MapColumns; ++column) {
      const CellCode code = cellAt(data.map, floor, row, column);
      Colour c = Ground;
      // Inner walls are tested before solid(), which accepts them too and would give them the
      // outer colour.
      if (code == CellCode::WallX || code == CellCode::WallZ) {
        c = Wall;
      } else if (solid(code)) {
        c = Outer;
      } else if (code == CellCode::Post) {
        // Posts are never built; the plan closes a corner where a wall meets it.
        bool walled = false;
        for (auto [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
          walled = walled || solid(cellAt(data.map, floor, row + dr, column + dc));
        c = walled ? Wall : Ground;
        // With no wall touching it, the post blends into the floor by taking the colour of the
        // room below and to the right.
        if (!walled) c = roomColour(roomAtCell({row + 1, column + 1}));
      } else if (code == CellCode::Room) {
        c = roomColour(roomAtCell({row, column}));
      } else if (code == CellCode::GapX) {
        // The gap joins the rooms to its left and right. It takes their colour when they agree,
        // and plain ground when they differ, so neither side's tint spills over the line.
        const Colour a = roomColour(roomAtCell({row, column - 1})), b = roomColour(roomAtCell({row, column + 1}));
        c = (a.r == b.r && a.g == b.g && a.b == b.b) ? a : Ground;
      } else if (code == CellCode::GapZ) {
        // The same rule for the rooms above and below.
        const Colour a = roomColour(roomAtCell({row - 1, column})), b = roomColour(roomAtCell({row + 1, column}));
        c = (a.r == b.r && a.g == b.g && a.b == b.b) ? a : Ground;
      }
      pen.cell(row, column, c);
    }
  }

  const auto& L = data.layout;
  const auto f = static_cast<size_t>(floor);
  const float u = pen.unit();
  // Facing is looked up by the door's slot, which need not equal its place in the list.
  for (const auto& d : doors) drawDoor(pen, d, L.doorFacing[f][static_cast<size_t>(d.slot)]);
  const Room up{L.stairX[f], L.stairZ[f]};
  if (isInnerRoom(up)) {
    // The inset is taken off both sides of the 4-step square: at 5 pixels a step it is 2, which
    // leaves a frame 20 - 4 = 16 pixels wide.
    const int inset = static_cast<int>(0.4f * u), side = 4 * scale.unit - 2 * inset;
    canvas.frame(x + (up.x * 5) * scale.unit + inset, y + (up.z * 5) * scale.unit + inset, side, side,
                 std::max(2, scale.unit / 2), StairUp);
  }
  // The way down is the stair stored with the next floor's entry. The floor test has to come
  // first, because it keeps f + 1 from going past LastFloor.
  if (floor < LastFloor && L.stairPresent[f + 1] != 0) {
    const Room down{L.stairX[f + 1], L.stairZ[f + 1]};
    const int inset = static_cast<int>(0.6f * u), side = 4 * scale.unit - 2 * inset;
    canvas.fill(x + (down.x * 5) * scale.unit + inset, y + (down.z * 5) * scale.unit + inset, side, side, StairDown);
    canvas.arrow(pen.cx(down), pen.cy(down), 1.2f * u, 3, White);
  }
  for (size_t s = 0; s < KeySlots; ++s)
    if (L.keyInitial[f][s] != 0) drawKey(pen, {L.keyX[f][s], L.keyZ[f][s]});
  for (size_t s = 0; s < CrystalSlots; ++s) {
    if (L.crystalPresent[f][s] == 0) continue;
    const Room r{L.crystalX[f][s], L.crystalZ[f][s]};
    // The larger dark shape goes down first and shows as a rim around the coloured one; the coin
    // below is built the same way.
    canvas.diamond(pen.cx(r), pen.cy(r), 1.7f * u, Ink);
    canvas.diamond(pen.cx(r), pen.cy(r), 1.3f * u, CrystalColour);
  }
  if (L.coinInitial[f] != 0) {
    const Room r{L.coinX[f], L.coinZ[f]};
    canvas.disc(pen.cx(r), pen.cy(r), 1.3f * u, Ink);
    canvas.disc(pen.cx(r), pen.cy(r), 1.0f * u, CoinColour);
  }
  // A facing of 0 means the floor has no stone.
  if (L.stoneFacing[f] != 0) drawStone(pen, {L.stoneX[f], L.stoneZ[f]}, L.stoneFacing[f]);
  if (L.circlePresent[f] != 0) {
    const Room r{L.circleX[f], L.circleZ[f]};
    canvas.ring(pen.cx(r), pen.cy(r), 1.6f * u, 1.0f * u, CircleColour);
  }
  // The letters' rooms are fixed here and not read from the layout. Text is placed by its top-left
  // corner, hence the shift left and up from the room's centre.
  if (floor == LastFloor) {
    const int t = std::max(1, scale.unit / 3);
    canvas.text(static_cast<int>(pen.cx({9, 9}) - 2.5f * t), static_cast<int>(pen.cy({9, 9}) - 3.5f * t), "B", t,
                DoorColour[0]);
    canvas.text(static_cast<int>(pen.cx({15, 2}) - 2.5f * t), static_cast<int>(pen.cy({15, 2}) - 3.5f * t), "D", t,
                DoorColour[1]);
  }
}

// Each row is a room's height plus 8 pixels, so at 5 pixels a step the ten rows return 10 * 28 =
// 280.
int drawLegend(Canvas& canvas, int x, int y, PlanScale scale) {
  const int t = std::max(1, scale.unit / 3), room = 4 * scale.unit, step = room + 8;
  const float u = static_cast<float>(scale.unit);
  struct Item {
    const char* label;
    int kind;
  };
  // The kind picks the case in the switch below; a new kind without its own case would be drawn as
  // out of reach.
  const Item items[] = {{"up stairs", 0},
                        {"down stairs", 1},
                        {"key", 2},
                        {"crystal", 3},
                        {"coin", 4},
                        {"save stone (faces arrow)", 5},
                        {"magic circle", 6},
                        {"door slot 0 / 1 / 2, arrow: way through", 7},
                        {"behind door 0 / 1 / 2", 8},
                        {"out of reach", 9}};
  int row = 0;
  for (const auto& item : items) {
    const int rx = x, ry = y + row * step;
    // Moves the origin back by 5 steps so that room (1, 1), which starts 5 steps in, falls exactly
    // on this row's swatch and the plan's helpers can be used unchanged.
    const Pen at{canvas, rx - 5 * scale.unit, ry - 5 * scale.unit, scale};
    canvas.fill(rx, ry, room, room, Ground);
    switch (item.kind) {
      case 0: canvas.frame(rx + 2, ry + 2, room - 4, room - 4, std::max(2, scale.unit / 2), StairUp); break;
      case 1:
        canvas.fill(rx + 3, ry + 3, room - 6, room - 6, StairDown);
        canvas.arrow(at.cx({1, 1}), at.cy({1, 1}), 1.2f * u, 3, White);
        break;
      case 2: drawKey(at, {1, 1}); break;
      case 3:
        canvas.diamond(at.cx({1, 1}), at.cy({1, 1}), 1.7f * u, Ink);
        canvas.diamond(at.cx({1, 1}), at.cy({1, 1}), 1.3f * u, CrystalColour);
        break;
      case 4:
        canvas.disc(at.cx({1, 1}), at.cy({1, 1}), 1.3f * u, Ink);
        canvas.disc(at.cx({1, 1}), at.cy({1, 1}), 1.0f * u, CoinColour);
        break;
      case 5: drawStone(at, {1, 1}, 2); break;
      case 6: canvas.ring(at.cx({1, 1}), at.cy({1, 1}), 1.6f * u, 1.0f * u, CircleColour); break;
      case 7:
        // Three bars side by side, each a pixel short to leave a gap: a 20-pixel swatch gives bars
        // 5 wide, 6 apart.
        for (int k = 0; k < 3; ++k)
          canvas.fill(rx + k * (room / 3), ry + room / 2 - scale.unit / 2, room / 3 - 1, scale.unit,
                      DoorColour[static_cast<size_t>(k)]);
        break;
      case 8:
        for (int k = 0; k < 3; ++k)
          canvas.fill(rx + k * (room / 3), ry, room / 3, room, DoorTint[static_cast<size_t>(k)]);
        break;
      default: canvas.fill(rx, ry, room, room, OutOfReach); break;
    }
    canvas.text(rx + room + 10, ry + room / 2 - 3 * t, item.label, t, Ink);
    ++row;
  }
  return row * step;
}
