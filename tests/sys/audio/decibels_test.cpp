/*
 * Checks the conversion from hundredths of a decibel to linear gain: -600 gives 10^(-600/2000),
 * about 0.501, and a positive volume is held at 1.
 */
#include "sys/audio/decibels.h"

#include <gtest/gtest.h>

namespace {

TEST(MusicVolume, HundredthsOfADecibelToAmplitude) {
  struct Case {
    int32_t volume;
    float gain;
  };
  for (Case c : {Case{0, 1.0f}, Case{-600, 0.50119f}, Case{-2000, 0.1f}, Case{-3000, 0.031623f}, Case{-6000, 0.001f},
                 Case{-9599, 1.58672e-5f}, Case{-9600, 0.0f}, Case{-20000, 0.0f}, Case{500, 1.0f}}) {
    SCOPED_TRACE(c.volume);
    // The tolerance scales with the gain, so expected zeros must match exactly.
    EXPECT_NEAR(sys::gainFromHundredthsDb(c.volume), c.gain, c.gain * 1e-4f);
  }
  EXPECT_EQ(sys::gainFromHundredthsDb(sys::SilentVolume), 0.0f);  // silence is exact, not merely quiet
}

}  // namespace
