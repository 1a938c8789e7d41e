// Footsteps on stone. The two feet differ: the right heel is lighter and brighter,
// the left lands heavier with a scuff of the toe just after.

#include "effects.h"
#include "kit.h"

using namespace art;

namespace {

struct Foot {
  uint64_t seed;
  double heel;   // pitch of the heel's thud
  double scuff;  // centre of the scuff's band
  double toeAt;  // when the toe follows, 0 for none
};

Signal footstep(const Foot& foot) {
  Rng rng(foot.seed);
  Signal s = kit::thump(foot.heel * 1.4, foot.heel, 0.16, 0.018);
  scale(s, 0.45f);
  Signal scuff = whiteNoise(0.16, rng);
  filter(scuff, Biquad::Type::BandPass, foot.scuff, 1.1);
  applyEnvelope(scuff, strike(0.001, 0.018));
  mixInto(s, scuff, 0.0, 2.6f);
  Signal grit = kit::burst(rng, 0.1, 0.01, 4000.0, 11000.0);
  mixInto(s, grit, 0.003, 0.25f);
  if (foot.toeAt > 0) {
    Signal toe = whiteNoise(0.08, rng);
    filter(toe, Biquad::Type::BandPass, foot.scuff * 0.8, 2.0);
    applyEnvelope(toe, strike(0.002, 0.012));
    mixInto(s, toe, foot.toeAt, 0.9f);
  }
  fadeEdges(s, 0.0, 0.02);
  return kit::inRoom(s, 0.12, {0.3, 0.6, 0.25, static_cast<uint32_t>(foot.seed)});
}

}  // namespace

Channels stepRight() { return {footstep({105, 105.0, 2300.0, 0.0})}; }
Channels stepLeft() { return {footstep({106, 82.0, 1350.0, 0.032})}; }
