// The title screen: the camera's turn, the fade-in and the title music, and its pictures.
#include "app/title.h"

#include "app/model_slots.h"
#include "app/title_state.h"
#include "core/angle_tables.h"
#include "dungeon/map_renderer.h"
#include "enemies/enemy_manager.h"
#include "models/placement.h"
#include "platform/bitmap_textures.h"
#include "platform/render_device.h"
#include "platform/sound_system.h"
#include "player/hero_clips.h"
#include "player/player.h"
#include "sys/math/matrix.h"

void titleUpdate() {
  // The menu's fixed view, used while titlePhase is 0. Any other phase replaces it with the
  // turning camera below.
  sys::Vector3 eye{3.8f, 1.5f, -4.5f};
  sys::Vector3 target{4.5f, 1.0f, 0.0f};
  if (titlePhase != 0) {
    // The view uses the angle from before this step's turn, so the first turning step still looks
    // along 820.
    int32_t t = titleOrbit;
    if (titlePhase == 1) {
      titleOrbit = t + 20;
      // Keeps the angle within 0 .. 3590, since it is used as an index into the angle tables.
      if (titleOrbit > 3590) titleOrbit = 0;
      // The test is for equality, so the steps of 20 must land on 2600. There `t` is moved along
      // too, and the view reaches its final direction in the same step that phase 3 begins.
      if (titleOrbit == 2600) {
        titlePhase = 3;
        t = 2600;
      }
    }
    eye = {3.8f, 1.0f, -4.5f};
    // The target circles the eye at a distance of 0.1; only its direction matters. At 820 the
    // camera looks almost along +z, at 2600 almost along -z, where titleDraw puts the last
    // picture.
    target = {3.8f + 0.1f * angleTables.cosTenth[t], 1.0f, -4.5f + 0.1f * angleTables.sinTenth[t]};
  }
  if (sys::Device* device = renderDevice.device())
    device->setTransform(sys::TransformKind::View, sys::lookAtLH(eye, target, {0.0f, 1.0f, 0.0f}));

  // From 0 this reaches 254 after 127 steps and starts the music there. The next step gives 256,
  // cut to 255, and from then on 257 is cut to 255 each time, so 254 is not met again and the
  // music starts once. That needs an even starting value.
  titleAlpha = titleAlpha + 2;
  if (titleAlpha == 254) {
    musicVolume = 0;
    soundSystem.applyMusicVolume();
    soundSystem.setLooping(TitleMid);
    soundSystem.playMusic(TitleMid);
  }
  if (titleAlpha > 255) titleAlpha = 255;
}

namespace {

struct TitleCorner {
  float x, y, z, u, v;
};

// One title picture: a quad of four corners in fan order, all of one colour.
void drawPicture(sys::Device& device, const TitleCorner (&corners)[4], uint32_t color, const sys::Texture* texture) {
  QuadVertex quad[4];
  // Every corner gets the same colour; its alpha is what fades a picture.
  for (int i = 0; i < 4; ++i)
    makeVertex(quad[i], corners[i].x, corners[i].y, corners[i].z, color, corners[i].u, corners[i].v);
  device.setTexture(0, texture);
  // Four corners make two triangles as a fan: 0-1-2 and 0-2-3, so the corners must go round the
  // edge in order.
  device.drawPrimitiveUp(sys::PrimitiveType::TriangleFan, 2, quad, sizeof(QuadVertex));
}

}  // namespace

// titleStep calls this between beginFrame and endFrame. The models come first with lighting, then
// the scenery without it, then the flat pictures on top.
void titleDraw() {
  sys::Device* device = renderDevice.device();
  if (device == nullptr) return;
  using sys::RenderState;

  // The hero and the skeleton stay as faint figures of the opening's last blow.
  device->setRenderState(RenderState::Lighting, 1u);
  constexpr int WalkSlash = clipIndex(HeroClip::WalkSlash);
  // Setting the clip to its end at every draw holds the hero in its last pose. Clip times are in
  // thousandths of the model's time unit, hence the 0.001.
  player.clipTime[WalkSlash] = player.clipEnd[WalkSlash];
  if (heroModel != nullptr) heroModel->setTime(static_cast<float>(player.clipTime[WalkSlash]) * 0.001f);
  player.opacity = 10;
  player.drawOpaque(*device, heroModel.get(), heroModel2.get());
  player.drawTranslucent(*device, heroModel.get());
  constexpr int Die = clipIndex(EnemyClip::Die);
  enemyManager.clipTime[0][Die] = enemyManager.clipEnd[0][Die];  // the skeleton lies where it fell
  if (demoSkeletonModel != nullptr)
    demoSkeletonModel->setTime(static_cast<float>(enemyManager.clipTime[0][Die]) * 0.001f);
  enemyManager.opacity[0] = 10;
  enemyManager.drawDemo(*device, demoSkeletonModel.get());

  device->setRenderState(RenderState::Lighting, 0u);
  if (backdropModel != nullptr) mapRenderer.drawScenery(*device, *backdropModel);

  // Without the depth test the pictures cover the scene whatever their depth, and a later one
  // covers an earlier one.
  device->setRenderState(RenderState::ZEnable, 0u);
  device->setVertexFormat(sys::QuadVertexFormat);
  device->setRenderState(RenderState::SrcBlend, sys::Blend::SrcAlpha);
  // The logo is added to what is behind it, so it can only brighten the picture.
  device->setRenderState(RenderState::DestBlend, sys::Blend::One);
  sys::Matrix world;
  device->setTransform(sys::TransformKind::World, worldMatrix(world, 1, 1, 1, 1, 1, 1, 0, 10));

  const uint32_t faded = sys::argb(static_cast<uint32_t>(titleAlpha), 255, 255, 255);
  drawPicture(*device, {{2.3f, 1.2f, -2, 0, 0}, {5.0f, 1.2f, -2, 1, 0}, {5.0f, 0.2f, -2, 1, 1}, {2.3f, 0.2f, -2, 0, 1}},
              faded,
              bitmapTextures.texture(145));  // the logo, added on
  // From here on the pictures blend over the background by their alpha instead of being added to
  // it.
  device->setRenderState(RenderState::SrcBlend, sys::Blend::SrcAlpha);
  device->setRenderState(RenderState::DestBlend, sys::Blend::InvSrcAlpha);
  drawPicture(*device,
              {{3.2f, 0.2f, -2, 0, 0}, {3.9f, 0.2f, -2, 1, 0}, {3.9f, -0.3f, -2, 1, 1}, {3.2f, -0.3f, -2, 0, 1}}, faded,
              bitmapTextures.texture(titleCursor == 0 ? 146 : 147));  // the menu
  drawPicture(*device,
              {{2.6f, -0.7f, -2, 0, 0}, {4.6f, -0.7f, -2, 1, 0}, {4.6f, -0.8f, -2, 1, 1}, {2.6f, -0.8f, -2, 0, 1}},
              faded,
              bitmapTextures.texture(149));  // the strip
  // These lie at z -8, while the eye is at z -4.5 and the logo and menu at z -2, so they come into
  // view only as the camera turns round.
  if (titlePhase != 0) {
    // Behind the turned camera: a dark blue panel and the picture on it, u running
    // backwards so that it reads the right way round from there.
    drawPicture(*device,
                {{2.3f, 1.2f, -8, 0, 0}, {5.0f, 1.2f, -8, 0, 0}, {5.0f, -1.2f, -8, 0, 0}, {2.3f, -1.2f, -8, 0, 0}},
                sys::argb(100, 0, 0, 255), nullptr);
    drawPicture(*device,
                {{2.3f, 1.2f, -8, 1, 0}, {5.0f, 1.2f, -8, 0, 0}, {5.0f, -1.2f, -8, 0, 1}, {2.3f, -1.2f, -8, 1, 1}},
                sys::argb(255, 255, 255, 255), bitmapTextures.texture(153));
  }
  // Depth testing is switched on again for whatever is drawn next.
  device->setRenderState(RenderState::ZEnable, 1u);
}
