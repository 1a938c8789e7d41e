#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/keyboard_player.h"
#include "dungeon/room_coordinates.h"
#include "floor_routes.h"
#include "key_hand.h"
#include "play_report.h"

// What the play-through is asked to do.
struct AutoplayGoal {
  int32_t untilFloor = 0;  // stop once this floor is left behind; 0 plays to the ending
  bool fromSave = false;   // continue from the save file instead of a new game
  uint64_t stepLimit = 20'000'000;
  int32_t mostDeaths = 40;  // give up after this many
  bool guards = true;       // false: never guards against a blow or a fireball (takes them all)
  bool verbose = false;     // say on standard error what the hero is after, whenever it changes
};

// A player that plays the game from the title to the ending through the keys alone. It
// reads the game's state to decide, as a person reads the screen: it finds its way with
// the floor tables, picks up the keys and opens the doors on its way, strikes every
// crystal down and the hidden coins out, fights the monsters it meets (guarding when a
// blow or a fireball is about to land, striking when one is in reach), takes in the
// souls of the fallen, heals on a magic circle when low, saves at the stones and, when
// it dies, continues from its last save.
class Autoplayer : public KeyboardPlayer {
 public:
  Autoplayer(const AutoplayGoal& goal, PlayReport& report) : goal_(goal), report_(report) {}

  void beforeStep(uint64_t step, std::vector<KeyChange>& changes) override;
  bool afterStep(uint64_t step) override;

  bool endingReached() const { return ending_; }
  bool goalReached() const { return ending_ || untilReached_; }
  // The last line of the report: the ending and its step, or where and why not.
  const std::string& outcome() const { return outcome_; }

 private:
  // What the hero is after on the floor.
  enum class Aim { None, Heal, Key, Hunt, Crystal, Coin, Stone, Stairs, BossDoor, Dog };
  struct Target {
    Aim aim = Aim::None;
    std::vector<Room> goals;
    RoomCosts costs{};  // from every room to the nearest goal
  };

  void menus();
  void play();
  void guard(Facing facing);
  void strike();
  // The floor's next aim, and the rooms that fulfil it.
  Target chooseTarget(const HeroPlace& place);
  // Acts on the target when the hero stands where it can be done; false when he must walk on.
  bool actOn(const Target& target, const HeroPlace& place);
  void walkTo(const Target& target, const HeroPlace& place);
  void stop(const std::string& why);
  std::string where() const;

  AutoplayGoal goal_;
  PlayReport& report_;
  KeyHand hand_;
  FloorRoutes routes_;
  uint64_t step_ = 0;

  // Menus.
  int32_t menuState_ = -1;  // the state the menu keys below belong to
  int menuPresses_ = 0;
  bool wantSave_ = false;

  // The run.
  bool savedThisRun_ = false;
  bool dead_ = false;
  int32_t floorSeen_ = 0;
  bool ending_ = false;
  bool untilReached_ = false;
  bool stopped_ = false;
  std::string outcome_;

  // The floor being played.
  int64_t floorSteps_ = 0;
  bool savedHere_ = false;
  bool healing_ = false;
  int soulGuard_ = 0;
  int32_t lastX_ = 0, lastZ_ = 0;
  int stillFrames_ = 0;
  int dodgeFrames_ = 0;
  Facing dodge_ = Facing::None;
  int noWayFrames_ = 0;
  Aim lastAim_ = Aim::None;
};
