// xinfo [--tree] FILE...
//
// Loads each X file the way the game does and prints one line per file:
//   FILE frames=N meshes=N vertices=N faces=N materials=N textures=N animated=N keys=N ms=T
// vertices and faces as built for drawing (faces are triangles), textures those that
// loaded (named relative to the working directory, as in the game), animated the frames
// with keys, keys all keys, ms the load time. A file that neither starts like an X file
// nor ends in .x is passed over with a note. --tree adds the frame hierarchy with
// each frame's meshes and key counts. The loader's messages go to standard error; the
// exit code is 1 when any file could not be read as it stands (a missing texture is
// only reported).

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "models/model.h"
#include "models/model_summary.h"
#include "sys/gfx/null_device.h"

namespace {

// Whether a file should be taken for a model: it starts like an X file, or its name
// says it is one (so that a damaged .x file counts as a failure, while a README found
// by a wildcard is passed over).
bool looksLikeModel(const std::string& path) {
  if (path.size() >= 2 && path[path.size() - 2] == '.' && (path.back() == 'x' || path.back() == 'X')) return true;
  char magic[4] = {};
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return true;  // the loader says why it cannot be opened
  const size_t n = std::fread(magic, 1, sizeof magic, f);
  std::fclose(f);
  return n == 4 && std::memcmp(magic, "xof ", 4) == 0;
}

int depthOf(const ModelFrame& frame) {
  int depth = 0;
  for (const ModelFrame* p = frame.parent; p; p = p->parent) ++depth;
  return depth;
}

void printTree(const Model& model) {
  for (const auto& frame : model.frames) {
    std::printf("%*s%s meshes=%zu rotation=%zu scale=%zu position=%zu\n", 2 + 2 * depthOf(*frame), "",
                frame->name.empty() ? "(unnamed)" : frame->name.c_str(), frame->meshes.size(),
                frame->rotationKeys.size(), frame->scaleKeys.size(), frame->positionKeys.size());
  }
}

}  // namespace

int main(int argc, char** argv) {
  bool tree = false;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--tree") == 0) {
      tree = true;
    } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::printf("usage: xinfo [--tree] FILE...\n");
      return 0;
    } else {
      files.emplace_back(argv[i]);
    }
  }
  if (files.empty()) {
    std::fprintf(stderr, "usage: xinfo [--tree] FILE...\n");
    return 2;
  }

  bool anyFailed = false;
  bool thisFailed = false;
  setModelReport([&](const ModelMessage& m) {
    std::fprintf(stderr, "%s\n", m.text.c_str());
    if (m.kind != ModelMessage::Kind::Texture) thisFailed = true;
  });
  setModelMessageBox([](const std::string&, const std::string&) {});  // the reason is already on standard error

  auto device = sys::createNullDevice(1024, 768);
  for (const std::string& file : files) {
    thisFailed = false;
    if (!looksLikeModel(file)) {
      std::fprintf(stderr, "%s: not an X file (passed over)\n", file.c_str());
      continue;
    }
    Model model;
    const auto start = std::chrono::steady_clock::now();
    model.load(file, *device);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const ModelSummary s = summarize(model);
    std::printf("%s frames=%u meshes=%u vertices=%u faces=%u materials=%u textures=%u animated=%u keys=%u ms=%.2f\n",
                file.c_str(), s.frames, s.meshes, s.vertices, s.faces, s.materials, s.textures, s.animated, s.keys, ms);
    if (tree) printTree(model);
    anyFailed |= thisFailed;
  }
  return anyFailed ? 1 : 0;
}
