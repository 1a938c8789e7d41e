// The status panel, the coin orb and the automap, as drawn on a recording device.
#include "hud/status_panel.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "core/saved_progress.h"
#include "core/settings.h"
#include "hud/automap_state.h"
#include "pickups/coin.h"
#include "platform/bitmap_textures.h"
#include "player/explored_map.h"
#include "player/player.h"
#include "support/fresh_game.h"
#include "sys/gfx/recording_device.h"

namespace {

using sys::DeviceCall;

// Draws the status panel, orb and automap on a recording device and checks each draw's bitmap,
// corners, colours and depth. Tests set the game's globals (hero, coins, keys, floor marks,
// resolution), call statusPanel, then read the result back through quads, drawsWith or glyphsAt.
// Those readers see everything since the last clearCalls, so a test that draws twice clears in
// between. CoinOrb steps the orb's alpha frame by frame and needs a device only for its drawing
// test.
class StatusPanelDrawing : public rig::FreshGame {
 protected:
  void SetUp() override {
    rig::FreshGame::SetUp();
    settings.resolutionSetting = 0;
    automapHidden = 0;
    bitmapTextures.load(device_);
    player.newGame();
    // Last, so that nothing recorded during the setup is mixed with what a test draws.
    device_.clearCalls();
  }
  void TearDown() override {
    bitmapTextures.release();
    settings.resolutionSetting = 0;
  }

  // The drawn screen quads, each as its four corners.
  std::vector<std::vector<ScreenVertex>> quads() const {
    std::vector<std::vector<ScreenVertex>> out;
    for (const DeviceCall* call : device_.draws()) out.push_back(call->verticesAs<ScreenVertex>());
    return out;
  }
  // The draws made with bitmap `number` bound.
  std::vector<const DeviceCall*> drawsWith(int number) const {
    // The draw order is kept, so callers can tell icons of the same bitmap apart by index.
    std::vector<const DeviceCall*> out;
    for (const DeviceCall* call : device_.draws())
      if (call->state.texture == bitmapTextures.texture(number)) out.push_back(call);
    return out;
  }
  // The x of every glyph of the digit strip drawn at height y.
  std::vector<float> glyphsAt(float y) const {
    std::vector<float> xs;
    for (const DeviceCall* call : drawsWith(140)) {
      auto q = call->verticesAs<ScreenVertex>();
      // Only the first corner is compared. Exact equality works because the heights passed in are
      // whole numbers, which a float holds exactly.
      if (q[0].y == y && q[0].z == 0.5f) xs.push_back(q[0].x);
    }
    return xs;
  }

  sys::RecordingDevice device_;
};

// Each bar keeps its left edge and grows to the right with the points out of 100. Health spans 185
// pixels from 94, so 20 points end at 94 + 37 = 131; souls span 145 from 100, so 40 points end at
// 100 + 58 = 158. At 0 the bar is still drawn, with no width.
TEST_F(StatusPanelDrawing, BarsFollowHitAndSoulPoints) {
  struct Case {
    int32_t hp, soulPoints;
    float healthEnd, soulEnd;
  } cases[] = {{100, 100, 279, 245}, {0, 0, 94, 100}, {20, 40, 131, 158}};
  for (const Case& c : cases) {
    device_.clearCalls();
    player.hp = c.hp;
    player.soulPoints = c.soulPoints;
    statusPanel.draw(device_, 1);
    auto q = quads();
    ASSERT_GE(q.size(), 3u);
    // The frame first, behind; then health, then souls, untextured in front of it.
    EXPECT_EQ(device_.draws()[0]->state.texture, bitmapTextures.texture(131));
    EXPECT_EQ(q[0][0].x, 30.0f);
    EXPECT_EQ(q[0][2].y, 94.0f);
    EXPECT_EQ(q[0][0].z, 0.5f);
    EXPECT_EQ(device_.draws()[1]->state.texture, nullptr);
    EXPECT_EQ(q[1][0].x, 94.0f);
    EXPECT_FLOAT_EQ(q[1][1].x, c.healthEnd) << c.hp;
    // Corners 0 and 3 are the left edge, 1 and 2 the right. The colours belong to the corners, so
    // a shorter bar shows the whole blend squeezed into its width.
    EXPECT_EQ(q[1][0].colour, sys::argb(255, 255, 0, 0));
    EXPECT_EQ(q[1][1].colour, sys::argb(255, 255, 183, 255));
    EXPECT_EQ(q[1][2].colour, sys::argb(255, 255, 183, 255));
    EXPECT_EQ(q[1][3].colour, sys::argb(255, 255, 0, 0));
    EXPECT_EQ(q[1][0].y, 50.0f);
    EXPECT_EQ(q[1][2].y, 62.0f);
    EXPECT_EQ(q[1][0].z, 0.1f);
    EXPECT_FLOAT_EQ(q[2][1].x, c.soulEnd) << c.soulPoints;
    EXPECT_EQ(q[2][0].y, 66.0f);
    EXPECT_EQ(q[2][2].y, 71.0f);
    EXPECT_EQ(q[2][0].colour, sys::argb(255, 255, 255, 0));
  }
}

TEST_F(StatusPanelDrawing, OneCoinIconPerCoinCollected) {
  // With 10 coins the last icon (i = 9) spans x 244 to 260; the step equals the 16-pixel width, so
  // neighbours touch without overlapping.
  for (int32_t coins : {0, 1, 10}) {
    device_.clearCalls();
    coinsCollected = coins;
    statusPanel.draw(device_, 1);
    auto coinsDrawn = drawsWith(150);
    ASSERT_EQ(coinsDrawn.size(), static_cast<size_t>(coins));
    for (int i = 0; i < coins; ++i) {
      auto q = coinsDrawn[i]->verticesAs<ScreenVertex>();
      EXPECT_EQ(q[0].x, 100.0f + 16 * i);
      EXPECT_EQ(q[0].y, 78.0f);
      EXPECT_EQ(q[2].x, 116.0f + 16 * i);
      EXPECT_EQ(q[2].y, 94.0f);
    }
  }
}

TEST_F(StatusPanelDrawing, NumbersSitInTheirDigitFields) {
  player.level = 12;
  keysHeld = 3;
  crystalsBroken = 100;
  statusPanel.draw(device_, 7);
  EXPECT_EQ(glyphsAt(15), (std::vector<float>{142, 158}));            // level 12
  // The tens place at 970 stays empty: a single digit gets no leading zero.
  EXPECT_EQ(glyphsAt(720), (std::vector<float>{986}));                // floor 7 in the second place
  // Keys and crystals share this height, so one list holds both, keys first.
  EXPECT_EQ(glyphsAt(39), (std::vector<float>{370, 460, 470, 480}));  // 3 keys; 100 crystals
  // The "Lv" label: cell 10, yellow and green corner to corner.
  const auto draws = device_.draws();
  // The size is tested first, so that q[0] is read only from a draw with four corners.
  auto label = std::find_if(draws.begin(), draws.end(), [](const DeviceCall* c) {
    auto q = c->verticesAs<ScreenVertex>();
    return q.size() == 4 && q[0].x == 100.0f && q[0].y == 15.0f;
  });
  ASSERT_NE(label, draws.end());
  auto q = (*label)->verticesAs<ScreenVertex>();
  // The strip is sixteen cells wide: 10 / 16 = 0.625 and 11 / 16 = 0.6875.
  EXPECT_FLOAT_EQ(q[0].u, 0.625f);
  EXPECT_FLOAT_EQ(q[1].u, 0.6875f);
  EXPECT_EQ(q[2].x, 132.0f);
  EXPECT_EQ(q[0].colour, sys::argb(255, 255, 255, 0));
  EXPECT_EQ(q[1].colour, sys::argb(255, 0, 255, 0));
  EXPECT_EQ(q[2].colour, sys::argb(255, 255, 255, 0));
  EXPECT_EQ(q[3].colour, sys::argb(255, 0, 255, 0));
}

TEST_F(StatusPanelDrawing, OnlyTheFloorCornerAndTheAutomapMoveWithTheResolution) {
  // The layouts differ by more than one common shift: from setting 0 to 1 the floor icon moves
  // left by 240, its digits by 250 and the automap by 4.
  struct Case {
    int32_t resolution;
    float iconX, iconY, floorX, floorY, mapX, mapY;
  } cases[] = {{0, 910, 700, 970, 720, 5, 595}, {1, 670, 520, 720, 540, 1, 440}};
  for (const Case& c : cases) {
    settings.resolutionSetting = c.resolution;
    device_.clearCalls();
    statusPanel.draw(device_, 50);
    auto icons = drawsWith(141);
    ASSERT_EQ(icons.size(), 3u);  // floor, key, crystal
    auto floorIcon = icons[0]->verticesAs<ScreenVertex>();
    EXPECT_EQ(floorIcon[0].x, c.iconX);
    EXPECT_EQ(floorIcon[0].y, c.iconY);
    EXPECT_EQ(floorIcon[2].x, c.iconX + 64);
    EXPECT_FLOAT_EQ(floorIcon[0].u, 0.5f);
    EXPECT_FLOAT_EQ(floorIcon[1].u, 0.75f);
    EXPECT_EQ(icons[1]->verticesAs<ScreenVertex>()[0].x, 310.0f);                  // the key, fixed
    EXPECT_EQ(icons[2]->verticesAs<ScreenVertex>()[0].x, 410.0f);                  // the crystal, fixed
    EXPECT_EQ(glyphsAt(c.floorY), (std::vector<float>{c.floorX, c.floorX + 16}));  // 5 and 0
    EXPECT_EQ(quads()[0][0].x, 30.0f);                                             // the panel stays put

    // Drops the panel's draws, so that only the automap's two are counted: the cells and the
    // hero's square.
    device_.clearCalls();
    statusPanel.drawAutomap(device_, 1);
    ASSERT_EQ(device_.draws().size(), 2u);
    auto map = device_.draws()[0]->verticesAs<ScreenVertex>();
    EXPECT_EQ(map[0].x, c.mapX);
    EXPECT_EQ(map[0].y, c.mapY);
  }
}

TEST_F(StatusPanelDrawing, TheGlassLiesFaintlyOverTheFrame) {
  statusPanel.drawGlass(device_);
  ASSERT_EQ(device_.draws().size(), 1u);
  EXPECT_EQ(device_.draws()[0]->state.texture, bitmapTextures.texture(132));
  auto q = quads()[0];
  EXPECT_EQ(q[0].x, 30.0f);
  EXPECT_EQ(q[2].x, 286.0f);
  EXPECT_EQ(q[0].z, 0.5f);
  for (const ScreenVertex& v : q) EXPECT_EQ(v.colour, sys::argb(50, 255, 255, 255));
}

class CoinOrb : public rig::FreshGame {
 protected:
  void SetUp() override {
    rig::FreshGame::SetUp();
    // statusPanel is shared by the tests, so alpha and phase would otherwise carry over.
    statusPanel.resetOrb();
    coin.present = 1;
    coin.x = 10000;
    coin.z = -10000;
    player.posX = 10000;
    player.posZ = -15000;  // 5000 away: still near
  }
  std::vector<int32_t> run(int frames) {
    std::vector<int32_t> alphas;
    for (int i = 0; i < frames; ++i) {
      statusPanel.updateOrb();
      alphas.push_back(statusPanel.orbAlpha);
    }
    return alphas;
  }
};

TEST_F(CoinOrb, BreathesBetweenFiveAndTwoHundredFiftyTwoNearTheCoin) {
  // 85 * 3 = 255 reaches the limit without passing it, so the phase is still 1. The next update
  // would give 258, and that turns the orb round.
  auto alphas = run(85);
  EXPECT_EQ(alphas.front(), 3);
  EXPECT_EQ(alphas.back(), 255);
  EXPECT_EQ(statusPanel.orbPhase, 1);
  alphas = run(1);
  EXPECT_EQ(alphas[0], 252);  // past 255: back to 252, dimming
  EXPECT_EQ(statusPanel.orbPhase, 2);
  // After 82 of these frames the alpha is 252 - 246 = 6, still above 5; the 83rd turns it.
  alphas = run(83);
  EXPECT_EQ(alphas.back(), 5);  // 252 - 83 * 3 = 3 is below 5: held at 5
  EXPECT_EQ(statusPanel.orbPhase, 1);
  EXPECT_EQ(run(1)[0], 8);
}

// Each distance case is 5001 from the coin along one axis, a single unit past the 5000 that still
// counts as near. In the taken case the hero stands on the coin's spot, so only present can cause
// the fade.
TEST_F(CoinOrb, FadesFromWhereverItWasOnceTheCoinIsFarOrTaken) {
  struct Case {
    const char* what;
    int32_t present, posX, posZ;
  } cases[] = {
      {"too far east", 1, 15001, -10000},
      {"too far south", 1, 10000, -15001},
      {"taken", 0, 10000, -10000},
  };
  for (const Case& c : cases) {
    statusPanel.resetOrb();
    coin.present = 1;
    player.posX = 10000;
    player.posZ = -10000;
    run(10);
    ASSERT_EQ(statusPanel.orbAlpha, 30);
    coin.present = c.present;
    player.posX = c.posX;
    player.posZ = c.posZ;
    // Ten updates take 30 down to 0; the eleventh shows that it stays there.
    EXPECT_EQ(run(11), (std::vector<int32_t>{27, 24, 21, 18, 15, 12, 9, 6, 3, 0, 0})) << c.what;
    EXPECT_EQ(statusPanel.orbPhase, 0) << c.what;
  }
}

TEST_F(CoinOrb, IsDrawnCyanAtItsAlphaInTheSocket) {
  // The fixture has no device, so the test brings its own and must release the bitmaps before it
  // goes out of scope.
  sys::RecordingDevice device;
  bitmapTextures.load(device);
  run(10);
  device.clearCalls();
  statusPanel.drawOrb(device);
  ASSERT_EQ(device.draws().size(), 1u);
  EXPECT_EQ(device.draws()[0]->state.texture, bitmapTextures.texture(152));
  auto q = device.draws()[0]->verticesAs<ScreenVertex>();
  EXPECT_EQ(q[0].x, 37.0f);
  EXPECT_EQ(q[0].y, 28.0f);
  EXPECT_EQ(q[2].x, 97.0f);
  EXPECT_EQ(q[2].y, 91.0f);
  EXPECT_EQ(q[0].z, 0.4f);
  EXPECT_EQ(q[3].colour, sys::argb(30, 0, 255, 255));
  bitmapTextures.release();
}

// Rows and columns alternate between rooms and wall lines: even ones are rooms, 12 pixels across,
// odd ones the lines between, 3 pixels. Room (1, 1) is therefore row 2, column 2, and a room with
// its line takes 15 pixels.
TEST_F(StatusPanelDrawing, TheAutomapIsOneDrawOfEveryCellOfTheFloor) {
  // A few marks of floor 3, and one of floor 4 that must not show.
  exploredMap[3 * FloorCells + 2 * MapColumns + 2] = Visited;         // room (1, 1)
  exploredMap[3 * FloorCells + 2 * MapColumns + 3] = Visited;         // the wall line east of it
  exploredMap[3 * FloorCells + 3 * MapColumns + 2] = DownStairsMark;  // the line south of it
  exploredMap[3 * FloorCells + 4 * MapColumns + 4] = UpStairsMark;
  exploredMap[3 * FloorCells + 6 * MapColumns + 6] = SaveStoneMark;
  exploredMap[3 * FloorCells + 8 * MapColumns + 8] = CircleMark;
  // The cell right after floor 3's last one, so a draw running one cell too far would pick it up.
  exploredMap[4 * FloorCells + 0] = Visited;
  player.posX = 5000;
  player.posZ = -7500;
  statusPanel.drawAutomap(device_, 3);
  ASSERT_EQ(device_.draws().size(), 2u);
  const DeviceCall& map = *device_.draws()[0];
  EXPECT_EQ(map.primitive, sys::PrimitiveType::TriangleList);
  // 21 rows of 33 columns are 693 cells, at two triangles each. Unseen cells are drawn too, fully
  // transparent, so the count does not depend on what was explored.
  EXPECT_EQ(map.primitiveCount, 1386u);
  EXPECT_EQ(map.state.texture, nullptr);
  EXPECT_EQ(map.state.vertexFormat, sys::ScreenVertexFormat);
  auto v = map.verticesAs<ScreenVertex>();
  ASSERT_EQ(v.size(), 4158u);

  // Cell (row, column) is vertices 6 * (row * 33 + column) ..; its first is top-left,
  // then top-right, bottom-right, top-left, bottom-right, bottom-left.
  auto cell = [&](int row, int column) { return &v[6 * (row * MapColumns + column)]; };
  // The last cell, row 20, column 32, starts at 5 + 16 * 15 = 245 and 595 + 10 * 15 = 745.
  struct Case {
    int row, column;
    float left, top, right, bottom;
    uint32_t colour;
  } cases[] = {
      {0, 0, 5, 595, 17, 607, sys::argb(0, 0, 0, 0)},          {2, 2, 20, 610, 32, 622, sys::argb(100, 255, 255, 255)},
      {2, 3, 32, 610, 35, 622, sys::argb(100, 255, 255, 255)}, {3, 2, 20, 622, 32, 625, sys::argb(200, 255, 255, 255)},
      {4, 4, 35, 625, 47, 637, sys::argb(80, 0, 0, 0)},        {6, 6, 50, 640, 62, 652, sys::argb(80, 255, 0, 255)},
      {8, 8, 65, 655, 77, 667, sys::argb(80, 0, 255, 0)},      {20, 32, 245, 745, 257, 757, sys::argb(0, 0, 0, 0)},
  };
  for (const Case& c : cases) {
    const ScreenVertex* q = cell(c.row, c.column);
    const float xs[6] = {c.left, c.right, c.right, c.left, c.right, c.left};
    const float ys[6] = {c.top, c.top, c.bottom, c.top, c.bottom, c.bottom};
    for (int k = 0; k < 6; ++k) {
      EXPECT_EQ(q[k].x, xs[k]) << c.row << "," << c.column << " corner " << k;
      EXPECT_EQ(q[k].y, ys[k]) << c.row << "," << c.column << " corner " << k;
      EXPECT_EQ(q[k].colour, c.colour) << c.row << "," << c.column;
      EXPECT_EQ(q[k].z, 0.5f);
      EXPECT_EQ(q[k].rhw, 1.0f);
    }
  }
  // Only floor 3's marks: everything but the six set above is unseen.
  const auto unseenVertices = std::count_if(v.begin(), v.end(), [](const ScreenVertex& p) { return p.colour == 0; });
  // The up-stairs mark is black, but its alpha of 80 keeps the whole colour value from being 0, so
  // it counts as seen.
  EXPECT_EQ(unseenVertices, 6 * (FloorCells - 6));

  // The hero's square over the room he stands in: room (2, 3) at 15 pixels a room.
  auto hero = device_.draws()[1]->verticesAs<ScreenVertex>();
  EXPECT_EQ(device_.draws()[1]->state.texture, nullptr);
  EXPECT_FLOAT_EQ(hero[0].x, 5 + 30);
  EXPECT_FLOAT_EQ(hero[0].y, 595 + 45);
  EXPECT_FLOAT_EQ(hero[2].x, 5 + 30 + 12);
  EXPECT_FLOAT_EQ(hero[2].y, 595 + 45 + 12);
  // Nearer than the cells at 0.5, so the square lies in front of them.
  EXPECT_EQ(hero[0].z, 0.2f);
  EXPECT_EQ(hero[0].colour, sys::argb(255, 0, 0, 255));
}

TEST_F(StatusPanelDrawing, HidingTheAutomapHidesTheHeroToo) {
  automapHidden = 1;
  statusPanel.drawAutomap(device_, 1);
  EXPECT_TRUE(device_.draws().empty());
  // The flag is a global, put back for whatever runs next.
  automapHidden = 0;
}

TEST_F(StatusPanelDrawing, ClearingTheAutomapForgetsEveryFloor) {
  for (int32_t floor : {0, 17, 50}) markExplored(floor, 5000, -5000, SaveStoneMark);
  statusPanel.clearAutomap();
  EXPECT_TRUE(std::all_of(exploredMap, exploredMap + FloorCount * FloorCells, [](int32_t m) { return m == 0; }));
}

}  // namespace
