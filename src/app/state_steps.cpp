// The handlers of the game's states, one step each, and the switch that runs the current one.
#include "app/state_steps.h"

#include "app/camera.h"
#include "app/ending.h"
#include "app/ending_state.h"
#include "app/model_slots.h"
#include "app/opening.h"
#include "app/play_frame.h"
#include "app/prompts.h"
#include "app/stairs_setup.h"
#include "app/title.h"
#include "app/title_state.h"
#include "core/game_state.h"
#include "core/saved_progress.h"
#include "dungeon/floor_layout.h"
#include "dungeon/stairs_placement.h"
#include "dungeon/stairs_state.h"
#include "enemies/enemy_manager.h"
#include "enemies/fireballs.h"
#include "hud/screen_fade.h"
#include "hud/status_panel.h"
#include "models/effect_system.h"
#include "pickups/coin.h"
#include "pickups/crystal_set.h"
#include "pickups/door_set.h"
#include "pickups/key_set.h"
#include "pickups/magic_circle.h"
#include "pickups/save_stone.h"
#include "pickups/soul_set.h"
#include "platform/render_device.h"
#include "platform/sound_system.h"
#include "player/player.h"

// Used up by newGameStep, which sets it back to 0, so it counts for one new game only.
int32_t practiceFloor = 0;

// Runs one handler per call. A handler moves the game on by setting gameState, and the new state's
// handler runs at the next call.
void runStateStep() {
  switch (gameState) {
    case LoadOpening: loadOpeningStep(); break;
    case Opening: openingStep(); break;
    case Title: titleStep(); break;
    case NewGame: newGameStep(); break;
    case Descend: descendStep(); break;
    case Ascend: ascendStep(); break;
    case EnterFloor: enterFloorStep(); break;
    case Play: playStep(); break;
    case LoadEnding: loadEndingStep(); break;
    case Ending: endingStep(); break;
    case QuitPrompt: quitPromptStep(); break;
    case SavePrompt: savePromptStep(); break;
    default: break;
  }
}

// Without a device the models are not loaded, but the counters, sound and state are set up all the
// same.
void loadOpeningStep() {
  if (sys::Device* device = renderDevice.device()) loadOpeningModels(*device);
  enemyManager.setUpDemo();
  effectSystem.reset();
  player.setUpTitle();
  camera.setUpOpening();
  openingFrame = 0;
  titleAlpha = 0;
  titleCursor = 0;
  // The turn starts at 82.0 degrees. titleUpdate adds 20 a step and stops at exactly 2600, so this
  // must be a multiple of 20; from 820 it takes 89 steps.
  titleOrbit = 820;
  titlePhase = 0;
  soundSystem.setLooping(OpenningWav);
  soundSystem.playSound(OpenningWav);
  gameState = Opening;
}

void openingStep() {
  openingUpdate();
  openingDraw();
}

void titleStep() {
  titleUpdate();
  renderDevice.beginFrame();
  titleDraw();
  renderDevice.endFrame();
}

void newGameStep() {
  resetSavedProgress();
  // One floor too few, because descendStep adds 1: a practiceFloor of 7 gives 6 here and floor 7
  // on entering, and 0 gives floor 1.
  currentFloor = practiceFloor > 0 ? practiceFloor - 1 : 0;
  practiceFloor = 0;
  player.newGame();
  statusPanel.clearAutomap();
  releaseOpeningModels();
  gameState = Descend;
}

// Going down, the hero arrives at the new floor's up stairs. The stairs are set up first, since
// his place is taken from them.
void descendStep() {
  currentFloor = currentFloor + 1;
  setUpStairs(currentFloor);
  player.posX = upStairX;
  player.posZ = upStairZ;
  gameState = EnterFloor;
}

void ascendStep() {
  currentFloor = currentFloor - 1;
  setUpStairs(currentFloor);
  // These must follow setUpStairs, which puts the lift at rest.
  liftDepth = 4000;  // arriving from below: the lift settles before the hero moves
  descendState = 3;
  player.posX = downStairX;
  player.posZ = downStairZ;
  gameState = EnterFloor;
}

// Runs once for each floor entered by the stairs, after descendStep or ascendStep has set
// currentFloor and the hero's place.
void enterFloorStep() {
  effectSystem.reset();
  screenFade.reset();
  soulSet.setUpFloor();
  doorSet.setUpFloor(currentFloor);
  magicCircle.setUpFloor(currentFloor);
  keySet.setUpFloor(currentFloor);
  // This must come before the music is chosen below, which asks crystalSet whether all the floor's
  // crystals have fallen.
  crystalSet.setUpFloor(currentFloor);
  player.setUpFloor();
  coin.setUpFloor(currentFloor);
  saveStone.setUpFloor(currentFloor);
  statusPanel.resetOrb();
  fireballs.reset();
  enemyManager.setUpFloor(renderDevice.device(), enemyModels, currentFloor);
  screenFade.start(FadeKind::FadeIn);
  if (currentFloor == LastFloor) {
    // The boss floor starts its own music when the boss appears.
    soundSystem.stopSound(MainMid);
    soundSystem.stopSound(Main2Mid);
  } else {
    // The volume is applied before the music starts, so that it does not begin at the level left
    // from before.
    musicVolume = -9600;  // silent; the fade-in raises it
    soundSystem.applyMusicVolume();
    // "Main.mid" while a crystal of the floor still stands, "Main2.mid" once all lie struck down.
    const SoundId music = crystalSet.allFallen() ? Main2Mid : MainMid;
    soundSystem.setLooping(music);
    soundSystem.playMusic(music);
  }
  gameState = Play;
}

// The update comes before the drawing, so the frame shows the values of this same step.
void playStep() {
  playUpdate();
  renderDevice.beginFrame();
  playDraw();
  renderDevice.endFrame();
}

void loadEndingStep() {
  setUpEnding();
  if (sys::Device* device = renderDevice.device()) loadAllEnemyModels(*device);
  soundSystem.playMusic(EndingMid);  // played once, not looped
  screenFade.start(FadeKind::FadeIn);
  gameState = Ending;
}

void endingStep() {
  screenFade.update(0);  // floor 0: the boss floor's ending rule cannot fire here
  endingUpdate();
  renderDevice.beginFrame();
  endingDraw();
  // Drawn after the scene so that the fade lies over it.
  if (sys::Device* device = renderDevice.device()) screenFade.draw(*device);
  renderDevice.endFrame();
}

// The play scene is drawn without playUpdate, so the game stands still behind the prompt, which is
// drawn last to lie on top.
void quitPromptStep() {
  renderDevice.beginFrame();
  playDraw();
  if (sys::Device* device = renderDevice.device()) drawQuitPrompt(*device);
  renderDevice.endFrame();
}

// As in quitPromptStep, the floor is drawn but not moved on while the prompt is shown.
void savePromptStep() {
  renderDevice.beginFrame();
  playDraw();
  if (sys::Device* device = renderDevice.device()) drawSavePrompt(*device);
  renderDevice.endFrame();
}
