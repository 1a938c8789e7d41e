#pragma once

#include <cstdint>

#include "player/player_types.h"
#include "sys/input/key_state.h"

class Keyboard;
class Model;
namespace sys {
class Device;
}

// The hero: the record nearly every subsystem reads, and the hero's control and movement.
class Player {
 public:
  virtual ~Player() = default;

  // A new game: the hero's saved values back to their starting state.
  void newGame();
  // Entering a floor: action, facing, turning, speed and the clips from the clip table.
  void setUpFloor();
  // The opening's starting pose (in front of the backdrop, facing right).
  void setUpTitle();

  // One play frame: keys, action, movement, clips, stairs, turning, explored marks.
  void update(Keyboard& keys, int32_t floor, Model* hero, Model* hero2);
  // Reads the keys and picks the action; the Facing of the arrow held, or None.
  Facing readInput(Keyboard& keys, int32_t floor);
  // The attack step of a frame in Attack: the swing's clip, its sound and its one hit test.
  void attackStep(int32_t floor, Model* hero, Model* hero2);
  // The swing's blow on the monster in reach: parried, or damage with the spark, the
  // reel or the death.
  void strikeEnemy(int32_t floor);

  // A monster's blow reaches the hero: blocked when he guards against the monster's
  // facing, else `attack` - level (at least 1) off his hp.
  void hitByBlow(Facing monsterFacing, int32_t attack);
  // A fireball reaches the hero from `side`: blocked when he guards facing that side,
  // else floor + 10 - level (at least 1) off his hp.
  void hitByFireball(Facing side, int32_t floor);

  // The opaque hero (only at full opacity): the second look from ten coins on.
  void drawOpaque(sys::Device& device, Model* hero, Model* hero2) const;
  // The see-through hero of the opening and the title (any opacity but full).
  void drawTranslucent(sys::Device& device, Model* hero) const;
  // The opening's poses: `action` as a pose number 0 .. 4, each a clip held at its end.
  void poseOpening(Model* hero);

  // The part of this frame's step toward `direction` that a wall cuts off, 0 .. stepSpeed.
  int32_t wallCheck(Facing direction, int32_t floor) const;
  // The part of a steered step that is cut off; `steered` becomes the steering
  // direction when the hero is steered toward an opening, else stays None.
  int32_t cornerAssist(Facing direction, int32_t floor, Facing& steered) const;
  // Moves the hero by `distance` toward `direction`.
  void moveBy(Facing direction, int32_t distance);
  // Turns the drawn yaw 10 degrees toward `facing`.
  void turnTowardFacing();

  // 1 when the floor has those stairs and the hero stands in their room, else 0.
  int32_t onDownStairs() const;
  int32_t onUpStairs() const;

  // What stands where the hero is (contact) or where his blow lands (strike): an enemy
  // slot 0 .. 9, a crystal slot 0 .. 2, or 1 for the coin and the save stone; 999 when
  // nothing is there.
  int32_t enemyAt(TestShape shape) const;
  int32_t crystalAt(TestShape shape) const;
  int32_t coinAt(TestShape shape) const;
  int32_t stoneAt(TestShape shape) const;
  // 1 when a closed door stops the hero (which may unlock it with a key), else 999.
  int32_t doorBlocks(int32_t floor);

  // Saved with the game.
  int32_t posX = 0;  // world units, 0 .. 42000
  int32_t posY = 0;
  int32_t posZ = 0;  // world units, 0 .. -27000
  int32_t opacity = 1000;
  int32_t level = 1;
  int32_t hp = 100;
  int32_t soulPoints = 0;

  PlayerAction action = PlayerAction::Walk;
  Facing facing = Facing::Down;
  int32_t yawDeg = 0;     // drawn yaw, degrees
  int32_t yawRising = 0;  // sense of the current turn: 1 increasing, 0 decreasing
  int32_t stepSpeed = 50;
  bool runHeld = false;
  HeroClip attackClip = HeroClip::Walk;
  int32_t attackLatch = 0;
  int32_t hitDone = 0;
  int32_t clipTime[HeroClipCount] = {};
  int32_t clipStep[HeroClipCount] = {};
  int32_t clipEnd[HeroClipCount] = {};
  int32_t clipStart[HeroClipCount] = {};

 private:
  void loadClips();
  // Blocked: the guard's ring. Otherwise the hero reels, loses `damage` and dies below 0.
  void takeHit(bool blocked, int32_t damage);
  void movementStep(Facing direction, int32_t floor, Model* hero, Model* hero2);
  // Poses both hero models at a clip time (thousandths of a model time unit).
  static void pose(Model* hero, Model* hero2, int32_t clipTime);
  static void poseStanding(Model* hero, Model* hero2);
  sys::KeyState keys_{};
};

extern Player player;
