#pragma once

#include <cstdint>

#include "core/grid.h"
#include "hud/screen_quads.h"

namespace sys {
class Device;
}

// The automap's rectangles: one per grid cell of a floor, two triangles each.
inline constexpr int AutomapTriangles = 2 * FloorCells;       // 1386
inline constexpr int AutomapVertices = 3 * AutomapTriangles;  // 4158

// The status display of play, in screen pixels over the 3D view: the panel in the top
// left with the health and soul bars, the level, the coins, keys and crystals; the floor
// number in the bottom right; the coin orb in the panel; the automap in the bottom left.
class StatusPanel {
 public:
  virtual ~StatusPanel() = default;

  // The panel, its bars, icons, numbers and coin row (depth testing on).
  void draw(sys::Device& device, int32_t floor) const;
  // The faint glass layer over the panel's frame; the bars in front of it stay clear.
  void drawGlass(sys::Device& device) const;

  // The orb breathes while the floor's coin still lies within 5000 of the hero on both
  // axes, and fades out by 3 a frame otherwise.
  void updateOrb();
  void resetOrb();
  void drawOrb(sys::Device& device) const;

  // The explored rooms of the floor and the hero's square, in one draw (nothing while
  // the automap is hidden).
  void drawAutomap(sys::Device& device, int32_t floor) const;
  // Every floor's automap back to unseen (a new game).
  void clearAutomap();

  int32_t orbAlpha = 0;  // 0 .. 255
  int32_t orbPhase = 0;  // 0 idle, 1 brightening, 2 dimming
};

extern StatusPanel statusPanel;

// The automap's vertices for a floor's explored entries, from origin (ox, oy): cell by
// cell, row-major, two triangles each (top-left, top-right, bottom-right and top-left,
// bottom-right, bottom-left). `floor` outside 0 .. 50 gives every cell unseen.
void buildAutomap(ScreenVertex (&out)[AutomapVertices], int32_t floor, float ox, float oy);
