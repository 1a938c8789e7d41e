#include "app/state_steps.h"

#include "app/camera.h"
#include "app/game_state.h"
#include "app/opening.h"
#include "app/play_frame.h"
#include "app/saved_progress.h"
#include "app/title.h"
#include "app/title_state.h"
#include "dungeon/stairs_state.h"
#include "platform/render_device.h"
#include "player/player.h"

int32_t practiceFloor = 0;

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

void loadOpeningStep() {
  camera.setUpOpening();
  openingFrame = 0;
  titleAlpha = 0;
  titleCursor = 0;
  titleOrbit = 820;
  titlePhase = 0;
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
  keysHeld = 0;
  crystalsBroken = 0;
  coinsCollected = 0;
  currentFloor = practiceFloor > 0 ? practiceFloor - 1 : 0;
  practiceFloor = 0;
  player.newGame();
  for (int32_t& mark : exploredMap) mark = 0;
  for (auto& floor : crystalState)
    for (int32_t& state : floor) state = 0;
  for (auto& floor : doorState)
    for (int32_t& state : floor) state = 0;
  bossDefeated = 0;
  gameState = Descend;
}

void descendStep() {
  currentFloor = currentFloor + 1;
  liftDepth = 0;
  descendState = 0;
  climbDepth = 0;
  ascending = 0;
  gameState = EnterFloor;
}

void ascendStep() {
  currentFloor = currentFloor - 1;
  liftDepth = 4000;
  descendState = 3;
  climbDepth = 0;
  ascending = 0;
  gameState = EnterFloor;
}

void enterFloorStep() { gameState = Play; }

void playStep() {
  playUpdate();
  renderDevice.beginFrame();
  playDraw();
  renderDevice.endFrame();
}

void loadEndingStep() { gameState = Ending; }

void endingStep() {
  renderDevice.beginFrame();
  renderDevice.endFrame();
}

void quitPromptStep() {
  renderDevice.beginFrame();
  playDraw();
  renderDevice.endFrame();
}

void savePromptStep() {
  renderDevice.beginFrame();
  playDraw();
  renderDevice.endFrame();
}
