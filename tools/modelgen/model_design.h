#pragma once

#include <functional>
#include <string>
#include <vector>

#include "paint.h"
#include "rotation.h"
#include "surface.h"

namespace modelgen {

// One frame of a model's hierarchy: a rigid piece that turns about its pivot.
struct Joint {
  std::string name;
  int parent = -1;
  Vec3 pivot;  // where the frame's origin sits in its parent's frame when standing
};

// How one joint is posed at one key time: a turn about its pivot and a shift of it.
struct JointPose {
  Quat turn;
  Vec3 shift;
  Vec3 scale{1, 1, 1};  // squash and stretch about the pivot, before the turn
};
using Pose = std::vector<JointPose>;  // one per joint

// A big surface with a repeating texture of its own instead of a piece of the model's
// texture; its light comes from vertex colours (the opening backdrop).
struct Tile {
  std::string name;  // the texture is written as <model>_<name>.png
  int size = 256;
  // Colour of the tile at (u, v) in 0 to 1; must repeat seamlessly.
  std::function<Rgb(float u, float v)> texel;
  // Texture coordinates and light of a vertex, from its position and normal in the model.
  std::function<Vec2(const Vec3& position, const Vec3& normal)> mapping;
  std::function<Rgb(const Vec3& position, const Vec3& normal)> light;
};

struct Part {
  int joint = 0;
  Shape shape;     // in the joint's frame
  int paint = -1;  // index into paints: painted into the model's texture
  int tile = -1;   // or index into tiles
};

// A stretch of the model's time line that the game plays as one clip.
struct Clip {
  std::string name;
  int start = 0;
  int end = 0;
};

// A way the game draws the model: its world matrix relative to the middle of the room
// (render units), and the opacity and lighting of that pass.
struct Placement {
  std::string name;
  sys::Matrix world;
  float opacity = 1.0f;
  bool additive = false;  // added onto the scene (the magic circle)
};
// A camera the game looks at the model through (render units), for the sheets.
struct View {
  std::string name;
  Vec3 eye, target;
};

// The game's placement (its worldMatrix): scale, then pitch about x, then yaw about y,
// then move; whole degrees.
sys::Matrix gamePlacement(const Vec3& at, const Vec3& scale, int pitchDegrees, int yawDegrees);

struct ModelSpec {
  std::string name;  // file stem under x/
  std::vector<Joint> joints;
  std::vector<Part> parts;
  std::vector<Paint> paints;
  std::vector<Tile> tiles;
  int textureSize = 512;
  // Animation: the whole key times at which every joint is keyed, and the pose at each.
  // No key times: a still model without an animation set.
  std::vector<int> keyTimes;
  std::function<Pose(const ModelSpec& self, int time)> pose;
  // The clips the game plays (for the sheets), and the scale the game draws it at.
  std::vector<Clip> clips;
  float drawScale = 1.0f;
  std::vector<Placement> placements;  // empty: at drawScale, turned to the four facings
  // Scenery seen through the game's own cameras instead: the first placement, through
  // each of these views.
  std::vector<View> views;
  // Standing on the floor: when set, every key pose is raised or lowered as a whole
  // (through the first joint) so that its lowest point lies `lift(time)` above groundY,
  // the height of the floor under the model as the game draws it (model units).
  std::function<float(int time)> lift;
  float groundY = 0.0f;

  int joint(const std::string& name, int parent, const Vec3& pivot);
  int find(const std::string& name) const;  // -1 when there is none
  int addPaint(const Paint& p);
  void add(int joint, const Shape& shape, int paint);
  void addTiled(int joint, const Shape& shape, int tile);
  Pose restPose() const { return Pose(joints.size()); }
  int triangles() const;
};

}  // namespace modelgen
