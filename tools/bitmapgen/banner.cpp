// The LevelUp!! banner: it lies on the floor stretched to a square, so the letters
// are painted half as tall as they should look.

#include "artlib/canvas.h"
#include "artwork.h"
#include "look.h"
#include "styles.h"

art::Pixels paintLevelUpBanner(const Fonts& fonts) {
  art::Canvas canvas(128, 64);
  const art::TextSize size{19.0f, 1.15f, 0.5f};
  struct Line {
    const char* text;
    float baseline;
  } lines[] = {{"Level", 27.0f}, {"Up!!", 56.0f}};
  for (const Line& line : lines) {
    art::Lettering style = styles::glowing(styles::gold(line.baseline - 19.0f, line.baseline), look::Ember, 4.0f, 0.8f);
    art::drawLine(canvas, *fonts.serifBold, line.text, size, 64.0f, line.baseline, art::Align::Centre, style);
  }
  return canvas.toPixels(false);
}
