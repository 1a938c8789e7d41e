#pragma once

#include <memory>
#include <string>

#include "artlib/font.h"

// The free fonts the lettering uses, from Debian's fonts-dejavu-core.
inline constexpr const char* DefaultFontDir = "/usr/share/fonts/truetype/dejavu";

struct Fonts {
  std::unique_ptr<art::Font> serifBold;
  std::unique_ptr<art::Font> serif;
  std::unique_ptr<art::Font> sansBold;
};

// Loads every lettering font from dir; false and one message naming the missing
// file and the package that ships it.
bool loadFonts(const std::string& dir, Fonts& fonts, std::string& error);
