/*
 * Holds the GL objects behind textures, vertex buffers and meshes. The constructors create and
 * fill or size them, leaving them bound, so the device's context must be current. Each object
 * keeps a weak reference to the device's lifetime token, and its destructor deletes GL names only
 * while that token lives.
 */
#include "sys/gfx/gl/gl_resources.h"

namespace sys {

GlTexture::GlTexture(GlLifetime device, const Image& keyed)
    : device_(device), width_(keyed.width), height_(keyed.height) {
  glGenTextures(1, &name_);
  glBindTexture(GL_TEXTURE_2D, name_);
  // Only the top level is ever sampled: no mip filter is set.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, keyed.rgba.data());
}

GlTexture::~GlTexture() {
  if (!device_.expired()) glDeleteTextures(1, &name_);
}

GlVertexBuffer::GlVertexBuffer(GlLifetime device, uint32_t bytes) : device_(device), bytes_(bytes) {
  glGenBuffers(1, &name_);
  glBindBuffer(GL_ARRAY_BUFFER, name_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes_.size()), nullptr, GL_STATIC_DRAW);
}

GlVertexBuffer::~GlVertexBuffer() {
  if (!device_.expired()) glDeleteBuffers(1, &name_);
}

void* GlVertexBuffer::lock() {
  // A second lock before the unlock gets null, as does a buffer of zero bytes.
  if (locked_ || bytes_.empty()) return nullptr;
  locked_ = true;
  return bytes_.data();
}

void GlVertexBuffer::unlock() {
  if (!locked_) return;
  locked_ = false;
  // Once the device is gone the lock still ends, but nothing is uploaded.
  if (device_.expired()) return;
  glBindBuffer(GL_ARRAY_BUFFER, name_);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes_.size()), bytes_.data());
}

GlMesh::GlMesh(GlLifetime device, const MeshData& data) : device_(device), hasVertexColors_(data.hasVertexColors) {
  // Subsets that would read past the index list are dropped: such a mesh draws what it can.
  for (const MeshSubset& s : data.subsets) {
    // Subtracting after the first test cannot wrap: of 10 indices, a subset starting at 6 with 5
    // fails, as only 4 remain.
    bool fits = !data.vertices.empty() && s.firstIndex <= data.indices.size() &&
                s.indexCount <= data.indices.size() - s.firstIndex;
    // An empty subset takes the dropped one's place, so later subsets keep their numbers.
    subsets_.push_back(fits ? s : MeshSubset{0, 0});
  }
  std::vector<uint32_t> indices;
  indices.reserve(data.indices.size());
  // An index past the last vertex becomes 0, keeping draws inside the vertex buffer.
  for (uint32_t i : data.indices) indices.push_back(i < data.vertices.size() ? i : 0);
  glGenBuffers(1, &vertices_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
               data.vertices.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &indices_);
  // Binding to the element array target would change the bound vertex array's index buffer.
  glBindBuffer(GL_COPY_WRITE_BUFFER, indices_);
  glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
               GL_STATIC_DRAW);
}

GlMesh::~GlMesh() {
  if (device_.expired()) return;
  glDeleteBuffers(1, &vertices_);
  glDeleteBuffers(1, &indices_);
}

}  // namespace sys
