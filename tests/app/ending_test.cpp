// The ending: the parade's timeline, its pictures, every monster drawn, and Escape the only way out.
#include "app/ending.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ending_state.h"
#include "app/model_slots.h"
#include "app/state_steps.h"
#include "app/window_procedure.h"
#include "core/game_state.h"
#include "hud/screen_fade.h"
#include "models/model.h"
#include "models/placement.h"
#include "platform/bitmap_textures.h"
#include "support/game_rig.h"
#include "sys/math/matrix.h"
#include "sys/window/virtual_keys.h"

namespace {

using Strings = std::vector<std::string>;

// The frame each kind comes on and where it stands, in EnemyKind order.
struct Entry {
  int32_t frame, x, z;
};
// clang-format off
constexpr Entry Parade[EnemyKindCount] = {
    { 600, 10000, -5000}, { 900, 8000, -3000}, {1200, 10000, -3000}, {1500, 8000, -5000}, {1800, 9000, -4000},
    {2100, 10000, -4500}, {2400, 8000, -5000}, {2700,  9000, -4200}, {3000, 10000, -4000}, {3300, 9000, -3500},
    {3600, 10000, -4700}, {3900, 8000, -4500}, {4200,  9500, -3500}, {4500,  9700, -4500}, {4700, 9000, -4000},
};
// clang-format on

class EndingRun : public ::testing::Test {
 protected:
  // The game's models in the working folder, as the game finds them.
  void linkModels() {
    std::filesystem::create_directory_symlink(MORVANE2_BINARY_DIR "/data/x", rig_.scratch.path() / "x");
  }
  void startEnding() {
    gameState = LoadEnding;
    runStateStep();
    ASSERT_EQ(gameState, Ending);
  }
  // The picture quads of the last step: the bitmap of each, its alpha and its world place.
  struct Picture {
    int bitmap;
    uint32_t alpha;
    sys::Matrix world;
    uint32_t zEnable;
  };
  std::vector<Picture> pictures() const {
    std::vector<Picture> out;
    for (const sys::DeviceCall* call : rig_.device->callsOf(sys::CallKind::DrawPrimitiveUp)) {
      int bitmap = 0;
      for (int b = BitmapTextures::First; b <= BitmapTextures::Last; ++b)
        if (call->state.texture != nullptr && call->state.texture == bitmapTextures.texture(b)) bitmap = b;
      if (bitmap != 155 && bitmap != 156) continue;  // the fade's quad goes over them all
      const auto quad = call->verticesAs<QuadVertex>();
      out.push_back({bitmap, quad.at(0).diffuse >> 24, call->state.world, call->state.get(sys::RenderState::ZEnable)});
    }
    return out;
  }

  rig::GameRig rig_;
};

TEST_F(EndingRun, LoadEndingSetsEverythingUpAndFadesInToEndingMusic) {
  // Left over from the boss floor: a parade entry and counters that the set-up clears.
  paradeState[3] = ParadeFadingOut;
  paradeAlpha[3] = 400;
  endingFrame = 77;
  closingRise = 900;
  closingFade = 12;
  creditsZ = 5;
  startEnding();
  for (int k = 0; k < EnemyKindCount; ++k) {
    EXPECT_EQ(paradeState[k], ParadeHidden) << k;
    EXPECT_EQ(paradeAlpha[k], 0) << k;
  }
  EXPECT_EQ(endingFrame, 0);
  EXPECT_EQ(closingRise, 0);
  EXPECT_EQ(closingFade, 0);
  EXPECT_EQ(creditsX, 10000);
  EXPECT_EQ(creditsY, 8500);
  EXPECT_EQ(creditsZ, -8000);
  EXPECT_EQ(rig_.sounds(), Strings{"music Ending.mid"});
  EXPECT_FALSE(rig_.audio->isLooping("Ending.mid"));
  EXPECT_EQ(screenFade.fadeKind, FadeKind::FadeIn);
  EXPECT_EQ(screenFade.fadeAlpha, 255);
}

TEST_F(EndingRun, TheParadeAndTheClosingPictureStepByStep) {
  startEnding();
  std::map<int, int32_t> on, out, gone, peak;
  int most = 0;
  std::map<int, int32_t> rise, fade;
  for (int32_t n = 1; n <= 5200; ++n) {
    int32_t before[EnemyKindCount];
    for (int k = 0; k < EnemyKindCount; ++k) before[k] = paradeState[k];
    runStateStep();
    ASSERT_EQ(gameState, Ending);
    ASSERT_EQ(endingFrame, n);
    ASSERT_EQ(creditsZ, -8000 + n);  // on north without end
    int shown = 0;
    for (int k = 0; k < EnemyKindCount; ++k) {
      if (paradeState[k] != before[k]) {
        if (paradeState[k] == ParadeFadingIn) on[k] = n;
        if (paradeState[k] == ParadeFadingOut) out[k] = n;
        if (paradeState[k] == ParadeHidden) gone[k] = n;
      }
      peak[k] = std::max(peak[k], paradeAlpha[k]);
      if (paradeState[k] != ParadeHidden) ++shown;
    }
    most = std::max(most, shown);
    if (n >= 4700 && n <= 5080) {
      rise[n] = closingRise;
      fade[n] = closingFade;
    }
    rig_.device->clearCalls();
  }
  for (int k = 0; k < EnemyKindCount; ++k) {
    // In for 201 steps, out for 201 more; never started again.
    EXPECT_EQ(on[k], Parade[k].frame) << k;
    EXPECT_EQ(out[k], Parade[k].frame + 200) << k;
    EXPECT_EQ(gone[k], Parade[k].frame + 401) << k;
    EXPECT_EQ(peak[k], 1000) << k;
    EXPECT_EQ(paradeAlpha[k], -5) << k;
    EXPECT_EQ(paradeX[k], Parade[k].x) << k;
    EXPECT_EQ(paradeY[k], 8000) << k;
    EXPECT_EQ(paradeZ[k], Parade[k].z) << k;
  }
  EXPECT_EQ(most, 2);  // two at a time as one fades out and the next fades in

  // The dog's own step leaves the closing picture down; it rises from the next.
  EXPECT_EQ(rise[4700], 0);
  EXPECT_EQ(fade[4700], 0);
  EXPECT_EQ(rise[4701], 20);
  EXPECT_EQ(fade[4701], 1);
  EXPECT_EQ(rise[5049], 6980);
  EXPECT_EQ(fade[5049], 349);
  EXPECT_EQ(rise[5050], 7000);  // at its height: the fade speeds up from this step
  EXPECT_EQ(fade[5050], 429);
  EXPECT_EQ(fade[5076], 2509);
  EXPECT_EQ(fade[5077], 2550);
  EXPECT_EQ(fade[5080], 2550);
  EXPECT_EQ(closingRise, 7000);
  EXPECT_EQ(closingFade, 2550);
}

TEST_F(EndingRun, TheSlidingAndTheClosingPictures) {
  startEnding();
  auto stepTo = [&](int32_t n) {
    while (endingFrame < n) {
      rig_.device->clearCalls();
      runStateStep();
    }
  };
  auto expectAt = [](const sys::Matrix& world, float x, float y, float z) {
    EXPECT_NEAR(world.m[3][0], x, 1e-5);
    EXPECT_NEAR(world.m[3][1], y, 1e-5);
    EXPECT_NEAR(world.m[3][2], z, 1e-5);
  };
  stepTo(4700);
  std::vector<Picture> drawn = pictures();
  ASSERT_EQ(drawn.size(), 1u);  // only the sliding picture, up to the dog's step
  EXPECT_EQ(drawn[0].bitmap, 155);
  EXPECT_EQ(drawn[0].alpha, 255u);
  EXPECT_EQ(drawn[0].zEnable, 0u);
  expectAt(drawn[0].world, 10.0f, 8.5f, -3.3f);

  stepTo(4701);
  drawn = pictures();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[1].bitmap, 156);
  EXPECT_EQ(drawn[1].alpha, 0u);
  EXPECT_EQ(drawn[1].zEnable, 0u);
  expectAt(drawn[1].world, 10.0f, 0.02f, -4.0f);

  // Drawn with the fade it had before the step moved it on: 429 / 10, not 509 / 10.
  stepTo(5051);
  drawn = pictures();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[1].alpha, 42u);
  expectAt(drawn[1].world, 10.0f, 7.0f, -4.0f);
  EXPECT_EQ(rig_.device->state().get(sys::RenderState::ZEnable), 1u);
  EXPECT_EQ(rig_.device->state().get(sys::RenderState::Lighting), 0u);

  // The view never moves: high above the parade, looking down toward the north.
  const sys::Matrix view = rig_.device->state().view;
  const sys::Matrix still = sys::lookAtLH({10.0f, 11.0f, -7.0f}, {10.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(view.m[r][c], still.m[r][c], 1e-6);
}

TEST_F(EndingRun, EveryOneOfTheFifteenModelsIsLoadedAndDrawnInItsTurn) {
  linkModels();
  setModelReport([](const ModelMessage&) {});
  startEnding();
  setModelReport(nullptr);
  // Each model's meshes, as one plain draw of it shows them.
  std::map<const sys::Mesh*, int> kindOfMesh;
  for (int k = 0; k < EnemyKindCount; ++k) {
    ASSERT_NE(enemyModels[k], nullptr) << k;
    ASSERT_FALSE(enemyModels[k]->frames.empty()) << enemyKindTable[k].modelFile;
    rig_.device->clearCalls();
    sys::Matrix world;
    enemyModels[k]->draw(*rig_.device, worldMatrix(world, 0, 0, 0, 1, 1, 1, 0, 0), 1.0f);
    for (const sys::DeviceCall* d : rig_.device->callsOf(sys::CallKind::DrawSubset)) kindOfMesh[d->mesh] = k;
  }

  std::map<int, std::pair<int32_t, int32_t>> seen;  // kind: first and last step drawn
  std::set<int> litWrong, fadeWrong;
  for (int32_t n = 1; n <= 5100; ++n) {
    rig_.device->clearCalls();
    runStateStep();
    for (const sys::DeviceCall* d : rig_.device->callsOf(sys::CallKind::DrawSubset)) {
      auto found = kindOfMesh.find(d->mesh);
      ASSERT_NE(found, kindOfMesh.end()) << "a mesh of no parade model at step " << n;
      const int k = found->second;
      if (seen.count(k) == 0) seen[k] = {n, n};
      seen[k].second = n;
      if (d->state.get(sys::RenderState::Lighting) != 1u) litWrong.insert(k);
      if (std::abs(d->state.material.diffuse.a - paradeAlpha[k] * 0.001f) > 1e-5f) fadeWrong.insert(k);
    }
  }
  ASSERT_EQ(seen.size(), static_cast<size_t>(EnemyKindCount));
  for (int k = 0; k < EnemyKindCount; ++k) {
    EXPECT_EQ(seen[k].first, Parade[k].frame) << k;
    EXPECT_EQ(seen[k].second, Parade[k].frame + 400) << k;  // the last step drawn at opacity 0
  }
  EXPECT_TRUE(litWrong.empty());
  EXPECT_TRUE(fadeWrong.empty());
}

TEST_F(EndingRun, OnlyEscapeLeavesIt) {
  startEnding();
  for (int n = 0; n < 20000; ++n) {
    rig_.device->clearCalls();
    runStateStep();
  }
  EXPECT_EQ(gameState, Ending);  // it never ends by itself
  namespace vk = sys::vk;
  rig_.audio->clearEvents();
  for (uint32_t key : {vk::Space, vk::Left, vk::Right, vk::Up, vk::Down, vk::A, vk::Z, vk::X}) {
    windowProcedure({sys::MessageKind::KeyDown, key, 0});
    windowProcedure({sys::MessageKind::KeyUp, key, 0});
    runStateStep();
    EXPECT_EQ(gameState, Ending) << key;
    EXPECT_EQ(rig_.postedQuit(), std::nullopt) << key;
  }
  EXPECT_TRUE(rig_.sounds().empty());
  windowProcedure({sys::MessageKind::KeyDown, vk::Escape, 0});
  EXPECT_EQ(rig_.postedQuit(), 0);
}

}  // namespace
