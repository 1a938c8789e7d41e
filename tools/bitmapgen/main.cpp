// Paints the game's 27 bitmaps into a folder as NNN.bmp.
//   bitmapgen OUTDIR [--fonts DIR]

#include <cstdio>
#include <cstring>
#include <string>

#include "artlib/bitmap_table.h"
#include "artlib/bmp.h"
#include "artlib/files.h"
#include "artlib/quantize.h"
#include "artwork.h"

namespace {

struct Painting {
  int number;
  Painter paint;
  bool dither;  // smooth gradients in an 8-bit bitmap
};

// Row order does not matter, since rows are looked up by number, but each number should appear
// once because the first match wins. A row is painted only if art::Bitmaps lists the same number,
// and its dither flag counts only when that entry is not 24-bit.
constexpr Painting Paintings[] = {
    {129, paintWalls, false},        {130, paintFloor, false},         {131, paintPanelFrame, false},
    {132, paintPanelGlass, false},   {133, paintRedFlare, false},      {134, paintSmoke, false},
    {135, paintShadowBlob, false},   {136, paintStarFlare, false},     {137, paintBurst, false},
    {138, paintRing, false},         {139, paintSpikyRing, false},     {140, paintDigitStrip, false},
    {141, paintStatusIcons, false},  {142, paintLevelUpBanner, false}, {143, paintUnderPlane, false},
    {145, paintLogo, false},         {146, paintMenuFirst, false},     {147, paintMenuSecond, false},
    {148, paintStairsMarker, false}, {149, paintTitleStrip, false},    {150, paintCoin, false},
    {151, paintSavePrompt, true},    {152, paintOrb, false},           {153, paintTitlePicture, true},
    {155, paintCredits, false},      {156, paintTheEnd, false},        {157, paintQuitPrompt, true},
};

// The pointer leads into the constant table, so it stays valid for the whole run; null means no
// row has that number, which main treats as an error.
const Painting* findPainting(int number) {
  for (const Painting& p : Paintings)
    if (p.number == number) return &p;
  return nullptr;
}

}  // namespace

// Exits with 2 for a bad command line and 1 when fonts, a painter, a picture's size or a write
// fails. It stops at the first failure, and bitmaps already written stay in the folder.
int main(int argc, char** argv) {
  std::string outDir, fontDir = DefaultFontDir;
  for (int i = 1; i < argc; ++i) {
    // A trailing --fonts with no folder after it fails this test and, starting with a dash, the
    // next one too, so it ends in the usage message. So does a second output folder.
    if (std::strcmp(argv[i], "--fonts") == 0 && i + 1 < argc)
      fontDir = argv[++i];
    else if (outDir.empty() && argv[i][0] != '-')
      outDir = argv[i];
    else {
      std::fprintf(stderr, "usage: bitmapgen OUTDIR [--fonts DIR]\n");
      return 2;
    }
  }
  if (outDir.empty()) {
    std::fprintf(stderr, "usage: bitmapgen OUTDIR [--fonts DIR]\n");
    return 2;
  }

  Fonts fonts;
  std::string error;
  if (!loadFonts(fontDir, fonts, error)) {
    std::fprintf(stderr, "bitmapgen: %s\n", error.c_str());
    return 1;
  }

  for (const art::BitmapSpec& spec : art::Bitmaps) {
    const Painting* painting = findPainting(spec.number);
    if (!painting) {
      std::fprintf(stderr, "bitmapgen: no painter for bitmap %d\n", spec.number);
      return 1;
    }
    art::Pixels picture = painting->paint(fonts);
    // The painters choose their own canvas sizes, so each is checked against the table before
    // encoding; changing a size means changing both places.
    if (picture.width != spec.width || picture.height != spec.height) {
      std::fprintf(stderr, "bitmapgen: bitmap %d came out %d x %d, not %d x %d\n", spec.number, picture.width,
                   picture.height, spec.width, spec.height);
      return 1;
    }
    std::vector<uint8_t> file =
        spec.bits == 24 ? art::encodeBmp24(picture) : art::encodeBmp8(art::quantize(picture, painting->dither));
    std::string path = outDir + "/" + std::to_string(spec.number) + ".bmp";
    if (!art::writeFile(path, file, error)) {
      std::fprintf(stderr, "bitmapgen: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
