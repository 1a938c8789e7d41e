// Writes a contact sheet of the game's bitmaps: each magnified, the red key shown
// as a checkerboard, pictures the game shows at another shape repeated at that
// shape, each labelled with its number, size and depth. Checks every file on the
// way: a missing or damaged bitmap, or one of the wrong size or depth, is reported
// and the exit code is 1.
//   bitmapsheet OUT.png [--from DIR] [--fonts DIR] [--only N,N,...]

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "artlib/bitmap_table.h"
#include "artlib/bmp.h"
#include "artlib/canvas.h"
#include "artlib/files.h"
#include "artlib/font.h"
#include "artlib/lettering.h"
#include "artlib/pixels_ops.h"

namespace {

constexpr int SheetWidth = 2200;
constexpr int Gap = 24;
constexpr int LabelHeight = 28;

// One picture ready to be copied to the sheet, with the text that goes beneath it.
struct Tile {
  art::Pixels picture;
  std::string label;
};

art::Pixels label(const art::Font& font, const std::string& text, int width) {
  art::Canvas canvas(std::max(width, 8), LabelHeight, art::rgb8(34, 34, 38));
  art::Lettering style;
  style.fill = art::flat(art::rgb8(230, 230, 230));
  art::drawLine(canvas, font, text, {12.0f, 1.0f, 0.0f}, 2, 18, art::Align::Left, style);
  return canvas.toPixels(false);
}

}  // namespace

// Exit code 2 means bad arguments. A bad bitmap does not end the run: the loop goes on to the
// others, and the sheet is still written.
int main(int argc, char** argv) {
  std::string only, out, from = MORVANE2_BITMAP_DIR, fontDir = "/usr/share/fonts/truetype/dejavu";
  bool usage = false;
  for (int i = 1; i < argc && !usage; ++i) {
    // An option given last, without its value, falls through these tests to the usage message, as
    // do an unknown option and a second output name.
    if (std::strcmp(argv[i], "--from") == 0 && i + 1 < argc)
      from = argv[++i];
    else if (std::strcmp(argv[i], "--fonts") == 0 && i + 1 < argc)
      fontDir = argv[++i];
    else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc)
      only = "," + std::string(argv[++i]) + ",";
    else if (out.empty() && argv[i][0] != '-')
      out = argv[i];
    else
      usage = true;
  }
  if (usage || out.empty()) {
    std::fprintf(stderr, "usage: bitmapsheet OUT.png [--from DIR] [--fonts DIR] [--only N,N,...]\n");
    return 2;
  }
  std::string error;
  std::unique_ptr<art::Font> font = art::Font::load(fontDir + "/DejaVuSans.ttf", error);
  if (!font) {
    std::fprintf(stderr, "bitmapsheet: %s (install fonts-dejavu-core)\n", error.c_str());
    return 1;
  }

  bool failed = false;
  std::vector<Tile> tiles;
  for (const art::BitmapSpec& spec : art::Bitmaps) {
    // Commas around both the list and the number make the match exact: 1 is not found in
    // ",12,14,". A list with blanks after its commas would miss those entries.
    if (!only.empty() && only.find("," + std::to_string(spec.number) + ",") == std::string::npos) continue;
    std::string path = from + "/" + std::to_string(spec.number) + ".bmp";
    auto bytes = art::readFile(path);
    std::optional<art::DecodedBmp> bmp;
    if (!bytes)
      error = "missing";
    else
      bmp = art::decodeBmp(*bytes, &error);
    if (!bmp) {
      std::fprintf(stderr, "bitmapsheet: %s: %s\n", path.c_str(), error.c_str());
      failed = true;
      continue;
    }
    // A bitmap of the wrong size or depth counts as a failure but still goes on the sheet, where
    // it can be looked at.
    if (bmp->pixels.width != spec.width || bmp->pixels.height != spec.height || bmp->bitsPerPixel != spec.bits) {
      std::fprintf(stderr, "bitmapsheet: %s is %d x %d, %d bits; the game wants %d x %d, %d bits\n", path.c_str(),
                   bmp->pixels.width, bmp->pixels.height, bmp->bitsPerPixel, spec.width, spec.height, spec.bits);
      failed = true;
    }
    const art::Pixels& p = bmp->pixels;
    // The largest whole factor that fits 1024 x 256, but at least 1: a 32 x 32 picture grows 8
    // times, while a 512 x 512 one stays as it is.
    int factor = std::max(1, std::min(1024 / p.width, 256 / p.height));
    art::Pixels big = art::magnify(p, factor);
    // The checkerboard goes in after magnifying, so its squares have the same size on the sheet
    // whatever the factor.
    art::checkerKey(big, 8);
    std::string text = std::to_string(spec.number) + "  " + std::to_string(p.width) + "x" + std::to_string(p.height) +
                       "  " + std::to_string(bmp->bitsPerPixel) + "-bit  " + spec.role;
    tiles.push_back({std::move(big), text});
    if (spec.shownAspect > 0.0f) {
      // The height leads and the width follows from the aspect, until the width passes 1024 and
      // the roles swap. A 512 x 32 picture shown at 20 to 1 starts as 1280 x 64 and ends as 1024 x
      // 51.
      int h = std::max(64, std::min(256, p.height * factor));
      int w = static_cast<int>(std::lround(h * spec.shownAspect));
      if (w > 1024) {
        w = 1024;
        h = static_cast<int>(std::lround(w / spec.shownAspect));
      }
      art::Pixels shown = art::resample(p, w, h);
      art::checkerKey(shown, 8);
      tiles.push_back({std::move(shown), std::to_string(spec.number) + " as shown"});
    }
  }

  // Flow the tiles into rows.
  struct Placed {
    int x, y;
  };
  // Positions are worked out before anything is painted because the sheet's height is known only
  // once the last row is filled. Entry i belongs to tiles[i].
  std::vector<Placed> places;
  int x = Gap, y = Gap, rowHeight = 0;
  for (const Tile& t : tiles) {
    int w = std::max(t.picture.width, 200), h = t.picture.height + LabelHeight;
    // The test on x keeps the first tile of a row where it is, so a tile too wide for the sheet
    // does not leave an empty row above it.
    if (x + w + Gap > SheetWidth && x > Gap) {
      x = Gap;
      y += rowHeight + Gap;
      rowHeight = 0;
    }
    places.push_back({x, y});
    x += w + Gap;
    rowHeight = std::max(rowHeight, h);
  }
  art::Pixels sheet(SheetWidth, y + rowHeight + Gap);
  for (uint8_t& b : sheet.rgb) b = 34;
  for (size_t i = 0; i < tiles.size(); ++i) {
    art::blit(sheet, tiles[i].picture, places[i].x, places[i].y);
    // The label's width uses the same minimum of 200 as the flow above, so it stays inside the
    // space reserved for its tile.
    art::blit(sheet, label(*font, tiles[i].label, std::max(tiles[i].picture.width, 200)), places[i].x,
              places[i].y + tiles[i].picture.height);
  }
  if (!art::writePng(out, sheet, error)) {
    std::fprintf(stderr, "bitmapsheet: %s\n", error.c_str());
    return 1;
  }
  return failed ? 1 : 0;
}
