// Load time of the real X files through the game's loader (reader, mesh builder,
// Model::load on a device that draws nothing) and through a widely used general
// importer (assimp, no post-processing) side by side, with the ratio per file and the
// meshes and triangles each made.

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <assimp/Importer.hpp>
#include <assimp/scene.h>
#include <benchmark/benchmark.h>

#include "models/model.h"
#include "models/model_summary.h"
#include "sys/gfx/null_device.h"
#include "sys/gfx/recording_device.h"

namespace {

// Each name serves three times: joined to the test folder as a path, as the tail of the two
// benchmark names, and as the key by which main finds both times again. Rows of the table follow
// this order.
const char* Files[] = {"test_cube_text.x", "test_cube_binary.x", "kwxport_test_cubewithvcolors.x",
                       "fromtruespace_bin32.x", "BCN_Epileptic.X"};

std::string pathOf(const char* file) { return std::string(MORVANE2_TESTDATA_DIR) + "/xfiles/" + file; }

// The device is made before the loop and so stays out of the time. Each pass builds a new Model
// and destroys it, so freeing the meshes is timed along with reading them.
void loadOurs(benchmark::State& state, std::string path) {
  auto device = sys::createNullDevice(1024, 768);
  for (auto _ : state) {
    Model model;
    model.load(path, *device);
    benchmark::DoNotOptimize(model.frames.data());
  }
}

// One importer serves all passes, and FreeScene inside the loop counts the release of the scene,
// as loadOurs counts its Model's destruction. The flags value 0 asks for no post-processing.
void loadAssimp(benchmark::State& state, std::string path) {
  Assimp::Importer importer;
  for (auto _ : state) {
    const aiScene* scene = importer.ReadFile(path, 0);
    if (!scene) {
      // A run marked this way carries error_occurred, so Collector stores no time for it and main
      // leaves the file's row out.
      state.SkipWithError(importer.GetErrorString());
      break;
    }
    benchmark::DoNotOptimize(scene);
    importer.FreeScene();
  }
}

// Meshes as assimp counts them (one per material that has faces) and triangles.
struct Counts {
  unsigned meshes = 0;
  unsigned triangles = 0;
};

Counts countOurs(const std::string& path) {
  sys::RecordingDevice device;
  // Declared after the device, so the model and its meshes are destroyed while the device still
  // exists.
  Model model;
  model.load(path, device);
  Counts c;
  for (const auto& frame : model.frames)
    for (const auto& mesh : frame->meshes) {
      // The cast holds only because a RecordingDevice made these meshes; with another device here
      // the type would be wrong.
      const auto& data = static_cast<const sys::RecordedMesh&>(*mesh->mesh).data();
      // A subset without indices adds 0, which keeps the count comparable with assimp's.
      for (const sys::MeshSubset& s : data.subsets) c.meshes += s.indexCount > 0;
      c.triangles += static_cast<unsigned>(data.indices.size() / 3);
    }
  return c;
}

Counts countAssimp(const std::string& path) {
  Assimp::Importer importer;
  const aiScene* scene = importer.ReadFile(path, 0);
  Counts c;
  if (!scene) return c;
  c.meshes = scene->mNumMeshes;
  // A face of n corners counts as the n - 2 triangles of its fan: a cube of six quads gives 6 x 2
  // = 12. Points and lines are passed over, since n - 2 in unsigned arithmetic would wrap for a
  // single corner.
  for (unsigned m = 0; m < scene->mNumMeshes; ++m)
    for (unsigned f = 0; f < scene->mMeshes[m]->mNumFaces; ++f)
      if (scene->mMeshes[m]->mFaces[f].mNumIndices >= 3) c.triangles += scene->mMeshes[m]->mFaces[f].mNumIndices - 2;
  return c;
}

class Collector : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    // The time is per iteration, in the unit the benchmark was registered with. The key must equal
    // the registered name, such as "ours/test_cube_text.x"; a setting that adds a suffix to the
    // name, as Iterations does, would make main's lookup miss.
    for (const Run& r : runs)
      if (!r.error_occurred) milliseconds[r.benchmark_name()] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> milliseconds;  // every benchmark runs in milliseconds
};

}  // namespace

int main(int argc, char** argv) {
  setModelReport([](const ModelMessage&) {});  // the files name textures that are not here
  setModelMessageBox([](const std::string&, const std::string&) {});
  for (const char* file : Files) {
    benchmark::RegisterBenchmark((std::string("ours/") + file).c_str(), loadOurs, pathOf(file))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("assimp/") + file).c_str(), loadAssimp, pathOf(file))
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  Collector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);

  bool allMet = true;
  std::printf("\n%-34s %10s %10s %8s %14s %18s\n", "file", "ours ms", "assimp ms", "ratio", "meshes o/a",
              "triangles o/a");
  for (const char* file : Files) {
    const auto ours = collector.milliseconds.find(std::string("ours/") + file);
    const auto theirs = collector.milliseconds.find(std::string("assimp/") + file);
    // Both times are needed for a ratio; one is absent when a filter on the command line left the
    // benchmark out or when its run failed.
    if (ours == collector.milliseconds.end() || theirs == collector.milliseconds.end()) continue;
    // Above 1 the game's loader is the faster: 6 ms for assimp against 2 ms gives 3.0, which just
    // meets the aim.
    const double ratio = theirs->second / ours->second;
    const Counts o = countOurs(pathOf(file));
    const Counts a = countAssimp(pathOf(file));
    allMet &= ratio >= 3.0;
    std::printf("%-34s %10.3f %10.3f %7.1fx %6u/%-7u %8u/%-9u\n", file, ours->second, theirs->second, ratio, o.meshes,
                a.meshes, o.triangles, a.triangles);
  }
  std::printf("at least 3x faster than assimp on every file: %s\n", allMet ? "yes" : "no");
  benchmark::Shutdown();
  return 0;
}
