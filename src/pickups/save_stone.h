#pragma once

#include <cstdint>

class Model;
namespace sys {
class Device;
}

// The save stone of an odd floor.
class SaveStone {
 public:
  virtual ~SaveStone() = default;

  void setUpFloor(int32_t floor);
  void draw(sys::Device& device, Model* stoneModel) const;

  int32_t facing = 0;  // 1 .. 4; 0 the floor has no stone
  int32_t x = 0;       // world units, the room corner
  int32_t z = 0;
};

extern SaveStone saveStone;
