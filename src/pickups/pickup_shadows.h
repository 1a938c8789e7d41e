#pragma once

namespace sys {
class Device;
}

// The dark blobs under the keys that still lie on the floor and under the floor's
// crystals (struck down or not), drawn in the shadow pass with the shadow texture and
// the darkening blend the caller has set; only those in the window around the hero.
void drawKeyShadows(sys::Device& device);
void drawCrystalShadows(sys::Device& device);
