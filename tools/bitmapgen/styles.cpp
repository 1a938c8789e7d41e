/*
 * Builds the colour ramps and lettering settings that text in the pictures is drawn with. A shader
 * keeps only the top and bottom of its band, turns a pixel's y into a position between them and
 * looks that up in a fixed ramp, ignoring x. The shader then goes into a lettering style as its
 * fill.
 */
#include "styles.h"

#include "look.h"

namespace styles {

namespace {

// Gives 0 at top and 1 at bottom, and holds those values beyond the band. The two must differ,
// since their distance is the divisor. With 38 and 82, y 60 gives 0.5.
float along(float y, float top, float bottom) { return art::clamp01((y - top) / (bottom - top)); }

}  // namespace

art::Shader gold(float top, float bottom) {
  return [=](float, float y) {
    static const art::ColourStop stops[] = {{0.0f, look::GoldLight},
                                            {0.45f, look::Gold},
                                            {0.52f, look::GoldDark},
                                            {0.62f, art::rgb8(190, 130, 50)},
                                            {1.0f, art::rgb8(250, 200, 110)}};
    return art::ramp(stops, along(y, top, bottom));
  };
}

art::Shader parchment(float top, float bottom) {
  return [=](float, float y) {
    static const art::ColourStop stops[] = {
        {0.0f, look::White}, {0.55f, look::Parchment}, {1.0f, art::rgb8(196, 176, 140)}};
    return art::ramp(stops, along(y, top, bottom));
  };
}

art::Shader dim(float top, float bottom) {
  return [=](float, float y) {
    static const art::ColourStop stops[] = {{0.0f, art::rgb8(150, 140, 126)}, {1.0f, art::rgb8(96, 88, 78)}};
    return art::ramp(stops, along(y, top, bottom));
  };
}

art::Lettering rimmed(art::Shader fill, float rim) {
  art::Lettering style;
  style.fill = std::move(fill);
  style.outline = look::Ink;
  style.outlineWidth = rim;
  return style;
}

art::Lettering glowing(art::Shader fill, art::Rgb glow, float radius, float strength) {
  art::Lettering style;
  style.fill = std::move(fill);
  style.glow = glow;
  style.glowRadius = radius;
  style.glowStrength = strength;
  style.emboss = 1.2f;
  return style;
}

}  // namespace styles
