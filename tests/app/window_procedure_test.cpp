// The window procedure's keys in every state: what each changes and what it plays.
#include "app/window_procedure.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/model_slots.h"
#include "app/prompt_state.h"
#include "app/save_file.h"
#include "app/title_state.h"
#include "core/game_state.h"
#include "hud/automap_state.h"
#include "pickups/save_stone.h"
#include "player/player.h"
#include "support/game_rig.h"
#include "sys/window/virtual_keys.h"

namespace {

namespace vk = sys::vk;
using Strings = std::vector<std::string>;

// One row of the key table. The loop runs arrange, sends key, and then compares the state, the
// sounds and the quit code. An empty quit means that no quit may be posted. holds is for rows
// whose effect shows in some other global or on disk, and passes by default.
struct KeyCase {
  const char* what;
  int32_t state;
  std::function<void()> arrange;
  uint32_t key;
  int32_t stateAfter;
  Strings sounds;
  std::optional<int> quit = std::nullopt;
  std::function<bool()> holds = [] { return true; };
};

// Hands the message straight to the window procedure, so no window or message queue takes part.
void keyDown(uint32_t key) { windowProcedure({sys::MessageKind::KeyDown, key, 0}); }

// All rows share one rig and the same globals, so what one row leaves behind is there for the next
// unless the loop or its arrange sets it again.
TEST(WindowProcedure, EachKeyInEachState) {
  rig::GameRig rig;
  // Returns a closure, so the title is set when the row runs and not while the table is being
  // built. The copy capture matters, as both parameters are gone by then.
  auto title = [](int32_t cursor, int32_t phase) {
    return [=] {
      titleCursor = cursor;
      titlePhase = phase;
    };
  };
  auto hp = [](int32_t value) { return [=] { player.hp = value; }; };
  auto nothing = [] {};
  // On the title's first item, Space at phase 0 only moves to phase 1, while at phase 1 or 3 it
  // starts the game. The second item needs no such wait. The row that continues without a save
  // holds only while no save file exists, so no row before it may write one.
  const KeyCase cases[] = {
      {"Escape quits the opening", Opening, nothing, vk::Escape, Opening, {}, 0},
      {"Escape quits the title at once", Title, nothing, vk::Escape, Title, {}, 0},
      {"Escape quits the ending", Ending, nothing, vk::Escape, Ending, {}, 0},
      {"Escape in play opens the quit prompt silently", Play, hp(100), vk::Escape, QuitPrompt, {}},
      {"Escape does nothing for a dead hero", Play, hp(0), vk::Escape, Play, {}},
      {"Escape does nothing in a prompt", SavePrompt, nothing, vk::Escape, SavePrompt, {}},
      {"Space skips the opening", Opening, nothing, vk::Space, Title, {"stop openning.wav"}},
      {"Space confirms the new-game item",
       Title,
       title(0, 0),
       vk::Space,
       Title,
       {"play keyget.wav"},
       std::nullopt,
       [] { return titlePhase == 1; }},
      {"Space during the turn starts the game", Title, title(0, 1), vk::Space, NewGame, {"play keyget.wav"}},
      {"Space once turned starts the game", Title, title(0, 3), vk::Space, NewGame, {"play keyget.wav"}},
      {"continuing without a save starts a new game", Title, title(1, 0), vk::Space, NewGame, {"play keyget.wav"}},
      {"Space in play away from a stone does nothing", Play, nothing, vk::Space, Play, {}},
      {"return from the quit prompt", QuitPrompt, [] { quitChoice = 1; }, vk::Space, Play, {"play save.wav"}},
      {"quit from the quit prompt with code 1", QuitPrompt, [] { quitChoice = 0; }, vk::Space, QuitPrompt, {}, 1},
      {"cancel the save prompt",
       SavePrompt,
       [] { saveChoice = 1; },
       vk::Space,
       Play,
       {"play save.wav"},
       std::nullopt,
       [] { return !std::filesystem::exists(SaveFileName); }},
      {"Left picks save, with its sound even when already picked",
       SavePrompt,
       [] { saveChoice = 0; },
       vk::Left,
       SavePrompt,
       {"play sentaku.wav"},
       std::nullopt,
       [] { return saveChoice == 0; }},
      {"Right picks return in the quit prompt",
       QuitPrompt,
       [] { quitChoice = 0; },
       vk::Right,
       QuitPrompt,
       {"play sentaku.wav"},
       std::nullopt,
       [] { return quitChoice == 1; }},
      {"Left does nothing in play", Play, nothing, vk::Left, Play, {}},
      {"Up moves the title cursor to new game",
       Title,
       title(1, 0),
       vk::Up,
       Title,
       {"play sentaku.wav"},
       std::nullopt,
       [] { return titleCursor == 0; }},
      {"Up on new game already does nothing", Title, title(0, 0), vk::Up, Title, {}},
      {"Down moves the cursor to continue",
       Title,
       title(0, 0),
       vk::Down,
       Title,
       {"play sentaku.wav"},
       std::nullopt,
       [] { return titleCursor == 1; }},
      {"Down once confirmed does nothing",
       Title,
       title(0, 1),
       vk::Down,
       Title,
       {},
       std::nullopt,
       [] { return titleCursor == 0; }},
      {"A hides the automap in play",
       Play,
       [] { automapHidden = 0; },
       vk::A,
       Play,
       {},
       std::nullopt,
       [] { return automapHidden == 1; }},
      {"A shows it again",
       Play,
       [] { automapHidden = 1; },
       vk::A,
       Play,
       {},
       std::nullopt,
       [] { return automapHidden == 0; }},
      {"A does nothing on the title",
       Title,
       [] { automapHidden = 0; },
       vk::A,
       Title,
       {},
       std::nullopt,
       [] { return automapHidden == 0; }},
  };
  for (const KeyCase& c : cases) {
    gameState = c.state;
    // Set before arrange, so that a row asking for a dead hero overrides it and the rows after it
    // start with a living one.
    player.hp = 100;
    c.arrange();
    // Cleared after arrange, so that only sounds caused by the key are compared.
    rig.audio->clearEvents();
    keyDown(c.key);
    EXPECT_EQ(gameState, c.stateAfter) << c.what;
    EXPECT_EQ(rig.sounds(), c.sounds) << c.what;
    // The first three rows post a quit and the fourth expects none, so each call has to report
    // only what was posted since the call before.
    EXPECT_EQ(rig.postedQuit(), c.quit) << c.what;
    EXPECT_TRUE(c.holds()) << c.what;
  }
}

// Saves on floor 7, changes the globals, then continues from the title and expects the saved
// values back.
TEST(WindowProcedure, SavingAtTheStoneAndContinuingFromTheTitle) {
  rig::GameRig rig;
  currentFloor = 7;
  player.posX = 5000;
  player.posZ = -7500;
  gameState = SavePrompt;
  saveChoice = 0;
  keyDown(vk::Space);
  EXPECT_EQ(gameState, Play);
  // Saving plays keyget.wav, while cancelling the same prompt plays save.wav, so the sound tells
  // the two apart.
  EXPECT_EQ(rig.sounds(), Strings{"play keyget.wav"});
  ASSERT_TRUE(std::filesystem::exists(SaveFileName));

  // The opening after a death: continuing reads the save back and drops the opening's models.
  currentFloor = 2;
  // Floor 2 and x 2500 differ from the saved 7 and 5000, so the checks below pass only if the file
  // was really read.
  player.posX = 2500;
  gameState = Title;
  titleCursor = 1;
  titlePhase = 0;
  // Both must be non-null here, or the null checks below would prove nothing.
  demoSkeletonModel = std::make_unique<Model>();
  backdropModel = std::make_unique<Model>();
  rig.audio->clearEvents();
  keyDown(vk::Space);
  // With a save the title leads to EnterFloor, whereas the table above expects NewGame when there
  // is none.
  EXPECT_EQ(gameState, EnterFloor);
  EXPECT_EQ(currentFloor, 7);
  EXPECT_EQ(player.posX, 5000);
  EXPECT_EQ(demoSkeletonModel, nullptr);
  EXPECT_EQ(backdropModel, nullptr);
  EXPECT_EQ(rig.sounds(), Strings{"play keyget.wav"});
}

// Action, x position and facing vary while z stays put, so each refused case differs from the
// accepted ones in one thing only.
TEST(WindowProcedure, SpaceOpensTheSavePromptOnlyForAHeroWalkingOrStandingAtTheStone) {
  rig::GameRig rig;
  currentFloor = 1;
  saveStone.setUpFloor(1);  // room (11, 5), used from the room to its west
  struct Case {
    const char* what;
    PlayerAction action;
    int32_t posX;
    Facing facing;
    bool opens;
  } cases[] = {
      {"standing against it", PlayerAction::Walk, 26480, Facing::Right, true},
      {"running against it", PlayerAction::Run, 26480, Facing::Right, true},
      {"from the middle of the room", PlayerAction::Walk, 25000, Facing::Right, false},
      {"with his back to it", PlayerAction::Walk, 26480, Facing::Left, false},
      {"guarding", PlayerAction::Guard, 26480, Facing::Right, false},
      {"striking", PlayerAction::Attack, 26480, Facing::Right, false},
      {"hurt", PlayerAction::Hurt, 26480, Facing::Right, false},
      {"dead", PlayerAction::Dead, 26480, Facing::Right, false},
  };
  for (const Case& c : cases) {
    // A case that opens the prompt leaves the state at SavePrompt, so every case has to start from
    // Play again.
    gameState = Play;
    player.action = c.action;
    player.posX = c.posX;
    player.posZ = -12500;
    player.facing = c.facing;
    rig.audio->clearEvents();
    keyDown(vk::Space);
    EXPECT_EQ(gameState, c.opens ? SavePrompt : Play) << c.what;
    EXPECT_EQ(rig.sounds(), c.opens ? Strings{"play save.wav"} : Strings{}) << c.what;
  }
}

// Both prompts keep their choice in a global that closing does not reset, so the next opening
// shows the last pick.
TEST(WindowProcedure, EachPromptReopensOnItsLastChoice) {
  rig::GameRig rig;
  struct Case {
    int32_t prompt;
    // Points at the prompt's own global, which lets one loop drive both.
    int32_t* choice;
  } cases[] = {{SavePrompt, &saveChoice}, {QuitPrompt, &quitChoice}};
  for (const Case& c : cases) {
    *c.choice = 1;
    // The choice has just been set to 1, so the first Left changes it and the second finds it at 0
    // already.
    gameState = c.prompt;
    keyDown(vk::Left);
    keyDown(vk::Left);
    EXPECT_EQ(*c.choice, 0);
    keyDown(vk::Right);
    keyDown(vk::Right);  // a held arrow repeats, and sounds each time
    EXPECT_EQ(*c.choice, 1);
    // Two Lefts and two Rights make four sounds, although only two of the presses changed the
    // choice.
    EXPECT_EQ(rig.sounds(), Strings(4, "play sentaku.wav"));
    keyDown(vk::Left);
    keyDown(vk::Escape);  // only Space closes a prompt
    EXPECT_EQ(gameState, c.prompt);
    gameState = Play;  // left by the other way out, as the save's return does
    EXPECT_EQ(*c.choice, 0);
    // Drops the sound of the last Left, which would otherwise be counted in the next round's four.
    rig.audio->clearEvents();
  }
  // The loop left saveChoice at 0, so Space saves at once without an arrow key.
  gameState = SavePrompt;
  keyDown(vk::Space);  // save, with the choice kept from last time
  EXPECT_EQ(rig.sounds(), Strings{"play keyget.wav"});
  // These globals outlive the test, so both go back to the 1 that the loop began with.
  saveChoice = 1;
  quitChoice = 1;
}

// The X release is the counter-check: a procedure that cleared the latch on any key would pass the
// Z half alone.
TEST(WindowProcedure, ReleasingZClearsTheAttackLatchInEveryState) {
  for (int32_t state : {Opening, Title, Play, QuitPrompt, SavePrompt, Ending}) {
    gameState = state;
    player.attackLatch = 1;
    windowProcedure({sys::MessageKind::KeyUp, vk::Z, 0});
    EXPECT_EQ(player.attackLatch, 0) << state;
    // Set again because the Z release has just cleared it.
    player.attackLatch = 1;
    windowProcedure({sys::MessageKind::KeyUp, vk::X, 0});
    EXPECT_EQ(player.attackLatch, 1) << state;
  }
}

}  // namespace
