#include "app/play_frame.h"

#include "app/camera.h"
#include "dungeon/stairs_lift.h"
#include "platform/render_device.h"

void playUpdate() {
  stairsLift.update();
  camera.updatePlay();
}

void playDraw() {
  sys::Device* device = renderDevice.device();
  if (device == nullptr) return;
  stairsLift.draw(*device);
}
