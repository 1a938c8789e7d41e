#pragma once

#include <cstdint>

#include "models/effect_system.h"

// Shows an effect in the first free effect slot; with all ten busy it is not shown.
inline void requestEffect(EffectKind kind, int32_t x, int32_t y, int32_t z, int32_t scaleX, int32_t scaleY,
                          int32_t scaleZ, int32_t red, int32_t green, int32_t blue, int32_t alpha) {
  const int32_t slot = effectSystem.findFreeSlot();
  if (slot == NoFreeSlot) return;
  effectSystem.spawn(slot, kind, x, y, z, scaleX, scaleY, scaleZ, red, green, blue, alpha, 0, 0);
}
