// icongen: the game's icon as PNG files with transparency, one per size asked for.
//   icongen FOLDER SIZE [SIZE ...]   writes FOLDER/morvane2-SIZE.png
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <stb/stb_image_write.h>

#include "icon_art.h"

namespace {

// Packs the canvas into rows of four bytes a pixel with no padding, which is why the stride is
// width * 4. Returns false when the PNG cannot be written.
bool writeIcon(const std::string& path, const art::Canvas& canvas) {
  std::vector<uint8_t> rgba(static_cast<size_t>(canvas.width()) * canvas.height() * 4);
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      const std::array<uint8_t, 3> c = art::toBytes(canvas.colour(x, y));
      // In a canvas 8 wide, pixel (3, 2) begins at byte (2 * 8 + 3) * 4 = 76.
      uint8_t* p = &rgba[(static_cast<size_t>(y) * canvas.width() + x) * 4];
      p[0] = c[0];
      p[1] = c[1];
      p[2] = c[2];
      // Adding 0.5 rounds to the nearest byte, so a coverage of 0.5 is stored as 128.
      p[3] = static_cast<uint8_t>(canvas.coverage(x, y) * 255.0f + 0.5f);
    }
  return stbi_write_png(path.c_str(), canvas.width(), canvas.height(), 4, rgba.data(), canvas.width() * 4) != 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: icongen FOLDER SIZE [SIZE ...]\n");
    return 2;
  }
  std::error_code error;
  std::filesystem::create_directories(argv[1], error);
  for (int i = 2; i < argc; ++i) {
    std::string_view text = argv[i];
    int size = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
    // The end check refuses trailing characters, such as "64px", which from_chars would read as
    // 64. Sizes are handled one by one, so icons listed before a bad size have already been
    // written.
    if (ec != std::errc() || end != text.data() + text.size() || size < 8 || size > 1024) {
      std::fprintf(stderr, "icongen: '%s' is no icon size (8 to 1024)\n", argv[i]);
      return 2;
    }
    const std::string path = std::string(argv[1]) + "/morvane2-" + std::string(text) + ".png";
    if (!writeIcon(path, paintIcon(size))) {
      std::fprintf(stderr, "icongen: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
