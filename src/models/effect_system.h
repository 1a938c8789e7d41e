#pragma once

#include <cstdint>
#include <span>

namespace sys {
class Device;
}

// What an effect looks like and how it lives; each kind has its own texture.
enum class EffectKind : int32_t {
  Spark = 0,          // a blow that lands
  Flash = 1,          // the hero struck
  Ring = 2,           // a crystal struck down, the hero's death
  SoulGlow = 3,       // a soul absorbed; follows the hero
  Smoke = 4,          // a monster appearing or dying; drawn with the depth test on
  BurstRing = 5,      // a blocked or parried blow
  LevelUpBanner = 6,  // the words LevelUp!!
  Aura = 7,           // the tenth coin; follows the hero
};

inline constexpr int EffectSlotCount = 10;
inline constexpr int32_t NoFreeSlot = 999;

// One billboard effect: a 2 x 2 square lying in the x-z plane, scaled and turned.
struct Effect {
  int32_t active = 0;
  EffectKind kind = EffectKind::Spark;
  int32_t x = 0, y = 0, z = 0;                      // world units, the square's centre
  int32_t scaleX = 0, scaleY = 0, scaleZ = 0;       // thousandths
  int32_t red = 0, green = 0, blue = 0, alpha = 0;  // 0 .. 255; alpha is also the life left
  int32_t angleX = 0, angleY = 0;                   // pitch and yaw, whole degrees
};

// A thing that casts a ground shadow: its stored room-corner point in world units,
// and for a monster its height and the grey of its blob (100, less while it fades).
struct ShadowCaster {
  int32_t x = 0, y = 0, z = 0;
  int32_t grey = 100;
};

// The ten effect slots: sparks, flashes, rings, smoke, soul glows, the banner, the aura.
class EffectSystem {
 public:
  virtual ~EffectSystem() = default;

  // Every slot free, alpha 255, everything else 0.
  void reset();
  // The lowest free slot, or NoFreeSlot when all ten are busy.
  int32_t findFreeSlot() const;
  // Fills slot 0 .. 9 and makes it active; returns the slot.
  int32_t spawn(int32_t slot, EffectKind kind, int32_t x, int32_t y, int32_t z, int32_t scaleX, int32_t scaleY,
                int32_t scaleZ, int32_t red, int32_t green, int32_t blue, int32_t alpha, int32_t angleX,
                int32_t angleY);
  // Spawns into the lowest free slot; nothing is shown (NoFreeSlot) when all ten are busy.
  int32_t spawnIfFree(EffectKind kind, int32_t x, int32_t y, int32_t z, int32_t scaleX, int32_t scaleY, int32_t scaleZ,
                      int32_t red, int32_t green, int32_t blue, int32_t alpha, int32_t angleX, int32_t angleY);
  // One frame of every active effect; the kinds that follow the hero go to his position.
  void update(int32_t heroX, int32_t heroZ);
  // Every active effect, slot 0 to 9, with the depth test off but for the smoke.
  void draw(sys::Device& device) const;

  // The ground shadows, drawn after the caller has set the darkening blend and bound the
  // blob texture. The hero's is always drawn; the others only inside the window around
  // the hero at (heroX, heroZ).
  void drawKeyShadows(sys::Device& device, int32_t heroX, int32_t heroZ, std::span<const ShadowCaster> keys) const;
  void drawHeroShadow(sys::Device& device, int32_t x, int32_t y, int32_t z) const;
  void drawEnemyShadows(sys::Device& device, int32_t heroX, int32_t heroZ, std::span<const ShadowCaster> enemies) const;
  void drawCrystalShadows(sys::Device& device, int32_t heroX, int32_t heroZ,
                          std::span<const ShadowCaster> crystals) const;

  Effect slots[EffectSlotCount];
};

extern EffectSystem effectSystem;
