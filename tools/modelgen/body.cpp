/*
 * Hangs the plain body pieces of a two-legged creature on the joints of a humanoid rig. Lengths
 * come from the rig's size and thicknesses from the look, and a piece whose paint is negative is
 * left out. The rig must already have been added to the same model, since the pieces refer to its
 * joint numbers.
 */
#include "body.h"

#include "parts.h"

namespace modelgen {

void addBody(ModelSpec& m, const Humanoid& h, const BodyLook& b) {
  const HumanoidSize& s = h.size;
  float top = s.neck;
  if (b.hips >= 0)
    m.add(h.hips, blob({0, -0.02f, 0}, {b.waistWidth, 0.11f * s.hip / 0.86f, b.waistWidth * b.depth * 1.1f}), b.hips);
  if (b.torso >= 0)
    m.add(h.chest,
          turned({{0, -0.03f},
                  {b.waistWidth, -0.03f},
                  {b.waistWidth * 1.08f, top * 0.3f},
                  {b.chestWidth, top * 0.65f},
                  {b.chestWidth * 0.92f, top * 0.85f},
                  {b.chestWidth * 0.5f, top * 0.97f},
                  {0, top}},
                 12, {}, {}, 1.0f, b.depth),
          b.torso);
  for (int side = 0; side < 2; ++side) {
    float a = b.armThickness, l = b.legThickness;
    // The forearm starts at a * 0.85, the width at which the upper arm ends, so the elbow shows no
    // step; thigh and shin meet likewise at l * 0.8.
    if (b.upperArm >= 0) m.add(h.upperArm[side], limb(a, a * 0.85f, s.upperArm, 8), b.upperArm);
    if (b.forearm >= 0) m.add(h.forearm[side], limb(a * 0.85f, a * 0.72f, s.forearm, 8), b.forearm);
    if (b.hand >= 0)
      m.add(h.hand[side], blob({0, -b.handSize, 0}, {b.handSize, b.handSize * 1.3f, b.handSize * 1.05f}, 8, 6), b.hand);
    if (b.thigh >= 0) m.add(h.thigh[side], limb(l, l * 0.8f, s.thigh, 8), b.thigh);
    if (b.shin >= 0) m.add(h.shin[side], limb(l * 0.8f, l * 0.65f, s.shin, 8), b.shin);
    if (b.foot >= 0) {
      float ankle = h.ankle();
      // Keeps the foot from going flat on a low ankle: 0.02 gives 0.05, while 0.08 gives 0.09.
      float height = std::max(0.05f, ankle + 0.01f);
      if (b.bareFeet) {
        m.add(h.foot[side],
              blob({0, -ankle + height * 0.45f, -b.footLength * 0.25f},
                   {l * 0.7f, height * 0.55f, b.footLength * 0.55f}, 8, 5),
              b.foot);
      } else {
        m.add(h.foot[side], block({0, -ankle + height * 0.5f, -b.footLength * 0.25f}, {l * 1.3f, height, b.footLength}),
              b.foot);
      }
    }
  }
}

}  // namespace modelgen
