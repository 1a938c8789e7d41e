#include "app/play_frame.h"

#include "app/camera.h"
#include "dungeon/stairs_lift.h"

void playUpdate() {
  stairsLift.update();
  camera.updatePlay();
}

void playDraw() { stairsLift.draw(); }
