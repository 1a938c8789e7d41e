#pragma once

// One frame of play: every subsystem's update in its fixed order, then every draw in
// its fixed order with the render-state changes between the groups.
void playUpdate();
void playDraw();
