/*
 * Turns window messages into changes of gameState, the prompt choices and a few play switches. Key
 * presses first pass through keyForPadButton with the current state, then onKeyDown hands them to
 * a handler that decides by gameState, so one key means different things on the title, in play and
 * in a prompt. The handlers mostly just set the state; loading or entering a floor is left to the
 * code that acts on it.
 */
#include "app/window_procedure.h"

#include <cstdio>

#include "app/game_window.h"
#include "app/model_slots.h"
#include "app/pad_commands.h"
#include "app/player_files.h"
#include "app/prompt_state.h"
#include "app/save_file.h"
#include "app/title_state.h"
#include "core/game_state.h"
#include "hud/automap_state.h"
#include "platform/render_device.h"
#include "platform/sound_system.h"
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
      // With hp at 0 Escape is ignored, so the quit prompt cannot interrupt a death.
      if (player.hp != 0) gameState = QuitPrompt;
      break;
    default: break;
  }
}

void onSpace() {
  switch (gameState) {
    case Opening:
      gameState = Title;
      soundSystem.stopSound(OpenningWav);
      break;
    case Title:
      // Starting anew takes two presses: the first moves titlePhase to 1, the second starts the
      // game.
      if (titleCursor == 0 && titlePhase == 0) {
        titlePhase = 1;
      } else if (titleCursor == 0) {
        // Cursor 1 loads the save instead; any result but 1 falls back to a new game.
        gameState = NewGame;
      } else if (readSaveFile(playerFiles.saveFile) == 1) {
        gameState = EnterFloor;
        releaseOpeningModels();
      } else {
        gameState = NewGame;
      }
      soundSystem.playSound(KeygetWav);
      break;
    case Play:
      // A save needs the hero walking or running with a stone within his strike shape.
      if ((player.action == PlayerAction::Walk || player.action == PlayerAction::Run) &&
          player.stoneAt(TestShape::Strike) != NothingThere) {
        soundSystem.playSound(SaveWav);
        gameState = SavePrompt;
      }
      break;
    case QuitPrompt:
      // In both prompts 1 declines and 0 confirms: here 0 quits with exit code 1, and in the save
      // prompt 0 writes the file.
      if (quitChoice == 1) {
        soundSystem.playSound(SaveWav);
        gameState = Play;
      } else {
        postQuit(1);
      }
      break;
    case SavePrompt:
      if (saveChoice == 1) {
        soundSystem.playSound(SaveWav);
      } else {
        soundSystem.playSound(KeygetWav);
        writeSaveFile(currentFloor, playerFiles.saveFile);
      }
      gameState = Play;
      break;
    default: break;
  }
}

void onChoice(int32_t choice) {
  if (gameState != SavePrompt && gameState != QuitPrompt) return;
  (gameState == SavePrompt ? saveChoice : quitChoice) = choice;
  soundSystem.playSound(SentakuWav);
}

void onKeyDown(uint32_t key) {
  switch (key) {
    case sys::vk::Escape: onEscape(); break;
    case sys::vk::Space: onSpace(); break;
    case sys::vk::Left: onChoice(0); break;
    case sys::vk::Right: onChoice(1); break;
    case sys::vk::Up:
    case sys::vk::Down: {
      // Up moves only from 1 to 0 and Down only from 0 to 1, so pressing further at either end
      // makes no sound. Once titlePhase leaves 0 the cursor is locked.
      const int32_t from = key == sys::vk::Up ? 1 : 0;
      if (gameState == Title && titlePhase == 0 && titleCursor == from) {
        titleCursor = 1 - from;
        soundSystem.playSound(SentakuWav);
      }
      break;
    }
    case sys::vk::A:
      if (gameState == Play) automapHidden = automapHidden == 0 ? 1 : 0;
      break;
    case sys::vk::F12:
      if (renderDevice.screenshotInto(playerFiles.screenshotFolder).empty())
        std::fprintf(
            stderr, "Morvane2: the screenshot could not be saved in %s\n",
            playerFiles.screenshotFolder.empty() ? "the working folder" : playerFiles.screenshotFolder.c_str());
      break;
    default: break;
  }
}

}  // namespace

void windowProcedure(const sys::WindowMessage& message) {
  switch (message.kind) {
    case sys::MessageKind::Destroy: postQuit(0); break;
    case sys::MessageKind::KeyDown: onKeyDown(keyForPadButton(message.key, gameState)); break;
    case sys::MessageKind::KeyUp:
      if (message.key == sys::vk::Z) player.attackLatch = 0;
      break;
    default: break;
  }
}
