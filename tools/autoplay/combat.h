#pragma once

#include "player/player_types.h"

// What the monsters and the fireballs are about to do to the hero, and what his own
// swing will do, read from the game's state as a player reads the screen.

// A blow or fireball on its way to the hero.
struct Threat {
  int in = 0;                   // frames until it lands (1: in the coming step); 0 none
  Facing guard = Facing::None;  // the facing that blocks it
  int from = -1;                // the monster's slot; -1 for a fireball
};

// Frames until monster `slot`'s swing deals its blow (1: in the coming step), or 0 when
// none is coming.
int blowIn(int slot);
// Frames until the hero's own swing makes its one hit test, or 0 when none is pending.
int heroHitIn();
// The soonest blow or fireball that would reach the hero within `horizon` frames.
Threat soonestThreat(int horizon);
// The monster the hero's blow would land on as he faces now (never the dog), or -1.
int monsterInStrike();
// A live monster (not the dog) close and in line beside or behind the hero: the facing
// that would bring it into his strike; None when there is none.
Facing monsterToTurnTo();
// Whether any soul floats on the floor.
bool soulsAbout();
