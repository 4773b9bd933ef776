#pragma once
// An offscreen renderer and a fresh engine per test, with helpers to read
// frames. Frames are also kept as PNG files for review (see TestFrames.h).

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/scene/CurvedWorld.h"
#include "platform/scene/RenderSettings.h"
#include "support/TestFrames.h"

namespace zk::test {

inline float ColorDistance(Color a, Color b) {
  return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

inline Color Clamp(Color c) { return {Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b), 1}; }
inline Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
inline Color Lit(Color albedo, Color ambient, Color light, float ndl) {
  return Clamp({albedo.r * (ambient.r + light.r * ndl), albedo.g * (ambient.g + light.g * ndl),
                albedo.b * (ambient.b + light.b * ndl), 1});
}

class RenderTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 270, kHeight = 480;

  void SetUp() override {
    std::string error;
    // A machine without a usable OpenGL ES 3.0 context cannot run these tests: fail, never skip.
    ASSERT_TRUE(offscreen.Open(kWidth, kHeight, error)) << error;
    // Whole-size scenes, so pixels land exactly where the camera puts them (a
    // software rasteriser would otherwise draw the scene at a lower scale).
    renderer.SetRenderScale(1);
    RenderSettings::Reset();
    CurvedWorld::Reset();
    engine = std::make_unique<Engine>();
  }
  void TearDown() override {
    engine.reset();
    RenderSettings::Reset();
    CurvedWorld::Reset();
  }

  /// Draws a frame and keeps a copy as test-frames/<test>-<tag>.png.
  Picture Frame(const std::string& tag = "frame") {
    renderer.Render(kWidth, kHeight);
    Picture p = renderer.Capture();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string error;
    EXPECT_TRUE(
        KeepTestFrame(p, std::string(info->test_suite_name()) + "." + info->name() + "-" + tag, error))
        << error;
    return p;
  }

  /// Pixel at (x, y) counted from the bottom-left, as screen points are.
  static Color At(const Picture& p, float x, float y) {
    return p.GetPixel(static_cast<int>(x), p.height - 1 - static_cast<int>(y));
  }

  OffscreenRenderer offscreen;
  Renderer& renderer = offscreen.renderer;
  std::unique_ptr<Engine> engine;
};

}  // namespace zk::test
