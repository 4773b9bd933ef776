// The interface drawn over the 3D frame: images with their fill, gradients,
// labels through the glyph atlas, the canvas scaled to the frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "RenderFixture.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/InterfacePass.h"
#include "platform/scene/Camera.h"
#include "platform/text/FontRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Gradient.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace zk::test {
namespace {

const Color kBack{0.1f, 0.1f, 0.2f, 1};

class Interface : public RenderTest {
 protected:
  InterfacePass pass;
  Canvas* canvas = nullptr;
  void SetUp() override {
    RenderTest::SetUp();
    if (HasFatalFailure()) return;
    engine->GetInput().SetScreenSize(kWidth, kHeight);
    EventSystem::Install(*engine);
    GameObject* cam = GameObject::Create("MainCamera");
    auto* c = cam->AddComponent<Camera>();
    c->clearFlags = CameraClear::SolidColor;
    c->backgroundColor = kBack;
    canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();  // made for 480 x 800
    engine->GetSystem<EventSystem>()->PrepareFrame();  // sized to the screen before elements go in
    renderer.SetOverlaySource([this](OverlayDrawList& list, int, int) { pass.Fill(*engine, list); });
  }
  /// An element in canvas units, its lower-left corner at (x, y).
  RectTransform* Element(const char* name, float x, float y, float w, float h) {
    RectTransform* rt = RectTransform::CreateElement(name, &canvas->transform(), {w, h});
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition({x, y});
    return rt;
  }
  /// Screen pixel of a canvas point.
  Vector2 Px(float x, float y) const { return {x * canvas->ScaleFactor(), y * canvas->ScaleFactor()}; }
  Color CanvasAt(const Picture& p, float x, float y) const {
    Vector2 s = Px(x, y);
    return At(p, s.x, s.y);
  }
};

TEST_F(Interface, ImagesFillAndGradientsLandWhereTheCanvasPutsThem) {
  auto* bar = Element("Bar", 40, 600, 400, 100)->gameObject().AddComponent<Image>();
  bar->SetColor(Color::Red());
  bar->SetType(ImageType::Filled);
  bar->SetFillMethod(FillMethod::Horizontal);
  bar->SetFillAmount(0.5f);
  auto* panel = Element("Panel", 40, 100, 400, 300)->gameObject().AddComponent<Image>();
  auto* gradient = panel->gameObject().AddComponent<Gradient>();
  gradient->SetStartColor({0, 0, 1, 1});  // top
  gradient->SetEndColor({0, 1, 0, 1});    // bottom
  Picture f = Frame();

  EXPECT_NEAR(canvas->ScaleFactor(), std::sqrt(270.f / 480 * 480.f / 800), 1e-4f);
  EXPECT_LT(ColorDistance(CanvasAt(f, 100, 650), Color::Red()), 0.01f);  // filled half
  EXPECT_LT(ColorDistance(CanvasAt(f, 380, 650), kBack), 0.01f);         // empty half
  EXPECT_LT(ColorDistance(CanvasAt(f, 20, 650), kBack), 0.01f);          // left of the bar
  EXPECT_LT(ColorDistance(CanvasAt(f, 200, 395), {0, 0, 1, 1}), 0.05f);
  EXPECT_LT(ColorDistance(CanvasAt(f, 200, 105), {0, 1, 0, 1}), 0.05f);
  EXPECT_LT(ColorDistance(CanvasAt(f, 200, 250), {0, 0.5f, 0.5f, 1}), 0.05f);
  EXPECT_EQ(pass.Elements(), 2);
}

TEST_F(Interface, LabelsDrawSharpGlyphsInTheirRichTextColours) {
  auto* label = Element("Label", 20, 400, 440, 120)->gameObject().AddComponent<Text>();
  label->SetFontSize(80);
  label->SetText("HH<color=#00ff00>HH</color>");
  label->SetColor(Color::White());
  Picture f = Frame();
  ASSERT_GT(pass.Glyphs(), 3);
  EXPECT_EQ(pass.Glyphs(), 4);

  // Count exact label colours inside the label's box: whole-pixel glyph stems give
  // fully covered pixels of exactly the colour; nothing of it leaks outside.
  int white = 0, green = 0, outside = 0;
  const Vector2 lo = Px(20, 400), hi = Px(460, 520);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      Color c = At(f, static_cast<float>(x), static_cast<float>(y));
      const bool inBox = x >= lo.x && x <= hi.x && y >= lo.y && y <= hi.y;
      if (ColorDistance(c, kBack) > 0.05f && !inBox) ++outside;
      if (ColorDistance(c, Color::White()) < 0.01f) ++white;
      if (ColorDistance(c, {0, 1, 0, 1}) < 0.01f) {
        ++green;
        EXPECT_GT(x, lo.x + (hi.x - lo.x) * 0.2f);  // the green pair comes second
      }
    }
  EXPECT_GT(white, 100);
  EXPECT_GT(green, 100);
  EXPECT_EQ(outside, 0);
  EXPECT_GT(pass.Atlas().GlyphCount(), 0u);
}

// The interface goes on top of the stretched scene at the frame's own size: a
// scene drawn at half scale leaves every interface pixel as it was, though
// there the CPU draws it into the stretch and here the rasteriser does.
TEST_F(Interface, TheInterfaceLooksTheSameOverAStretchedScene) {
  auto* label = Element("Label", 20, 400, 440, 120)->gameObject().AddComponent<Text>();
  label->SetFontSize(60);
  label->SetText("Score <color=#ffcc00>1234</color>");
  label->SetColor(Color::White());
  // A small see-through picture stretched large: bilinear reads between texels.
  auto checks = std::make_shared<Picture>();
  checks->name = "Checks";
  checks->width = checks->height = 4;
  for (int i = 0; i < 16; ++i) {
    const bool on = (i % 4 + i / 4) % 2 == 0;
    checks->rgba.insert(checks->rgba.end(),
                        {static_cast<uint8_t>(on ? 250 : 20), 120, static_cast<uint8_t>(i * 16),
                         static_cast<uint8_t>(on ? 255 : 90)});
  }
  auto* picture = Element("Checks", 30, 560, 200, 160)->gameObject().AddComponent<Image>();
  picture->SetPicture(checks);
  picture->SetColor({1, 1, 1, 0.8f});
  // Runs of equal texels between changes and a see-through edge, as a panel's picture has.
  auto runs = std::make_shared<Picture>();
  runs->name = "Runs";
  runs->width = 8;
  runs->height = 2;
  for (int i = 0; i < 16; ++i) {
    const int x = i % 8;
    const uint8_t a = x == 0 ? 0 : (x == 7 ? 128 : 255);
    runs->rgba.insert(runs->rgba.end(), {static_cast<uint8_t>(x < 4 ? 40 : 230),
                                         static_cast<uint8_t>(i < 8 ? 200 : 60), 90, a});
  }
  auto* bar = Element("Runs", 20, 740, 440, 50)->gameObject().AddComponent<Image>();
  bar->SetPicture(runs);
  bar->SetColor({0.9f, 1, 0.8f, 0.9f});
  // A radial fill (triangles that are no rectangles) and a see-through gradient over it.
  auto* dial = Element("Dial", 260, 560, 160, 160)->gameObject().AddComponent<Image>();
  dial->SetColor({0.2f, 0.9f, 0.4f, 1});
  dial->SetType(ImageType::Filled);
  dial->SetFillMethod(FillMethod::Radial360);
  dial->SetFillAmount(0.62f);
  auto* shade = Element("Shade", 200, 100, 240, 520)->gameObject().AddComponent<Image>();
  auto* gradient = shade->gameObject().AddComponent<Gradient>();
  gradient->SetStartColor({1, 0.5f, 0, 0.25f});
  gradient->SetEndColor({0, 0.3f, 1, 0.75f});
  Picture full = Frame("full-scale");
  renderer.SetRenderScale(0.5f);
  Picture half = Frame("half-scale");
  EXPECT_EQ(renderer.Stats().sceneWidth, kWidth / 2);
  EXPECT_EQ(renderer.Stats().sceneHeight, kHeight / 2);
  int white = 0;
  for (size_t i = 0; i + 3 < half.rgba.size(); i += 4)
    if (half.rgba[i] == 255 && half.rgba[i + 1] == 255 && half.rgba[i + 2] == 255) ++white;
  EXPECT_GT(white, 100);  // fully covered glyph pixels, not a blur
  // The same pixels but for rounding in the texture filter and the blend.
  ASSERT_EQ(half.rgba.size(), full.rgba.size());
  int worst = 0;
  for (size_t i = 0; i < half.rgba.size(); ++i)
    worst = std::max(worst, std::abs(half.rgba[i] - full.rgba[i]));
  EXPECT_LE(worst, 3);
}

TEST(GlyphAtlasPacking, GrowsKeepingGlyphsAndStartsOverWhenFull) {
  FontRef font = FontRegistry::Default().DefaultFont();
  ASSERT_TRUE(font) << "no font found (fonts-noto-core)";
  GlyphAtlas atlas;
  // A glyph's pixels are where its coordinates say, also after the atlas has grown.
  const AtlasGlyph* h = atlas.Get(*font, font->NominalGlyph(U'H'), 40);
  ASSERT_TRUE(h);
  const AtlasGlyph hCopy = *h;
  const int first = atlas.Picture()->width;
  for (char32_t c = U'A'; c <= U'Z'; ++c) atlas.Get(*font, font->NominalGlyph(c), 150);
  EXPECT_GT(atlas.Picture()->width, first);
  const AtlasGlyph* again = atlas.Get(*font, font->NominalGlyph(U'H'), 40);
  ASSERT_EQ(again, h);
  EXPECT_LT(again->uv.width, hCopy.uv.width);  // same pixels, bigger picture
  GlyphBitmap bmp = font->RenderGlyph(font->NominalGlyph(U'H'), 40);
  const Picture& pic = *atlas.Picture();
  const int px = static_cast<int>(std::lround(again->uv.x * static_cast<float>(pic.width)));
  const int py =
      pic.height -
      static_cast<int>(std::lround((again->uv.y + again->uv.height) * static_cast<float>(pic.height)));
  int mismatched = 0;
  for (int y = 0; y < bmp.height; ++y)
    for (int x = 0; x < bmp.width; ++x)
      if (pic.rgba[(static_cast<size_t>(py + y) * pic.width + static_cast<size_t>(px + x)) * 4 + 3] !=
          bmp.coverage[static_cast<size_t>(y * bmp.width + x)])
        ++mismatched;
  EXPECT_EQ(mismatched, 0);
  // Spaces have no ink and take no room.
  EXPECT_EQ(atlas.Get(*font, font->NominalGlyph(U' '), 40), nullptr);

  // Huge glyphs fill even the largest atlas; it starts over at the next frame, once.
  int warnings = 0;
  auto previous = Log::SetSink([&](LogLevel l, std::string_view) { warnings += l == LogLevel::Warning; });
  bool full = false;
  for (int size = 300; size < 2000 && !full; size += 7)
    for (char32_t c = U'A'; c <= U'Z' && !full; ++c)
      full = !atlas.Get(*font, font->NominalGlyph(c), static_cast<float>(size)) &&
             atlas.Picture()->width == GlyphAtlas::kMaxSize;
  EXPECT_TRUE(full);
  atlas.BeginFrame();
  atlas.BeginFrame();
  Log::SetSink(previous);
  EXPECT_EQ(atlas.Restarts(), 1);
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(atlas.Picture()->width, GlyphAtlas::kStartSize);
  EXPECT_TRUE(atlas.Get(*font, font->NominalGlyph(U'H'), 40));
}

}  // namespace
}  // namespace zk::test
