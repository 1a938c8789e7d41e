/*
 * Drives the global screen fade one update at a time and checks how many frames each kind takes,
 * what it does to the music volume and the game state, and which quads it draws on a recording
 * device. A fade is started, updated once per frame with the current floor, then drawn with the
 * alpha reached so far. The fade, volume, settings and textures are globals that outlive a test,
 * so values set here can carry over. The last test checks how numbers are laid out as digit quads.
 */
#include "hud/screen_fade.h"

#include <gtest/gtest.h>

#include "core/game_state.h"
#include "core/saved_progress.h"
#include "core/settings.h"
#include "hud/screen_quads.h"
#include "platform/bitmap_textures.h"
#include "platform/sound_system.h"
#include "support/fresh_game.h"
#include "sys/gfx/recording_device.h"

namespace {

using ScreenFadeOnTheBossFloor = rig::FreshGame;

// Counts the updates until the fade reaches the given kind, or returns -1 at the limit. The kind
// is checked after updating, so the result is at least 1.
int framesUntil(FadeKind stop, int32_t floor, int limit = 1000) {
  for (int frame = 1; frame <= limit; ++frame) {
    screenFade.update(floor);
    if (screenFade.fadeKind == stop) return frame;
  }
  return -1;
}

TEST(ScreenFade, FadesTakeTheirFramesAndCarryTheMusicVolume) {
  musicVolume = -9600;
  screenFade.start(FadeKind::FadeIn);
  EXPECT_EQ(screenFade.fadeAlpha, 255);
  EXPECT_EQ(framesUntil(FadeKind::None, 3), 256);
  EXPECT_EQ(musicVolume, 0);  // up from silence in 127 frames, then held at 0

  screenFade.start(FadeKind::FadeOut);
  // The volume starts from the 0 the fade-in left and falls by 20 a frame on average: 128 x 20 =
  // 2560.
  EXPECT_EQ(framesUntil(FadeKind::None, 3), 128);
  EXPECT_EQ(screenFade.fadeAlpha, 255);
  EXPECT_EQ(musicVolume, -2560);

  screenFade.start(FadeKind::GameOver);
  // More updates than the 255 alpha steps, to show that the game-over fade holds at full alpha and
  // does not end by itself.
  for (int i = 0; i < 300; ++i) screenFade.update(3);
  EXPECT_EQ(screenFade.fadeAlpha, 255);
  EXPECT_EQ(screenFade.fadeKind, FadeKind::GameOver);
}

TEST_F(ScreenFadeOnTheBossFloor, AfterTheBossTheFadeOutLeadsToTheEnding) {
  gameState = Play;
  screenFade.start(FadeKind::FadeOut);
  framesUntil(FadeKind::None, 50, 200);
  EXPECT_EQ(gameState, Play);

  bossDefeated = 1;
  screenFade.start(FadeKind::FadeOut);
  // A counted loop, because this fade keeps its kind at the end and waiting for None would run
  // into the limit.
  for (int i = 0; i < 128; ++i) screenFade.update(50);
  EXPECT_EQ(gameState, LoadEnding);
  EXPECT_EQ(screenFade.fadeKind, FadeKind::FadeOut);  // the screen stays black
  EXPECT_EQ(screenFade.fadeAlpha, 255);
}

TEST(ScreenFade, DrawsOneFullScreenQuadOnlyWhileFading) {
  sys::RecordingDevice device;
  screenFade.reset();
  screenFade.draw(device);
  EXPECT_TRUE(device.draws().empty());
  screenFade.start(FadeKind::FadeOut);
  screenFade.update(3);
  screenFade.draw(device);
  ASSERT_EQ(device.draws().size(), 1u);
  auto quad = device.draws()[0]->verticesAs<ScreenVertex>();
  ASSERT_EQ(quad.size(), 4u);
  EXPECT_EQ(quad[2].x, 1024.0f);
  EXPECT_EQ(quad[2].y, 768.0f);
  // Black with the alpha in the top byte, which is 2 after one update.
  EXPECT_EQ(quad[0].colour, 0x02000000u);
}

TEST(ScreenFade, TheGameOverPictureIsCentredInEitherResolution) {
  struct Case {
    int32_t resolution;
    // The picture is 400 x 100 at 1024 x 768, so left is (1024 - 400) / 2 = 312 and top (768 -
    // 100) / 2 = 334. At 800 x 600 it is 320 x 80, starting at 240, 260.
    float left, top, right, bottom;
  } cases[] = {{0, 312, 334, 712, 434}, {1, 240, 260, 560, 340}};
  for (const Case& c : cases) {
    settings.resolutionSetting = c.resolution;
    sys::RecordingDevice device;
    bitmapTextures.load(device);
    ASSERT_NE(bitmapTextures.texture(140), nullptr);
    screenFade.start(FadeKind::GameOver);
    for (int i = 0; i < 40; ++i) screenFade.update(3);
    screenFade.draw(device);
    ASSERT_EQ(device.draws().size(), 1u);
    auto quad = device.draws()[0]->verticesAs<ScreenVertex>();
    ASSERT_EQ(quad.size(), 4u);
    EXPECT_EQ(quad[0].x, c.left);
    EXPECT_EQ(quad[0].y, c.top);
    EXPECT_EQ(quad[2].x, c.right);
    EXPECT_EQ(quad[2].y, c.bottom);
    EXPECT_EQ(quad[0].colour, 0x28FFFFFFu);  // white at the fade's alpha, 40
    EXPECT_FLOAT_EQ(quad[0].u, 0.75f);
    EXPECT_FLOAT_EQ(quad[2].u, 1.0f);
    EXPECT_EQ(device.draws()[0]->state.texture, bitmapTextures.texture(140));
    // The textures were made on this pass's device, so they are released before it goes out of
    // scope.
    bitmapTextures.release();
  }
  // Restores the shared setting for the tests that run afterwards.
  settings.resolutionSetting = 0;
}

TEST(DrawNumber, RightAlignsBelowOneHundred) {
  struct Case {
    int value;
    std::vector<std::pair<float, float>> glyphs;  // (x of the glyph, u of its cell)
  } cases[] = {
      {0, {{10, 0.0f}}},
      {7, {{10, 7 / 16.0f}}},
      {10, {{0, 1 / 16.0f}, {10, 0.0f}}},
      {100, {{0, 1 / 16.0f}, {10, 0.0f}, {20, 0.0f}}},
      {999, {{0, 9 / 16.0f}, {10, 9 / 16.0f}, {20, 9 / 16.0f}}},
  };
  for (const Case& c : cases) {
    sys::RecordingDevice device;
    // Digits are 10 wide and a digit's cell starts at u = digit / 16. Below one hundred the number
    // ends in the second place, so 7 leaves the first one empty; 100 spills into a third place at
    // x = 20.
    drawNumber(device, 0, 0, 10, 32, c.value);
    auto draws = device.draws();
    ASSERT_EQ(draws.size(), c.glyphs.size()) << c.value;
    for (size_t i = 0; i < draws.size(); ++i) {
      auto quad = draws[i]->verticesAs<ScreenVertex>();
      EXPECT_EQ(quad[0].x, c.glyphs[i].first) << c.value;
      EXPECT_FLOAT_EQ(quad[0].u, c.glyphs[i].second) << c.value;
      EXPECT_FLOAT_EQ(quad[0].z, 0.5f);
    }
  }
}

}  // namespace
