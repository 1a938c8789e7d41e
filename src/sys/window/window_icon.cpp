// The game window's icon, from the data folder.
#include "sys/window/window_icon.h"

#include <SDL.h>

#include <optional>

#include "sys/gfx/image.h"

namespace sys {

void setWindowIcon(SDL_Window* window, const std::string& path) {
  std::optional<Image> icon = loadImageFile(path);
  if (window == nullptr || !icon) return;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->rgba.data(), icon->width, icon->height, 32,
                                                            icon->width * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return;
  SDL_SetWindowIcon(window, surface);  // SDL keeps its own copy
  SDL_FreeSurface(surface);
}

}  // namespace sys
