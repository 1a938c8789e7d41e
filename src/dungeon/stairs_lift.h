#pragma once

namespace sys {
class Device;
}

// The down-stairs lift and the up-stairs climb: moved every play frame, they switch
// the game to the next floor down or up when the ride is complete.
class StairsLift {
 public:
  virtual ~StairsLift() = default;
  void update();
  void draw(sys::Device& device);
};

extern StairsLift stairsLift;
