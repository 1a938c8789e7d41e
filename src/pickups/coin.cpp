// The floor's coin: where it lies, its collection, and the short rise it shows then.
#include "pickups/coin.h"

#include <cstdlib>

#include "core/saved_progress.h"
#include "dungeon/floor_layout.h"
#include "dungeon/room_coordinates.h"
#include "models/effect_system.h"
#include "platform/sound_system.h"
#include "player/player.h"

Coin coin;

void Coin::setUpFloor(int32_t floor) {
  present = coinPresent[floor];
  x = roomCornerX(floorLayout.coinX[floor]);
  z = roomCornerZ(floorLayout.coinZ[floor]);
  animHeight = 2000;
  animFade = 0;
  animAngle = 0;
  animActive = 0;
  animX = 0;
  animZ = 0;
}

void Coin::collect(int32_t floor) {
  coinsCollected += 1;
  present = 0;
  coinPresent[floor] = 0;
  animX = x;
  animZ = z;
  animAngle = 0;
  animFade = 1000;
  animActive = 1;
  if (coinsCollected == 10) {
    // The tenth coin changes the hero: his blows grow twice as strong.
    soundSystem.playSound(NightupWav);
    effectSystem.spawnIfFree(EffectKind::Aura, player.posX + 1000, 10, player.posZ - 1500, 1200, 1200, 1200, 255, 255,
                             255, 255, 0, 0);
  } else {
    soundSystem.playSound(CoinWav);
  }
}

void Coin::updateAnimation() {
  if (animActive == 0) return;
  animAngle += 5;
  if (animAngle >= 360) animAngle = 0;
  animFade -= 5;
  animHeight += 10;
  if (animFade < 0) animActive = 0;
}

bool Coin::nearHero() const {
  return present == 1 && std::abs(x - player.posX) <= 5000 && std::abs(std::abs(z) - std::abs(player.posZ)) <= 5000;
}
