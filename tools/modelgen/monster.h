#pragma once

#include <functional>

#include "model_design.h"

namespace modelgen {

// What a monster is doing at a time of its track.
enum class Motion { Idle, Walk, Attack, Die, Hurt };

// The time ranges of a monster kind's four clips (whole model times).
struct MonsterClips {
  Clip walk, attack, die, hurt;
};
extern const MonsterClips SasoriClips;  // Die and Hurt share 30..32
extern const MonsterClips MushroomClips;
extern const MonsterClips RabbitClips;  // the rabbit and the dog
extern const MonsterClips CommonClips;  // every other kind

using MonsterPose = std::function<Pose(const ModelSpec& self, Motion motion, float phase)>;

// Gives a monster model its clips, key times (standing at 0 to 2, which is what the
// ending and the opening's demo show, and every whole time of each clip) and a pose
// for each; every pose stands on the floor as the game draws the kind at `kindScale`
// (0.1 above the floor), raised by `hover` where the monster floats.
void setMonsterMotion(ModelSpec& m, const MonsterClips& clips, float kindScale, MonsterPose pose,
                      std::function<float(Motion, float phase)> hover = {});

}  // namespace modelgen
