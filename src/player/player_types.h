#pragma once

#include <cstdint>

// The direction a hero, monster, door or save stone faces; 0 marks an empty slot.
enum Facing : int32_t { FacingNone = 0, Up = 1, Right = 2, Down = 3, Left = 4 };

// What the hero is doing.
enum PlayerAction : int32_t { Walk = 0, Run = 1, Guard = 2, Attack = 3, Hurt = 6, Dead = 7 };
