#pragma once

#include <array>

// One bitmap of the game's artwork: its number, size and colour depth.
struct BitmapInfo {
  int number;
  int width;
  int height;
  int bitsPerPixel;
};

// The 27 bitmaps, by rising number.
inline constexpr std::array<BitmapInfo, 27> BitmapTable = {{
    {129, 32, 32, 24},   {130, 32, 32, 24}, {131, 256, 64, 24}, {132, 256, 64, 24}, {133, 64, 64, 8},
    {134, 64, 64, 8},    {135, 64, 64, 24}, {136, 64, 64, 8},   {137, 64, 64, 8},   {138, 64, 64, 8},
    {139, 64, 64, 24},   {140, 512, 64, 8}, {141, 256, 64, 24}, {142, 128, 64, 24}, {143, 256, 256, 24},
    {145, 256, 128, 24}, {146, 256, 64, 8}, {147, 256, 64, 8},  {148, 32, 32, 24},  {149, 512, 32, 8},
    {150, 32, 33, 24},   {151, 256, 64, 8}, {152, 64, 64, 24},  {153, 512, 512, 8}, {155, 512, 512, 8},
    {156, 128, 64, 8},   {157, 256, 64, 8},
}};

// The order the textures are created in at start-up: these first, then the rest of
// the table by rising number.
inline constexpr std::array<int, 15> BitmapFirstLoaded = {130, 129, 136, 135, 137, 138, 131, 133,
                                                          134, 139, 132, 140, 141, 142, 143};
