// The crystals frame by frame: hovering, struck, falling, and the music when the last one is down.
#include "core/angle_tables.h"
#include "core/saved_progress.h"
#include "models/effect_system.h"
#include "pickups/crystal_set.h"
#include "platform/sound_system.h"

namespace {

constexpr int32_t Standing = static_cast<int32_t>(CrystalState::Standing);
constexpr int32_t Sinking = static_cast<int32_t>(CrystalState::Sinking);
constexpr int32_t Tipping = static_cast<int32_t>(CrystalState::Tipping);
constexpr int32_t Rolling = static_cast<int32_t>(CrystalState::Rolling);
constexpr int32_t Fallen = static_cast<int32_t>(CrystalState::Fallen);

}  // namespace

bool CrystalSet::allFallen() const {
  for (int slot = 0; slot < CrystalSlots; ++slot)
    if (present[slot] == 1 && state[slot] != Fallen) return false;
  return true;
}

void CrystalSet::strike(int32_t slot) {
  if (state[slot] != Standing) return;
  soundSystem.playSound(CrisatackWav);
  state[slot] = Sinking;
  crystalsBroken += 1;
  effectSystem.spawnIfFree(EffectKind::Spark, x[slot] + 1000, 1500, z[slot] - 1500, 800, 800, 800, 255, 255, 255, 255,
                           0, 0);
}

void CrystalSet::update(int32_t floor) {
  for (int slot = 0; slot < CrystalSlots; ++slot) {
    if (present[slot] != 1) continue;
    // Each state that ends hands over to the next one within the same frame.
    if (state[slot] == Standing) {
      bob[slot] += 1;
      height[slot] = static_cast<int32_t>(angleTables.cosDeg[bob[slot]] * 300 + 800);
      if (bob[slot] >= 359) bob[slot] = 0;
    }
    if (state[slot] == Sinking) {
      height[slot] -= 45;
      if (height[slot] <= 0) {
        height[slot] = 0;
        state[slot] = Tipping;
        soundSystem.playSound(CrisdownWav);
        effectSystem.spawnIfFree(EffectKind::Ring, x[slot] + 1000, 110, z[slot] - 1000, 100, 1000, 100, 255, 255, 255,
                                 255, 0, 0);
      }
    }
    if (state[slot] == Tipping) {
      tilt[slot] += 2;
      if (tilt[slot] > 45) {
        tilt[slot] = 45;
        state[slot] = Rolling;
      }
    }
    if (state[slot] == Rolling) {
      roll[slot] += 3;
      if (roll[slot] > 25) {
        roll[slot] = 25;
        state[slot] = Fallen;
        if (allFallen()) soundSystem.crossFadeState = 1;  // the floor's music turns to "Main2.mid"
      }
    }
    if (state[slot] == Fallen) crystalState[floor][slot] = Fallen;  // kept only once it lies still
  }
}
