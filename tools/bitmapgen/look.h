/*
 * Holds the shared palette as compile-time constants built from 8-bit RGB values, so a colour
 * changed here changes in every picture that uses its name.
 */
#pragma once

#include "artlib/colour.h"

// The colours of the game's look: dark stone lit by warm torches, bronze and gold
// trim, cold blue magic.
namespace look {

inline constexpr art::Rgb Mortar = art::rgb8(20, 17, 15);
inline constexpr art::Rgb StoneDark = art::rgb8(46, 40, 36);
inline constexpr art::Rgb Stone = art::rgb8(92, 80, 68);
inline constexpr art::Rgb StoneLight = art::rgb8(138, 120, 98);
inline constexpr art::Rgb FloorStone = art::rgb8(74, 66, 58);
inline constexpr art::Rgb Torch = art::rgb8(255, 176, 92);
inline constexpr art::Rgb Ember = art::rgb8(255, 104, 30);
inline constexpr art::Rgb Gold = art::rgb8(230, 182, 84);
// The key icon's gold starts from this tone and darkens across and down the cell.
inline constexpr art::Rgb GoldLight = art::rgb8(255, 236, 170);
inline constexpr art::Rgb GoldDark = art::rgb8(112, 70, 24);
inline constexpr art::Rgb Bronze = art::rgb8(150, 98, 50);
inline constexpr art::Rgb BronzeDark = art::rgb8(62, 38, 20);
inline constexpr art::Rgb Iron = art::rgb8(58, 58, 64);
// Painted first through a slightly grown copy of a shape, it leaves a dark rim once the shape
// itself is filled.
inline constexpr art::Rgb Ink = art::rgb8(14, 10, 8);
inline constexpr art::Rgb Parchment = art::rgb8(236, 222, 190);
inline constexpr art::Rgb Dim = art::rgb8(128, 116, 100);
// The magic circle blends from white at its centre towards this.
inline constexpr art::Rgb Magic = art::rgb8(150, 220, 255);
inline constexpr art::Rgb White = art::rgb8(255, 255, 255);

}  // namespace look
