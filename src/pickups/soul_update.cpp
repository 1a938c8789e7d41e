// The souls frame by frame: drifting, homing on the guarding hero, absorbed, fading; the level-ups.
#include <cmath>
#include <cstdlib>

#include "core/angle_tables.h"
#include "core/random.h"
#include "models/effect_system.h"
#include "pickups/soul_set.h"
#include "platform/sound_system.h"
#include "player/player.h"

namespace {

constexpr int32_t Free = static_cast<int32_t>(SoulState::Free);
constexpr int32_t Fading = static_cast<int32_t>(SoulState::Fading);

// The soul points one soul is worth: more the deeper the floor lies below the hero's
// level, never less than one.
int32_t soulGain(int32_t floor, int32_t level) {
  const int32_t gain = floor - level + 1;
  return gain < 1 ? 1 : gain;
}

// The hero takes in a soul of this colour.
void absorb(int32_t floor, int32_t red, int32_t green, int32_t blue) {
  soundSystem.playSound(SoulinWav);
  effectSystem.spawnIfFree(EffectKind::SoulGlow, player.posX + 1000, 110, player.posZ - 600, 600, 1000, 600, red, green,
                           blue, 255, 0, 0);
  player.soulPoints += soulGain(floor, player.level);
  if (player.soulPoints <= 100) return;
  // One level per soul; what lies above the hundred is kept toward the next one.
  player.level += 1;
  player.soulPoints -= 100;
  soundSystem.playSound(LevelupWav);
  effectSystem.spawnIfFree(EffectKind::LevelUpBanner, player.posX + 1000, 110, player.posZ - 600, 1000, 1000, 1000, 255,
                           255, 255, 0, 0, 0);
  player.hp += 10;
  if (player.hp > 100) player.hp = 100;
}

}  // namespace

void SoulSet::update(int32_t floor) {
  const float* cosDeg = angleTables.cosDeg;
  const float* sinDeg = angleTables.sinDeg;
  for (int i = 0; i < SoulCount; ++i) {
    if (state[i] == Free) continue;
    if (player.action == PlayerAction::Guard) {
      // Toward the middle of the hero as he is drawn, faster every frame.
      const int32_t dx = player.posX + 1000 - x[i];
      const int32_t dy = std::abs(z[i]) - std::abs(player.posZ) - 1000;
      heading[i] = static_cast<int32_t>(std::atan2(dy, dx) * static_cast<double>(57.3f));
      if (heading[i] < 0) heading[i] = 360 - std::abs(heading[i]);
      const int32_t v = speed[i] + homeSteps[i];
      x[i] = static_cast<int32_t>(x[i] + v * cosDeg[heading[i]]);
      z[i] = static_cast<int32_t>(z[i] + v * sinDeg[heading[i]]);
      homeSteps[i] += 1;
      if (std::abs(dx) < 200 && std::abs(dy) < 200) {
        // Absorbed: the slot is free, and nothing else of this soul happens this frame.
        state[i] = Free;
        absorb(floor, red[i], green[i], blue[i]);
        continue;
      }
    } else {
      x[i] = static_cast<int32_t>(x[i] + speed[i] * cosDeg[drift[i]]);
      z[i] = static_cast<int32_t>(z[i] + speed[i] * sinDeg[drift[i]]);
      y[i] = static_cast<int32_t>(cosDeg[bob[i]] * 100 + 1000);
      homeSteps[i] = 0;
    }
    bob[i] += 4;
    if (bob[i] >= 360) bob[i] = 1;
    if (x[i] < 0 || x[i] > 42000 || z[i] > 0 || z[i] < -27000) state[i] = Fading;
    if (randomBelow(200) == 7) state[i] = Fading;
    if (state[i] == Fading) {
      life[i] -= 1;
      if (life[i] <= 0) state[i] = Free;
    }
  }
}
