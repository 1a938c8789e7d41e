// The automap: the explored rooms and wall lines of the floor and the hero's square.
#include <algorithm>
#include <cstdlib>

#include "core/saved_progress.h"
#include "core/settings.h"
#include "hud/automap_state.h"
#include "hud/status_panel.h"
#include "player/player.h"
#include "sys/gfx/device.h"

namespace {

constexpr float Room = 12.0f;  // a room's square; a wall line is 3 pixels
constexpr float Line = 3.0f;
constexpr float Step = 15.0f;  // one room step

// The colour of each automap mark: unseen, visited, down stairs, up stairs, save stone,
// magic circle.
constexpr uint32_t MarkColours[] = {
    sys::argb(0, 0, 0, 0),  sys::argb(100, 255, 255, 255), sys::argb(200, 255, 255, 255),
    sys::argb(80, 0, 0, 0), sys::argb(80, 255, 0, 255),    sys::argb(80, 0, 255, 0),
};

uint32_t markColour(int32_t mark) {
  return mark >= 0 && mark < static_cast<int32_t>(std::size(MarkColours)) ? MarkColours[mark] : MarkColours[0];
}

struct Origin {
  float x, y;
};

Origin automapOrigin() { return settings.resolutionSetting == 1 ? Origin{1, 440} : Origin{5, 595}; }

}  // namespace

void buildAutomap(ScreenVertex (&out)[AutomapVertices], int32_t floor, float ox, float oy) {
  const bool known = floor >= 0 && floor < FloorCount;
  ScreenVertex* v = out;
  for (int i = 0; i < MapRows; ++i) {
    const float top = oy + Step * static_cast<float>(i / 2) + (i % 2 == 1 ? Room : 0.0f);
    const float bottom = top + (i % 2 == 0 ? Room : Line);
    for (int j = 0; j < MapColumns; ++j) {
      const float left = ox + Step * static_cast<float>(j / 2) + (j % 2 == 1 ? Room : 0.0f);
      const float right = left + (j % 2 == 0 ? Room : Line);
      const uint32_t colour = markColour(known ? exploredMap[floor * FloorCells + i * MapColumns + j] : 0);
      makeScreenVertex(*v++, left, top, 0.5f, 1.0f, colour, 0, 0);
      makeScreenVertex(*v++, right, top, 0.5f, 1.0f, colour, 0, 0);
      makeScreenVertex(*v++, right, bottom, 0.5f, 1.0f, colour, 0, 0);
      makeScreenVertex(*v++, left, top, 0.5f, 1.0f, colour, 0, 0);
      makeScreenVertex(*v++, right, bottom, 0.5f, 1.0f, colour, 0, 0);
      makeScreenVertex(*v++, left, bottom, 0.5f, 1.0f, colour, 0, 0);
    }
  }
}

void StatusPanel::drawAutomap(sys::Device& device, int32_t floor) const {
  if (automapHidden == 1) return;
  const Origin o = automapOrigin();
  // Built afresh each frame, sent in one draw; kept off the stack (116 kB).
  static ScreenVertex vertices[AutomapVertices];
  buildAutomap(vertices, floor, o.x, o.y);
  device.setTexture(0, nullptr);
  device.setVertexFormat(sys::ScreenVertexFormat);
  device.drawPrimitiveUp(sys::PrimitiveType::TriangleList, AutomapTriangles, vertices, sizeof(ScreenVertex));

  // The hero's square covers the room he stands in: 15 pixels per 2500 world units.
  const float x = o.x + 0.006f * static_cast<float>(player.posX);
  const float y = o.y + 0.006f * static_cast<float>(std::abs(player.posZ));
  drawScreenQuad(device, x, y, x + Room, y + Room, 0.2f, sys::argb(255, 0, 0, 255), nullptr);
}

void StatusPanel::clearAutomap() { std::fill_n(exploredMap, FloorCount * FloorCells, 0); }
