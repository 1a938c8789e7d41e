// The device on OpenGL 3.3: its state, resources and draws, straight into the window when it
// has the back buffer's size, otherwise into an off-screen back buffer shown letterboxed.
#include "sys/gfx/gl/gl_device.h"

#include <cstring>

#include "sys/gfx/device_state.h"
#include "sys/gfx/gl/gl_api.h"
#include "sys/gfx/gl/gl_context.h"
#include "sys/gfx/gl/gl_program.h"
#include "sys/gfx/gl/gl_readback.h"
#include "sys/gfx/gl/gl_resources.h"
#include "sys/gfx/letterbox.h"

namespace sys {
namespace {

// Room for the vertices drawn from memory in a frame before the buffer is renewed.
constexpr GLsizeiptr StreamBytes = 4 << 20;

// Values come from state_, whose set() turns away what the device does not know, so the GL_ONE
// after the switch only gives every path a result.
GLenum blendFactor(uint32_t value) {
  switch (static_cast<Blend>(value)) {
    case Blend::Zero: return GL_ZERO;
    case Blend::One: return GL_ONE;
    case Blend::SrcColor: return GL_SRC_COLOR;
    case Blend::InvSrcColor: return GL_ONE_MINUS_SRC_COLOR;
    case Blend::SrcAlpha: return GL_SRC_ALPHA;
    case Blend::InvSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    case Blend::DestAlpha: return GL_DST_ALPHA;
    case Blend::InvDestAlpha: return GL_ONE_MINUS_DST_ALPHA;
    case Blend::DestColor: return GL_DST_COLOR;
    case Blend::InvDestColor: return GL_ONE_MINUS_DST_COLOR;
  }
  return GL_ONE;
}

GLenum primitiveMode(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::TriangleList: return GL_TRIANGLES;
    case PrimitiveType::TriangleStrip: return GL_TRIANGLE_STRIP;
    case PrimitiveType::TriangleFan: return GL_TRIANGLE_FAN;
  }
  return GL_TRIANGLES;
}

// Both results read the base level alone, so a texture needs no mipmaps even when this sets the
// minifying filter.
GLint filterOf(uint32_t value) {
  return static_cast<TextureFilter>(value) == TextureFilter::Linear ? GL_LINEAR : GL_NEAREST;
}

GLint addressOf(uint32_t value) {
  switch (static_cast<TextureAddress>(value)) {
    case TextureAddress::Mirror: return GL_MIRRORED_REPEAT;
    case TextureAddress::Clamp: return GL_CLAMP_TO_EDGE;
    case TextureAddress::Wrap:
    default: return GL_REPEAT;
  }
}

// Splits a packed ARGB word into the shader's r, g, b, a order. For example 0x80FF4000 gives red
// 255/255 = 1.0, green 64/255 = 0.25, blue 0 and alpha 128/255 = 0.50.
void uniformColor(GLint location, uint32_t argb) {
  glUniform4f(location, ((argb >> 16) & 0xFF) / 255.0f, ((argb >> 8) & 0xFF) / 255.0f, (argb & 0xFF) / 255.0f,
              (argb >> 24) / 255.0f);
}

void uniformColor(GLint location, const ColorValue& c) { glUniform4f(location, c.r, c.g, c.b, c.a); }

// A core profile has no single extension string to search, so the names are fetched one by one by
// index and compared whole.
bool hasExtension(const char* name) {
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint i = 0; i < count; ++i) {
    const auto* each = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
    if (each != nullptr && std::strcmp(each, name) == 0) return true;
  }
  return false;
}

// Setters mostly just record into state_ and raise a dirty flag; prepareDraw sends what changed to
// OpenGL right before a draw. Any number of state changes between two draws therefore costs one
// upload. The texture is the exception and is bound at once.
class GlDevice final : public Device {
 public:
  GlDevice(std::unique_ptr<GlContext> context, const PresentParameters& params)
      : context_(std::move(context)), params_(params) {}

  // The body runs before the members are destroyed, so context_ is still there for these
  // deletions. It also has to cope with an init that stopped halfway: names still 0 are skipped,
  // and glDeleteRenderbuffers ignores a 0, as depthBuffer_ is when no depth buffer was asked for.
  ~GlDevice() override {
    // Gives up the device's own hold on the token that its textures, buffers and meshes were made
    // with, before any OpenGL object goes.
    lifetime_.reset();
    if (sampler_ != 0) glDeleteSamplers(1, &sampler_);
    if (stream_ != 0) glDeleteBuffers(1, &stream_);
    if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
    if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
    GLuint buffers[] = {colorBuffer_, depthBuffer_};
    glDeleteRenderbuffers(2, buffers);
    for (GlProgram& program : programs_) program.destroy();
  }

  // Must succeed before anything else is called on the device. On failure it returns at once with
  // `error` set and leaves what was already made to the destructor.
  bool init(bool vsync, std::string& error) {
    const int w = params_.backBufferWidth, h = params_.backBufferHeight;
    if (w <= 0 || h <= 0) {
      error = "the back buffer has no size";
      return false;
    }
    for (int path = 0; path < FragmentPathCount; ++path)
      if (!programs_[path].build(static_cast<FragmentPath>(path), error)) return false;

    glGenRenderbuffers(1, &colorBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
    // No alpha channel, like the display formats: a destination alpha reads as 1.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGB8, w, h);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    if (params_.enableAutoDepthStencil) {
      glGenRenderbuffers(1, &depthBuffer_);
      glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    }
    // Mesa keeps a window's buffers top row first; the back buffer is laid out the same
    // way where the driver allows it, so that every triangle is rasterised alike and a
    // picture comes out the same drawn into the window or into the back buffer.
    if (hasExtension("GL_MESA_framebuffer_flip_y"))
      glFramebufferParameteri(GL_FRAMEBUFFER, GL_FRAMEBUFFER_FLIP_Y_MESA, GL_TRUE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      error = "the back buffer cannot be made";
      return false;
    }

    // A core profile draws nothing without a vertex array object. This one stays bound for the
    // device's whole life, and bindAttributes rewrites its pointers at each draw.
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &stream_);
    glBindBuffer(GL_ARRAY_BUFFER, stream_);
    glBufferData(GL_ARRAY_BUFFER, StreamBytes, nullptr, GL_STREAM_DRAW);
    streamSize_ = StreamBytes;
    // A sampler object on unit 0 overrides the sampling parameters of the texture bound there.
    // Filtering and wrapping thus follow the stage state whichever texture is set, as prepareDraw
    // keeps this one object up to date.
    glGenSamplers(1, &sampler_);
    glBindSampler(0, sampler_);
    glActiveTexture(GL_TEXTURE0);

    // Set once and left alone: the window is drawn into directly only when it has exactly the back
    // buffer's size, so the same viewport fits both targets.
    glViewport(0, 0, w, h);
    glDepthFunc(GL_LEQUAL);
    // Flat shading takes the colour of each triangle's first vertex.
    glProvokingVertex(GL_FIRST_VERTEX_CONVENTION);
    // Faces that show clockwise on the screen are front faces.
    glFrontFace(GL_CW);
    // Uniforms belong to a program, not to the context, so each program gets its own copy of these
    // two. They do not change afterwards and no dirty flag covers them.
    for (const GlProgram& program : programs_) {
      glUseProgram(program.program);
      glUniform1i(program.sampler, 0);
      glUniform2f(program.viewport, static_cast<float>(w), static_cast<float>(h));
    }
    // path_ and the program in use must agree from the start, because prepareDraw calls
    // glUseProgram only when the path differs from path_.
    path_ = FragmentPath::General;
    glUseProgram(programs_[0].program);

    if (context_->window() != nullptr) {
      context_->setSwapInterval(vsync ? 1 : 0);
      lookAtWindowBuffers();
    }
    state_ = defaultDeviceState();
    markAllDirty();
    // OpenGL keeps an error until it is asked for, so this one check covers the setup calls above,
    // including the queries in lookAtWindowBuffers.
    if (glGetError() != GL_NO_ERROR) {
      error = "OpenGL refused to set up the device";
      return false;
    }
    return true;
  }

  // --- frame
  CooperativeLevel testCooperativeLevel() override {
    // This call is what makes the device lost; drawing, clear and present only look at lost_. The
    // flag stays after the window returns, so a caller sees DeviceLost while it is minimised, then
    // DeviceNotReset until reset() succeeds, then Ok.
    if (context_->windowAway()) {
      lost_ = true;
      return CooperativeLevel::DeviceLost;
    }
    return lost_ ? CooperativeLevel::DeviceNotReset : CooperativeLevel::Ok;
  }

  // Only state is put back: programs, buffers, textures and meshes live on and need not be made
  // again. While the window is still away it returns false and changes nothing. A scene left open
  // is dropped, so beginScene works again afterwards.
  bool reset() override {
    if (context_->windowAway()) return false;
    lost_ = false;
    inScene_ = false;
    state_ = defaultDeviceState();
    // Texture and stream go together with state_, since draws read boundTexture_ and streamBuffer_
    // rather than the pointers kept there.
    boundTexture_ = 0;
    streamBuffer_ = nullptr;
    glBindTexture(GL_TEXTURE_2D, 0);
    markAllDirty();
    return true;
  }

  // Besides clearing, this is where a frame's target is picked, so the clear that opens a frame
  // belongs before beginScene. A clear inside a scene keeps the current target, so one picture is
  // not split between window and back buffer.
  void clear(uint32_t argb, float depth) override {
    if (lost_) return;
    if (!inScene_) chooseTarget();  // a frame starts: draw where it will be shown
    // glClear obeys the colour mask, and an earlier clear into the window may have left alpha
    // writes off. They must be on here for the alpha of 1 below to be stored; the alpha in `argb`
    // is not used.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(((argb >> 16) & 0xFF) / 255.0f, ((argb >> 8) & 0xFF) / 255.0f, (argb & 0xFF) / 255.0f, 1.0f);
    glClearDepth(depth);
    glClear(GL_COLOR_BUFFER_BIT | (depthBuffer_ != 0 ? GL_DEPTH_BUFFER_BIT : 0));
    // Like the back buffer, the window keeps no alpha of its own: a destination alpha reads as 1.
    if (direct_ && windowAlpha_) glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
  }

  // Scenes do not nest: a second beginScene returns false and leaves the open one as it is. Draws
  // are dropped unless a scene is open.
  bool beginScene() override {
    if (inScene_) return false;
    inScene_ = true;
    return true;
  }

  bool endScene() override {
    if (!inScene_) return false;
    inScene_ = false;
    return true;
  }

  // Refused inside a scene and while the device is lost; the window is then not swapped and the
  // size noted for chooseTarget stays as it was.
  bool present() override {
    if (inScene_ || lost_) return false;
    if (context_->window() == nullptr) {
      glFinish();  // off screen, a frame is done when it is drawn
      return true;
    }
    int ww = 0, wh = 0;
    context_->drawableSize(ww, wh);
    // Noted on both ways out, direct or copied, because chooseTarget trusts the window's buffers
    // only when their size matches the one seen here.
    shownWidth_ = ww, shownHeight_ = wh;
    if (direct_) {
      context_->swapBuffers();  // drawn in the window already
      return true;
    }
    PixelRect r = letterbox(params_.backBufferWidth, params_.backBufferHeight, ww, wh);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Black bars where the picture leaves room; none to clear when it covers the window.
    if (r.x > 0 || r.y > 0 || r.width < ww || r.height < wh) {
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    bool sameSize = r.width == params_.backBufferWidth && r.height == params_.backBufferHeight;
    // Only colour is copied, as depth has no use once the frame is done. At equal size nearest
    // filtering copies pixel for pixel; linear is for a scaled picture.
    glBlitFramebuffer(0, 0, params_.backBufferWidth, params_.backBufferHeight, r.x, r.y, r.x + r.width, r.y + r.height,
                      GL_COLOR_BUFFER_BIT, sameSize ? GL_NEAREST : GL_LINEAR);
    context_->swapBuffers();
    // The copy left the window as the draw target, so the off-screen buffer is bound again for
    // whatever comes before the next clear.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return true;
  }

  int backBufferWidth() const override { return params_.backBufferWidth; }
  int backBufferHeight() const override { return params_.backBufferHeight; }

  // --- state
  bool setRenderState(RenderState state, uint32_t value) override {
    // A refused value leaves both state_ and the dirty flag untouched. pathFor reads state_ at
    // each draw, so a change here can also switch the program.
    if (!state_.set(state, value)) return false;
    pipelineDirty_ = true;
    return true;
  }

  bool setTextureStageState(int stage, TextureStageState state, uint32_t value) override {
    if (!state_.set(stage, state, value)) return false;
    stageDirty_ = true;
    return true;
  }

  bool setTransform(TransformKind kind, const Matrix& matrix) override {
    if (!state_.setTransform(kind, matrix)) return false;
    transformDirty_ = true;
    return true;
  }

  // Material colours are uniforms sent along with the render states, which is why they share
  // pipelineDirty_.
  void setMaterial(const Material& material) override {
    state_.material = material;
    pipelineDirty_ = true;
  }

  // Takes effect at once and needs no dirty flag: prepareDraw compares boundTexture_ at each draw.
  // A null pointer, or a texture that is not a GlTexture, casts to null and means no texture. The
  // device does not own the texture.
  void setTexture(int stage, const Texture* texture) override {
    if (stage != 0) return;
    const auto* gl = dynamic_cast<const GlTexture*>(texture);
    state_.texture = gl;
    boundTexture_ = gl != nullptr ? gl->name() : 0;
    glBindTexture(GL_TEXTURE_2D, boundTexture_);
  }

  void setVertexFormat(VertexFormat format) override { state_.vertexFormat = format; }

  // --- drawing
  void drawPrimitiveUp(PrimitiveType type, uint32_t primitiveCount, const void* vertices, uint32_t stride) override {
    VertexLayout layout = layoutOf(state_.vertexFormat);
    // A stride larger than the layout is fine, as the extra bytes are skipped; a smaller one would
    // make vertices overlap, so nothing is drawn.
    if (!canDraw() || vertices == nullptr || primitiveCount == 0 || layout.size == 0 || stride < layout.size) return;
    const uint32_t count = vertexCountOf(type, primitiveCount);
    const auto bytes = static_cast<GLsizeiptr>(count) * stride;
    glBindBuffer(GL_ARRAY_BUFFER, stream_);
    // Draws are appended to one buffer, so data the GPU may still be reading is not overwritten. A
    // draw larger than the whole buffer enlarges it for good. One that merely does not fit in the
    // rest gets fresh storage of the same size: at offset 4,194,240 a 96-byte draw would end at
    // 4,194,336, past 4,194,304, so it goes to offset 0.
    if (bytes > streamSize_) {
      streamSize_ = bytes;
      glBufferData(GL_ARRAY_BUFFER, streamSize_, nullptr, GL_STREAM_DRAW);
      streamOffset_ = 0;
    } else if (streamOffset_ + bytes > streamSize_) {
      glBufferData(GL_ARRAY_BUFFER, streamSize_, nullptr, GL_STREAM_DRAW);  // a fresh buffer, no waiting
      streamOffset_ = 0;
    }
    glBufferSubData(GL_ARRAY_BUFFER, streamOffset_, bytes, vertices);
    // The offset goes into the attribute pointers and the draw starts at vertex 0, because the
    // offset need not be a multiple of this draw's stride.
    bindAttributes(layout, stride, streamOffset_, layout.hasDiffuse);
    // Rounds up to the next multiple of 16 for the following draw: three 28-byte vertices take 84
    // bytes and move the offset by 96. It must come after bindAttributes, which still needs this
    // draw's offset.
    streamOffset_ += (bytes + 15) & ~GLsizeiptr{15};
    prepareDraw(layout.pretransformed, layout.hasDiffuse);
    glDrawArrays(primitiveMode(type), 0, static_cast<GLsizei>(count));
  }

  // The format is not kept: how the bytes are read is settled at draw time by setVertexFormat and
  // the stream's stride.
  std::unique_ptr<VertexBuffer> createVertexBuffer(uint32_t bytes, VertexFormat) override {
    return std::make_unique<GlVertexBuffer>(lifetime_, bytes);
  }

  // Only stream 0 exists. The cast pointer is kept so that drawPrimitive need not cast again;
  // null, or a buffer of another kind, leaves no source and later draws do nothing.
  void setStreamSource(int stream, const VertexBuffer* buffer, uint32_t stride) override {
    if (stream != 0) return;
    streamBuffer_ = dynamic_cast<const GlVertexBuffer*>(buffer);
    state_.streamSource = streamBuffer_;
    state_.streamStride = stride;
  }

  void drawPrimitive(PrimitiveType type, uint32_t startVertex, uint32_t primitiveCount) override {
    VertexLayout layout = layoutOf(state_.vertexFormat);
    const uint64_t stride = state_.streamStride;
    if (!canDraw() || streamBuffer_ == nullptr || streamBuffer_->locked() || primitiveCount == 0 || layout.size == 0 ||
        stride < layout.size)
      return;
    const uint32_t count = vertexCountOf(type, primitiveCount);
    // A draw reaching past the end is dropped whole, not shortened. With start vertex 4, six
    // vertices and a stride of 28, the buffer must hold 10 * 28 = 280 bytes. The sum is made in 64
    // bits, as a start vertex near the 32-bit limit would otherwise wrap round to a small number.
    if ((uint64_t{startVertex} + count) * stride > streamBuffer_->size()) return;
    glBindBuffer(GL_ARRAY_BUFFER, streamBuffer_->name());
    bindAttributes(layout, static_cast<uint32_t>(stride), 0, layout.hasDiffuse);
    prepareDraw(layout.pretransformed, layout.hasDiffuse);
    glDrawArrays(primitiveMode(type), static_cast<GLint>(startVertex), static_cast<GLsizei>(count));
  }

  // --- resources
  std::unique_ptr<Texture> createTexture(const Image& image, std::optional<uint32_t> colorKey) override {
    // The pixel data must be exactly four bytes a pixel, for example 8192 bytes for 64 x 32;
    // anything else gives no texture.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4)
      return nullptr;
    // The colour key rewrites pixels, so it works on a copy and the caller's image stays as it
    // was.
    Image keyed = image;
    if (colorKey) applyColorKey(keyed, *colorKey);
    auto texture = std::make_unique<GlTexture>(lifetime_, keyed);
    // prepareDraw does not bind textures, so the one set by setTexture is put back here; otherwise
    // the next draw could sample the texture just made.
    glBindTexture(GL_TEXTURE_2D, boundTexture_);
    return texture;
  }

  std::unique_ptr<Mesh> createMesh(const MeshData& data) override {
    auto mesh = std::make_unique<GlMesh>(lifetime_, data);
    return mesh;
  }

  void drawSubset(const Mesh& mesh, uint32_t subset) override {
    // Drawing a mesh sets the device to the mesh's vertex format, as the mesh draw does.
    state_.vertexFormat = MeshVertexFormat;
    const auto* gl = dynamic_cast<const GlMesh*>(&mesh);
    if (!canDraw() || gl == nullptr || subset >= gl->subsetCount()) return;
    const MeshSubset& range = gl->subset(subset);
    if (range.indexCount == 0) return;
    VertexLayout layout = layoutOf(MeshVertexFormat);
    glBindBuffer(GL_ARRAY_BUFFER, gl->vertexBuffer());
    // The index buffer binding is kept in the vertex array object, which all draws share, so it is
    // set anew for each mesh draw.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl->indexBuffer());
    bindAttributes(layout, sizeof(MeshVertex), 0, gl->hasVertexColors());
    prepareDraw(false, gl->hasVertexColors());
    // With a buffer bound, the last argument is a byte offset, not an address: a subset starting
    // at index 36 begins at byte 36 * 4 = 144.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<uintptr_t>(range.firstIndex) * sizeof(uint32_t)));
  }

  void finish() override { glFinish(); }

  std::optional<Image> readBackBuffer() override {
    // Drawn into the window, the picture is in its back buffer. Once swapped that holds
    // nothing defined on most drivers (the game reads it before its present); Mesa's
    // software rasteriser copies at a swap and keeps it.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, direct_ ? 0 : framebuffer_);
    if (direct_) glReadBuffer(GL_BACK);
    return readPixelsTopDown(params_.backBufferWidth, params_.backBufferHeight);
  }

 private:
  // Whether the window's own buffers can stand in for the back buffer: a depth buffer of
  // the same precision as the off-screen one (or none wanted), and whether it has alpha.
  void lookAtWindowBuffers() {
    // The queries below look at the bound framebuffer, so the window's is bound for them and the
    // off-screen one put back at the end.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint depthType = GL_NONE, depthBits = 0, alphaBits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &depthType);
    // Asking for the size of a depth buffer that is not there is an OpenGL error, and init would
    // take it for a failed setup.
    if (depthType != GL_NONE)
      glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depthBits);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK_LEFT, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE,
                                          &alphaBits);
    directPossible_ = params_.enableAutoDepthStencil ? depthBits == 24 : true;
    windowAlpha_ = alphaBits > 0;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  }

  // The window when it has the back buffer's size, so that nothing needs copying at the
  // present; the off-screen back buffer otherwise (full screen, a resized window). The
  // window's buffers take a new size only at a swap, so the size must have held since
  // the last present.
  void chooseTarget() {
    // The noted size starts at 0 x 0, so a window's first frame goes off screen and its present
    // records the size; from the second frame on a matching window is drawn into directly. After a
    // resize away and back, one more off-screen frame passes first. Without a window
    // directPossible_ stays false.
    int ww = 0, wh = 0;
    if (directPossible_) context_->drawableSize(ww, wh);
    direct_ = directPossible_ && ww == params_.backBufferWidth && wh == params_.backBufferHeight && ww == shownWidth_ &&
              wh == shownHeight_;
    glBindFramebuffer(GL_FRAMEBUFFER, direct_ ? 0 : framebuffer_);
  }

  bool canDraw() const { return inScene_ && !lost_; }

  // Needed whenever the program in use may hold other values than state_: after init, a reset or a
  // change of program. The last three flags are compared with 0 or 1, so -1 forces each to be
  // sent.
  void markAllDirty() {
    pipelineDirty_ = stageDirty_ = transformDirty_ = true;
    lastPretransformed_ = lastHasColor_ = lastHasTexture_ = -1;
  }

  // The vertex buffer must already be bound to GL_ARRAY_BUFFER, because each pointer call records
  // the buffer bound at that moment. `useColor` must match the hasColor given to prepareDraw,
  // which tells the shader whether the colour attribute means anything.
  void bindAttributes(const VertexLayout& layout, uint32_t stride, GLsizeiptr base, bool useColor) {
    auto at = [base](uint32_t offset) { return reinterpret_cast<const void*>(base + offset); };
    glEnableVertexAttribArray(AttribPosition);
    // Pretransformed positions carry rhw as a fourth float; the others have x, y and z, and OpenGL
    // fills in w as 1.
    glVertexAttribPointer(AttribPosition, layout.pretransformed ? 4 : 3, GL_FLOAT, GL_FALSE,
                          static_cast<GLsizei>(stride), at(0));
    if (useColor) {
      glEnableVertexAttribArray(AttribColor);
      // ARGB in a little-endian 32-bit word: the bytes are B, G, R, A.
      glVertexAttribPointer(AttribColor, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, static_cast<GLsizei>(stride),
                            at(layout.diffuseOffset));
    } else {
      glDisableVertexAttribArray(AttribColor);
    }
    if (layout.hasTexCoord) {
      glEnableVertexAttribArray(AttribTexCoord);
      glVertexAttribPointer(AttribTexCoord, 2, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                            at(layout.texCoordOffset));
    } else {
      // The array may still be enabled from an earlier draw with a different layout, so it is
      // switched off and one constant coordinate serves every vertex.
      glDisableVertexAttribArray(AttribTexCoord);
      glVertexAttrib2f(AttribTexCoord, 0.0f, 0.0f);
    }
  }

  // The quickest program that gives the device state's pixels.
  FragmentPath pathFor() const {
    auto is = [this](auto state, auto value) { return state_.get(state) == static_cast<uint32_t>(value); };
    auto textureOnce = [this](TextureStageState a, TextureStageState b) {
      const bool first = state_.get(a) == static_cast<uint32_t>(TextureArg::Texture);
      const bool second = state_.get(b) == static_cast<uint32_t>(TextureArg::Texture);
      return first != second;  // texture x diffuse, in either order
    };
    // The quick programs fit one combination only: texture times diffuse for both colour and
    // alpha, with an alpha test that drops pixels of alpha 0. Any other setting falls back to the
    // general program, as do the default states, where the alpha test is off. Texture in both
    // arguments, or in neither, fails textureOnce.
    const bool modulate = state_.get(RenderState::AlphaTestEnable) != 0 &&
                          is(RenderState::AlphaFunc, Compare::Greater) && state_.get(RenderState::AlphaRef) == 0 &&
                          is(TextureStageState::ColorOp, TextureOp::Modulate) &&
                          is(TextureStageState::AlphaOp, TextureOp::Modulate) &&
                          textureOnce(TextureStageState::ColorArg1, TextureStageState::ColorArg2) &&
                          textureOnce(TextureStageState::AlphaArg1, TextureStageState::AlphaArg2);
    if (!modulate) return FragmentPath::General;
    return boundTexture_ != 0 ? FragmentPath::ModulateTextured : FragmentPath::ModulateUntextured;
  }

  // Brings OpenGL's state and the program's uniforms up to the device state.
  void prepareDraw(bool pretransformed, bool hasColor) {
    // Runs at every draw, since any state change may alter the path. A program keeps the uniforms
    // from its last use, which may be many changes old, so after a switch everything is sent
    // again.
    if (const FragmentPath path = pathFor(); path != path_) {
      path_ = path;
      glUseProgram(programs_[static_cast<int>(path)].program);
      markAllDirty();  // the uniforms of the program now in use
    }
    const GlProgram& p = programs_[static_cast<int>(path_)];
    if (pipelineDirty_) {
      pipelineDirty_ = false;
      if (state_.get(RenderState::ZEnable) != 0)
        glEnable(GL_DEPTH_TEST);
      else
        glDisable(GL_DEPTH_TEST);
      if (state_.get(RenderState::AlphaBlendEnable) != 0)
        glEnable(GL_BLEND);
      else
        glDisable(GL_BLEND);
      glBlendFunc(blendFactor(state_.get(RenderState::SrcBlend)), blendFactor(state_.get(RenderState::DestBlend)));
      // Front faces are the clockwise ones, as set in init, so culling clockwise drops GL_FRONT
      // and culling counter-clockwise drops GL_BACK.
      switch (static_cast<Cull>(state_.get(RenderState::CullMode))) {
        case Cull::None: glDisable(GL_CULL_FACE); break;
        case Cull::Clockwise:
          glEnable(GL_CULL_FACE);
          glCullFace(GL_FRONT);
          break;
        case Cull::CounterClockwise:
          glEnable(GL_CULL_FACE);
          glCullFace(GL_BACK);
          break;
      }
      glUniform1i(p.alphaTest, state_.get(RenderState::AlphaTestEnable) != 0);
      glUniform1i(p.alphaFunc, static_cast<GLint>(state_.get(RenderState::AlphaFunc)));
      glUniform1i(p.alphaRef, static_cast<GLint>(state_.get(RenderState::AlphaRef)));
      glUniform1i(p.flatShading, static_cast<Shade>(state_.get(RenderState::ShadeMode)) == Shade::Flat);
      glUniform1i(p.lighting, state_.get(RenderState::Lighting) != 0);
      uniformColor(p.ambient, state_.get(RenderState::Ambient));
      uniformColor(p.materialDiffuse, state_.material.diffuse);
      uniformColor(p.materialAmbient, state_.material.ambient);
      uniformColor(p.materialEmissive, state_.material.emissive);
    }
    if (stageDirty_) {
      stageDirty_ = false;
      glUniform1i(p.colorOp, static_cast<GLint>(state_.get(TextureStageState::ColorOp)));
      glUniform1i(p.colorArg1, static_cast<GLint>(state_.get(TextureStageState::ColorArg1)));
      glUniform1i(p.colorArg2, static_cast<GLint>(state_.get(TextureStageState::ColorArg2)));
      glUniform1i(p.alphaOp, static_cast<GLint>(state_.get(TextureStageState::AlphaOp)));
      glUniform1i(p.alphaArg1, static_cast<GLint>(state_.get(TextureStageState::AlphaArg1)));
      glUniform1i(p.alphaArg2, static_cast<GLint>(state_.get(TextureStageState::AlphaArg2)));
      glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, filterOf(state_.get(TextureStageState::MagFilter)));
      glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, filterOf(state_.get(TextureStageState::MinFilter)));
      glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_S, addressOf(state_.get(TextureStageState::AddressU)));
      glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_T, addressOf(state_.get(TextureStageState::AddressV)));
    }
    if (transformDirty_) {
      transformDirty_ = false;
      // The product is built here once, however many of the three matrices changed since the last
      // draw. It goes out in memory order, without a transpose.
      Matrix m = state_.world * state_.view * state_.projection;
      glUniformMatrix4fv(p.worldViewProj, 1, GL_FALSE, &m.m[0][0]);
    }
    // These three depend on the draw or the bound texture rather than on state_, so they are
    // compared with the value last sent instead of using a dirty flag. The assignment inside the
    // call records the new value.
    if (int v = pretransformed; v != lastPretransformed_) glUniform1i(p.pretransformed, lastPretransformed_ = v);
    if (int v = hasColor; v != lastHasColor_) glUniform1i(p.hasColor, lastHasColor_ = v);
    if (int v = boundTexture_ != 0; v != lastHasTexture_) glUniform1i(p.hasTexture, lastHasTexture_ = v);
  }

  // Declared first and so destroyed last, after the members that may still rely on a current
  // context.
  std::unique_ptr<GlContext> context_;
  std::shared_ptr<const bool> lifetime_ = std::make_shared<const bool>(true);
  PresentParameters params_;
  GlProgram programs_[FragmentPathCount];
  FragmentPath path_ = FragmentPath::General;
  GLuint framebuffer_ = 0, colorBuffer_ = 0, depthBuffer_ = 0, vao_ = 0, stream_ = 0, sampler_ = 0;
  GLsizeiptr streamSize_ = 0, streamOffset_ = 0;
  GLuint boundTexture_ = 0;
  const GlVertexBuffer* streamBuffer_ = nullptr;
  DeviceState state_;
  bool inScene_ = false, lost_ = false;
  bool directPossible_ = false, windowAlpha_ = false;
  bool direct_ = false;                   // this frame is drawn straight into the window
  int shownWidth_ = 0, shownHeight_ = 0;  // the window's size at the last present
  bool pipelineDirty_ = true, stageDirty_ = true, transformDirty_ = true;
  int lastPretransformed_ = -1, lastHasColor_ = -1, lastHasTexture_ = -1;
};

}  // namespace

// Takes the context over for good: when init fails, the half-made device is destroyed on return
// and the context with it, so a caller that wants to try again must make a new one.
std::unique_ptr<Device> createGlDevice(std::unique_ptr<GlContext> context, const PresentParameters& params, bool vsync,
                                       std::string& error) {
  if (context == nullptr) {
    error = "no OpenGL context";
    return nullptr;
  }
  auto device = std::make_unique<GlDevice>(std::move(context), params);
  if (!device->init(vsync, error)) return nullptr;
  return device;
}

}  // namespace sys
