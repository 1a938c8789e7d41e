// modelgen OUTDIR [--only STEM...] [--preview DIR [--close-ups T,T,...]]
// Builds every model of the game and writes OUTDIR/<stem>.x with the textures it names
// (x/<stem>.png, named relative to the game's working directory, whose x/ OUTDIR is).
// The models are built side by side on a few threads; each one's output depends only on
// its own description, so every run writes the same bytes.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "build_model.h"
#include "catalog.h"
#include "preview.h"
#include "xwriter.h"

namespace {

bool writeText(const std::filesystem::path& path, const std::string& text) {
  // Written beside the target and renamed over it, so a reader never sees half a file.
  std::filesystem::path temp = path;
  // The suffix is appended, not swapped in ("a.x" becomes "a.x.tmp"), which keeps the temporary
  // file in the target's directory.
  temp += ".tmp";
  {
    // The stream lives in its own block so that it is flushed and closed before the rename.
    std::ofstream out(temp, std::ios::binary);
    if (!out) return false;
    out << text;
    if (!out) return false;
  }
  std::error_code ec;
  // The error_code overload reports failure through the return value; an exception escaping from a
  // worker thread would end the whole program.
  std::filesystem::rename(temp, path, ec);
  return !ec;
}

bool writeImage(const std::filesystem::path& path, const sys::Image& image) {
  std::filesystem::path temp = path;
  temp += ".tmp";
  if (!sys::writePng(temp.string(), image)) return false;
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  return !ec;
}

struct Options {
  std::filesystem::path outDir;
  std::vector<std::string> only;
  std::filesystem::path previewDir;
  std::vector<float> closeUps;
  bool verbose = false;  // a line per model: frames, triangles, time
};

// A slot that keeps done == false belongs to an entry that --only left out, which main tells apart
// from one that failed.
struct Result {
  bool done = false;
  bool ok = false;
  size_t frames = 0;
  int triangles = 0;
  double ms = 0;
};

Result make(const modelgen::CatalogEntry& entry, const Options& o) {
  Result r;
  r.done = true;
  auto start = std::chrono::steady_clock::now();
  modelgen::ModelSpec spec = entry.make();
  modelgen::BuiltModel model = modelgen::buildModel(spec);
  r.ok = writeText(o.outDir / (entry.stem + ".x"), modelgen::writeXFile(model));
  for (const auto& texture : model.textures)
    r.ok = r.ok && writeImage(o.outDir / std::filesystem::path(texture.fileName).filename(), texture.image);
  if (r.ok && !o.previewDir.empty()) {
    modelgen::writePreview(model, spec, o.previewDir / (entry.stem + ".png"));
    if (!o.closeUps.empty())
      modelgen::writeCloseUps(model, spec, o.closeUps, o.previewDir / (entry.stem + "_close.png"));
  }
  r.frames = model.frames.size();
  r.triangles = model.triangles();
  r.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: modelgen OUTDIR [--only STEM...] [--preview DIR [--close-ups T,T,...]] [--verbose]\n");
    return 2;
  }
  Options o;
  o.outDir = argv[1];
  for (int i = 2; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--preview" && i + 1 < argc) {
      o.previewDir = argv[++i];
    } else if (arg == "--close-ups" && i + 1 < argc) {
      for (std::string list = argv[++i]; !list.empty();) {
        size_t comma = list.find(',');
        o.closeUps.push_back(std::stof(list.substr(0, comma)));
        list = comma == std::string::npos ? "" : list.substr(comma + 1);
      }
    } else if (arg == "--verbose") {
      o.verbose = true;
    } else if (arg == "--only") {
      while (i + 1 < argc && argv[i + 1][0] != '-') o.only.push_back(argv[++i]);
    } else {
      std::fprintf(stderr, "modelgen: unknown argument %s\n", arg.c_str());
      return 2;
    }
  }
  std::error_code ec;
  std::filesystem::create_directories(o.outDir, ec);
  if (!o.previewDir.empty()) std::filesystem::create_directories(o.previewDir, ec);

  const auto& entries = modelgen::catalog();
  std::vector<Result> results(entries.size());
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t i; (i = next++) < entries.size();) {
      if (!o.only.empty() && std::find(o.only.begin(), o.only.end(), entries[i].stem) == o.only.end()) continue;
      results[i] = make(entries[i], o);
    }
  };
  unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);
  for (auto& t : pool) t.join();

  int failures = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    const Result& r = results[i];
    if (!r.done) continue;
    if (!r.ok) {
      std::fprintf(stderr, "modelgen: could not write %s into %s\n", entries[i].stem.c_str(), o.outDir.c_str());
      ++failures;
      continue;
    }
    if (o.verbose)
      std::printf("%-9s frames=%zu triangles=%d ms=%.0f\n", entries[i].stem.c_str(), r.frames, r.triangles, r.ms);
  }
  return failures == 0 ? 0 : 1;
}
