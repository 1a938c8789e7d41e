// modelsheet OUTDIR [--only STEM...]
// Draws every model of the game with the game's own render device, off screen (no
// window or display needed), and writes OUTDIR/<stem>.png for each. The models are read
// from the game's data folder as the game reads them.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "catalog.h"
#include "core/angle_tables.h"
#include "core/settings.h"
#include "model_sheet.h"
#include "platform/render_device.h"
#include "sys/window/window_system.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: modelsheet OUTDIR [--only STEM...]\n");
    return 2;
  }
  std::filesystem::path outDir = std::filesystem::absolute(argv[1]);
  std::vector<std::string> only;
  for (int i = 2; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--only") {
      while (i + 1 < argc && argv[i + 1][0] != '-') only.push_back(argv[++i]);
    } else {
      std::fprintf(stderr, "modelsheet: unknown argument %s\n", arg.c_str());
      return 2;
    }
  }
  std::error_code ec;
  std::filesystem::create_directories(outDir, ec);
  angleTables.build();
  auto windows = sys::createHeadlessWindowSystem();
  windows->createWindow("modelsheet");
  RenderDevice renderer;
  Settings chosen;
  if (!renderer.create(*windows, chosen, DeviceKind::Offscreen, true)) {
    std::fprintf(stderr, "modelsheet: no off-screen OpenGL device\n");
    return 1;
  }
  // Models and the textures they name are found from the game's working directory.
  std::filesystem::current_path(MORVANE2_DATA_DIR, ec);
  if (ec) {
    std::fprintf(stderr, "modelsheet: no data folder at %s\n", MORVANE2_DATA_DIR);
    return 1;
  }
  int failures = 0;
  for (const auto& entry : modelgen::catalog()) {
    if (!only.empty() && std::find(only.begin(), only.end(), entry.stem) == only.end()) continue;
    sys::Image sheet = renderModelSheet(renderer, entry.make());
    std::filesystem::path file = outDir / (entry.stem + ".png");
    if (!sys::writePng(file.string(), sheet)) {
      std::fprintf(stderr, "modelsheet: could not write %s\n", file.c_str());
      ++failures;
      continue;
    }
    std::printf("%s\n", file.c_str());
  }
  renderer.release();
  return failures == 0 ? 0 : 1;
}
