// The 27 bitmaps as the game's texture loader and its drawing code need them.

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include "art_files.h"
#include "artlib/bitmap_table.h"

namespace {

using arttest::loadBitmap;

// Bitmaps drawn with normal blending over the scene, transparent where red.
const std::set<int> Keyed = {131, 132, 140, 141, 146, 147, 148, 149, 150, 151, 155, 156, 157};

// Puts four bytes together lowest first, whatever the byte order of the machine. The top byte is
// widened before the shift because 128 or more shifted by 24 does not fit a signed int. The caller
// makes sure that at + 3 lies within b.
uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t{b[at + 3]} << 24);
}

// The weights add up to 1000, so the result stays within 0 to 255, rounded down. Pure red gives
// 299 * 255 / 1000 = 76.
int luminance(const uint8_t* p) { return (299 * p[0] + 587 * p[1] + 114 * p[2]) / 1000; }

// Reads the header bytes by hand before calling decodeBmp, so a mistake shared by the project's
// encoder and decoder would still show.
TEST(Bitmaps, EachIsAWindowsBitmapOfTheSizeAndDepthTheGameWants) {
  for (const art::BitmapSpec& spec : art::Bitmaps) {
    SCOPED_TRACE(spec.number);
    auto bytes = art::readFile(arttest::bitmapPath(spec.number));
    ASSERT_TRUE(bytes.has_value());
    const std::vector<uint8_t>& b = *bytes;
    // 54 is the 14-byte file header plus the 40-byte info header. It has to be an ASSERT, as the
    // reads below go as far as byte 33.
    ASSERT_GE(b.size(), 54u);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(le32(b, 2), b.size());
    EXPECT_EQ(le32(b, 14), 40u);  // BITMAPINFOHEADER
    EXPECT_EQ(static_cast<int32_t>(le32(b, 18)), spec.width);
    EXPECT_EQ(static_cast<int32_t>(le32(b, 22)), spec.height);  // positive: rows bottom-up
    EXPECT_EQ(b[26] | (b[27] << 8), 1);                         // planes
    EXPECT_EQ(b[28] | (b[29] << 8), spec.bits);
    EXPECT_EQ(le32(b, 30), 0u);  // uncompressed
    // Bitmap rows are padded to a multiple of four bytes. At 24 bits a width of 5 gives 15 bytes,
    // and (15 + 3) & ~3 makes 16.
    uint32_t row = (static_cast<uint32_t>(spec.width) * spec.bits / 8 + 3) & ~3u;
    // An 8-bit file must carry all 256 entries of four bytes even if it uses fewer colours, so its
    // pixels start at 54 + 1024 = 1078.
    uint32_t palette = spec.bits == 8 ? 256 * 4 : 0;
    EXPECT_EQ(le32(b, 10), 54 + palette);
    EXPECT_EQ(b.size(), 54 + palette + row * spec.height);
    auto bmp = art::decodeBmp(b);
    ASSERT_TRUE(bmp.has_value());
    EXPECT_EQ(bmp->bitsPerPixel, spec.bits);
  }
}

TEST(Bitmaps, AnIndependentLoaderReadsTheSamePictures) {
  // stb_image, as the game's texture loading uses, must see what our checks see.
  for (const art::BitmapSpec& spec : art::Bitmaps) {
    SCOPED_TRACE(spec.number);
    auto bytes = art::readFile(arttest::bitmapPath(spec.number));
    ASSERT_TRUE(bytes.has_value());
    int w = 0, h = 0, channels = 0;
    // The final 3 asks for RGB whatever the file holds. stb_image returns the top row first, so
    // the equality below also checks that our decoder turns the bottom-up rows over.
    stbi_uc* pixels = stbi_load_from_memory(bytes->data(), static_cast<int>(bytes->size()), &w, &h, &channels, 3);
    ASSERT_NE(pixels, nullptr) << stbi_failure_reason();
    auto ours = art::decodeBmp(*bytes);
    ASSERT_TRUE(ours.has_value());
    EXPECT_EQ(w, spec.width);
    EXPECT_EQ(h, spec.height);
    EXPECT_TRUE(std::equal(pixels, pixels + w * h * 3, ours->pixels.rgb.begin()));
    stbi_image_free(pixels);
  }
}

TEST(Bitmaps, PureRedOnlyWhereThePictureIsTransparent) {
  for (const art::BitmapSpec& spec : art::Bitmaps) {
    SCOPED_TRACE(spec.number);
    auto bmp = loadBitmap(spec.number);
    ASSERT_TRUE(bmp.has_value());
    const art::Pixels& p = bmp->pixels;
    int keyed = 0;
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) keyed += p.isKey(x, y);
    // Pictures outside the Keyed set must hold no key colour at all, and skip the transparency
    // checks that follow.
    if (!Keyed.count(spec.number)) {
      EXPECT_EQ(keyed, 0) << "a picture without transparency has pure red in it";
      continue;
    }
    EXPECT_TRUE(p.isKey(0, 0) && p.isKey(p.width - 1, p.height - 1)) << "the corners are not transparent";
    EXPECT_GT(keyed, 0);
    EXPECT_LT(keyed, p.width * p.height) << "nothing is drawn";
    // Edges are antialiased against dark, never against the red: a red fringe
    // would show as a pink outline wherever the picture is drawn.
    int fringe = 0;
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) {
        if (p.isKey(x, y)) continue;
        // A pixel is on the edge if one of its four direct neighbours is transparent. Each
        // position test comes before its isKey call, so nothing outside the picture is read.
        bool edge = (x > 0 && p.isKey(x - 1, y)) || (x + 1 < p.width && p.isKey(x + 1, y)) ||
                    (y > 0 && p.isKey(x, y - 1)) || (y + 1 < p.height && p.isKey(x, y + 1));
        const uint8_t* c = p.at(x, y);
        // Reddish means that red exceeds twice the green and twice the blue by more than 40. (200,
        // 60, 60) counts, as 200 > 160, but (100, 40, 40) does not, as 100 < 120.
        if (edge && c[0] > 2 * c[1] + 40 && c[0] > 2 * c[2] + 40) ++fringe;
      }
    EXPECT_EQ(fringe, 0) << "reddish pixels along the transparent edge";
    // Only 8-bit bitmaps have a palette to check.
    if (spec.bits == 8) {
      long reds = std::count(bmp->palette.begin(), bmp->palette.end(), art::KeyColour);
      EXPECT_EQ(reds, 1) << "the palette should hold the key exactly once";
    }
  }
}

TEST(Bitmaps, StatusPanelFramesSitUnderTheBars) {
  // Screen rectangles of the bars, moved into the panel drawn at (30, 30).
  struct Box {
    // x1 and y1 lie just past the box, as the loops below stop before them.
    int x0, y0, x1, y1;
  };
  // In panel pixels this is x 64 to 249 and y 20 to 32; the soul bar becomes x 70 to 215 and y 36
  // to 41.
  const Box health{94 - 30, 50 - 30, 279 - 30, 62 - 30};
  const Box soul{100 - 30, 66 - 30, 245 - 30, 71 - 30};
  // Texture coordinates scaled to the 256 by 64 bitmap: x 67 to 217 and y 33 to 44, which is the
  // soul bar with two or three pixels of frame around it.
  const Box soulFrame{static_cast<int>(0.26171875 * 256), static_cast<int>(0.515625 * 64),
                      static_cast<int>(std::ceil(0.84765625 * 256)), static_cast<int>(std::ceil(0.6875 * 64))};
  auto frame = loadBitmap(131), glass = loadBitmap(132);
  ASSERT_TRUE(frame && glass);
  const art::Pixels& p = frame->pixels;
  for (const Box& bar : {health, soul}) {
    SCOPED_TRACE(bar.x0);
    // The glass is read at the same position as the frame, so both bitmaps must line up on the
    // bars pixel for pixel.
    for (int y = bar.y0; y < bar.y1; ++y)
      for (int x = bar.x0; x < bar.x1; ++x) {
        ASSERT_FALSE(p.isKey(x, y)) << x << "," << y;
        EXPECT_LT(luminance(p.at(x, y)), 40) << "the empty bar should be dark at " << x << "," << y;
        EXPECT_LT(luminance(glass->pixels.at(x, y)), 12) << "the glass is black over the bar at " << x << "," << y;
      }
    // The frame: a brighter rim right around the track, on every side.
    auto rim = [&](int x, int y) {
      EXPECT_FALSE(p.isKey(x, y)) << x << "," << y;
      EXPECT_GT(luminance(p.at(x, y)), 70) << "no frame at " << x << "," << y;
    };
    // Both sides are probed two pixels out from the bar. The end is exclusive, so for the health
    // bar the last row is 31 and y1 + 1 = 33, matching 20 - 2 = 18 at the top. Every seventh
    // column is enough along the length.
    for (int x = bar.x0; x < bar.x1; x += 7) rim(x, bar.y0 - 2), rim(x, bar.y1 + 1);
    for (int y = bar.y0; y < bar.y1; ++y) rim(bar.x0 - 2, y), rim(bar.x1 + 1, y);
  }
  // The enemies' health bars show this part of the frame: it must all be drawn.
  for (int y = soulFrame.y0; y < soulFrame.y1; ++y)
    for (int x = soulFrame.x0; x < soulFrame.x1; ++x) EXPECT_FALSE(p.isKey(x, y)) << x << "," << y;
  // The orb's socket lies under the orb at screen (37, 28) to (97, 91).
  EXPECT_FALSE(p.isKey(67 - 30, 60 - 30));
}

TEST(Bitmaps, IconsEachInTheirOwnCellAndTheCircleOnTheRightQuarter) {
  auto icons = loadBitmap(141);
  ASSERT_TRUE(icons.has_value());
  const art::Pixels& p = icons->pixels;
  // The four icons stand side by side, each in a cell 64 pixels wide.
  for (int cell = 0; cell < 4; ++cell) {
    SCOPED_TRACE(cell);
    int drawn = 0;
    for (int y = 0; y < 64; ++y) {
      // A keyed column at both sides of the cell keeps the neighbours from
      // bleeding in when the cell is sampled.
      EXPECT_TRUE(p.isKey(cell * 64, y) && p.isKey(cell * 64 + 63, y)) << "row " << y;
      for (int x = cell * 64; x < cell * 64 + 64; ++x) drawn += !p.isKey(x, y);
    }
    // 300 of the cell's 4096 pixels is a low bar, meant to catch an empty cell and not to judge
    // the drawing.
    EXPECT_GT(drawn, 300) << "the icon is missing";
  }
  // The circle: drawn all the way round at its rim.
  const float cx = 224, cy = 32, pi = 3.14159265f;
  for (int k = 0; k < 24; ++k) {
    float a = 2 * pi * k / 24;
    bool hit = false;
    // Tries radii from 27 to 30 in half-pixel steps and takes the first bright pixel, so the rim
    // need not lie on one exact radius. The farthest probe is at x 224 + 30 = 254, just short of
    // the keyed last column.
    for (float r = 27.0f; r <= 30.0f && !hit; r += 0.5f) {
      int x = static_cast<int>(cx + r * std::cos(a)), y = static_cast<int>(cy + r * std::sin(a));
      hit = !p.isKey(x, y) && luminance(p.at(x, y)) > 120;
    }
    EXPECT_TRUE(hit) << "no rim at angle " << k * 15;
  }
}

TEST(Bitmaps, PromptsAndMenusShowEachChoice) {
  // These two hold both states in one picture, the left and right halves each 128 pixels wide.
  for (int number : {151, 157}) {
    SCOPED_TRACE(number);
    auto bmp = loadBitmap(number);
    ASSERT_TRUE(bmp.has_value());
    const art::Pixels& p = bmp->pixels;
    int differing = 0, left = 0, right = 0;
    for (int y = 0; y < 64; ++y) {
      EXPECT_TRUE(p.isKey(127, y) && p.isKey(128, y)) << "the halves touch at row " << y;
      for (int x = 0; x < 128; ++x) {
        left += !p.isKey(x, y);
        right += !p.isKey(x + 128, y);
        // Compares the three colour bytes with those at the same place in the other half.
        differing += !std::equal(p.at(x, y), p.at(x, y) + 3, p.at(x + 128, y));
      }
    }
    // More than half of each 128 by 64 half must be drawn, that is over 4096 pixels.
    EXPECT_GT(left, 128 * 64 / 2);
    EXPECT_GT(right, 128 * 64 / 2);
    EXPECT_GT(differing, 100) << "both halves show the same choice";
  }
  // Here each cursor position has a whole bitmap of its own, with one menu item in the upper 32
  // rows and one in the lower.
  auto first = loadBitmap(146), second = loadBitmap(147);
  ASSERT_TRUE(first && second);
  for (const art::Pixels* p : {&first->pixels, &second->pixels}) {
    int top = 0, bottom = 0;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 256; ++x) (y < 32 ? top : bottom) += !p->isKey(x, y);
    EXPECT_GT(top, 500);
    EXPECT_GT(bottom, 500);
  }
  // The cursor moves from the first item to the second: each row changes.
  for (int half = 0; half < 2; ++half) {
    int differing = 0;
    for (int y = half * 32; y < half * 32 + 32; ++y)
      for (int x = 0; x < 256; ++x)
        differing += !std::equal(first->pixels.at(x, y), first->pixels.at(x, y) + 3, second->pixels.at(x, y));
    // Checked for each item apart, since moving the cursor has to unmark one and mark the other.
    EXPECT_GT(differing, 100) << "row " << half;
  }
}

// Runs the generator again into an empty folder and compares file by file, so output that depended
// on the clock or on unseeded random numbers would show as a difference.
TEST(Bitmaps, TheSameBytesOnEveryRun) {
  arttest::ScratchDir dir("bitmaps");
  arttest::Run r = arttest::run(arttest::quoted(arttest::toolPath("bitmapgen")) + " " + arttest::quoted(dir.path()));
  ASSERT_EQ(r.status, 0) << r.output;
  for (const art::BitmapSpec& spec : art::Bitmaps) {
    std::string name = "/" + std::to_string(spec.number) + ".bmp";
    EXPECT_EQ(art::readFile(dir.path() + name), art::readFile(arttest::bitmapPath(spec.number))) << spec.number;
  }
}

// Points the generator at a folder that does not exist, inside a scratch folder that starts out
// empty.
TEST(Bitmaps, AMissingFontStopsThePainterWithOneClearMessage) {
  arttest::ScratchDir dir("nofont");
  arttest::Run r = arttest::run(arttest::quoted(arttest::toolPath("bitmapgen")) + " " + arttest::quoted(dir.path()) +
                                " --fonts " + arttest::quoted(dir.path() + "/no-fonts-here"));
  EXPECT_EQ(r.status, 1);
  // One newline means one line of output, and run gathers stderr too, so a second message on
  // either stream would fail.
  EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
  EXPECT_NE(r.output.find("font not found"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("fonts-dejavu-core"), std::string::npos) << r.output;
  // Holds only if the fonts are looked up before the first bitmap is written.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "no bitmaps should be written without the fonts";
}

TEST(BitmapSheet, PicturesEveryBitmapAndFailsOnAMissingOne) {
  arttest::ScratchDir dir("sheet");
  std::string sheet = dir.path() + "/sheet.png";
  arttest::Run ok = arttest::run(arttest::quoted(arttest::toolPath("bitmapsheet")) + " " + arttest::quoted(sheet));
  EXPECT_EQ(ok.status, 0) << ok.output;
  auto png = art::readFile(sheet);
  ASSERT_TRUE(png.has_value());
  ASSERT_GT(png->size(), 8u);
  // Bytes 1 to 3 of the eight-byte PNG signature spell the name of the format.
  EXPECT_EQ((*png)[1], 'P');
  EXPECT_EQ((*png)[2], 'N');
  EXPECT_EQ((*png)[3], 'G');

  std::filesystem::create_directories(dir.path() + "/some");
  // Only 129 is copied, so 130 is the next number and the one the error message has to name.
  std::filesystem::copy_file(arttest::bitmapPath(129), dir.path() + "/some/129.bmp");
  arttest::Run missing = arttest::run(arttest::quoted(arttest::toolPath("bitmapsheet")) + " " + arttest::quoted(sheet) +
                                      " --from " + arttest::quoted(dir.path() + "/some"));
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.output.find("130.bmp"), std::string::npos) << missing.output;
}

}  // namespace
