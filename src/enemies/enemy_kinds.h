#pragma once

#include <array>
#include <cstdint>

// The fifteen monster kinds; the number indexes the kind tables and the model slots.
enum class EnemyKind : int32_t {
  Sasori = 0,
  Mushroom = 1,
  Rabbit = 2,
  Zombie = 3,
  Death = 4,
  Mummy = 5,
  Skeleton = 6,
  Golem = 7,
  Knight = 8,
  Wizard = 9,  // casts fireballs
  Golem2 = 10,
  Giant = 11,
  Satan = 12,
  Knight2 = 13,  // the boss of floor 50
  Dog = 14,      // the harmless companion of floor 50
};
inline constexpr int EnemyKindCount = 15;

// The four stretches of a monster model's one animation track.
enum class EnemyClip : int32_t { Walk = 0, Attack = 1, Die = 2, Hurt = 3 };
inline constexpr int EnemyClipCount = 4;

// What a monster is doing; each state plays its clip (Appearing has none of its own).
enum class EnemyState : int32_t { Walk = 0, Attack = 1, Dying = 2, Fading = 3, Hurt = 4, Appearing = 999 };

// One clip: first and last time (thousandths of a model time unit) and the advance per frame.
struct EnemyClipRange {
  int32_t start = 0;
  int32_t end = 0;
  int32_t step = 0;
};

// One row of the kind table: the model, the walking speed (world units a frame), the
// reach of the blow (world units), the turn per frame (degrees), the model scale
// (thousandths, all three axes) and the four clips.
struct EnemyKindRow {
  const char* modelFile;
  int32_t stepSpeed;
  int32_t reach;
  int32_t turnStep;
  int32_t scale;
  std::array<EnemyClipRange, EnemyClipCount> clips;  // Walk, Attack, Die, Hurt
};

extern const std::array<EnemyKindRow, EnemyKindCount> enemyKindTable;

constexpr int kindIndex(EnemyKind kind) { return static_cast<int>(kind); }
constexpr int clipIndex(EnemyClip clip) { return static_cast<int>(clip); }
