/*
 * Turns a model description into frames, meshes, textures and keys. Surfaces are finished first,
 * then painted ones share one atlas while tiled ones use a repeating texture each; the material
 * numbers fixed there are used when each joint's mesh is gathered. Keys come last, since they are
 * added to frames that must already exist in joint order. Vertices stay relative to their joint,
 * and standing model positions are used only for painting, tile mapping and light.
 */
#include "build_model.h"

#include <cmath>

#include "atlas.h"
#include "posing.h"

namespace modelgen {

namespace {

std::string textureName(const std::string& model, const std::string& suffix) {
  return "x/" + model + (suffix.empty() ? "" : "_" + suffix) + ".png";
}

sys::Image paintTile(const Tile& tile) {
  sys::Image image;
  image.width = image.height = tile.size;
  image.rgba.resize(static_cast<size_t>(tile.size) * tile.size * 4);
  for (int y = 0; y < tile.size; ++y)
    for (int x = 0; x < tile.size; ++x) {
      // Samples at texel centres: in a tile of 64 the first is at 0.5 / 64, not 0.
      Rgb c = tile.texel((x + 0.5f) / tile.size, (y + 0.5f) / tile.size);
      uint8_t* p = &image.rgba[(static_cast<size_t>(y) * tile.size + x) * 4];
      // Clamped before the cast, as a value over 255 would not fit the byte; 0.5 becomes 128.
      p[0] = static_cast<uint8_t>(std::lround(clamp01(c.r) * 255));
      p[1] = static_cast<uint8_t>(std::lround(clamp01(c.g) * 255));
      p[2] = static_cast<uint8_t>(std::lround(clamp01(c.b) * 255));
      p[3] = 255;
    }
  return image;
}

bool samePosition(const Vec3& a, const Vec3& b) { return length(a - b) < 1e-6f; }
bool sameRotation(const Quat& a, const Quat& b) {
  // A quaternion and its negative are the same rotation, so the sign of the dot product is
  // dropped. Both must be of unit length.
  return std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w) > 1.0f - 1e-7f;
}

}  // namespace

std::vector<Vec3> restOrigins(const ModelSpec& spec) {
  std::vector<Vec3> origin(spec.joints.size());
  for (size_t i = 0; i < spec.joints.size(); ++i) {
    const Joint& j = spec.joints[i];
    // Reads the parent's finished sum, so parents have to come before their children in the joint
    // list. With the default humanoid the head ends at 0.86 + 0.10 + 0.42 = 1.38.
    origin[i] = j.parent < 0 ? j.pivot : origin[static_cast<size_t>(j.parent)] + j.pivot;
  }
  return origin;
}

int BuiltModel::triangles() const {
  int n = 0;
  for (const auto& f : frames) n += static_cast<int>(f.mesh.faces.size());
  return n;
}

BuiltModel buildModel(const ModelSpec& spec) {
  BuiltModel model;
  model.name = spec.name;
  std::vector<Vec3> origin = restOrigins(spec);

  // Finish every surface of every part.
  struct Piece {
    // Points into the spec, which must stay unchanged while the pieces are in use.
    const Part* part;
    FinishedSurface surface;
    float width, height;
  };
  std::vector<Piece> pieces;
  for (const auto& part : spec.parts)
    for (const auto& s : part.shape) pieces.push_back({&part, finish(s), s.chartWidth, s.chartHeight});

  // Paint the model's own texture.
  std::vector<ChartRequest> requests;
  std::vector<size_t> requestPiece;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const Piece& p = pieces[i];
    if (p.part->paint < 0) continue;
    // Keeps the address of a surface inside pieces, so pieces must not grow from here on.
    requests.push_back({&p.surface, origin[static_cast<size_t>(p.part->joint)], p.width, p.height,
                        &spec.paints[static_cast<size_t>(p.part->paint)]});
    requestPiece.push_back(i);
  }
  std::vector<ChartPlace> places;
  // Maps a piece back to its chart, or -1 if it is tiled: with pieces painted, tiled, painted,
  // requestPiece is 0, 2 and placeOf is 0, -1, 1.
  std::vector<int> placeOf(pieces.size(), -1);
  int atlasMaterial = -1;
  std::vector<std::string> materials;
  if (!requests.empty()) {
    model.textures.push_back({textureName(spec.name, ""), bakeAtlas(requests, spec.textureSize, places)});
    for (size_t r = 0; r < requestPiece.size(); ++r) placeOf[requestPiece[r]] = static_cast<int>(r);
    atlasMaterial = 0;
    materials.push_back(model.textures.back().fileName);
  }
  std::vector<int> tileMaterial(spec.tiles.size());
  for (size_t t = 0; t < spec.tiles.size(); ++t) {
    model.textures.push_back({textureName(spec.name, spec.tiles[t].name), paintTile(spec.tiles[t])});
    // Tiles are numbered after the atlas, so the first is material 1, or 0 when nothing is
    // painted.
    tileMaterial[t] = static_cast<int>(materials.size());
    materials.push_back(model.textures.back().fileName);
  }
  bool anyTiles = !spec.tiles.empty();

  // One frame per joint, its mesh gathered from its parts.
  for (size_t j = 0; j < spec.joints.size(); ++j) {
    BuiltFrame frame;
    frame.name = spec.joints[j].name;
    frame.parent = spec.joints[j].parent;
    frame.pivot = spec.joints[j].pivot;
    BuiltMesh& mesh = frame.mesh;
    // Turns model-wide material numbers into this mesh's own, given out on first use. A mesh using
    // only material 2 lists one texture and its faces say 0.
    std::vector<int> usedMaterial(materials.size(), -1);
    for (size_t i = 0; i < pieces.size(); ++i) {
      const Piece& p = pieces[i];
      if (static_cast<size_t>(p.part->joint) != j) continue;
      int material = p.part->paint >= 0 ? atlasMaterial : tileMaterial[static_cast<size_t>(p.part->tile)];
      if (usedMaterial[static_cast<size_t>(material)] < 0) {
        usedMaterial[static_cast<size_t>(material)] = static_cast<int>(mesh.materialTextures.size());
        mesh.materialTextures.push_back(materials[static_cast<size_t>(material)]);
      }
      uint32_t local = static_cast<uint32_t>(usedMaterial[static_cast<size_t>(material)]);
      // Triangle indices count from 0 within each surface; after a surface of 24 vertices the next
      // one's are moved up by 24.
      uint32_t base = static_cast<uint32_t>(mesh.positions.size());
      const FinishedSurface& s = p.surface;
      for (size_t v = 0; v < s.positions.size(); ++v) {
        mesh.positions.push_back(s.positions[v]);
        mesh.normals.push_back(s.normals[v]);
        if (p.part->paint >= 0) {
          const ChartPlace& cp = places[static_cast<size_t>(placeOf[i])];
          mesh.uvs.push_back({cp.u0 + s.chart[v].x * cp.du, cp.v0 + s.chart[v].y * cp.dv});
          // The atlas already holds its light, so white leaves it unchanged. It is still needed
          // beside tiles, because colours must be either absent or one per vertex.
          if (anyTiles) mesh.colors.push_back({1, 1, 1});
        } else {
          const Tile& tile = spec.tiles[static_cast<size_t>(p.part->tile)];
          // Tiles are mapped by standing model position, so the pattern does not restart at each
          // joint.
          Vec3 at = s.positions[v] + origin[j];
          mesh.uvs.push_back(tile.mapping(at, s.normals[v]));
          mesh.colors.push_back(tile.light(at, s.normals[v]));
        }
      }
      for (const auto& t : s.triangles) {
        mesh.faces.push_back({t[0] + base, t[1] + base, t[2] + base});
        mesh.faceMaterials.push_back(local);
      }
    }
    model.frames.push_back(std::move(frame));
  }

  // Keys: every joint at every key time; a joint that never moves gets one key.
  if (!spec.keyTimes.empty() && spec.pose) {
    model.animated = true;
    for (int time : spec.keyTimes) {
      Pose pose = spec.pose(spec, time);
      if (spec.lift) pose = settled(spec, pose, spec.groundY + spec.lift(time));
      for (size_t j = 0; j < spec.joints.size(); ++j) {
        // A pose may cover fewer joints than the model has; the rest take the default.
        const JointPose& jp = j < pose.size() ? pose[j] : JointPose{};
        model.frames[j].rotationKeys.push_back({time, normalized(jp.turn)});
        // Shifts are measured from the pivot, so an unshifted joint is keyed at the pivot itself.
        model.frames[j].positionKeys.push_back({time, spec.joints[j].pivot + jp.shift});
        model.frames[j].scaleKeys.push_back({time, jp.scale});
      }
    }
    for (auto& f : model.frames) {
      bool still = true;
      // Compared with the first key rather than the previous one, so a slow drift still counts as
      // movement.
      for (const auto& k : f.rotationKeys) still = still && sameRotation(k.rotation, f.rotationKeys[0].rotation);
      if (still) f.rotationKeys = {{0, f.rotationKeys[0].rotation}};
      still = true;
      for (const auto& k : f.positionKeys) still = still && samePosition(k.position, f.positionKeys[0].position);
      if (still) f.positionKeys = {{0, f.positionKeys[0].position}};
      bool unscaled = true;
      // Compared with full size, not the first key: a joint held at half size throughout must keep
      // its keys or it would be drawn full size.
      for (const auto& k : f.scaleKeys) unscaled = unscaled && samePosition(k.position, {1, 1, 1});
      if (unscaled) f.scaleKeys.clear();
    }
  }
  return model;
}

}  // namespace modelgen
