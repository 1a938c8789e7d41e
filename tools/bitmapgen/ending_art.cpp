// The ending's pictures: the large one that slides up the screen over the parade
// of monsters, and the closing one that rises at the end. Both lie flat in the
// scene under a camera looking down, on the red key.

#include "artlib/canvas.h"
#include "artlib/shapes.h"
#include "artwork.h"
#include "look.h"
#include "styles.h"

namespace {

void divider(art::Canvas& canvas, float cx, float cy, float halfLength) {
  art::Sdf shape = art::polygon({{cx - 6, cy}, {cx, cy - 6}, {cx + 6, cy}, {cx, cy + 6}});
  shape = art::unite(shape, art::segment({cx - halfLength, cy}, {cx - 10, cy}, 1.2f));
  shape = art::unite(shape, art::segment({cx + 10, cy}, {cx + halfLength, cy}, 1.2f));
  art::fill(canvas, art::grow(shape, 2.0f), look::Ink);
  art::fill(canvas, shape, look::Gold);
}

}  // namespace

art::Pixels paintCredits(const Fonts& fonts) {
  art::Canvas canvas(512, 512);
  const art::Font& serif = *fonts.serifBold;
  art::drawCentred(canvas, serif, "MORVANE2", {50.0f, 1.0f, 4.0f}, 256, 60, styles::rimmed(styles::gold(35, 85), 3.0f));
  divider(canvas, 256, 112, 150);
  struct Line {
    const char* text;
    float y;
  } story[] = {{"The fifty floors are silent.", 160},
               {"The last lord of the deep has fallen,", 215},
               {"and its souls are free at last.", 255},
               {"The hero climbs back", 310},
               {"into the light of day.", 350}};
  for (const Line& line : story)
    art::drawCentred(canvas, serif, line.text, art::fitted(serif, line.text, {20.0f, 1.0f, 0.5f}, 470), 256, line.y,
                     styles::rimmed(styles::parchment(line.y - 10, line.y + 10), 2.5f));
  divider(canvas, 256, 402, 110);
  art::drawCentred(canvas, serif, "THANK YOU FOR PLAYING",
                   art::fitted(serif, "THANK YOU FOR PLAYING", {26.0f, 1.0f, 2.0f}, 470), 256, 455,
                   styles::rimmed(styles::gold(442, 468), 3.0f));
  return canvas.toPixels(true);
}

art::Pixels paintTheEnd(const Fonts& fonts) {
  // Shown on a square, twice as tall as the bitmap: the letters are painted wide.
  art::Canvas canvas(128, 64);
  const art::TextSize size{20.0f, 1.6f, 2.0f};
  art::drawCentred(canvas, *fonts.serifBold, "THE", size, 64, 17, styles::rimmed(styles::gold(7, 27), 1.8f));
  art::drawCentred(canvas, *fonts.serifBold, "END", size, 64, 47, styles::rimmed(styles::gold(37, 57), 1.8f));
  return canvas.toPixels(true);
}
