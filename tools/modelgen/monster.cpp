/*
 * Turns a monster kind's clip times, scale and pose function into the callbacks a ModelSpec
 * carries. setMonsterMotion fills the spec once; its pose and lift callbacks both go through
 * motionAt, so a given time means the same motion and phase to either.
 */
#include "monster.h"

#include "clip_times.h"

namespace modelgen {

const MonsterClips SasoriClips{{"WALK", 10, 16}, {"ATTACK", 50, 56}, {"DIE", 30, 32}, {"HURT", 30, 32}};
const MonsterClips MushroomClips{{"WALK", 10, 16}, {"ATTACK", 61, 70}, {"DIE", 41, 47}, {"HURT", 32, 41}};
const MonsterClips RabbitClips{{"WALK", 11, 16}, {"ATTACK", 50, 56}, {"DIE", 32, 37}, {"HURT", 30, 32}};
const MonsterClips CommonClips{{"WALK", 12, 18}, {"ATTACK", 50, 60}, {"DIE", 32, 37}, {"HURT", 30, 32}};

namespace {

// Where two clips share a time, the dying one wins: it is the pose the fading holds.
Motion motionAt(const MonsterClips& c, int time, float& phase) {
  auto in = [&](const Clip& clip) {
    if (time < clip.start || time > clip.end) return false;
    // Phase runs from 0 to 1 across the clip: WALK 12 to 18 at time 15 gives 3 / 6 = 0.5. A clip
    // must end after it starts.
    phase = static_cast<float>(time - clip.start) / static_cast<float>(clip.end - clip.start);
    return true;
  };
  // Times outside the clips come back as Idle with this 0.
  phase = 0.0f;
  if (time <= 2) return Motion::Idle;
  if (in(c.walk)) return Motion::Walk;
  if (in(c.attack)) return Motion::Attack;
  if (in(c.die)) return Motion::Die;
  if (in(c.hurt)) return Motion::Hurt;
  return Motion::Idle;
}

}  // namespace

void setMonsterMotion(ModelSpec& m, const MonsterClips& clips, float kindScale, MonsterPose pose,
                      std::function<float(Motion, float)> hover) {
  m.clips = {{"STAND", 0, 2}, clips.walk, clips.attack, clips.hurt, clips.die};
  m.keyTimes = keyTimesOf(m.clips);
  m.drawScale = kindScale;
  m.groundY = -0.1f / kindScale;
  // Captured by copy, since the callback outlives this call's arguments.
  m.pose = [clips, pose](const ModelSpec& self, int time) {
    float phase = 0;
    Motion motion = motionAt(clips, time, phase);
    return pose(self, motion, phase);
  };
  m.lift = [clips, hover, kindScale](int time) {
    if (!hover) return 0.0f;
    float phase = 0;
    Motion motion = motionAt(clips, time, phase);
    // Hover is in drawn units: 0.2 at scale 0.5 becomes 0.4 model units.
    return hover(motion, phase) / kindScale;
  };
}

}  // namespace modelgen
