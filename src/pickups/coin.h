#pragma once

#include <cstdint>

class Model;
namespace sys {
class Device;
}

// The floor's hidden coin and the short animation of its collection.
class Coin {
 public:
  virtual ~Coin() = default;

  void setUpFloor(int32_t floor);
  // The hero's blow reached the coin: counted, gone from the floor, shown rising.
  void collect(int32_t floor);
  // One frame of the collection animation: turning, rising and fading for 201 frames.
  void updateAnimation();
  // The collection animation (the coin itself is never drawn while it lies).
  void draw(sys::Device& device, Model* coinModel) const;
  // Whether the coin still lies within 5000 of the hero: the status panel's sign pulses.
  bool nearHero() const;

  int32_t present = 0;  // 1 the coin still lies on this floor (never drawn there)
  int32_t x = 0;        // world units, the room corner
  int32_t z = 0;
  int32_t animHeight = 0;
  int32_t animFade = 0;
  int32_t animAngle = 0;
  int32_t animActive = 0;
  int32_t animX = 0;
  int32_t animZ = 0;
};

extern Coin coin;
