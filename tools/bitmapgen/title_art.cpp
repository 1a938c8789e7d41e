// The title screen's pictures: the logo (added as light over the scene, on black),
// the two-item menu as shown with the cursor on either item, and the strip of
// hints beneath. Each quad shows its picture at another shape than the bitmap's,
// so the lettering is painted widened or narrowed to look right on screen.

#include <cmath>

#include "artlib/canvas.h"
#include "artlib/shapes.h"
#include "artwork.h"
#include "look.h"
#include "styles.h"

using art::Rgb;

namespace {

// The logo's 256 x 128 is shown on a 2.7 x 1.0 quad, the menu's 256 x 64 on
// 0.7 x 0.5, the strip's 512 x 32 on 2.0 x 0.1: how much wider than the bitmap
// each is shown, per unit of height.
constexpr float LogoWidening = 2.7f / 1.0f / (256.0f / 128.0f);
constexpr float MenuWidening = 0.7f / 0.5f / (256.0f / 64.0f);
constexpr float StripWidening = 2.0f / 0.1f / (512.0f / 32.0f);

// A diamond with lines running out to both sides.
void ornament(art::Canvas& canvas, float cx, float cy, float halfLength, float widening, Rgb colour) {
  float d = 4.0f / widening;
  art::Sdf shape = art::polygon({{cx - d, cy}, {cx, cy - 4}, {cx + d, cy}, {cx, cy + 4}});
  shape = art::unite(shape, art::segment({cx - halfLength, cy}, {cx - d - 3, cy}, 0.7f));
  shape = art::unite(shape, art::segment({cx + d + 3, cy}, {cx + halfLength, cy}, 0.7f));
  art::fill(canvas, shape, colour);
}

art::Pixels paintMenu(const Fonts& fonts, int chosen) {
  art::Canvas canvas(256, 64);
  const art::Font& font = *fonts.serifBold;
  // Letters of normal proportions on screen are 1 / MenuWidening wider here; both
  // items share one size, narrowed as much as the longer one needs.
  const char* items[] = {"NEW GAME", "CONTINUE"};
  art::TextSize size{13.0f, 1.0f / MenuWidening, 1.5f};
  for (const char* item : items) size = art::fitted(font, item, size, 196);
  for (int i = 0; i < 2; ++i) {
    float cy = 16.0f + 32.0f * i;
    bool on = i == chosen;
    art::Shader fill = on ? styles::gold(cy - 8, cy + 8) : styles::dim(cy - 8, cy + 8);
    art::drawCentred(canvas, font, items[i], size, 146.0f, cy, styles::rimmed(fill, 2.0f));
    if (!on) continue;
    // The cursor: an arrowhead pointing at the chosen item, painted wide because
    // the menu is shown narrow.
    float w = 6.0f / MenuWidening * 0.5f;
    art::Sdf arrow = art::polygon({{22 - w, cy - 7}, {22 + w, cy}, {22 - w, cy + 7}});
    art::fill(canvas, art::grow(arrow, 1.8f), look::Ink);
    art::fill(canvas, arrow, art::bevelled(arrow, styles::gold(cy - 7, cy + 7), 2.0f, 0.6f));
  }
  return canvas.toPixels(true);
}

}  // namespace

art::Pixels paintLogo(const Fonts& fonts) {
  art::Canvas canvas(256, 128);
  const float capHeight = 44.0f;
  const float baseline = 82.0f;
  art::Lettering style = styles::glowing(styles::gold(baseline - capHeight, baseline), look::Ember, 7.0f, 0.55f);
  style.outline = look::GoldDark;
  style.outlineWidth = 1.2f;
  art::TextSize size = art::fitted(*fonts.serifBold, "Morvane2", {capHeight, 1.0f / LogoWidening, 1.0f}, 226);
  art::drawLine(canvas, *fonts.serifBold, "Morvane2", size, 128.0f, baseline, art::Align::Centre, style);
  ornament(canvas, 128, 24, 96, LogoWidening, look::Gold);
  ornament(canvas, 128, 104, 96, LogoWidening, look::Gold);
  return canvas.toPixels(false);
}

art::Pixels paintMenuFirst(const Fonts& fonts) { return paintMenu(fonts, 0); }
art::Pixels paintMenuSecond(const Fonts& fonts) { return paintMenu(fonts, 1); }

art::Pixels paintTitleStrip(const Fonts& fonts) {
  art::Canvas canvas(512, 32);
  const art::TextSize size{13.0f, 1.0f / StripWidening, 1.0f};
  art::Lettering style = styles::rimmed(styles::parchment(9, 23), 1.6f);
  art::drawLine(canvas, *fonts.serifBold, "Up, Down: choose", size, 236.0f, 22.0f, art::Align::Right, style);
  art::drawLine(canvas, *fonts.serifBold, "Space: confirm", size, 276.0f, 22.0f, art::Align::Left, style);
  art::Sdf diamond = art::polygon({{256 - 4, 16}, {256, 11}, {256 + 4, 16}, {256, 21}});
  art::fill(canvas, art::grow(diamond, 1.5f), look::Ink);
  art::fill(canvas, diamond, look::Gold);
  return canvas.toPixels(true);
}
