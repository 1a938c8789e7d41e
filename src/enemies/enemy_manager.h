#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/grid.h"
#include "enemies/enemy_kinds.h"
#include "models/effect_system.h"
#include "player/player_types.h"

class Model;
namespace sys {
class Device;
}

// One model per monster kind; a slot is empty or holds a loaded model.
using EnemyModels = std::array<std::unique_ptr<Model>, EnemyKindCount>;

// The ten monster slots of the floor, as parallel fields per slot. A slot is empty
// while its facing is None. Positions are room-corner points in world units like the
// hero's; z is 0 or negative and every comparison of z uses its magnitude.
class EnemyManager {
 public:
  virtual ~EnemyManager() = default;

  // The floor's kinds loaded into `models` on `device` (every slot released first, only
  // the kinds of the floor's row loaded again; none without a device) and every slot
  // reset and emptied.
  void setUpFloor(sys::Device* device, EnemyModels& models, int32_t floor);
  // One frame of every occupied slot: striking, casting, dying, fading, reeling,
  // appearing, walking, height, health bar and turning.
  void update(int32_t floor);
  // Floors 1 to 49: now and then a new monster in the lowest empty slot, while a
  // crystal stands and the hero is not too strong for the floor.
  void spawn(int32_t floor);
  // Floor 50: the boss behind the open first door, and the dog whenever it is missing.
  void spawnFloor50(int32_t floor);

  // The monsters at full opacity, and the see-through ones, inside the window around the hero.
  void drawOpaque(sys::Device& device, EnemyModels& models) const;
  void drawTranslucent(sys::Device& device, EnemyModels& models) const;
  // The ground shadows of the occupied slots, into `out`; returns how many.
  int shadows(ShadowCaster (&out)[EnemySlots]) const;
  // A small bar on the floor under each monster the hero hit lately.
  void drawHealthBars(sys::Device& device, int32_t floor) const;

  // The skeleton of the opening and the title, in slot 0: a Death of scale 1200 at
  // (4000, 0) standing still. Its state holds the opening's pose number: 0 standing,
  // 1 walking toward the hero, 2 striking, 3 reeling, 4 falling (each but the walk held at its end).
  void setUpDemo();
  // Poses `model` for slot 0's pose number and moves the clip on by one frame.
  void advanceDemo(Model* model);
  // Slot 0 drawn with `model`, turned toward the hero, at the time the model holds.
  void drawDemo(sys::Device& device, Model* model) const;

  // The tests of slot i. Each compares x directly and z by magnitude.
  bool touchesHero(int i) const;
  bool touchesEnemy(int i) const;  // another live monster (not dying or fading) within 1000
  bool touchesDoor(int i) const;
  bool touchesCrystal(int i) const;
  bool touchesCoin(int i) const;
  bool touchesStone(int i) const;
  bool onLift(int i) const;
  // Where the monster's blow would land: its own facing when the hero stands in line
  // ahead within its reach, else None.
  Facing heroInReach(int i) const;
  // The facing that looks at a hero close by and in line, else None (a swinging hero is not seen).
  Facing heroInSight(int i) const;
  // How much of a full step toward `toward` a wall line holds back (0 .. stepSpeed).
  int32_t wallClip(Facing toward, int32_t floor, int i) const;
  // For a monster a little off its line: the slide onto it through an open gap ahead,
  // as the part of the step held back and the direction slid (None: no slide, full step held).
  int32_t slideClip(Facing toward, int32_t floor, int i, Facing& slide) const;

  // Turns slot i's drawn yaw by its turn step toward the yaw of its facing.
  void turnTowardFacing(int i);

  bool occupied(int i) const { return facing[i] != Facing::None; }
  // Alive for the hero's blows and movement: occupied and neither dying nor fading.
  bool live(int i) const;

  int32_t hpBarTimer[EnemySlots] = {};  // 0 no bar; counts 1 .. 90 after a hit
  int32_t turnStep[EnemySlots] = {};
  int32_t yawRising[EnemySlots] = {};
  int32_t yawDeg[EnemySlots] = {};
  int32_t attack[EnemySlots] = {};
  int32_t hp[EnemySlots] = {};
  EnemyKind kind[EnemySlots] = {};
  int32_t reach[EnemySlots] = {};
  int32_t scaleX[EnemySlots] = {}, scaleY[EnemySlots] = {}, scaleZ[EnemySlots] = {};  // thousandths
  int32_t clipTime[EnemySlots][EnemyClipCount] = {};
  int32_t clipStep[EnemySlots][EnemyClipCount] = {};
  int32_t clipEnd[EnemySlots][EnemyClipCount] = {};
  int32_t clipStart[EnemySlots][EnemyClipCount] = {};
  int32_t hitDone[EnemySlots] = {};
  int32_t opacity[EnemySlots] = {};  // thousandths
  int32_t stepSpeed[EnemySlots] = {};
  EnemyState state[EnemySlots] = {};
  int32_t posZ[EnemySlots] = {};
  int32_t posY[EnemySlots] = {};  // 100, or 350 on the down-stairs lift
  int32_t posX[EnemySlots] = {};
  Facing facing[EnemySlots] = {};

 private:
  void strikeDecision(int i);
  void dyingStep(int i);
  void attackStep(int i, int32_t floor);
  void blow(int i, int32_t floor);
  void walkStep(int i, int32_t floor);
  // Fills slot i with a new monster at (x, z), appearing; false (slot emptied again)
  // when something stands there or the hero rides the lift.
  bool place(int i, int32_t x, int32_t z, int32_t attackPower, int32_t hitPoints);
  void drawMonster(sys::Device& device, Model& model, int i) const;
};

extern EnemyManager enemyManager;

// How much of a step of `speed` toward `toward` a wall line holds back for a thing at
// (x, z) on the floor: the whole step off its row (moving along x) or column (along z),
// the overshoot past the wall line when one blocks, else 0.
int32_t wallClipAt(Facing toward, int32_t speed, int32_t x, int32_t z, int32_t floor);
// Whether a closed or barely opened door of the floor stands in the way of a thing at (x, z).
bool doorInTheWay(int32_t x, int32_t z);
