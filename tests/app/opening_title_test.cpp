// The opening's timeline and the title's turn, fade and pictures.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/model_slots.h"
#include "app/save_file.h"
#include "app/state_steps.h"
#include "app/title.h"
#include "app/title_state.h"
#include "app/window_procedure.h"
#include "core/game_state.h"
#include "core/saved_progress.h"
#include "enemies/enemy_manager.h"
#include "models/effect_system.h"
#include "models/model.h"
#include "models/placement.h"
#include "platform/bitmap_textures.h"
#include "player/player.h"
#include "support/game_rig.h"
#include "sys/window/virtual_keys.h"

namespace {

using Strings = std::vector<std::string>;

// The first runStateStep only loads the opening and starts its looping music. From then on one
// call is one frame, so step n of the loop must find openingFrame equal to n, and the step numbers
// below are frame numbers.
TEST(Opening, TheTimelineOfPosesSoundsShotsAndFade) {
  rig::GameRig rig;
  gameState = LoadOpening;
  runStateStep();
  ASSERT_EQ(gameState, Opening);
  EXPECT_EQ(rig.sounds(), Strings{"play openning.wav"});
  EXPECT_TRUE(rig.audio->isLooping("openning.wav"));

  // These maps take an entry only on a step where the value changed, so comparing a whole map also
  // catches a change that is extra, missing or a step late. The trackers start at 0, which is why
  // an opening value of 0 leaves no entry.
  std::map<int, int32_t> poses, shots;
  std::map<int, Strings> sounds;
  std::map<int, int32_t> opacity, demoPoses, demoOpacity;
  int32_t pose = 0, shot = 0, demoPose = 0;
  int titleAt = 0;
  // The loop leaves as soon as the title is reached. The bound of 460 lies a little past the
  // expected 451, so an opening that does not end fails the titleAt check instead of running
  // forever.
  for (int n = 1; n <= 460 && titleAt == 0; ++n) {
    // The event log is emptied before the step, so rig.sounds() below holds the sounds of this
    // step alone.
    rig.audio->clearEvents();
    runStateStep();
    ASSERT_EQ(openingFrame, n);
    if (static_cast<int32_t>(player.action) != pose) poses[n] = pose = static_cast<int32_t>(player.action);
    if (openingShot != shot) shots[n] = shot = openingShot;
    if (!rig.sounds().empty()) sounds[n] = rig.sounds();
    opacity[n] = player.opacity;
    // The skeleton of the opening fight is an ordinary enemy in slot 0 of the enemy manager, so
    // its pose is read from that slot's state.
    const int32_t skeleton = static_cast<int32_t>(enemyManager.state[0]);
    if (skeleton != demoPose) demoPoses[n] = demoPose = skeleton;
    demoOpacity[n] = enemyManager.opacity[0];
    if (gameState == Title) titleAt = n;
  }
  // The hero guards at 150, then takes poses 2, 3 and 4 at 170, 210 and 250. The two slash sounds
  // below come ten steps after poses 2 and 3 begin, at 180 and 220.
  EXPECT_EQ(poses, (std::map<int, int32_t>{{150, 1}, {170, 2}, {210, 3}, {250, 4}}));
  // The last entry is a return to shot 0 at step 260, the same step on which the skeleton takes
  // its falling pose and its death sound plays.
  EXPECT_EQ(shots, (std::map<int, int32_t>{{10, 1}, {120, 2}, {260, 0}}));
  EXPECT_EQ(sounds, (std::map<int, Strings>{{150, {"play deffence.wav"}},
                                            {180, {"play PAtt.wav"}},
                                            {220, {"play PAtt.wav"}},
                                            {260, {"play edie.wav"}},
                                            {451, {"stop openning.wav"}}}));
  EXPECT_EQ(titleAt, 451);
  // Step 350 is the last at full opacity, 1000. The fade takes off 20 on step 351, and at that
  // rate it would reach 0 on step 400, so the 10 still there on step 450 shows the lower limit
  // holding.
  EXPECT_EQ(opacity[350], 1000);
  EXPECT_EQ(opacity[351], 980);
  EXPECT_EQ(opacity[450], 10);  // fades to a trace, never to nothing
  // The skeleton strikes, reels twice and falls; it fades with the hero.
  EXPECT_EQ(demoPoses, (std::map<int, int32_t>{{120, 2}, {180, 3}, {260, 4}}));
  EXPECT_EQ(demoOpacity[350], 1000);
  EXPECT_EQ(demoOpacity[351], 980);
  EXPECT_EQ(demoOpacity[450], 10);
  // A held pose stays on the last frame of its clip.
  const int walkSlash = static_cast<int>(HeroClip::WalkSlash);
  // Pose 4 begins at step 250 and nothing follows it, so its clip has long run out by step 451.
  // The clip time must equal the clip's end rather than wrap round to the start.
  EXPECT_EQ(player.clipTime[walkSlash], player.clipEnd[walkSlash]);
}

// The title's variables are global and are set here by hand, so the turn is tested from its first
// step without playing the opening. Phase 1 is the turn and phase 3 is the one found after it.
TEST(Title, TheTurnStopsAt260DegreesAndTheMusicStartsOnStep127) {
  rig::GameRig rig;
  titleAlpha = 0;
  titleOrbit = 820;
  titlePhase = 1;
  int turnedAt = 0, musicAt = 0;
  for (int n = 1; n <= 300; ++n) {
    rig.audio->clearEvents();
    titleUpdate();
    // The test for 0 keeps the first step on which the phase is seen. Without it turnedAt would
    // move on with each later step and end at 300.
    if (titlePhase == 3 && turnedAt == 0) turnedAt = n;
    if (rig.audio->music() == "title.mid" && musicAt == 0) musicAt = n;
  }
  // 82 degrees on to 260, 2 a step: the first time the angle reaches 2600 tenths.
  EXPECT_EQ(turnedAt, 89);
  // The loop runs 211 steps beyond the end of the turn, so this also checks that the angle stays
  // at 2600 and does not drift on.
  EXPECT_EQ(titleOrbit, 2600);
  EXPECT_EQ(musicAt, 127);
  EXPECT_TRUE(rig.audio->isLooping("title.mid"));
  // The fade has to stop at its top value, 255, and hold there for the rest of the 300 steps.
  EXPECT_EQ(titleAlpha, 255);
  EXPECT_EQ(musicVolume, 0);
}

// The cursor swaps the second picture, 146 for the first choice and 147 for the second. Phase 1
// adds two quads on top: one without a texture, then picture 153.
TEST(Title, ThePicturesOfEachPhase) {
  rig::GameRig rig;
  struct Case {
    int32_t cursor, phase;
    // The order matters as well as the content, because the quads are drawn without depth and a
    // later one covers an earlier one.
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
    // A recorded call holds a texture pointer, not a bitmap number, so the number is found by
    // comparing the pointer with the loaded bitmaps. A quad without a texture matches none of them
    // and keeps the 0.
    for (const sys::DeviceCall* call : rig.device->callsOf(sys::CallKind::DrawPrimitiveUp)) {
      int number = 0;
      for (int b = BitmapTextures::First; b <= BitmapTextures::Last; ++b)
        if (call->state.texture != nullptr && call->state.texture == bitmapTextures.texture(b)) number = b;
      drawn.push_back(number);
      // The pictures are drawn with the depth test off, so nothing already in the scene can hide
      // them.
      EXPECT_EQ(call->state.get(sys::RenderState::ZEnable), 0u);
    }
    EXPECT_EQ(drawn, c.textures) << c.cursor << "/" << c.phase;
    EXPECT_EQ(player.opacity, 10);
    // Depth must be on again when titleDraw returns, since the device keeps its state and the next
    // scene drawn would otherwise ignore depth.
    EXPECT_EQ(rig.device->state().get(sys::RenderState::ZEnable), 1u);
  }
}

// Slot 0 is shared with play, so the opening can find an enemy of another kind there, hurt, half
// faded and elsewhere on the floor. The slot is filled with such remains first, so a field that
// loading forgets to set shows up as a wrong value.
TEST(Opening, TheSkeletonIsSetUpAfreshAndReelsTwice) {
  rig::GameRig rig;
  // What a floor left in slot 0 before the hero died.
  enemyManager.kind[0] = EnemyKind::Golem;
  enemyManager.state[0] = EnemyState::Hurt;
  enemyManager.opacity[0] = 300;
  enemyManager.posX[0] = 17500;
  enemyManager.posZ[0] = -5000;
  gameState = LoadOpening;
  runStateStep();
  EXPECT_EQ(enemyManager.kind[0], EnemyKind::Death);
  EXPECT_EQ(static_cast<int>(enemyManager.state[0]), 0);
  EXPECT_EQ(enemyManager.opacity[0], 1000);
  EXPECT_EQ(enemyManager.posX[0], 4000);
  EXPECT_EQ(enemyManager.posZ[0], 0);
  EXPECT_EQ(enemyManager.scaleX[0], 1200);
  EXPECT_EQ(enemyManager.scaleY[0], 1200);
  EXPECT_EQ(enemyManager.scaleZ[0], 1200);
  const EnemyKindRow& death = enemyKindTable[kindIndex(EnemyKind::Death)];
  // The clip times must come from the Death row of the kind table. Times left over from the
  // golem's clips would start the skeleton in the middle of a movement or beyond its end.
  for (int c = 0; c < EnemyClipCount; ++c) {
    EXPECT_EQ(enemyManager.clipTime[0][c], death.clips[c].start) << c;
    EXPECT_EQ(enemyManager.clipEnd[0][c], death.clips[c].end) << c;
  }

  constexpr int Hurt = clipIndex(EnemyClip::Hurt), Die = clipIndex(EnemyClip::Die);
  std::map<int, int32_t> hurt;
  // The loop stops at step 450, the last one before step 451 changes to the title, so the values
  // read after it still belong to the opening.
  for (int n = 1; n <= 450; ++n) {
    runStateStep();
    hurt[n] = enemyManager.clipTime[0][Hurt];
  }
  // The first blow's reel runs to the end of its clip and holds; the second blow plays it again.
  EXPECT_EQ(hurt[180], death.clips[Hurt].start + death.clips[Hurt].step);
  // Step 219 is the last one before the second blow. The reel has ended by then and is held on its
  // last frame.
  EXPECT_EQ(hurt[219], death.clips[Hurt].end);
  // The skeleton's state stays 3 through both blows, so the timeline of poses cannot show the
  // second reel. Only the clip time jumping back from its end to the start reveals it.
  EXPECT_EQ(hurt[220], death.clips[Hurt].start + death.clips[Hurt].step);
  EXPECT_EQ(hurt[450], death.clips[Hurt].end);
  EXPECT_EQ(enemyManager.clipTime[0][Die], death.clips[Die].end);  // fallen, and lying still
  EXPECT_EQ(enemyManager.posX[0], 4000);                           // it never walks
}

TEST(Opening, TheEffectsOfTheFightInTheirOwnSlots) {
  rig::GameRig rig;
  gameState = LoadOpening;
  runStateStep();
  // Both this test's record of a spawn and its table of expected ones fill this struct by
  // position, so a field added or moved here needs the same change in both lists.
  struct Spawned {
    int slot;
    EffectKind kind;
    int32_t x, y, z, scaleX, scaleZ, red, green, blue, angleX, angleY;
    int32_t alphaAfter;  // after the update of its own step
  };
  std::map<int, Spawned> seen;
  for (int n = 1; n <= 451; ++n) {
    // The active flags are copied before the step, because a spawn is recognised by a slot going
    // from 0 to 1 during it. An effect started in a slot still in use would not be noticed.
    int32_t wasActive[EffectSlotCount];
    for (int i = 0; i < EffectSlotCount; ++i) wasActive[i] = effectSystem.slots[i].active;
    runStateStep();
    for (int i = 0; i < EffectSlotCount; ++i) {
      const Effect& e = effectSystem.slots[i];
      if (e.active == 1 && wasActive[i] == 0)
        seen[n] = {i, e.kind, e.x, e.y, e.z, e.scaleX, e.scaleZ, e.red, e.green, e.blue, e.angleX, e.angleY, e.alpha};
    }
  }
  // The map is keyed by step, so two effects started on one step would count once. With five
  // entries found, the five looked up below are the whole list.
  ASSERT_EQ(seen.size(), 5u);
  // The effects follow the fight's timeline: 155 is five steps after the guard at 150, and 185 and
  // 225 are five steps after the blows at 180 and 220. Each x is 1000 above the fighter's own, so
  // the skeleton at 4000 gets its sparks at 5000, and z is 1000 below.
  struct Expected {
    int n;
    Spawned effect;
  } const expected[] = {
      // Before the guarding hero (at 2500, 0): a blue burst ring standing upright, already spreading.
      {155, {0, EffectKind::BurstRing, 3500, 110, -1000, 1060, 1060, 133, 133, 255, 90, 90, 235}},
      // On the skeleton (at 4000, 0): a spark on each blow, the last turned the other way.
      {185, {1, EffectKind::Spark, 5000, 510, -1000, 1000, 1000, 255, 255, 255, 90, 90, 245}},
      {225, {2, EffectKind::Spark, 5000, 510, -1000, 1000, 1000, 255, 255, 255, 90, 90, 245}},
      {270, {3, EffectKind::Spark, 5000, 510, -1000, 1000, 1000, 255, 255, 255, 90, 0, 245}},
      // A ring spreading on the ground where it fell.
      {295, {4, EffectKind::Ring, 5000, 110, -1000, 140, 140, 255, 255, 255, 0, 0, 245}},
  };
  for (const Expected& x : expected) {
    // The presence of the step is asserted before seen[x.n] is read, because operator[] on a map
    // would quietly insert an empty record and compare that.
    ASSERT_EQ(seen.count(x.n), 1u) << x.n;
    const Spawned& got = seen[x.n];
    const Spawned& want = x.effect;
    EXPECT_EQ(got.slot, want.slot) << x.n;
    EXPECT_EQ(got.kind, want.kind) << x.n;
    // Comparing the numbers as one vector prints the whole effect when any of them differs. Both
    // lists must name the fields in the same order.
    EXPECT_EQ(std::vector<int32_t>({got.x, got.y, got.z, got.scaleX, got.scaleZ, got.red, got.green, got.blue,
                                    got.angleX, got.angleY, got.alphaAfter}),
              std::vector<int32_t>({want.x, want.y, want.z, want.scaleX, want.scaleZ, want.red, want.green, want.blue,
                                    want.angleX, want.angleY, want.alphaAfter}))
        << x.n;
  }
}

// The opening's and the title's drawing with the game's own skeleton, hero and backdrop.
class OpeningPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    // The models are loaded by relative paths under x/, so the built data is linked into the rig's
    // scratch folder under that name. If the link cannot be made this call throws and the test
    // fails here.
    std::filesystem::create_directory_symlink(MORVANE2_BINARY_DIR "/data/x", rig_.scratch.path() / "x");
    // Messages from loading are swallowed while the models are read, and the report is set back to
    // null once the opening has loaded its own.
    setModelReport([](const ModelMessage&) {});
    heroModel = loadModel("x/hero.x", *rig_.device);
    heroModel2 = loadModel("x/hero2.x", *rig_.device);
    gameState = LoadOpening;
    // This step loads the skeleton and the backdrop, which the assertions below check. The link
    // and the quiet report must be in place before it.
    runStateStep();
    setModelReport(nullptr);
    ASSERT_NE(demoSkeletonModel, nullptr);
    ASSERT_FALSE(demoSkeletonModel->frames.empty());
    ASSERT_NE(backdropModel, nullptr);
  }
  // The models are held in globals that outlive the fixture, but they were made from rig_'s
  // device. TearDown runs before rig_ is destroyed, so they are let go while their device still
  // exists.
  void TearDown() override {
    heroModel.reset();
    heroModel2.reset();
    releaseOpeningModels();
  }
  // The skeleton's draws of the last step, by its meshes.
  std::vector<const sys::DeviceCall*> skeletonDraws() const {
    // Other models are drawn through DrawSubset too, so the skeleton's draws are picked out by the
    // meshes its frames own.
    std::set<const sys::Mesh*> meshes;
    for (const auto& frame : demoSkeletonModel->frames)
      for (const auto& mesh : frame->meshes) meshes.insert(mesh->mesh.get());
    std::vector<const sys::DeviceCall*> out;
    for (const sys::DeviceCall* d : rig_.device->callsOf(sys::CallKind::DrawSubset))
      if (meshes.count(d->mesh) != 0) out.push_back(d);
    return out;
  }
  // The world matrices of the skeleton drawn alone at render (5.0, 0, -1.0), scale 1.2, yaw 90.
  std::vector<sys::Matrix> skeletonAlone() {
    rig_.device->clearCalls();
    sys::Matrix world;
    // These figures are the slot's stored values in render units, a thousandth each. The skeleton
    // at posX 4000 and posZ 0 is shifted by 1000 and -1000 like the effects, giving 5.0 and -1.0,
    // and its scale of 1200 gives 1.2.
    demoSkeletonModel->draw(*rig_.device, worldMatrix(world, 5.0f, 0, -1.0f, 1.2f, 1.2f, 1.2f, 0, 90), 1.0f);
    std::vector<sys::Matrix> out;
    for (const sys::DeviceCall* d : rig_.device->callsOf(sys::CallKind::DrawSubset)) out.push_back(d->state.world);
    return out;
  }
  static void expectSame(const std::vector<const sys::DeviceCall*>& drawn, const std::vector<sys::Matrix>& alone) {
    ASSERT_EQ(drawn.size(), alone.size());
    ASSERT_FALSE(alone.empty());
    for (size_t n = 0; n < drawn.size(); ++n)
      for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(drawn[n]->state.world.m[r][c], alone[n].m[r][c], 1e-5) << n;
  }

  rig::GameRig rig_;
};

TEST_F(OpeningPictures, TheSkeletonLitBesideTheHeroAndTheSparksAddedOn) {
  // The log is cleared before each step, so only the draws of frame 186 remain. That is one step
  // after the first spark appears at 185, and the skeleton is reeling from the blow at 180.
  while (openingFrame < 186) {
    rig_.device->clearCalls();
    runStateStep();
  }
  const std::vector<const sys::DeviceCall*> drawn = skeletonDraws();
  for (const sys::DeviceCall* d : drawn) {
    EXPECT_EQ(d->state.get(sys::RenderState::Lighting), 1u);
    // The fade begins only at step 351, so at this point the skeleton must be fully opaque.
    EXPECT_FLOAT_EQ(d->state.material.diffuse.a, 1.0f);
  }
  // The spark of the first blow (slot 1) glows: added onto what lies under it.
  std::vector<const sys::DeviceCall*> effects;
  for (const sys::DeviceCall* d : rig_.device->callsOf(sys::CallKind::DrawPrimitiveUp))
    if (d->state.texture == bitmapTextures.texture(136)) effects.push_back(d);
  ASSERT_EQ(effects.size(), 1u);
  // With One as the destination factor the picture under the spark is kept in full and the spark's
  // colour is added to it.
  EXPECT_EQ(effects[0]->state.get(sys::RenderState::DestBlend), static_cast<uint32_t>(sys::Blend::One));
  EXPECT_EQ(effects[0]->state.get(sys::RenderState::Lighting), 0u);
  // The additive blend must be undone by the end of the frame, or what is drawn next would glow as
  // well.
  EXPECT_EQ(rig_.device->state().get(sys::RenderState::DestBlend), static_cast<uint32_t>(sys::Blend::InvSrcAlpha));
  // Where it stands, turned to the hero, at the pose of its reel.
  expectSame(drawn, skeletonAlone());
}

TEST_F(OpeningPictures, OnTheTitleTheSkeletonLiesFaintWhereItFell) {
  // Space during the opening leads straight to the title. No step of the fight has run, so the
  // skeleton has neither been struck nor begun to fall.
  windowProcedure({sys::MessageKind::KeyDown, sys::vk::Space, 0});  // skipped at once: still standing
  ASSERT_EQ(gameState, Title);
  rig_.device->clearCalls();
  runStateStep();
  const std::vector<const sys::DeviceCall*> drawn = skeletonDraws();
  // An opacity of 10 on the scale of 1000 becomes a material alpha of 0.01.
  for (const sys::DeviceCall* d : drawn) EXPECT_NEAR(d->state.material.diffuse.a, 0.01f, 1e-6);
  constexpr int Die = clipIndex(EnemyClip::Die);
  // The fall was skipped, yet one title step must put the Die clip on its last frame. The title
  // therefore shows the same fallen skeleton whether the opening was watched or not.
  EXPECT_EQ(enemyManager.clipTime[0][Die], enemyManager.clipEnd[0][Die]);
  EXPECT_EQ(enemyManager.opacity[0], 10);
  EXPECT_EQ(player.opacity, 10);
  expectSame(drawn, skeletonAlone());
}

TEST(Title, SkippingTheOpeningStartsTheTitleFromNothing) {
  rig::GameRig rig;
  gameState = LoadOpening;
  runStateStep();
  // Step 200 lies between pose 2 at 170 and pose 3 at 210, and after the first blow at 180, so
  // both fighters are caught in the middle of a movement.
  for (int n = 1; n <= 200; ++n) runStateStep();
  rig.audio->clearEvents();
  windowProcedure({sys::MessageKind::KeyDown, sys::vk::Space, 0});
  // Skipping must stop the opening's looping music and start no other sound, so the list is
  // compared as a whole.
  EXPECT_EQ(rig.sounds(), Strings{"stop openning.wav"});
  // The fight stops where it was: the hero mid-slash, the skeleton reeling.
  EXPECT_EQ(static_cast<int>(player.action), 2);
  EXPECT_EQ(static_cast<int>(enemyManager.state[0]), 3);
  runStateStep();
  // The title does not advance the opening's frame counter, which stays where the key press left
  // it.
  EXPECT_EQ(openingFrame, 200);
  // The fade-in has run for one step, which brings titleAlpha to 2, so it must have started from
  // 0.
  EXPECT_EQ(titleAlpha, 2);
  EXPECT_EQ(titlePhase, 0);
  EXPECT_EQ(titleCursor, 0);
  // The opening's own fade had not begun at step 200. The title step takes the opacity straight
  // down to 10 instead.
  EXPECT_EQ(player.opacity, 10);
  EXPECT_EQ(enemyManager.opacity[0], 10);
}

// A new game takes two presses of Space, one to confirm and one during the turn, while continuing
// takes one. The state is read right after the last key with no step between, so it is the key
// itself that must change it.
TEST(Title, TheMenuInBothChoicesWithAndWithoutASave) {
  struct Case {
    const char* what;
    bool saved;
    std::vector<uint32_t> keys;  // after the opening was skipped
    int32_t stateAfter;
    int32_t floorOnPlay;
  } const cases[] = {
      {"new game: confirmed, then started during the turn", false, {sys::vk::Space, sys::vk::Space}, NewGame, 1},
      {"new game with a save: the save is not read", true, {sys::vk::Space, sys::vk::Space}, NewGame, 1},
      {"continue with a save", true, {sys::vk::Down, sys::vk::Space}, EnterFloor, 7},
      {"continue without a save starts a new game", false, {sys::vk::Down, sys::vk::Space}, NewGame, 1},
      {"down and up again, then a new game",
       false,
       {sys::vk::Down, sys::vk::Up, sys::vk::Space, sys::vk::Space},
       NewGame,
       1},
  };
  for (const Case& c : cases) {
    // Each case gets a rig of its own, so a save written for one case is not found by the next.
    rig::GameRig rig;
    if (c.saved) {
      ASSERT_TRUE(writeSaveFile(7));
    }
    // The progress in memory is cleared after the file is written, so reaching floor 7 in the
    // continue case can only come from reading the save.
    resetSavedProgress();
    gameState = LoadOpening;
    runStateStep();
    windowProcedure({sys::MessageKind::KeyDown, sys::vk::Space, 0});
    for (uint32_t key : c.keys) {
      runStateStep();  // one title step between the keys
      windowProcedure({sys::MessageKind::KeyDown, key, 0});
    }
    EXPECT_EQ(gameState, c.stateAfter) << c.what;
    // The states that load a floor take a few steps to reach Play. The bound of four keeps a case
    // that does not get there from looping on.
    for (int n = 0; n < 4 && gameState != Play; ++n) runStateStep();
    EXPECT_EQ(gameState, Play) << c.what;
    EXPECT_EQ(currentFloor, c.floorOnPlay) << c.what;
    EXPECT_EQ(demoSkeletonModel, nullptr) << c.what;  // the opening's models go as play starts
    EXPECT_EQ(backdropModel, nullptr) << c.what;
  }
}

}  // namespace
