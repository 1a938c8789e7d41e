#pragma once

// The title screen: camera turn and fade (update), logo, menu and strip (draw).
void titleUpdate();
void titleDraw();
