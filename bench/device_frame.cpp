// Frames per second of the OpenGL device off screen at 1024 x 768 (and 800 x 600), drawing a scene of
// about the play frame's size through the game's render device: the map's floor and
// wall quads from memory and from a vertex buffer, model meshes drawn subset by
// subset, translucent and additive effects, about a hundred state changes, and the HUD
// quads on top.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/settings.h"
#include "hud/screen_quads.h"
#include "models/placement.h"
#include "platform/bitmap_textures.h"
#include "platform/render_device.h"
#include "sys/gfx/device.h"
#include "sys/math/matrix.h"
#include "sys/window/window_system.h"

namespace {

constexpr uint32_t White = 0xFFFFFFFF;

struct Scene {
  std::unique_ptr<sys::WindowSystem> window = sys::createHeadlessWindowSystem();
  RenderDevice render;
  BitmapTextures textures;
  std::unique_ptr<sys::VertexBuffer> floor;
  uint32_t floorQuads = 0;
  std::vector<std::unique_ptr<sys::Mesh>> meshes;

  bool open(int resolution) {
    if (!render.create(*window, Settings{0, resolution, 0}, DeviceKind::Offscreen)) return false;
    sys::Device& d = *render.device();
    textures.load(d);
    // The floor: a 30 x 30 grid of quads as triangle lists in a vertex buffer (1800 triangles).
    std::vector<QuadVertex> grid;
    for (int z = 0; z < 30; ++z)
      for (int x = 0; x < 30; ++x) {
        float x0 = x - 15.0f, z0 = z + 2.0f;
        QuadVertex a{x0, -1, z0, White, 0, 0}, b{x0 + 1, -1, z0, White, 1, 0}, c{x0 + 1, -1, z0 + 1, White, 1, 1},
            e{x0, -1, z0 + 1, White, 0, 1};
        grid.insert(grid.end(), {a, b, c, a, c, e});
      }
    floorQuads = 900;
    floor = d.createVertexBuffer(static_cast<uint32_t>(grid.size() * sizeof(QuadVertex)), sys::QuadVertexFormat);
    std::memcpy(floor->lock(), grid.data(), grid.size() * sizeof(QuadVertex));
    floor->unlock();
    // Ten models of 240 triangles in two subsets each.
    for (int m = 0; m < 10; ++m) {
      sys::MeshData mesh;
      for (int ring = 0; ring <= 10; ++ring)
        for (int seg = 0; seg <= 12; ++seg) {
          float a = seg * 0.5236f, h = ring * 0.1f;
          mesh.vertices.push_back(
              {0.3f * std::cos(a), h, 0.3f * std::sin(a), std::cos(a), 0, std::sin(a), White, seg / 12.0f, h});
        }
      for (uint32_t ring = 0; ring < 10; ++ring)
        for (uint32_t seg = 0; seg < 12; ++seg) {
          uint32_t i = ring * 13 + seg;
          mesh.indices.insert(mesh.indices.end(), {i, i + 1, i + 14, i, i + 14, i + 13});
        }
      mesh.subsets = {{0, 360}, {360, 360}};
      meshes.push_back(d.createMesh(mesh));
    }
    return true;
  }

  void wallQuad(sys::Device& d, float x, float z) {
    QuadVertex q[4] = {
        {x, 1, z, White, 0, 0}, {x + 1, 1, z, White, 1, 0}, {x + 1, -1, z, White, 1, 1}, {x, -1, z, White, 0, 1}};
    d.drawPrimitiveUp(sys::PrimitiveType::TriangleFan, 2, q, sizeof(QuadVertex));
  }

  void frame(int n) {
    sys::Device& d = *render.device();
    render.beginFrame();
    d.setTransform(sys::TransformKind::View,
                   sys::lookAtLH({0.2f * std::sin(n * 0.01f), 1.5f, -2}, {0, 0, 8}, {0, 1, 0}));
    d.setTransform(sys::TransformKind::World, sys::Matrix::identity());
    d.setVertexFormat(sys::QuadVertexFormat);
    // The map: floor from the buffer, 400 wall quads from memory (800 triangles).
    d.setTexture(0, textures.texture(130));
    d.setStreamSource(0, floor.get(), sizeof(QuadVertex));
    d.drawPrimitive(sys::PrimitiveType::TriangleList, 0, floorQuads * 2);
    d.setTexture(0, textures.texture(129));
    for (int i = 0; i < 400; ++i) wallQuad(d, (i % 40) - 20.0f, 3.0f + (i / 40) * 3.0f);
    // Models, lit and unlit, each with its own world matrix and material.
    sys::Material material{{1, 1, 1, 1}, {0.8f, 0.8f, 0.8f, 1}, {}, {}, 0};
    for (size_t m = 0; m < meshes.size(); ++m) {
      d.setRenderState(sys::RenderState::Lighting, m % 2);
      d.setTransform(sys::TransformKind::World, sys::translation(float(m) - 5.0f, -1, 6));
      for (uint32_t s = 0; s < 2; ++s) {
        d.setMaterial(material);
        d.setTexture(0, textures.texture(s == 0 ? 131 : 141));
        d.drawSubset(*meshes[m], s);
      }
    }
    d.setRenderState(sys::RenderState::Lighting, 0u);
    d.setTransform(sys::TransformKind::World, sys::Matrix::identity());
    // Shadows, then additive and translucent effects without depth.
    d.setVertexFormat(sys::QuadVertexFormat);
    d.setTexture(0, textures.texture(135));
    d.setRenderState(sys::RenderState::SrcBlend, sys::Blend::Zero);
    d.setRenderState(sys::RenderState::DestBlend, sys::Blend::InvSrcColor);
    for (int i = 0; i < 10; ++i) wallQuad(d, i - 5.0f, 5.9f);
    d.setRenderState(sys::RenderState::ZEnable, 0u);
    for (int i = 0; i < 20; ++i) {
      d.setRenderState(sys::RenderState::SrcBlend, sys::Blend::SrcAlpha);
      d.setRenderState(sys::RenderState::DestBlend, i % 2 ? sys::Blend::One : sys::Blend::InvSrcAlpha);
      d.setTexture(0, textures.texture(133 + i % 6));
      wallQuad(d, i * 0.4f - 4, 4.0f);
    }
    // The HUD: panel, glass, digits, automap cells.
    drawScreenQuad(d, 0, 640, 512, 768, 0.4f, White, textures.texture(131));
    drawScreenQuad(d, 0, 640, 512, 768, 0.2f, 0x80FFFFFF, textures.texture(132));
    d.setTexture(0, textures.texture(140));
    for (int i = 0; i < 4; ++i) drawNumber(d, 300 + i * 48.0f, 660, 16, 32, 100 + n % 900);
    for (int i = 0; i < 60; ++i)
      drawScreenQuad(d, 800 + (i % 15) * 8.0f, 20 + (i / 15) * 8.0f, 806 + (i % 15) * 8.0f, 26 + (i / 15) * 8.0f, 0.1f,
                     0xC0FFC040, nullptr);
    d.setRenderState(sys::RenderState::ZEnable, 1u);
    d.setRenderState(sys::RenderState::SrcBlend, sys::Blend::SrcAlpha);
    d.setRenderState(sys::RenderState::DestBlend, sys::Blend::InvSrcAlpha);
    render.endFrame();
  }

  ~Scene() {
    meshes.clear();
    floor.reset();
    textures.release();
    render.release();
  }
};

void BM_PlaySizedFrame(benchmark::State& state) {
  Scene scene;
  if (!scene.open(static_cast<int>(state.range(0)))) {
    state.SkipWithError("no off-screen OpenGL device");
    return;
  }
  int n = 0;
  for (auto _ : state) scene.frame(n++);
  state.counters["fps"] = benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsRate);
}
// Argument: the resolution setting, 0 for 1024 x 768, 1 for 800 x 600.
BENCHMARK(BM_PlaySizedFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// --picture FILE writes one frame of the scene as a PNG first, for looking at it.
int main(int argc, char** argv) {
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    if (std::string(argv[i]) == "--picture" && i + 1 < argc) {
      Scene scene;
      if (!scene.open(0)) return 1;
      scene.frame(0);
      if (!scene.render.screenshot(argv[++i])) return 1;
      continue;
    }
    rest.push_back(argv[i]);
  }
  int count = static_cast<int>(rest.size());
  benchmark::Initialize(&count, rest.data());
  if (benchmark::ReportUnrecognizedArguments(count, rest.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
