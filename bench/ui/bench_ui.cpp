// Cost of the interface per frame: a menu-sized screen (a stack of 12 pages of
// buttons with labels in all 11 languages, 12 dialogs animating), each frame fit
// and laid out, every element's mesh built as the renderer will, and one tap.
// Also the cost of shaping one label from scratch per language.
// Prints the distributions; the last line is the headline figure.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/Engine.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/anim/DialogAnimations.h"
#include "platform/text/FontRegistry.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// The position is the language index that is also passed to LanguageFont, so the order must match
// the registry's. A missing string would leave a null pointer at the end; one too many would not
// compile.
constexpr const char* kSamples[zk::FontRegistry::kLanguageCount] = {
    "Tap to play and beat your <color=green>HIGH SCORE</color>!",
    "Нажмите, чтобы играть, и побейте рекорд!",
    "Touchez pour jouer et battez votre record !",
    "Tippe zum Spielen und schlage deinen Rekord!",
    "¡Toca para jugar y supera tu récord!",
    "Toque para jogar e supere seu recorde!",
    "اضغط للعب وحطم رقمك القياسي!",
    "タップしてプレイ！ハイスコアを更新しよう。",
    "탭하여 플레이하고 최고 점수를 갱신하세요!",
    "点击开始游戏，打破你的最高分！",
    "Chạm để chơi và phá kỷ lục của bạn!",
};

// Sorts the caller's samples in place and needs at least one. For 600 frames, 0.95 gives 0.95 *
// 599 = 569.05, so index 569.
double Percentile(std::vector<double>& v, double p) {
  std::sort(v.begin(), v.end());
  return v[static_cast<size_t>(p * static_cast<double>(v.size() - 1))];
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 600;
  // At least 50 frames are measured; an argument that is not a number reads as 0 and so also gives
  // 50.
  if (argc > 1) frames = std::max(50, std::atoi(argv[1]));
  using Clock = std::chrono::steady_clock;
  zk::FontRegistry& fonts = zk::FontRegistry::Default();

  // Shaping from scratch, per language (fonts already open).
  std::vector<double> shapeUs;
  for (int lang = 0; lang < zk::FontRegistry::kLanguageCount; ++lang) {
    zk::TextSettings s;
    s.font = fonts.LanguageFont(lang, zk::FontSlot::A);
    s.size = 24;
    s.wrapWidth = 200;
    zk::LayoutText(kSamples[lang], s);  // opens the faces
    auto t0 = Clock::now();
    constexpr int kReps = 200;
    // The time is taken around the whole batch and divided by 200, so the figure is a mean and the
    // cost of reading the clock hardly shows in it.
    for (int r = 0; r < kReps; ++r) zk::LayoutText(kSamples[lang], s);
    double us = std::chrono::duration<double, std::micro>(Clock::now() - t0).count() / kReps;
    shapeUs.push_back(us);
    std::printf("shape_us_%s=%.2f\n", zk::FontRegistry::LanguageCode(lang).data(), us);
  }

  zk::Engine engine;
  zk::AnimationSystem::Install(engine);
  zk::EventSystem& events = zk::EventSystem::Install(engine);
  engine.GetInput().SetScreenSize(1080, 1920);
  zk::GameObject* canvasObject = engine.CreateObject("Canvas");
  canvasObject->AddComponent<zk::Canvas>();
  zk::RectTransform& root = zk::RectTransform::Of(*canvasObject);
  int elements = 0;
  // One controller is shared by the animators of the 12 dialogs.
  auto controller = zk::MakeDialogController();
  for (int page = 0; page < 12; ++page) {
    zk::RectTransform* list = zk::RectTransform::CreateElement("page", &root.transform(), {440, 760});
    list->gameObject().AddComponent<zk::VerticalLayoutGroup>()->spacing = 4;
    // One button per language. The index also selects the sample and the font, so the count must
    // not exceed the number of languages. Eleven rows of 60 with ten gaps of 4 need 700, which
    // fits the page height of 760.
    for (int i = 0; i < 11; ++i) {
      zk::RectTransform* row = zk::RectTransform::CreateElement("Button", &list->transform());
      row->gameObject().AddComponent<zk::LayoutElement>()->preferredHeight = 60;
      row->gameObject().AddComponent<zk::Image>();
      // The empty listener gives a click something to call without adding work of its own to the
      // frame.
      row->gameObject().AddComponent<zk::Button>()->onClick.AddListener([] {}, "Bench.Click");
      zk::RectTransform* label = zk::RectTransform::CreateElement("Text", &row->transform());
      label->Stretch();
      auto* text = label->gameObject().AddComponent<zk::Text>();
      text->SetFont(fonts.LanguageFont(i, zk::FontSlot::A));
      text->SetFontSize(22);
      text->SetAlignment(zk::TextAnchor::MiddleCenter);
      text->SetText(kSamples[i]);
      // Three a row, for the image, the button and the text. With one for each dialog the total is
      // 12 * (33 + 1) = 408; the page containers are not counted.
      elements += 3;
    }
    zk::RectTransform* dialog = zk::RectTransform::CreateElement("dialog", &root.transform(), {300, 200});
    dialog->gameObject().AddComponent<zk::Image>();
    dialog->gameObject().AddComponent<zk::CanvasGroup>();
    dialog->gameObject().AddComponent<zk::Animator>()->SetController(controller);
    elements += 1;
  }
  // Ten untimed steps come first, so that work done once for a new screen stays out of the
  // samples.
  for (int i = 0; i < 10; ++i) engine.Step(1.f / 60);

  std::vector<double> ms;
  zk::UiMesh mesh;
  size_t vertices = 0;
  for (int f = 0; f < frames; ++f) {
    // Dialogs get the open trigger at frames 0, 60, 120 and the close trigger at 30, 90, 150, so
    // they are set moving again every half second. The triggers are set before the clock starts;
    // the animation they cause is timed.
    if (f % 30 == 0)
      for (zk::Animator* a : canvasObject->GetComponentsInChildren<zk::Animator>())
        a->SetTrigger(f % 60 == 0 ? "TriOpen" : "TriClose");
    // The tap is at the centre of the 1080 x 1920 screen and is dated one step ahead, at the time
    // the coming step advances to.
    engine.GetInput().PostTap({540, 960}, engine.UnscaledTime() + 1.0 / 60);
    auto t0 = Clock::now();
    engine.Step(1.f / 60);
    events.PrepareFrame();  // as the renderer does before drawing
    // Reset each frame, so the count printed at the end is that of the last frame, not a sum over
    // the run.
    vertices = 0;
    for (const zk::UiDrawItem& item : events.DrawList()) {
      // One mesh object serves the whole list, so its vertices are counted right after each build,
      // before the next item reuses it.
      item.graphic->BuildMesh(mesh, item.alpha);
      vertices += mesh.vertices.size();
    }
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
  }
  std::printf("elements=%d drawn=%zu vertices=%zu frames=%d\n", elements, events.DrawList().size(), vertices,
              frames);
  std::printf("shape_us_max=%.2f\n", *std::max_element(shapeUs.begin(), shapeUs.end()));
  std::printf("ui_frame_ms_p95=%.4f\n", Percentile(ms, 0.95));
  std::printf("ui_frame_ms_median=%.4f\n", Percentile(ms, 0.5));
  return 0;
}
