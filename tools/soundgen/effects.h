#pragma once

#include <vector>

#include "artlib/dsp.h"

// Every sound effect of the game, one recipe each. A recipe returns its channels
// (one, or two for the stereo ambience) before loudness matching.
using Channels = std::vector<art::Signal>;

// Combat.
Channels heroBlowLands();  // PAtt.wav
Channels heroSwing();      // PSwing.wav
Channels blowGuarded();    // deffence.wav
Channels heroStruck();     // EAtt.wav
Channels enemyDies();      // edie.wav
Channels heroDies();       // PDie.wav
// Footsteps.
Channels stepRight();  // walkR.wav
Channels stepLeft();   // walkL.wav
// Pickups and rewards.
Channels soulAbsorbed();   // soulin.wav
Channels levelUp();        // levelup.wav
Channels keyPickedUp();    // keyget.wav
Channels crystalStruck();  // crisatack.wav
Channels crystalFalls();   // crisdown.wav
Channels coinCollected();  // coin.wav
Channels powerUp();        // nightup.wav
// Fixtures and menus.
Channels doorUnlocked();  // doorkeyopen.wav
Channels doorOpens();     // dooropen.wav
Channels circleRises();   // mahoujin.wav
Channels healed();        // LifeUp.wav
Channels saveChime();     // save.wav
Channels cursorMoves();   // sentaku.wav
// Magic and monsters.
Channels fireballCast();    // fire.wav
Channels monsterAppears();  // syutugen.wav
// The opening's ambience, looping without a seam.
Channels openingAmbience();  // openning.wav
