#pragma once

#include <memory>
#include <vector>

#include "sys/gfx/device.h"
#include "sys/gfx/gl/gl_api.h"

namespace sys {

// Set while the OpenGL device that made a resource lives; a resource outliving its
// device lets its GL object go with the context instead of deleting it.
using GlLifetime = std::shared_ptr<const bool>;

class GlTexture final : public Texture {
 public:
  GlTexture(GlLifetime device, const Image& keyed);
  ~GlTexture() override;
  int width() const override { return width_; }
  int height() const override { return height_; }
  GLuint name() const { return name_; }

 private:
  std::weak_ptr<const bool> device_;
  GLuint name_ = 0;
  int width_, height_;
};

// A vertex buffer: written through a copy in memory, uploaded on unlock.
class GlVertexBuffer final : public VertexBuffer {
 public:
  GlVertexBuffer(GlLifetime device, uint32_t bytes);
  ~GlVertexBuffer() override;
  void* lock() override;
  void unlock() override;
  uint32_t size() const override { return static_cast<uint32_t>(bytes_.size()); }
  GLuint name() const { return name_; }
  bool locked() const { return locked_; }

 private:
  std::weak_ptr<const bool> device_;
  GLuint name_ = 0;
  std::vector<uint8_t> bytes_;
  bool locked_ = false;
};

class GlMesh final : public Mesh {
 public:
  GlMesh(GlLifetime device, const MeshData& data);
  ~GlMesh() override;
  uint32_t subsetCount() const override { return static_cast<uint32_t>(subsets_.size()); }
  GLuint vertexBuffer() const { return vertices_; }
  GLuint indexBuffer() const { return indices_; }
  const MeshSubset& subset(uint32_t i) const { return subsets_[i]; }
  bool hasVertexColors() const { return hasVertexColors_; }

 private:
  std::weak_ptr<const bool> device_;
  GLuint vertices_ = 0, indices_ = 0;
  std::vector<MeshSubset> subsets_;
  bool hasVertexColors_;
};

}  // namespace sys
