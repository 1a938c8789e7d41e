#include "app/window_procedure.h"

#include "app/game_state.h"
#include "app/game_window.h"
#include "app/prompt_state.h"
#include "app/save_file.h"
#include "app/title_state.h"
#include "hud/automap_state.h"
#include "platform/render_device.h"
#include "player/player.h"
#include "sys/window/virtual_keys.h"
#include "sys/window/window_system.h"

namespace {

void postQuit(int code) {
  if (gameWindow != nullptr) gameWindow->postQuit(code);
}

void onEscape() {
  switch (gameState) {
    case Opening:
    case Title:
    case Ending: postQuit(0); break;
    case Play:
      if (player.hp != 0) gameState = QuitPrompt;
      break;
    default: break;
  }
}

void onSpace() {
  switch (gameState) {
    case Opening: gameState = Title; break;
    case Title:
      if (titleCursor == 0 && titlePhase == 0) {
        titlePhase = 1;
      } else if (titleCursor == 0) {
        gameState = NewGame;
      } else {
        gameState = readSaveFile() == 1 ? EnterFloor : NewGame;
      }
      break;
    case QuitPrompt:
      if (quitChoice == 1) {
        gameState = Play;
      } else {
        postQuit(1);
      }
      break;
    case SavePrompt:
      if (saveChoice == 0) writeSaveFile(currentFloor);
      gameState = Play;
      break;
    default: break;
  }
}

void onChoice(int32_t choice) {
  if (gameState == SavePrompt) saveChoice = choice;
  if (gameState == QuitPrompt) quitChoice = choice;
}

void onKeyDown(uint32_t key) {
  switch (key) {
    case sys::vk::Escape: onEscape(); break;
    case sys::vk::Space: onSpace(); break;
    case sys::vk::Left: onChoice(0); break;
    case sys::vk::Right: onChoice(1); break;
    case sys::vk::Up:
      if (gameState == Title && titlePhase == 0 && titleCursor == 1) titleCursor = 0;
      break;
    case sys::vk::Down:
      if (gameState == Title && titlePhase == 0 && titleCursor == 0) titleCursor = 1;
      break;
    case sys::vk::A:
      if (gameState == Play) automapHidden = automapHidden == 0 ? 1 : 0;
      break;
    case sys::vk::F12: renderDevice.screenshot(); break;
    default: break;
  }
}

}  // namespace

void windowProcedure(const sys::WindowMessage& message) {
  switch (message.kind) {
    case sys::MessageKind::Destroy: postQuit(0); break;
    case sys::MessageKind::KeyDown: onKeyDown(message.key); break;
    case sys::MessageKind::KeyUp:
      if (message.key == sys::vk::Z) player.attackLatch = 0;
      break;
    default: break;
  }
}
