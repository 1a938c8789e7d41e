#include "app/title.h"

#include "app/angle_tables.h"
#include "app/title_state.h"
#include "platform/render_device.h"
#include "platform/sound_system.h"
#include "sys/math/matrix.h"

void titleUpdate() {
  sys::Vector3 eye{3.8f, 1.5f, -4.5f};
  sys::Vector3 target{4.5f, 1.0f, 0.0f};
  if (titlePhase != 0) {
    int32_t t = titleOrbit;
    if (titlePhase == 1) {
      titleOrbit = t + 20;
      if (titleOrbit > 3590) titleOrbit = 0;
      if (titleOrbit == 2600) {
        titlePhase = 3;
        t = 2600;
      }
    }
    eye = {3.8f, 1.0f, -4.5f};
    target = {3.8f + 0.1f * angleTables.cosTenth[t], 1.0f, -4.5f + 0.1f * angleTables.sinTenth[t]};
  }
  if (sys::Device* device = renderDevice.device())
    device->setTransform(sys::TransformKind::View, sys::lookAtLH(eye, target, {0.0f, 1.0f, 0.0f}));

  titleAlpha = titleAlpha + 2;
  if (titleAlpha == 254) {
    musicVolume = 0;
    soundSystem.applyMusicVolume();
    soundSystem.setLooping(TitleMid);
    soundSystem.playMusic(TitleMid);
  }
  if (titleAlpha > 255) titleAlpha = 255;
}

void titleDraw() {}
