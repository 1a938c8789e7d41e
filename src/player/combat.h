#pragma once

#include <cstdint>

#include "player/player_types.h"

// The damage of the hero's blow: level against floor, doubled power from ten coins on.
int32_t attackDamage(int32_t level, int32_t floor, int32_t coins);
// What a monster's blow costs the hero: its attack power less his level, at least 1.
int32_t blowDamage(int32_t attack, int32_t level);
// What a fireball costs the hero: floor + 10 less his level, at least 1.
int32_t fireballDamage(int32_t floor, int32_t level);
// Whether a hero doing `action` and facing `heroFacing` blocks what comes at him from
// the side `from`: only a guard turned toward it does.
bool guardBlocks(PlayerAction action, Facing heroFacing, Facing from);
// The side a monster's blow comes from: opposite the monster's facing.
Facing blowSide(Facing monsterFacing);
// Whether a monster at yaw `enemyYaw` looks straight at a hero facing `heroFacing`
// (the yaw of the facing opposite his); a monster mid-turn never does.
bool enemyFacesHero(Facing heroFacing, int32_t enemyYaw);
