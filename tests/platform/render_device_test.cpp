#include "platform/render_device.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/settings.h"
#include "sys/gfx/recording_device.h"
#include "sys/window/window_system.h"

namespace {

using sys::CallKind;
using sys::RecordingDevice;
using sys::TextureStageState;

// A window system that keeps its message boxes.
class BoxWindow final : public sys::WindowSystem {
 public:
  bool createWindow(const std::string&) override { return true; }
  bool peekMessage(sys::WindowMessage&) override { return false; }
  void postMessage(const sys::WindowMessage&) override {}
  bool hasFocus() const override { return true; }
  bool isMinimized() const override { return false; }
  // This shape differs from the 800x600 and 1024x768 back buffers, so a projection built from the
  // client size would use 1.78 instead of 1.33 and fail the projection test.
  void clientSize(int& w, int& h) const override { w = 1920, h = 1080; }
  void messageBox(const std::string& caption, const std::string& text) override {
    boxes.push_back(caption + "|" + text);
  }
  std::vector<std::string> boxes;
};

// One request to createDevice, kept whether it was refused or granted, so a test can check the
// order of the fallbacks.
struct Attempt {
  sys::DeviceType type;
  sys::VertexProcessing processing;
  int refreshRate;
};

// Hands out recording devices, refusing the first `refuse` requests.
class FakeGraphics final : public sys::GraphicsSystem {
 public:
  // Both references are to the caller's variables and have to outlive this object, which is moved
  // into the RenderDevice while the test goes on reading them.
  FakeGraphics(int refuse, std::vector<Attempt>& attempts, RecordingDevice*& made)
      : refuse_(refuse), attempts_(attempts), made_(made) {}
  std::unique_ptr<sys::Device> createDevice(sys::DeviceType type, sys::VertexProcessing processing,
                                            const sys::PresentParameters& params) override {
    // Logged before the refusal check, so the size already counts this request: with refuse_ at 3,
    // sizes 1 to 3 are refused and the fourth request is granted. A vector that still holds old
    // entries uses up refusals.
    attempts_.push_back({type, processing, params.fullScreenRefreshRateInHz});
    if (static_cast<int>(attempts_.size()) <= refuse_) return nullptr;
    auto device = std::make_unique<RecordingDevice>(params.backBufferWidth, params.backBufferHeight);
    // The pointer is taken before ownership goes to the caller and does not keep the device alive.
    // A refused request returns earlier and leaves the previous value in place.
    made_ = device.get();
    // Failures have to be armed here, because the states are applied inside RenderDevice::create,
    // before a test could reach the recorder.
    for (auto kind : failOn) device->failOn(kind);
    for (auto kind : failOnStage) device->failOn(kind);
    if (failProjection) device->failOn(sys::TransformKind::Projection);
    return device;
  }
  int displayRefreshRate() const override { return 60; }
  std::vector<sys::RenderState> failOn;
  std::vector<sys::TextureStageState> failOnStage;
  bool failProjection = false;

 private:
  int refuse_;
  std::vector<Attempt>& attempts_;
  RecordingDevice*& made_;
};

// `device` is declared last and so destroyed first, while the window, the attempts and the pointer
// that its graphics system refers to still exist.
struct RenderDeviceTest : ::testing::Test {
  // `arrange` runs before the graphics system is moved away, which is the last moment a test can
  // configure it. A test may call this repeatedly; after a granted request `recorder` points to
  // the newest device.
  bool create(Settings chosen = {}, int refuse = 0, std::function<void(FakeGraphics&)> arrange = {}) {
    auto graphics = std::make_unique<FakeGraphics>(refuse, attempts, recorder);
    if (arrange) arrange(*graphics);
    return device.create(window, chosen, std::move(graphics));
  }
  // The state calls applyRenderStates made, one describe() line each.
  std::vector<std::string> stateCalls() const {
    // Takes whatever was recorded since the last clearCalls(), so in the frame tests it also
    // returns the cooperative level checks, Clear and Present.
    std::vector<std::string> out;
    for (const sys::DeviceCall& c : recorder->calls()) out.push_back(c.describe());
    return out;
  }
  BoxWindow window;
  std::vector<Attempt> attempts;
  RecordingDevice* recorder = nullptr;
  RenderDevice device;
};

// The calls applyRenderStates makes, enum values as numbers (AlphaFunc 4 Greater, SrcBlend 4
// SrcAlpha, DestBlend 5 InvSrcAlpha, filter 2 linear / 1 point, ShadeMode 1 Gouraud / 0 flat).
std::vector<std::string> expectedStates(const char* filter, const char* shade) {
  // A full list is 5 + 2 filter + 1 shade + 13 = 21 calls, and 18 when both arguments are null.
  // The failure test's call counts are positions in this list, so adding or moving a state changes
  // them too.
  std::vector<std::string> calls = {"SetRenderState(ZEnable, 1)", "SetRenderState(AlphaBlendEnable, 1)",
                                    "SetRenderState(AlphaTestEnable, 1)", "SetRenderState(AlphaRef, 0)",
                                    "SetRenderState(AlphaFunc, 4)"};
  if (filter != nullptr) {
    calls.push_back(std::string("SetTextureStageState(0, MagFilter, ") + filter + ")");
    calls.push_back(std::string("SetTextureStageState(0, MinFilter, ") + filter + ")");
  }
  if (shade != nullptr) calls.push_back(std::string("SetRenderState(ShadeMode, ") + shade + ")");
  // AlphaBlendEnable comes a second time here, after its first place near the top; the comparison
  // is exact, so both calls are required.
  for (const char* c :
       {"SetRenderState(CullMode, 0)", "SetRenderState(AlphaBlendEnable, 1)", "SetRenderState(SrcBlend, 4)",
        "SetRenderState(DestBlend, 5)", "SetTextureStageState(0, AlphaOp, 3)", "SetTextureStageState(0, AlphaArg1, 2)",
        "SetTextureStageState(0, AlphaArg2, 0)", "SetTextureStageState(0, ColorOp, 3)",
        "SetTextureStageState(0, ColorArg1, 2)", "SetTextureStageState(0, ColorArg2, 0)",
        "SetRenderState(Ambient, 4294967295)", "SetRenderState(Lighting, 0)", "SetTransform(Projection)"})
    calls.push_back(c);
  return calls;
}

TEST_F(RenderDeviceTest, AppliesTheFixedStatesInOrderForEachSetting) {
  struct Case {
    Settings settings;
    const char* filter;  // nullptr: left alone
    const char* shade;
  };
  // Settings of 0 give linear filtering and Gouraud shading, 1 gives point and flat. The values 2
  // and 7 match no choice, and then no filter or shade call is made at all, rather than a default
  // being sent.
  for (const Case& c : {Case{{0, 0, 0}, "2", "1"}, Case{{1, 0, 1}, "1", "0"}, Case{{2, 0, 7}, nullptr, nullptr}}) {
    RenderDevice fresh;
    std::vector<Attempt> tried;
    RecordingDevice* made = nullptr;
    ASSERT_TRUE(fresh.create(window, c.settings, std::make_unique<FakeGraphics>(0, tried, made)));
    std::vector<std::string> calls;
    for (const sys::DeviceCall& call : made->calls()) calls.push_back(call.describe());
    EXPECT_EQ(calls, expectedStates(c.filter, c.shade)) << "filter " << c.settings.filterSetting;
  }
  EXPECT_TRUE(window.boxes.empty());
}

TEST_F(RenderDeviceTest, ProjectionIsPiOverFourAt4To3FromOneToFifty) {
  ASSERT_TRUE(create({0, 1, 0}));
  EXPECT_EQ(recorder->backBufferWidth(), 800);
  EXPECT_EQ(recorder->backBufferHeight(), 600);
  EXPECT_EQ(device.presentParams().fullScreenRefreshRateInHz, 60);
  EXPECT_FALSE(device.presentParams().windowed);
  // The window is 16:9, but the picture keeps the back buffer's 4:3.
  EXPECT_EQ(recorder->state().projection, sys::perspectiveFovLH(0.7853982f, 800.0f / 600.0f, 1.0f, 50.0f));
  // The middle setting picks the back buffer: 1 gave 800x600 above, 0 gives 1024x768. The second
  // create replaces the device, and `recorder` follows it.
  ASSERT_TRUE(create({0, 0, 0}));
  EXPECT_EQ(recorder->backBufferWidth(), 1024);
  EXPECT_EQ(recorder->backBufferHeight(), 768);
}

TEST_F(RenderDeviceTest, EachStateThatMayFailStopsWithItsMessage) {
  struct Case {
    std::function<void(FakeGraphics&)> arrange;
    const char* message;
    // Counts the failing call itself. Ambient is the 11th of the last 13 states, so 5 + 2 + 1 + 11
    // = 19, and the projection ends the list at 21.
    size_t callsMade;
  };
  const Case cases[] = {
      {[](FakeGraphics& g) { g.failOn = {sys::RenderState::ZEnable}; }, "ZBuffer-ON False!!", 1},
      {[](FakeGraphics& g) { g.failOn = {sys::RenderState::AlphaBlendEnable}; }, "Alpha-ON False!!", 2},
      {[](FakeGraphics& g) { g.failOn = {sys::RenderState::AlphaTestEnable}; }, "Alpha-Test False!!", 3},
      {[](FakeGraphics& g) { g.failOn = {sys::RenderState::Ambient}; }, "Ambient-ON False!!", 19},
      {[](FakeGraphics& g) { g.failProjection = true; }, "ProjectionSet False!!", 21},
  };
  for (const Case& c : cases) {
    // The window is shared by the cases, so without this the second case would find two boxes.
    window.boxes.clear();
    EXPECT_FALSE(create({}, 0, c.arrange)) << c.message;
    EXPECT_EQ(window.boxes, std::vector<std::string>{std::string("Error!!|") + c.message});
    // Read after create has returned false, so this relies on the RenderDevice still holding a
    // device whose states failed.
    EXPECT_EQ(recorder->calls().size(), c.callsMade) << c.message;
  }
  // States whose results are not examined do not stop it.
  window.boxes.clear();
  EXPECT_TRUE(create({}, 0, [](FakeGraphics& g) {
    g.failOn = {sys::RenderState::AlphaRef, sys::RenderState::CullMode, sys::RenderState::Lighting};
    g.failOnStage = {TextureStageState::MagFilter};
  }));
  EXPECT_TRUE(window.boxes.empty());
}

TEST_F(RenderDeviceTest, TriesHardwareThenReferenceAtSixtyHertzThenAtTheDisplaysRate) {
  ASSERT_TRUE(create({}, 3));  // the three hardware devices refused: the first reference one serves
  ASSERT_EQ(attempts.size(), 4u);
  EXPECT_EQ(attempts[3].type, sys::DeviceType::Reference);
  EXPECT_EQ(attempts[3].processing, sys::VertexProcessing::Hardware);

  // Refusals are counted by the size of this vector. With the four old entries left in, only two
  // new requests would be refused and the third would be granted, still at 60.
  attempts.clear();
  ASSERT_TRUE(create({}, 6));
  ASSERT_EQ(attempts.size(), 7u);
  EXPECT_EQ(attempts[5].refreshRate, 60);
  EXPECT_EQ(attempts[6].refreshRate, 0);
  EXPECT_EQ(attempts[6].type, sys::DeviceType::Hardware);
  EXPECT_EQ(device.presentParams().fullScreenRefreshRateInHz, 0);
  EXPECT_TRUE(window.boxes.empty());

  attempts.clear();
  EXPECT_FALSE(create({}, 12));
  ASSERT_EQ(attempts.size(), 12u);
  const sys::VertexProcessing order[] = {sys::VertexProcessing::Hardware, sys::VertexProcessing::Mixed,
                                         sys::VertexProcessing::Software};
  // Three processing modes nest inside two device types, and those inside two refresh rates. Index
  // 7, for example, has 7 % 3 = 1 and 7 % 6 = 1: mixed processing on a hardware device, in the
  // second round.
  for (size_t i = 0; i < 12; ++i) {
    EXPECT_EQ(attempts[i].processing, order[i % 3]) << i;
    EXPECT_EQ(attempts[i].type, (i % 6) < 3 ? sys::DeviceType::Hardware : sys::DeviceType::Reference) << i;
  }
  // Twelve refusals give a single box, shown when the whole sequence has run out.
  EXPECT_EQ(window.boxes, std::vector<std::string>{"Error!!|このビデオカードでは動作不可能です！！"});
  EXPECT_EQ(device.device(), nullptr);
}

TEST_F(RenderDeviceTest, NoGraphicsSystemIsTheFirstFailure) {
  EXPECT_FALSE(device.create(window, Settings{}, std::unique_ptr<sys::GraphicsSystem>{}));
  EXPECT_EQ(window.boxes, std::vector<std::string>{"Error!!|Direct3DCreate8 False!!"});
}

TEST_F(RenderDeviceTest, FramesClearBeginEndAndPresent) {
  ASSERT_TRUE(create());
  recorder->clearCalls();
  EXPECT_TRUE(device.beginFrame());
  EXPECT_TRUE(device.endFrame());
  // Both halves of a frame ask for the cooperative level on their own, which is why it appears
  // twice.
  std::vector<std::string> calls = stateCalls();
  EXPECT_EQ(calls, (std::vector<std::string>{"TestCooperativeLevel()", "Clear(0xFF000000, 1)", "BeginScene()",
                                             "TestCooperativeLevel()", "EndScene()", "Present()"}));
}

TEST_F(RenderDeviceTest, ALostDeviceSkipsFramesThenResetsOnceAndHasTheSettingsAgain) {
  ASSERT_TRUE(create({1, 0, 1}));
  // The settings ask for flat shading, so leaving Gouraud behind makes the later check for Flat
  // depend on the settings being applied again.
  recorder->setRenderState(sys::RenderState::ShadeMode, sys::Shade::Gouraud);  // changed by a frame
  recorder->setCooperativeLevel(sys::CooperativeLevel::DeviceLost);
  recorder->clearCalls();
  EXPECT_FALSE(device.beginFrame());
  EXPECT_FALSE(device.endFrame());
  EXPECT_EQ(stateCalls(),
            (std::vector<std::string>{"TestCooperativeLevel() -> failed", "TestCooperativeLevel() -> failed"}));

  recorder->setCooperativeLevel(sys::CooperativeLevel::DeviceNotReset);
  recorder->clearCalls();
  // The frame that resets the device still reports false and clears nothing; drawing resumes with
  // the next beginFrame. Its calls are the level check, the Reset and the 21 states, 23 in all.
  EXPECT_FALSE(device.beginFrame());
  ASSERT_GE(recorder->calls().size(), 2u);
  EXPECT_EQ(recorder->calls()[1].kind, CallKind::Reset);
  EXPECT_TRUE(recorder->callsOf(CallKind::Clear).empty());
  EXPECT_EQ(recorder->calls().size(), 2 + expectedStates("1", "0").size()) << "the states applied once more";
  EXPECT_EQ(recorder->state().get(sys::RenderState::ShadeMode), static_cast<uint32_t>(sys::Shade::Flat));
  EXPECT_EQ(recorder->state().get(TextureStageState::MinFilter), static_cast<uint32_t>(sys::TextureFilter::Point));

  EXPECT_TRUE(device.endFrame()) << "the device is back";
  EXPECT_TRUE(device.beginFrame());
}

TEST_F(RenderDeviceTest, ALateStepRunsItsDrawCodeWithoutAPictureOrAPresent) {
  ASSERT_TRUE(create());
  using Clock = sys::FramePacer::Clock;
  Clock::time_point now{};
  // Waiting moves the fake clock forward to the requested time; std::max keeps it from going back
  // when that time has already passed.
  device.setPacer(sys::FramePacer(
      60, [&] { return now; }, [&](Clock::time_point t) { now = std::max(now, t); }));
  // The draw code runs whatever beginFrame returned, so state changes made while drawing still
  // reach the device in a step that shows no picture.
  auto frame = [&](std::chrono::milliseconds work) {
    bool began = device.beginFrame();
    recorder->setRenderState(sys::RenderState::Lighting, 1u);  // the draw code's own changes
    now += work;
    device.endFrame();
    return began;
  };
  EXPECT_TRUE(frame(std::chrono::milliseconds(2)));
  EXPECT_TRUE(frame(std::chrono::milliseconds(40)));  // more than two periods
  recorder->clearCalls();
  EXPECT_FALSE(frame(std::chrono::milliseconds(1)));
  // One level check, from beginFrame: endFrame does not ask again after a late step, unlike after
  // a lost device.
  EXPECT_EQ(stateCalls(), (std::vector<std::string>{"TestCooperativeLevel()", "SetRenderState(Lighting, 1)"}))
      << "no clear, scene or present; the states still set";
  EXPECT_TRUE(frame(std::chrono::milliseconds(1))) << "caught up";
  EXPECT_EQ(device.frameCounts().presented, 3u);
  EXPECT_EQ(device.frameCounts().undrawn, 1u);
}

TEST_F(RenderDeviceTest, ADeviceBackFromAwayDrawsItsNextFrameHoweverLateItIs) {
  ASSERT_TRUE(create());
  using Clock = sys::FramePacer::Clock;
  Clock::time_point now{};
  device.setPacer(sys::FramePacer(
      60, [&] { return now; }, [&](Clock::time_point t) { now = std::max(now, t); }));
  ASSERT_TRUE(device.beginFrame());
  device.endFrame();
  recorder->setCooperativeLevel(sys::CooperativeLevel::DeviceLost);
  EXPECT_FALSE(device.beginFrame());
  // 100 ms is six periods at 60 Hz, well beyond the 40 ms that cost a frame in the test above, so
  // time spent away must not count as lateness.
  now += std::chrono::milliseconds(100);  // away, and slow to come back
  device.endFrame();
  recorder->setCooperativeLevel(sys::CooperativeLevel::DeviceNotReset);
  EXPECT_FALSE(device.beginFrame()) << "reset";
  EXPECT_TRUE(device.beginFrame()) << "drawn, not dropped for lateness";
}

TEST_F(RenderDeviceTest, ReleasedDeviceFramesDoNothing) {
  ASSERT_TRUE(create());
  // `recorder` is not used from here on, since the RenderDevice no longer holds the device it
  // points to.
  device.release();
  EXPECT_EQ(device.device(), nullptr);
  EXPECT_FALSE(device.beginFrame());
  EXPECT_FALSE(device.endFrame());
  EXPECT_FALSE(device.screenshot("never.png"));
}

}  // namespace
