// The status panel: frame, health and soul bars, icons, coin row, numbers and the glass.
#include "hud/status_panel.h"

#include "core/saved_progress.h"
#include "core/settings.h"
#include "platform/bitmap_textures.h"
#include "player/player.h"
#include "sys/gfx/device.h"

StatusPanel statusPanel;

namespace {

constexpr int PanelFrame = 131;
constexpr int PanelGlass = 132;
constexpr int DigitStrip = 140;
constexpr int Icons = 141;
constexpr int CoinIcon = 150;

constexpr uint32_t White = 0xFFFFFFFF;
constexpr float Front = 0.1f;  // bars, icons and the label lie in front of the frame
constexpr float Back = 0.5f;

// Cell k of the four 64 x 64 icons: 0 crystal, 1 key, 2 floor tower, 3 magic circle.
constexpr TextureRect iconCell(int k) { return {k * 0.25f, 0.0f, (k + 1) * 0.25f, 1.0f}; }

// A screen quad whose four corners have their own colours (top-left, top-right,
// bottom-right, bottom-left).
void drawShadedQuad(sys::Device& device, float x0, float y0, float x1, float y1, float z, const uint32_t (&colours)[4],
                    const sys::Texture* texture, TextureRect r = {}) {
  ScreenVertex quad[4];
  makeScreenVertex(quad[0], x0, y0, z, 1.0f, colours[0], r.left, r.top);
  makeScreenVertex(quad[1], x1, y0, z, 1.0f, colours[1], r.right, r.top);
  makeScreenVertex(quad[2], x1, y1, z, 1.0f, colours[2], r.right, r.bottom);
  makeScreenVertex(quad[3], x0, y1, z, 1.0f, colours[3], r.left, r.bottom);
  device.setTexture(0, texture);
  device.setVertexFormat(sys::ScreenVertexFormat);
  device.drawPrimitiveUp(sys::PrimitiveType::TriangleFan, 2, quad, sizeof(ScreenVertex));
}

}  // namespace

void StatusPanel::draw(sys::Device& device, int32_t floor) const {
  const bool small = settings.resolutionSetting == 1;
  drawScreenQuad(device, 30, 30, 286, 94, Back, White, bitmapTextures.texture(PanelFrame));

  // Health: red on the left to pale pink on the right; souls in yellow.
  const uint32_t red = sys::argb(255, 255, 0, 0), pink = sys::argb(255, 255, 183, 255);
  drawShadedQuad(device, 94, 50, 94 + 1.85f * static_cast<float>(player.hp), 62, Front, {red, pink, pink, red},
                 nullptr);
  drawScreenQuad(device, 100, 66, 100 + 1.45f * static_cast<float>(player.soulPoints), 71, Front,
                 sys::argb(255, 255, 255, 0), nullptr);

  const sys::Texture* icons = bitmapTextures.texture(Icons);
  if (small)
    drawScreenQuad(device, 670, 520, 734, 584, Front, White, icons, iconCell(2));
  else
    drawScreenQuad(device, 910, 700, 974, 764, Front, White, icons, iconCell(2));
  drawScreenQuad(device, 310, 30, 354, 74, Front, White, icons, iconCell(1));
  drawScreenQuad(device, 410, 30, 454, 74, Front, White, icons, iconCell(0));

  const sys::Texture* coinIcon = bitmapTextures.texture(CoinIcon);
  for (int32_t i = 0; i < coinsCollected; ++i)
    drawScreenQuad(device, 100.0f + 16 * i, 78, 116.0f + 16 * i, 94, Front, White, coinIcon);

  const sys::Texture* digits = bitmapTextures.texture(DigitStrip);
  device.setTexture(0, digits);
  drawNumber(device, 142, 15, 16, 32, player.level);
  if (small)
    drawNumber(device, 720, 540, 16, 32, floor);
  else
    drawNumber(device, 970, 720, 16, 32, floor);
  drawNumber(device, 360, 39, 10, 32, keysHeld);
  drawNumber(device, 460, 39, 10, 32, crystalsBroken);

  // "Lv", yellow and green corner to corner.
  const uint32_t yellow = sys::argb(255, 255, 255, 0), green = sys::argb(255, 0, 255, 0);
  drawShadedQuad(device, 100, 15, 132, 47, Front, {yellow, green, yellow, green}, digits,
                 {0.625f, 0.0f, 0.6875f, 1.0f});
}

void StatusPanel::drawGlass(sys::Device& device) const {
  drawScreenQuad(device, 30, 30, 286, 94, Back, sys::argb(50, 255, 255, 255), bitmapTextures.texture(PanelGlass));
}
