// A recorded key script runs the same state steps, and writes the same trace, however
// fast the device draws: headless and unpaced, paced on a device that keeps up with 60
// frames a second, and paced on one that manages 20.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "app/command_line.h"
#include "app/data_folder.h"
#include "app/game_window.h"
#include "app/main_loop.h"
#include "app/model_slots.h"
#include "app/run_control.h"
#include "app/state_steps.h"
#include "core/angle_tables.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/settings.h"
#include "dungeon/map_renderer.h"
#include "platform/bitmap_textures.h"
#include "platform/keyboard.h"
#include "platform/render_device.h"
#include "platform/sound_system.h"
#include "sys/audio/recording_audio.h"
#include "sys/gfx/null_device.h"
#include "sys/input/input_system.h"
#include "sys/window/window_system.h"

namespace {

using Clock = sys::FramePacer::Clock;
using std::chrono::milliseconds;

// The time the paced runs see: it moves when the device presents and when the pacer sleeps.
Clock::time_point fakeNow{};

// A device that draws nothing and takes `presentTime` of the clock to show a frame.
class SlowDevice final : public sys::Device {
 public:
  // The work is handed to a null device, so the game sees an ordinary device and only the cost of
  // showing a frame is added.
  SlowDevice(int width, int height, milliseconds presentTime)
      : inner_(sys::createNullDevice(width, height)), presentTime_(presentTime) {}
  sys::CooperativeLevel testCooperativeLevel() override { return inner_->testCooperativeLevel(); }
  bool reset() override { return inner_->reset(); }
  void clear(uint32_t argb, float depth) override { inner_->clear(argb, depth); }
  bool beginScene() override { return inner_->beginScene(); }
  bool endScene() override { return inner_->endScene(); }
  bool present() override {
    // The whole cost of a frame is charged here, so a step whose frame is not presented adds
    // nothing to the clock through the device.
    fakeNow += presentTime_;
    return inner_->present();
  }
  int backBufferWidth() const override { return inner_->backBufferWidth(); }
  int backBufferHeight() const override { return inner_->backBufferHeight(); }
  bool setRenderState(sys::RenderState state, uint32_t value) override { return inner_->setRenderState(state, value); }
  bool setTextureStageState(int stage, sys::TextureStageState state, uint32_t value) override {
    return inner_->setTextureStageState(stage, state, value);
  }
  bool setTransform(sys::TransformKind kind, const sys::Matrix& matrix) override {
    return inner_->setTransform(kind, matrix);
  }
  void setMaterial(const sys::Material& material) override { inner_->setMaterial(material); }
  void setTexture(int stage, const sys::Texture* texture) override { inner_->setTexture(stage, texture); }
  void setVertexFormat(sys::VertexFormat format) override { inner_->setVertexFormat(format); }
  void drawPrimitiveUp(sys::PrimitiveType type, uint32_t count, const void* vertices, uint32_t stride) override {
    inner_->drawPrimitiveUp(type, count, vertices, stride);
  }
  std::unique_ptr<sys::VertexBuffer> createVertexBuffer(uint32_t bytes, sys::VertexFormat format) override {
    return inner_->createVertexBuffer(bytes, format);
  }
  void setStreamSource(int stream, const sys::VertexBuffer* buffer, uint32_t stride) override {
    inner_->setStreamSource(stream, buffer, stride);
  }
  void drawPrimitive(sys::PrimitiveType type, uint32_t start, uint32_t count) override {
    inner_->drawPrimitive(type, start, count);
  }
  std::unique_ptr<sys::Texture> createTexture(const sys::Image& image, std::optional<uint32_t> key) override {
    return inner_->createTexture(image, key);
  }
  std::unique_ptr<sys::Mesh> createMesh(const sys::MeshData& data) override { return inner_->createMesh(data); }
  void drawSubset(const sys::Mesh& mesh, uint32_t subset) override { inner_->drawSubset(mesh, subset); }

 private:
  std::unique_ptr<sys::Device> inner_;
  milliseconds presentTime_;
};

class SlowGraphics final : public sys::GraphicsSystem {
 public:
  explicit SlowGraphics(milliseconds presentTime) : presentTime_(presentTime) {}
  // The device type and vertex processing asked for are ignored, and the slow device is given
  // whatever they are.
  std::unique_ptr<sys::Device> createDevice(sys::DeviceType, sys::VertexProcessing,
                                            const sys::PresentParameters& params) override {
    return std::make_unique<SlowDevice>(params.backBufferWidth, params.backBufferHeight, presentTime_);
  }
  int displayRefreshRate() const override { return 0; }

 private:
  milliseconds presentTime_;
};

// The results of one run. The run takes place in a child process, so they reach the test through
// files and not through memory.
struct GameRun {
  std::string trace;
  RenderDevice::FrameCounts counts;
  Clock::duration elapsed{};
};

class RealTime : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number in the name keeps test processes running side by side out of each other's
    // files. A child made by fork keeps this path, so it writes where its parent will read.
    work_ = std::filesystem::temp_directory_path() / ("morvane2_real_time_" + std::to_string(::getpid()));
    std::filesystem::create_directories(work_);
    // The game's own data where it was built, so that the models pose and time as in play.
    home_ = std::filesystem::current_path();
    const std::filesystem::path data = std::filesystem::path(MORVANE2_BINARY_DIR) / "data";
    // The working folder belongs to the whole process, so TearDown has to set it back for the
    // tests that follow.
    if (std::filesystem::exists(data)) std::filesystem::current_path(data);
  }
  void TearDown() override {
    std::filesystem::current_path(home_);
    std::filesystem::remove_all(work_);
  }

  // The game as its entry point starts it, with the options of the script's "# run:" line;
  // paced on a device that takes `presentTime` a frame, or headless and unpaced without
  // one. Each run has a process of its own, so that it starts from the game's first state.
  GameRun play(const std::string& script, std::optional<milliseconds> presentTime) {
    const pid_t child = ::fork();
    if (child == 0) {
      GameRun run = playHere(script, presentTime);
      // The stream is a temporary that closes at the end of this statement. The numbers are
      // therefore on disk before _Exit, which would not flush an open stream.
      std::ofstream(work_ / "run") << run.counts.presented << ' ' << run.counts.undrawn << ' ' << run.elapsed.count();
      // The child leaves with _Exit so that it does not return into the test runner and carry on
      // with the remaining tests as a second copy.
      std::_Exit(0);
    }
    int status = 0;
    // The parent waits for the child to end before it reads the two files, which are complete only
    // then.
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the run did not finish";
    GameRun run;
    std::ifstream counts(work_ / "run");
    Clock::rep elapsed = 0;
    counts >> run.counts.presented >> run.counts.undrawn >> elapsed;
    // The child wrote the bare tick count, and both sides use the same Clock, so it can be turned
    // back without a change of unit.
    run.elapsed = Clock::duration(elapsed);
    std::ifstream trace(work_ / "trace");
    std::stringstream text;
    text << trace.rdbuf();
    run.trace = text.str();
    return run;
  }

  GameRun playHere(const std::string& script, std::optional<milliseconds> presentTime) {
    const std::string keys = std::string(MORVANE2_SOURCE_DIR) + "/tests/golden/" + script + ".keys";
    std::vector<std::string> args = {"morvane2", "--headless", "--input", keys, "--trace", (work_ / "trace").string()};
    // The script is opened here only for its option lines. A line that begins with "# run:" loses
    // those six characters, and the words left are added to the arguments as if typed after the
    // program's name.
    std::ifstream file(keys);
    for (std::string line; std::getline(file, line);)
      if (line.rfind("# run:", 0) == 0) {
        std::istringstream words(line.substr(6));
        for (std::string word; words >> word;) args.push_back(word);
      }
    // The pointers refer to the strings in args, so args must not grow or change once this list
    // has been made.
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    CommandLine options;
    std::string error;
    EXPECT_TRUE(parseCommandLine(static_cast<int>(argv.size()), argv.data(), options, error)) << error;

    GameRun run;
    {
      // The block ends the lives of the run control and the window before the function returns.
      // The child's _Exit runs no destructors, so anything still open at that point would not be
      // closed properly.
      RunControl control;
      EXPECT_TRUE(control.prepare(options, error)) << error;
      // Without a seed in the options the three runs must still draw the same random numbers, so a
      // fixed 1 is used.
      seedRandom(options.seed.value_or(1));
      std::unique_ptr<sys::WindowSystem> window = sys::createHeadlessWindowSystem();
      window->createWindow("Morvane2");
      gameWindow = window.get();
      settings = options.settings.value_or(Settings{});
      // The clock starts from zero for the run, so its reading at the end is the time elapsed.
      fakeNow = Clock::time_point{};
      if (presentTime) {
        EXPECT_TRUE(renderDevice.create(*window, settings, std::make_unique<SlowGraphics>(*presentTime), true));
        // Sleeping until a time moves the clock straight to it, so a paced run takes no real
        // waiting. The max keeps the clock from going back when a slow frame has already passed
        // the time asked for.
        renderDevice.setPacer(sys::FramePacer(
            60, [] { return fakeNow; }, [](Clock::time_point t) { fakeNow = std::max(fakeNow, t); }));
      } else {
        // This run gets no pacer and its device does not touch the clock, so its elapsed time
        // stays zero.
        EXPECT_TRUE(renderDevice.create(*window, settings, DeviceKind::Null));
      }
      EXPECT_TRUE(keyboard.create(*window, sys::createScriptedInput(control.heldKeys())));
      angleTables.build();
      bitmapTextures.load(*renderDevice.device());
      mapRenderer.buildGeometry(*renderDevice.device());
      soundSystem.start(sys::createRecordingAudio());
      soundSystem.load();
      loadSharedModels(*renderDevice.device());
      // The floor option sets the practice floor and goes straight to a new game. Without it the
      // run begins with the opening, as a normal start does.
      practiceFloor = options.floor.value_or(0);
      gameState = options.floor ? NewGame : LoadOpening;
      runMainLoop(*window, control);

      // The frame counts are copied before the render device that keeps them is released.
      run.counts = renderDevice.frameCounts();
      run.elapsed = fakeNow - Clock::time_point{};
      // Models and textures were made from the device, so they are released before it. The window
      // pointer is cleared last, before the window itself goes at the end of the block.
      releaseAllModels();
      bitmapTextures.release();
      renderDevice.release();
      keyboard.release();
      soundSystem.shutdown();
      gameWindow = nullptr;
    }
    return run;
  }

  std::filesystem::path home_, work_;
};

// A frame of 1/60 s lasts about 16.7 ms. Presenting in 5 ms fits inside it, while 45 ms takes up
// the time of three frames, 50 ms, so about one step in three is drawn, or 20 a second.
TEST_F(RealTime, TheSameStepsAtTwentyDrawnFramesASecondAsAtSixtyAndHeadless) {
  const GameRun headless = play("three_floors_down_one_up", std::nullopt);
  const GameRun sixty = play("three_floors_down_one_up", milliseconds(5));
  const GameRun twenty = play("three_floors_down_one_up", milliseconds(45));
  // A trace of more than 4000 lines shows that the script really ran. Three empty or broken traces
  // would otherwise agree with each other.
  ASSERT_GT(std::count(headless.trace.begin(), headless.trace.end(), '\n'), 4000);
  // The comparison is made inside EXPECT_TRUE so that a difference gives this one message and not
  // two traces of thousands of lines.
  EXPECT_TRUE(sixty.trace == headless.trace) << "paced at 60 frames a second, the trace differs from the headless one";
  EXPECT_TRUE(twenty.trace == headless.trace) << "at 20 drawn frames a second, the trace differs from the headless one";

  // The fast device keeps up, so no step goes undrawn and its count of presented frames is the
  // full number of framed steps, used as the measure below.
  EXPECT_EQ(sixty.counts.undrawn, 0u);
  const uint64_t framed = sixty.counts.presented;
  EXPECT_EQ(twenty.counts.presented + twenty.counts.undrawn, framed) << "every framed step ran, drawn or not";
  // The margin of 0.05 allows for frames at the start or end of the run that do not fall into the
  // pattern of one in three.
  EXPECT_NEAR(static_cast<double>(twenty.counts.presented) / framed, 1.0 / 3, 0.05);
  // Both paced runs keep game time: a framed step takes 1/60 s of the clock, drawn or not.
  const double seconds = framed / 60.0;
  // For 3600 framed steps the clock should read 60 seconds, give or take a tenth, on the fast
  // device and on the slow one alike.
  EXPECT_NEAR(std::chrono::duration<double>(sixty.elapsed).count(), seconds, 0.1);
  EXPECT_NEAR(std::chrono::duration<double>(twenty.elapsed).count(), seconds, 0.1);
}

}  // namespace
