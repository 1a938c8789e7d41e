// The effect slots: finding a free one, filling it, and each kind's life frame by frame.
#include "models/effect_system.h"

EffectSystem effectSystem;

void EffectSystem::reset() {
  for (Effect& e : slots) e = Effect{.alpha = 255};
}

// Only `active` decides: a slot whose effect has ended keeps its old values until the next spawn
// overwrites them.
int32_t EffectSystem::findFreeSlot() const {
  for (int32_t i = 0; i < EffectSlotCount; ++i)
    if (slots[i].active == 0) return i;
  return NoFreeSlot;
}

int32_t EffectSystem::spawn(int32_t slot, EffectKind kind, int32_t x, int32_t y, int32_t z, int32_t scaleX,
                            int32_t scaleY, int32_t scaleZ, int32_t red, int32_t green, int32_t blue, int32_t alpha,
                            int32_t angleX, int32_t angleY) {
  // Replaces the slot's effect even if it is still active, and does not check the index; that is
  // why spawnIfFree tests for NoFreeSlot before coming here. The values follow the order of
  // Effect's members, so reordering those breaks this line.
  slots[slot] = Effect{1, kind, x, y, z, scaleX, scaleY, scaleZ, red, green, blue, alpha, angleX, angleY};
  return slot;
}

int32_t EffectSystem::spawnIfFree(EffectKind kind, int32_t x, int32_t y, int32_t z, int32_t scaleX, int32_t scaleY,
                                  int32_t scaleZ, int32_t red, int32_t green, int32_t blue, int32_t alpha,
                                  int32_t angleX, int32_t angleY) {
  const int32_t slot = findFreeSlot();
  if (slot == NoFreeSlot) return NoFreeSlot;
  return spawn(slot, kind, x, y, z, scaleX, scaleY, scaleZ, red, green, blue, alpha, angleX, angleY);
}

namespace {

// Fades by `step`; the slot is freed at `alpha` 0 or below, or only below 0 for the rings.
void fade(Effect& e, int32_t step, bool freedBelowZero) {
  // With alpha 100 and step 10, the tenth call reaches 0 and frees the slot; with `freedBelowZero`
  // the slot lives through that frame at alpha 0 and goes on the eleventh.
  e.alpha -= step;
  if (freedBelowZero ? e.alpha < 0 : e.alpha <= 0) e.active = 0;
}

}  // namespace

void EffectSystem::update(int32_t heroX, int32_t heroZ) {
  for (Effect& e : slots) {
    if (e.active == 0) continue;
    switch (e.kind) {
      case EffectKind::Spark:
      case EffectKind::Flash: fade(e, 10, false); break;
      case EffectKind::Ring:
        // The square has no extent in y, so only x and z need to grow.
        e.scaleX += 40;
        e.scaleZ += 40;
        fade(e, 10, true);
        break;
      case EffectKind::SoulGlow:
        fade(e, 5, false);
        // Set anew each frame, so the x and z given at spawn last only until the first update; y
        // stays as spawned.
        e.x = heroX + 1000;
        e.z = heroZ - 600;
        break;
      case EffectKind::Smoke: fade(e, 5, false); break;
      case EffectKind::BurstRing:
        e.scaleX += 60;
        e.scaleZ += 60;
        fade(e, 20, true);
        break;
      case EffectKind::LevelUpBanner:
        // Phase 1 (scaleX exactly 1000) brightens; phase 2 narrows, deepens and fades.
        if (e.scaleX == 1000) {
          // From alpha 0 this takes 52 frames: the 51st reaches exactly 255, which is not yet
          // above the limit. The change of scaleX to 999 is what marks the end of the phase.
          e.alpha += 5;
          if (e.alpha > 255) {
            e.alpha = 255;
            e.scaleX = 999;
          }
        }
        // Not an else: the frame that sets 999 goes straight on to scaleX 989 and alpha 250. A
        // banner spawned below 1000 skips the brightening.
        if (e.scaleX <= 999) {
          e.scaleX -= 10;
          e.scaleZ += 10;
          fade(e, 5, true);
        }
        break;
      case EffectKind::Aura:
        fade(e, 1, false);
        e.angleY += 1;
        if (e.angleY > 350) e.angleY = 0;
        // Stops at 0 because drawing keeps only the low byte, where -1 would turn into full red.
        if (e.red > 0) e.red -= 1;
        e.x = heroX + 1000;
        e.z = heroZ - 600;
        break;
    }
  }
}
