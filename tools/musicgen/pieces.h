#pragma once

#include "score.h"

// The game's music, one composer function per piece, each writing into a song.
void composeDungeon(music::Song& song);      // Main.mid: tense exploration
void composeDungeonCalm(music::Song& song);  // Main2.mid: the same, calmer, once the crystals are down
void composeTitle(music::Song& song);        // title.mid: solemn and heroic
void composeBoss(music::Song& song);         // Boss.mid: fast and driving
void composeEnding(music::Song& song);       // Ending.mid: triumphant, then reflective
