#pragma once

#include <cstdint>

class Model;
namespace sys {
class Device;
}

// The healing circle of its floor: a glowing square on the floor of its room, and a
// circle that rises out of it while the hero stands there and heals him once fully up.
class MagicCircle {
 public:
  virtual ~MagicCircle() = default;

  // The floor's circle, sunk.
  void setUpFloor(int32_t floor);
  // One frame: the spin, the rise or the sinking, the healing and the automap mark.
  void update(int32_t floor);
  // The glowing square on the floor of the circle's room.
  void drawGlow(sys::Device& device) const;
  // The circle model, added onto what lies behind it; leaves that additive blend set.
  void draw(sys::Device& device, Model* circleModel) const;

  int32_t present = 0;  // 1 the floor has a circle
  int32_t x = 0;        // world units, the room corner
  int32_t z = 0;
  int32_t spinDeg = 0;         // the circle's yaw, degrees
  int32_t riseHeight = -1000;  // -1000 sunk .. 500 fully up, world units
};

extern MagicCircle magicCircle;
