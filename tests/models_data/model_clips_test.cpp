// The animation tracks of the generated models: every clip the game plays is keyed at
// both its ends, and the poses at the times the game relies on look as they should.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "model_files.h"

using namespace models_data;

namespace {

struct Range {
  int start, end;
};

// The clip ranges the game plays from each animated file (whole model times).
const std::vector<Range> HeroClips = {{12, 18}, {22, 28}, {47, 49}, {50, 60}, {60, 70}, {70, 80}, {30, 32}, {32, 37}};
const std::vector<Range> CommonClips = {{12, 18}, {50, 60}, {32, 37}, {30, 32}};

struct Track {
  std::string stem;
  std::vector<Range> clips;
  float scale;  // the kind's scale in the game, for the height of the floor under it
};

const std::vector<Track>& tracks() {
  static const std::vector<Track> all = {
      {"hero", HeroClips, 1.0f},
      {"hero2", HeroClips, 1.0f},
      {"sasori", {{10, 16}, {50, 56}, {30, 32}}, 0.7f},
      {"mushroom", {{10, 16}, {61, 70}, {41, 47}, {32, 41}}, 1.0f},
      {"rabbit", {{11, 16}, {50, 56}, {32, 37}, {30, 32}}, 0.9f},
      {"dog", {{11, 16}, {50, 56}, {32, 37}, {30, 32}}, 0.9f},
      {"zombie", CommonClips, 1.1f},
      {"death", CommonClips, 1.0f},
      {"mummy", CommonClips, 1.1f},
      {"skeleton", CommonClips, 1.2f},
      {"golem", CommonClips, 1.1f},
      {"knight", CommonClips, 1.1f},
      {"wizard", CommonClips, 1.0f},
      {"golem2", CommonClips, 1.1f},
      {"giant", CommonClips, 1.1f},
      {"satan", CommonClips, 1.0f},
      {"knight2", CommonClips, 1.1f},
  };
  return all;
}

template <typename Key>
bool keyedAt(const std::vector<Key>& keys, int time) {
  return std::any_of(keys.begin(), keys.end(), [&](const Key& k) { return k.time == static_cast<uint32_t>(time); });
}

// Where the game's floor is under a model drawn at the kind's scale 0.1 above it.
float floorY(float scale) { return -0.1f / scale; }

}  // namespace

TEST(ModelClips, EveryClipIsKeyedAtBothEndsOnEveryMovingFrame) {
  std::vector<Track> all = tracks();
  all.push_back({"door", {{0, 2}, {2, 3}}, 1.0f});
  for (const auto& track : all) {
    SCOPED_TRACE(track.stem);
    sys::RecordingDevice device;
    LoadedModel loaded = loadModel(track.stem, device);
    ASSERT_EQ(loaded.model->hasAnimation, 1);
    int moving = 0;
    for (const auto& frame : loaded.model->frames) {
      SCOPED_TRACE(frame->name);
      ASSERT_FALSE(frame->positionKeys.empty()) << "a frame without keys loses its place when animated";
      for (const Range& r : track.clips) {
        // A frame that moves at all is keyed at the start and the end of every clip, so
        // the track never blends one clip into the next inside a clip.
        if (frame->rotationKeys.size() > 1) {
          EXPECT_TRUE(keyedAt(frame->rotationKeys, r.start) && keyedAt(frame->rotationKeys, r.end)) << r.start;
        }
        if (frame->positionKeys.size() > 1) {
          EXPECT_TRUE(keyedAt(frame->positionKeys, r.start) && keyedAt(frame->positionKeys, r.end)) << r.start;
        }
        if (frame->scaleKeys.size() > 1) {
          EXPECT_TRUE(keyedAt(frame->scaleKeys, r.start) && keyedAt(frame->scaleKeys, r.end)) << r.start;
        }
      }
      moving += frame->rotationKeys.size() > 1 || frame->positionKeys.size() > 1;
    }
    EXPECT_GT(moving, 0);
  }
}

TEST(ModelClips, StillModelsHaveNoTrack) {
  for (const char* stem : {"key", "cristal", "coin", "stoon", "mahoujin", "OpBack"}) {
    SCOPED_TRACE(stem);
    sys::RecordingDevice device;
    LoadedModel loaded = loadModel(stem, device);
    EXPECT_EQ(loaded.model->hasAnimation, 0);
  }
}

TEST(ModelClips, CreaturesStandOnTheFloorAndFallToIt) {
  for (const auto& track : tracks()) {
    SCOPED_TRACE(track.stem);
    sys::RecordingDevice device;
    LoadedModel loaded = loadModel(track.stem, device);
    float floor = floorY(track.scale);
    // Standing: at time 0 (what the ending shows), 1.0 (the hero's standing pose) and
    // 1.1 (the opening's demo monster), the feet are on the floor. Death floats.
    float hover = track.stem == "death" ? 0.12f : 0.0f;
    for (float t : {0.0f, 1.0f, 1.1f})
      EXPECT_NEAR(boxOf(pose(*loaded.model, device, t).all()).lo.y, floor + hover, 0.01f) << t;
    // Dying: the last pose of the death clip (which the fading holds) lies on the floor:
    // three quarters of it within 0.4 of the floor as the game draws it, or at most half
    // as high as it stands.
    int dieEnd = track.clips.size() > 4 ? 37 : track.clips[2].end;
    if (track.stem == "mushroom") dieEnd = 47;
    auto bulk = [&](const std::vector<sys::Vector3>& points) {
      std::vector<float> heights;
      for (const auto& p : points) heights.push_back((p.y - floor) * track.scale);
      std::nth_element(heights.begin(), heights.begin() + heights.size() * 3 / 4, heights.end());
      return heights[heights.size() * 3 / 4];
    };
    std::vector<sys::Vector3> dead = pose(*loaded.model, device, static_cast<float>(dieEnd)).all();
    EXPECT_NEAR(boxOf(dead).lo.y, floor, 0.01f);
    float standingBulk = bulk(pose(*loaded.model, device, 1.0f).all());
    EXPECT_LT(bulk(dead), std::max(0.4f, 0.5f * standingBulk)) << "still standing at " << dieEnd;
  }
}

TEST(ModelClips, TheHeroIsAboutOnePointSixTallAndFacesDown) {
  for (const char* stem : {"hero", "hero2"}) {
    SCOPED_TRACE(stem);
    sys::RecordingDevice device;
    LoadedModel loaded = loadModel(stem, device);
    Posed standing = pose(*loaded.model, device, 1.0f);
    Box body = boxOf(standing.all());
    float crown = boxOf(standing.frames.at("Head")).hi.y;
    EXPECT_NEAR(crown - body.lo.y, 1.6f, 0.08f);
    // Toes point toward -z, where the game's yaw 0 looks.
    for (const char* foot : {"FootR", "FootL"}) {
      Box b = boxOf(standing.frames.at(foot));
      EXPECT_LT(b.lo.z, -0.12f);
      EXPECT_GT(b.hi.z, -0.1f);
    }
  }
}

TEST(ModelClips, HeroFeetComeDownOnTheFootstepTimes) {
  sys::RecordingDevice device;
  LoadedModel loaded = loadModel("hero", device);
  struct Step {
    float time;
    const char* down;
    const char* other;
  };
  // The right foot lands at 13 and 24 ("walkR.wav"), the left at 16 and 27 ("walkL.wav"):
  // on the floor (the hero is drawn 0.1 up) and out in front of the other foot.
  for (const Step& s : {Step{13, "FootR", "FootL"}, Step{16, "FootL", "FootR"}, Step{24, "FootR", "FootL"},
                        Step{27, "FootL", "FootR"}}) {
    SCOPED_TRACE(s.time);
    Posed p = pose(*loaded.model, device, s.time);
    Box down = boxOf(p.frames.at(s.down)), other = boxOf(p.frames.at(s.other));
    EXPECT_NEAR(down.lo.y, -0.1f, 0.015f);
    EXPECT_LT(down.lo.z, other.lo.z - 0.2f);
  }
  // Between the steps the swinging foot is off the floor.
  for (float t : {14.5f, 17.5f, 25.5f}) {
    Posed p = pose(*loaded.model, device, t);
    EXPECT_GT(std::max(boxOf(p.frames.at("FootR")).lo.y, boxOf(p.frames.at("FootL")).lo.y), -0.07f) << t;
  }
}
TEST(ModelClips, HeroSwingsCrossTheFrontEarlyAndRecover) {
  sys::RecordingDevice device;
  LoadedModel loaded = loadModel("hero", device);
  // The blade's tip: the point of the sword farthest from the fist holding it.
  auto tip = [&](float t) {
    Posed p = pose(*loaded.model, device, t);
    Box fist = boxOf(p.frames.at("HandR"));
    sys::Vector3 grip{(fist.lo.x + fist.hi.x) * 0.5f, (fist.lo.y + fist.hi.y) * 0.5f, (fist.lo.z + fist.hi.z) * 0.5f};
    sys::Vector3 best = grip;
    float far = 0;
    for (const auto& q : p.frames.at("Sword")) {
      float d = std::hypot(q.x - grip.x, q.y - grip.y, q.z - grip.z);
      if (d > far) {
        far = d;
        best = q;
      }
    }
    return best;
  };
  auto distance = [](const sys::Vector3& a, const sys::Vector3& b) {
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
  };
  for (int start : {50, 60, 70}) {
    SCOPED_TRACE(start);
    // Three units in, the blade sweeps through the space in front of the hero: out in
    // front at that time, and far from where it was one unit before and one after.
    sys::Vector3 crossing = tip(start + 3.0f);
    EXPECT_LT(crossing.z, -0.6f);
    EXPECT_GT(distance(tip(start + 2.0f), tip(start + 4.0f)), 0.8f);
    // The lunge comes early: the body is furthest forward in the first half.
    auto body = [&](float t) { return boxOf(pose(*loaded.model, device, t).frames.at("Chest")).lo.z; };
    EXPECT_LT(body(start + 3.0f), body(static_cast<float>(start)) - 0.1f);
    EXPECT_NEAR(body(start + 10.0f), body(static_cast<float>(start)), 0.005f);
  }
  // The swings start from and return to one stance, so one swing ends where the next
  // begins (Slash's last frame is drawn a little past 60, RunSlash's past 70 and
  // WalkSlash's past 80).
  auto sword = [&](float t) {
    Box b = boxOf(pose(*loaded.model, device, t).frames.at("Sword"));
    return sys::Vector3{(b.lo.x + b.hi.x) * 0.5f, (b.lo.y + b.hi.y) * 0.5f, (b.lo.z + b.hi.z) * 0.5f};
  };
  sys::Vector3 ready = sword(60.0f);
  for (float t : {50.0f, 70.0f, 80.0f}) EXPECT_LT(distance(ready, sword(t)), 0.001f) << t;
  EXPECT_LT(distance(ready, sword(60.2f)), 0.2f);
  EXPECT_LT(distance(ready, sword(70.25f)), 0.2f);
  EXPECT_LT(distance(ready, sword(80.3f)), 0.001f);
}

TEST(ModelClips, TheDoorIsShutAtZeroAndOpenFromTwoThroughThree) {
  sys::RecordingDevice device;
  LoadedModel loaded = loadModel("door", device);
  auto leaves = [&](float t) {
    Posed p = pose(*loaded.model, device, t);
    std::vector<sys::Vector3> points = p.frames.at("LeafLeft");
    points.insert(points.end(), p.frames.at("LeafRight").begin(), p.frames.at("LeafRight").end());
    return points;
  };
  // Shut: both leaves fill the 2.0 gap inside the 0.5 wall line.
  Box shut = boxOf(leaves(0.0f));
  EXPECT_GT(shut.hi.x - shut.lo.x, 1.6f);
  EXPECT_LT(shut.hi.z - shut.lo.z, 0.25f);
  // Open: swung back out of the gap, the same from 2 to 3.
  for (float t : {2.0f, 2.8f, 3.0f}) {
    SCOPED_TRACE(t);
    std::vector<sys::Vector3> points = leaves(t);
    Box open = boxOf(points);
    EXPECT_GT(open.hi.z, 0.8f);
    for (const auto& p : points)
      if (std::fabs(p.z) < 0.25f) {
        ASSERT_GT(std::fabs(p.x), 0.7f) << "a leaf still stands in the gap";
      }
  }
  // Stone frame and leaves stand within the gap: 2.0 wide, 2.0 high.
  Box all = boxOf(pose(*loaded.model, device, 0.0f).all());
  EXPECT_NEAR(all.lo.x, -1.0f, 0.01f);
  EXPECT_NEAR(all.hi.x, 1.0f, 0.01f);
  EXPECT_NEAR(all.lo.y, 0.0f, 0.01f);
  EXPECT_NEAR(all.hi.y, 2.0f, 0.01f);
}
