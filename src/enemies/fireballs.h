#pragma once

#include <cstdint>

#include "player/player_types.h"

namespace sys {
class Device;
}

inline constexpr int FireballSlots = 10;
inline constexpr int32_t FireballSpeed = 30;  // world units a frame

// The wizards' fireballs: ten slots, each free (facing None), flying straight along a
// row or column, or spent and fading where it stopped.
class Fireballs {
 public:
  virtual ~Fireballs() = default;

  // Every slot free, at the one speed.
  void reset();
  // A fireball cast from a caster at (x, z) toward `toward`, starting 1500 ahead. Lost
  // when no slot is free, and taken back silently when its first step meets a wall or
  // the hero already stands there.
  void launch(int32_t x, int32_t z, Facing toward, int32_t floor);
  // One frame: each flying fireball moves, stops at a wall, a blocking door or the hero
  // (whom it strikes); each spent one fades and frees its slot.
  void update(int32_t floor);
  // Two pink flames, low and high, over each fireball.
  void draw(sys::Device& device) const;
  // The side of the hero a fireball in `slot` is on when it reaches him, else None.
  Facing hitsHero(int slot) const;

  int32_t speed[FireballSlots] = {};
  int32_t spent[FireballSlots] = {};
  int32_t alpha[FireballSlots] = {};
  Facing facing[FireballSlots] = {};
  int32_t posZ[FireballSlots] = {};
  int32_t posX[FireballSlots] = {};
};

extern Fireballs fireballs;
