// modelgen OUTDIR [--only STEM...] [--preview DIR [--close-ups T,T,...]]
// Builds every model of the game and writes OUTDIR/<stem>.x with the textures it names
// (x/<stem>.png, named relative to the game's working directory, whose x/ OUTDIR is).
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "build_model.h"
#include "catalog.h"
#include "preview.h"
#include "xwriter.h"

namespace {

bool writeText(const std::filesystem::path& path, const std::string& text) {
  // Written beside the target and renamed over it, so a reader never sees half a file.
  std::filesystem::path temp = path;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary);
    if (!out) return false;
    out << text;
    if (!out) return false;
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: modelgen OUTDIR [--only STEM...] [--preview DIR]\n");
    return 2;
  }
  std::filesystem::path outDir = argv[1];
  std::vector<std::string> only;
  std::filesystem::path previewDir;
  std::vector<float> closeUps;
  for (int i = 2; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--preview" && i + 1 < argc) {
      previewDir = argv[++i];
    } else if (arg == "--close-ups" && i + 1 < argc) {
      for (std::string list = argv[++i]; !list.empty();) {
        size_t comma = list.find(',');
        closeUps.push_back(std::stof(list.substr(0, comma)));
        list = comma == std::string::npos ? "" : list.substr(comma + 1);
      }
    } else if (arg == "--only") {
      while (i + 1 < argc && argv[i + 1][0] != '-') only.push_back(argv[++i]);
    } else {
      std::fprintf(stderr, "modelgen: unknown argument %s\n", arg.c_str());
      return 2;
    }
  }
  std::error_code ec;
  std::filesystem::create_directories(outDir, ec);
  if (!previewDir.empty()) std::filesystem::create_directories(previewDir, ec);
  int failures = 0;
  for (const auto& entry : modelgen::catalog()) {
    if (!only.empty() && std::find(only.begin(), only.end(), entry.stem) == only.end()) continue;
    auto start = std::chrono::steady_clock::now();
    modelgen::ModelSpec spec = entry.make();
    modelgen::BuiltModel model = modelgen::buildModel(spec);
    bool ok = writeText(outDir / (entry.stem + ".x"), modelgen::writeXFile(model));
    for (const auto& texture : model.textures) {
      std::filesystem::path file = outDir / std::filesystem::path(texture.fileName).filename();
      ok = ok && sys::writePng(file.string(), texture.image);
    }
    if (!ok) {
      std::fprintf(stderr, "modelgen: could not write %s into %s\n", entry.stem.c_str(), outDir.c_str());
      ++failures;
      continue;
    }
    if (!previewDir.empty()) modelgen::writePreview(model, spec, previewDir / (entry.stem + ".png"));
    if (!previewDir.empty() && !closeUps.empty())
      modelgen::writeCloseUps(model, spec, closeUps, previewDir / (entry.stem + "_close.png"));
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("%-9s frames=%zu triangles=%d ms=%.0f\n", entry.stem.c_str(), model.frames.size(),
                model.triangles(), ms);
  }
  return failures == 0 ? 0 : 1;
}
