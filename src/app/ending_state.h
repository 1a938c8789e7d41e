#pragma once

#include <cstdint>

#include "enemies/enemy_kinds.h"

// The ending's values, set up by LoadEnding. The parade has one entry per monster kind.
enum ParadeState : int32_t { ParadeHidden = 0, ParadeFadingIn = 1, ParadeFadingOut = 2 };
extern int32_t paradeX[EnemyKindCount];  // world units
extern int32_t paradeY[EnemyKindCount];
extern int32_t paradeZ[EnemyKindCount];
extern int32_t paradeState[EnemyKindCount];   // a ParadeState
extern int32_t paradeAlpha[EnemyKindCount];   // thousandths; -5 once faded out
extern int32_t endingFrame;                   // +1 every ending step
extern int32_t creditsX, creditsY, creditsZ;  // the sliding picture, world units; z +1 a step
extern int32_t closingRise;                   // height of the closing picture, 0 .. 7000
extern int32_t closingFade;                   // 0 .. 2550; the picture's alpha is a tenth of it

// Every parade entry hidden, the counters and pictures at their start.
void setUpEnding();
