// The renderer takes its software path only on a software rasteriser, and there
// draws the scene small enough for the rasteriser to keep up; asked for a
// scale, it draws at that scale on any driver.

#include <gtest/gtest.h>

#include <cmath>

#include "RenderFixture.h"
#include "platform/GameObject.h"
#include "platform/render/SoftwareFrame.h"
#include "platform/scene/Camera.h"

namespace zk::test {
namespace {

TEST(SoftwareFrame, TellsSoftwareRasterisersFromGpus) {
  struct Case {
    const char* renderer;
    bool software;
  };
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Mesa X11 swrast", true},
      {"Software Rasterizer", true},
      // A GPU driver built with LLVM is no software rasteriser.
      {"AMD Radeon RX 580 (polaris10, LLVM 15.0.6, DRM 3.49)", false},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"Adreno (TM) 640", false},
      {"", false},
      {nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.renderer ? c.renderer : "(none)");
    EXPECT_EQ(SoftwareFrame::IsSoftwareRasteriser(c.renderer), c.software);
    EXPECT_EQ(SoftwareFrame::ForDriver(c.renderer) != nullptr, c.software);
  }
}

using RenderScaleTest = RenderTest;

TEST_F(RenderScaleTest, TheAutomaticScaleKeepsASoftwareSceneSmallAndAskedScalesAreClamped) {
  const bool software = SoftwareFrame::IsSoftwareRasteriser(renderer.DriverDescription().c_str());
  renderer.SetRenderScale(0);
  struct Case {
    int width, height;
    float software;  // the automatic scale on a software rasteriser
  };
  const Case cases[] = {
      {1080, 1920, 0.375f},  // the phone's frame: 405 x 720
      {1920, 1080, 0.375f},
      {2160, 3840, 0.1875f},
      {540, 960, SoftwareFrame::kRenderScale},  // small frames: never above the cap
      {kWidth, kHeight, SoftwareFrame::kRenderScale},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    const float scale = renderer.RenderScale(c.width, c.height);
    EXPECT_FLOAT_EQ(scale, software ? c.software : 1.f);
    if (software) {
      EXPECT_LE(std::lround(static_cast<float>(c.width) * scale) *
                    std::lround(static_cast<float>(c.height) * scale),
                SoftwareFrame::kScenePixels);
    }
  }
  // A frame with a camera in it is drawn at the scale reported.
  GameObject::Create("MainCamera")->AddComponent<Camera>();
  Frame();
  const float automatic = renderer.RenderScale(kWidth, kHeight);
  EXPECT_EQ(renderer.Stats().sceneWidth, std::lround(kWidth * automatic));
  EXPECT_EQ(renderer.Stats().sceneHeight, std::lround(kHeight * automatic));

  // An asked scale holds on any driver, clamped to (0, 1]; 0 or below is automatic again.
  const std::pair<float, float> asked[] = {{0.25f, 0.25f}, {1, 1}, {2, 1}, {-1, automatic}};
  for (const auto& [request, expected] : asked) {
    renderer.SetRenderScale(request);
    EXPECT_FLOAT_EQ(renderer.RenderScale(kWidth, kHeight), expected) << request;
  }
}

}  // namespace
}  // namespace zk::test
