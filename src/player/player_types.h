#pragma once

#include <cstdint>

// The direction a hero, monster, door or save stone faces and moves; None marks an
// empty slot.
enum class Facing : int32_t { None = 0, Up = 1, Right = 2, Down = 3, Left = 4 };

// What the hero is doing. The opening also uses 0 to 4 as pose numbers.
enum class PlayerAction : int32_t { Walk = 0, Run = 1, Guard = 2, Attack = 3, Hurt = 6, Dead = 7 };

// The stretches of the hero's one animation track that the actions play.
enum class HeroClip : int32_t {
  Walk = 0,
  Run = 1,
  Guard = 2,
  Slash = 3,
  RunSlash = 4,
  WalkSlash = 5,
  Hurt = 6,
  Death = 7
};
constexpr int HeroClipCount = 8;

// What every object test answers when nothing is there.
constexpr int32_t NothingThere = 999;

// How an object test looks: touching the hero, or in reach of a blow the way he faces.
enum class TestShape { Contact, Strike };
