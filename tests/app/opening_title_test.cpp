// The opening's timeline and the title's turn, fade and pictures.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "app/state_steps.h"
#include "app/title.h"
#include "app/title_state.h"
#include "models/placement.h"
#include "player/player.h"
#include "support/game_rig.h"

namespace {

using Strings = std::vector<std::string>;

TEST(Opening, TheTimelineOfPosesSoundsShotsAndFade) {
  rig::GameRig rig;
  gameState = LoadOpening;
  runStateStep();
  ASSERT_EQ(gameState, Opening);
  EXPECT_EQ(rig.sounds(), Strings{"play openning.wav"});
  EXPECT_TRUE(rig.audio->isLooping("openning.wav"));

  std::map<int, int32_t> poses, shots;
  std::map<int, Strings> sounds;
  std::map<int, int32_t> opacity;
  int32_t pose = 0, shot = 0;
  int titleAt = 0;
  for (int n = 1; n <= 460 && titleAt == 0; ++n) {
    rig.audio->clearEvents();
    runStateStep();
    ASSERT_EQ(openingFrame, n);
    if (static_cast<int32_t>(player.action) != pose) poses[n] = pose = static_cast<int32_t>(player.action);
    if (openingShot != shot) shots[n] = shot = openingShot;
    if (!rig.sounds().empty()) sounds[n] = rig.sounds();
    opacity[n] = player.opacity;
    if (gameState == Title) titleAt = n;
  }
  EXPECT_EQ(poses, (std::map<int, int32_t>{{150, 1}, {170, 2}, {210, 3}, {250, 4}}));
  EXPECT_EQ(shots, (std::map<int, int32_t>{{10, 1}, {120, 2}, {260, 0}}));
  EXPECT_EQ(sounds, (std::map<int, Strings>{{150, {"play deffence.wav"}},
                                            {180, {"play PAtt.wav"}},
                                            {220, {"play PAtt.wav"}},
                                            {260, {"play edie.wav"}},
                                            {451, {"stop openning.wav"}}}));
  EXPECT_EQ(titleAt, 451);
  EXPECT_EQ(opacity[350], 1000);
  EXPECT_EQ(opacity[351], 980);
  EXPECT_EQ(opacity[450], 10);  // fades to a trace, never to nothing
  // A held pose stays on the last frame of its clip.
  const int walkSlash = static_cast<int>(HeroClip::WalkSlash);
  EXPECT_EQ(player.clipTime[walkSlash], player.clipEnd[walkSlash]);
}

TEST(Title, TheTurnStopsAt260DegreesAndTheMusicStartsOnStep127) {
  rig::GameRig rig;
  titleAlpha = 0;
  titleOrbit = 820;
  titlePhase = 1;
  int turnedAt = 0, musicAt = 0;
  for (int n = 1; n <= 300; ++n) {
    rig.audio->clearEvents();
    titleUpdate();
    if (titlePhase == 3 && turnedAt == 0) turnedAt = n;
    if (rig.audio->music() == "title.mid" && musicAt == 0) musicAt = n;
  }
  // 82 degrees on to 260, 2 a step: the first time the angle reaches 2600 tenths.
  EXPECT_EQ(turnedAt, 89);
  EXPECT_EQ(titleOrbit, 2600);
  EXPECT_EQ(musicAt, 127);
  EXPECT_TRUE(rig.audio->isLooping("title.mid"));
  EXPECT_EQ(titleAlpha, 255);
  EXPECT_EQ(musicVolume, 0);
}

TEST(Title, ThePicturesOfEachPhase) {
  rig::GameRig rig;
  struct Case {
    int32_t cursor, phase;
    std::vector<int> textures;  // bitmap of each quad drawn, 0 for none
  } cases[] = {
      {0, 0, {145, 146, 149}},
      {1, 0, {145, 147, 149}},
      {0, 1, {145, 146, 149, 0, 153}},
  };
  for (const Case& c : cases) {
    titleCursor = c.cursor;
    titlePhase = c.phase;
    titleAlpha = 100;
    rig.device->clearCalls();
    titleDraw();
    std::vector<int> drawn;
    for (const sys::DeviceCall* call : rig.device->callsOf(sys::CallKind::DrawPrimitiveUp)) {
      int number = 0;
      for (int b = BitmapTextures::First; b <= BitmapTextures::Last; ++b)
        if (call->state.texture != nullptr && call->state.texture == bitmapTextures.texture(b)) number = b;
      drawn.push_back(number);
      EXPECT_EQ(call->state.get(sys::RenderState::ZEnable), 0u);
    }
    EXPECT_EQ(drawn, c.textures) << c.cursor << "/" << c.phase;
    EXPECT_EQ(player.opacity, 10);
    EXPECT_EQ(rig.device->state().get(sys::RenderState::ZEnable), 1u);
  }
}

}  // namespace
