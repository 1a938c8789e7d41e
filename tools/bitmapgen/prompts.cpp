// The save and quit prompts: each bitmap holds two 128 x 64 pictures side by side,
// the left one shown while the first choice (save, quit) is selected and the right
// one while the second (cancel, back to the game) is.

#include "artlib/canvas.h"
#include "artlib/shapes.h"
#include "artwork.h"
#include "look.h"
#include "plate.h"
#include "styles.h"

namespace {

art::Pixels paintPrompt(const Fonts& fonts, const char* question, const char* first, const char* second) {
  art::Canvas canvas(256, 64);
  const art::Font& font = *fonts.serifBold;
  for (int half = 0; half < 2; ++half) {
    float left = half * 128.0f;
    paintPlate(canvas, left + 2, 2, left + 126, 62);
    art::drawCentred(canvas, font, question, art::fitted(font, question, {11.0f, 1.0f, 0.5f}, 104), left + 64, 20,
                     styles::rimmed(styles::parchment(14, 26), 1.2f));
    const char* choices[] = {first, second};
    for (int c = 0; c < 2; ++c) {
      float cx = left + (c == 0 ? 38.0f : 92.0f), cy = 44.0f;
      bool on = c == half;
      art::Shader fill = on ? styles::gold(cy - 6, cy + 6) : styles::dim(cy - 6, cy + 6);
      art::drawCentred(canvas, font, choices[c], {11.0f, 1.0f, 1.0f}, cx, cy, styles::rimmed(fill, 1.2f));
      if (!on) continue;
      // Small diamonds either side of the chosen answer.
      float halfWidth = font.measure(choices[c], {11.0f, 1.0f, 1.0f}) * 0.5f + 7;
      for (float side : {-1.0f, 1.0f}) {
        float dx = cx + side * halfWidth;
        art::Sdf diamond = art::polygon({{dx - 3, cy}, {dx, cy - 3}, {dx + 3, cy}, {dx, cy + 3}});
        art::fill(canvas, diamond, look::Gold);
      }
    }
  }
  return canvas.toPixels(true);
}

}  // namespace

art::Pixels paintSavePrompt(const Fonts& fonts) { return paintPrompt(fonts, "Save the game?", "YES", "NO"); }
art::Pixels paintQuitPrompt(const Fonts& fonts) { return paintPrompt(fonts, "Quit the game?", "YES", "NO"); }
