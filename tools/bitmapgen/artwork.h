#pragma once

#include "artlib/pixels.h"
#include "fonts.h"

// Every picture of the game, one painter each. A painter returns the finished
// picture in 8-bit RGB with the red key where it is transparent; the caller makes
// an 8-bit bitmap of it where the game wants one.
using Painter = art::Pixels (*)(const Fonts&);

art::Pixels paintWalls(const Fonts&);          // 129
art::Pixels paintFloor(const Fonts&);          // 130
art::Pixels paintPanelFrame(const Fonts&);     // 131
art::Pixels paintPanelGlass(const Fonts&);     // 132
art::Pixels paintRedFlare(const Fonts&);       // 133
art::Pixels paintSmoke(const Fonts&);          // 134
art::Pixels paintShadowBlob(const Fonts&);     // 135
art::Pixels paintStarFlare(const Fonts&);      // 136
art::Pixels paintBurst(const Fonts&);          // 137
art::Pixels paintRing(const Fonts&);           // 138
art::Pixels paintSpikyRing(const Fonts&);      // 139
art::Pixels paintDigitStrip(const Fonts&);     // 140
art::Pixels paintStatusIcons(const Fonts&);    // 141
art::Pixels paintLevelUpBanner(const Fonts&);  // 142
art::Pixels paintUnderPlane(const Fonts&);     // 143
art::Pixels paintLogo(const Fonts&);           // 145
art::Pixels paintMenuFirst(const Fonts&);      // 146
art::Pixels paintMenuSecond(const Fonts&);     // 147
art::Pixels paintStairsMarker(const Fonts&);   // 148
art::Pixels paintTitleStrip(const Fonts&);     // 149
art::Pixels paintCoin(const Fonts&);           // 150
art::Pixels paintSavePrompt(const Fonts&);     // 151
art::Pixels paintOrb(const Fonts&);            // 152
art::Pixels paintTitlePicture(const Fonts&);   // 153
art::Pixels paintCredits(const Fonts&);        // 155
art::Pixels paintTheEnd(const Fonts&);         // 156
art::Pixels paintQuitPrompt(const Fonts&);     // 157
