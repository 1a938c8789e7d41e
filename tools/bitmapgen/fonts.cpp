/*
 * Pairs each font file with the member of Fonts it fills and loads them in order, stopping at the
 * first failure.
 */
#include "fonts.h"

bool loadFonts(const std::string& dir, Fonts& fonts, std::string& error) {
  struct Wanted {
    const char* file;
    std::unique_ptr<art::Font>* slot;
  } wanted[] = {{"DejaVuSerif-Bold.ttf", &fonts.serifBold},
                {"DejaVuSerif.ttf", &fonts.serif},
                {"DejaVuSans-Bold.ttf", &fonts.sansBold}};
  for (const Wanted& w : wanted) {
    std::string why;
    *w.slot = art::Font::load(dir + "/" + w.file, why);
    // Slots filled before the failure keep their fonts.
    if (!*w.slot) {
      error = why + " (the lettering needs the DejaVu fonts of the fonts-dejavu-core package)";
      return false;
    }
  }
  return true;
}
