/*
 * Sends taps, drags, scripted clicks and text through the engine's input or the event system, and
 * checks which control reacted and in what order. Posted pointer events wait until a Frame
 * processes them, whereas events.Click acts at once. Most listeners write to one shared log, and
 * calls->Take() empties it, so each check sees what happened since the previous one. The scenes
 * overlap controls on purpose, because the element that receives the press decides where the later
 * moves and the release go.
 */
#include <gmock/gmock.h>

#include "UiFixture.h"
#include "platform/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace zk::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The members are public because the table of changes in the covering test reaches the buttons
// through a UiPointer reference, which protected access would not allow from the derived test
// classes.
class UiPointer : public UiFixture {
 public:
  PointerHandler* surface = nullptr;
  Button *play = nullptr, *pause = nullptr;

  // The run's touch surface fills the screen; two overlapping buttons lie on it.
  void Scene() {
    // The zero size is only a placeholder; stretching makes the surface take its parent's whole
    // area.
    RectTransform* s = Element("TouchSurface", {240, 400}, {0, 0});
    s->Stretch();
    // The image gives the pointer something to hit. A fully clear colour does not stop it from
    // being hit.
    s->gameObject().AddComponent<Image>()->SetColor(Color::Clear());
    surface = s->gameObject().AddComponent<PointerHandler>();
    surface->onPress.AddListener(calls, "InputButtonDown");
    surface->onDrag.AddListener(calls, "InputButtonStay");
    surface->onRelease.AddListener(calls, "InputButtonUp");
    // Play covers x 150 to 250 and pause 210 to 310, so they share 210 to 250. Both are created
    // after the surface and so lie in front of it.
    play = MakeButton("ButtonPlay", {200, 400}, {100, 100}, "ButtonPlayClick");
    pause = MakeButton("ButtonPause", {260, 400}, {100, 100}, "ButtonPauseGameClick");  // drawn later: on top
  }
};

// One tap gives the surface both a press and a release but no drag, as the pointer does not move
// in between.
TEST_F(UiPointer, ClickLandsOnTheTopmostButtonAndNotOnTheSurfaceBehind) {
  Scene();
  Tap({240, 400});  // both buttons are there
  EXPECT_THAT(calls->Take(), ElementsAre("Pause"));
  Tap({160, 400});  // only the play button
  EXPECT_THAT(calls->Take(), ElementsAre("Play"));
  Tap({240, 600});  // no button: the surface
  EXPECT_THAT(calls->Take(), ElementsAre("Down", "Up"));
  EXPECT_FALSE(surface->IsHeld());
}

// The press binds the pointer to the surface until release. Each of the three moves is reported
// once, at y = 300, 500 and 700, and the release adds no further move.
TEST_F(UiPointer, TheSurfaceFollowsEveryMoveOfItsPressWhereverItGoes) {
  Scene();
  DragPath({240, 100}, {240, 700}, 3);  // ends over the buttons' row and beyond
  EXPECT_THAT(calls->Take(), ElementsAre("Down", "Stay", "Stay", "Stay", "Up"));
  // Both positions can still be read after the release, and the press position is not dragged
  // along.
  EXPECT_EQ(surface->PressPosition(), (Vector2{240, 100}));
  EXPECT_EQ(surface->Position(), (Vector2{240, 700}));
}

// An empty expectation means that pause took the tap and did nothing with it; "Play" means that
// pause no longer counted as a target and the button behind it was clicked. Being unusable and
// being out of the pointer's way are separate settings.
TEST_F(UiPointer, ControlsThatCannotBeUsedStillCoverWhatIsBehindThem) {
  struct Case {
    const char* name;
    std::function<void(UiPointer&)> change;
    std::vector<std::string> heard;
  } cases[] = {
      {"not interactable", [](UiPointer& t) { t.pause->SetInteractable(false); }, {}},
      {"group not interactable",
       [](UiPointer& t) { t.pause->gameObject().AddComponent<CanvasGroup>()->interactable = false; },
       {}},
      {"hidden", [](UiPointer& t) { t.pause->gameObject().SetActive(false); }, {"Play"}},
      {"group lets the pointer through",
       [](UiPointer& t) { t.pause->gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false; },
       {"Play"}},
      {"graphic not a target",
       [](UiPointer& t) { t.pause->gameObject().GetComponent<Image>()->raycastTarget = false; },
       {"Play"}},
  };
  for (const Case& c : cases) {
    // Clears the previous case's scene. The list of roots is copied so that destroying objects
    // cannot disturb the loop, and "Page" is spared because it holds the log that the new buttons
    // will call.
    for (GameObject* r : std::vector<GameObject*>(engine.Roots()))
      if (r->name != "Page") engine.Destroy(r);
    GameObject* cv = engine.CreateObject("Canvas");
    cv->AddComponent<Canvas>();
    // Element hangs new elements under this root, so it must point at the new canvas before Scene
    // runs.
    root = &RectTransform::Of(*cv);
    Scene();
    c.change(*this);
    Tap({240, 400});
    EXPECT_EQ(calls->Take(), c.heard) << c.name;
  }
}

// Three routes lead to a click: the button's own method, a scripted click by name, and a tap. The
// first two also report refusal through their result, and switching the button back on is enough
// to make it work again.
TEST_F(UiPointer, DisabledButtonIgnoresClicksByHandAndByName) {
  Scene();
  play->SetInteractable(false);
  EXPECT_FALSE(play->Click());
  EXPECT_FALSE(events.Click("ButtonPlay"));
  Tap({160, 400});
  EXPECT_THAT(calls->Take(), IsEmpty());
  play->SetInteractable(true);
  EXPECT_TRUE(events.Click("ButtonPlay"));
  EXPECT_THAT(calls->Take(), ElementsAre("Play"));
}

TEST_F(UiPointer, PressMovedOffTheButtonOnlyClicksWhenReleasedBackOnIt) {
  Scene();
  // Ends 150 units above the button's top edge, so the release finds the pointer off it and no
  // click follows.
  DragPath({160, 400}, {160, 600});
  EXPECT_THAT(calls->Take(), IsEmpty());
  // Off and back again.
  engine.GetInput().PostPointer(PointerPhase::Press, {160, 400}, Now());
  engine.GetInput().PostPointer(PointerPhase::Drag, {160, 700}, Now());
  engine.GetInput().PostPointer(PointerPhase::Drag, {165, 405}, Now());
  engine.GetInput().PostPointer(PointerPhase::Release, {165, 405}, Now());
  // All four events are handled in this one frame, in the order they were posted. The release
  // point is 5 units from the press, inside play and clear of pause, whose left edge is at x =
  // 210.
  Frame();
  EXPECT_THAT(calls->Take(), ElementsAre("Play"));
}

// The tint is read through DrawColor, which combines the image with the button's state, so the
// image's own colour never has to be changed.
TEST_F(UiPointer, PressedButtonShowsItsPressedTint) {
  Scene();
  Image* image = play->gameObject().GetComponent<Image>();
  engine.GetInput().PostPointer(PointerPhase::Press, {160, 400}, Now());
  Frame();
  EXPECT_TRUE(play->IsPressed());
  EXPECT_EQ(image->DrawColor(), play->colors.pressed);
  engine.GetInput().PostPointer(PointerPhase::Release, {160, 400}, Now());
  Frame();
  EXPECT_EQ(image->DrawColor(), Color::White());
  play->SetInteractable(false);
  // No frame runs between disabling the button and this check: the tint must follow the state
  // immediately.
  EXPECT_EQ(image->DrawColor(), play->colors.disabled);
}

// This handler's object has no graphic and no place on a canvas, so a pointer cannot hit it. It
// can hear a press only by asking for those that nothing else took.
TEST_F(UiPointer, UnhandledPressesReachOnlyHandlersThatCatchThem) {
  PointerHandler* h = engine.CreateObject("Swipes")->AddComponent<PointerHandler>();
  h->onPress.AddListener(calls, "InputButtonDown");
  h->onRelease.AddListener(calls, "InputButtonUp");
  Tap({100, 100});
  EXPECT_THAT(calls->Take(), IsEmpty());
  h->catchUnhandled = true;
  MakeButton("ButtonPlay", {240, 400}, {100, 100}, "ButtonPlayClick");
  Tap({100, 100});
  Tap({240, 400});
  // The second tap lands on empty screen and reaches the handler; the third lands on the button
  // and does not. The first, sent before the option was set, left nothing behind.
  EXPECT_THAT(calls->Take(), ElementsAre("Down", "Up", "Play"));
  // Describes the latest press, the one on the button, and still holds after its release.
  EXPECT_TRUE(events.PressWasOverElement());
}

// A target can be an object's name, a path of names that may start below the canvas, or a
// component and method joined by a dot. The two play buttons share a binding, and the inactive one
// must not be chosen.
TEST_F(UiPointer, ScriptedClicksFindButtonsByNamePathOrBinding) {
  RectTransform* ui = Element("containUIPlay", {240, 400}, {480, 800});
  Button* pauseInRun = MakeButton("ButtonPause", {400, 760}, {60, 60}, "ButtonPauseGameClick", ui);
  RectTransform* menu = Element("containUIMenu", {240, 400}, {480, 800});
  MakeButton("ButtonPlay", {240, 400}, {100, 100}, "ButtonPlayClick", menu);
  RectTransform* hidden = Element("containHidden", {240, 400}, {480, 800});
  Button* other = MakeButton("ButtonOther", {240, 400}, {100, 100}, "ButtonPlayClick", hidden);
  hidden->gameObject().SetActive(false);
  (void)other;
  // In "containUIMenu/ButtonPause" both names exist, but the button sits under the other
  // container, so the path has to fail and not fall back to the bare name.
  struct Case {
    const char* target;
    bool found;
    std::vector<std::string> heard;
  } cases[] = {
      {"ButtonPlay", true, {"Play"}},
      {"containUIPlay/ButtonPause", true, {"Pause"}},
      {"Canvas/containUIPlay/ButtonPause", true, {"Pause"}},
      {"containUIMenu/ButtonPause", false, {}},
      {"Calls.ButtonPauseGameClick", true, {"Pause"}},
      {"Calls.ButtonPlayClick", true, {"Play"}},  // the hidden button with the same binding is skipped
      {"ButtonOther", false, {}},
      {"Nothing", false, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(events.Click(c.target), c.found) << c.target;
    EXPECT_EQ(calls->Take(), c.heard) << c.target;
  }
  // Through the engine's input, with the warning for a miss.
  std::vector<std::string> warnings;
  // The sink writes into a local vector, so it must be replaced before that vector goes away.
  // SetSink hands back the previous sink for this purpose.
  auto old = Log::SetSink([&](LogLevel l, std::string_view m) {
    if (l == LogLevel::Warning) warnings.emplace_back(m);
  });
  // A button that exists but cannot be used counts as a miss for a posted click, and the miss must
  // not hold up the next click in the queue.
  pauseInRun->SetInteractable(false);
  engine.GetInput().PostClick("containUIPlay/ButtonPause", Now());
  engine.GetInput().PostClick("ButtonPlay", Now());
  Frame();
  // Put back before the assertions, because a failing ASSERT leaves the test early and would leave
  // the sink pointing at a dead vector.
  Log::SetSink(old);
  EXPECT_THAT(calls->Take(), ElementsAre("Play"));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("containUIPlay/ButtonPause"), std::string::npos);
}

// A function has no method name to search for, so the label given with it stands in for the
// binding.
TEST_F(UiPointer, FunctionListenersCarryTheirLabelForScriptedClicks) {
  Button* b = MakeButton("Row", {240, 400}, {100, 100}, "ButtonPlayClick");
  // Drops the binding that MakeButton added, leaving the function as the sole listener and its
  // label as the only one listed.
  b->onClick.RemoveAllListeners();
  int hits = 0;
  b->onClick.AddListener([&] { ++hits; }, "ChangeImageClick.ButtonClick");
  EXPECT_TRUE(events.Click("ChangeImageClick.ButtonClick"));
  Tap({240, 400});
  // One hit from the scripted click and one from the tap.
  EXPECT_EQ(hits, 2);
  EXPECT_THAT(b->onClick.Labels(), ElementsAre("ChangeImageClick.ButtonClick"));
}

// The track is 200 units long, from x = 140 to 340, or from y = 300 to 500 when vertical. Dragging
// to 290 gives 150 / 200 = 0.75; from right to left, 190 gives (340 - 190) / 200 = 0.75. With
// whole numbers, 123 / 200 * 10 = 6.15 is rounded to 6.
TEST_F(UiPointer, SliderValueFollowsTheDrag) {
  struct Case {
    SliderDirection direction;
    float min, max;
    bool whole;
    Vector2 from, to;
    float expected;
  } cases[] = {
      {SliderDirection::LeftToRight, 0, 1, false, {140, 400}, {290, 400}, 0.75f},
      {SliderDirection::LeftToRight, 0, 1, false, {200, 400}, {500, 420}, 1.f},  // past the end: clamped
      {SliderDirection::RightToLeft, 0, 1, false, {340, 400}, {190, 400}, 0.75f},
      {SliderDirection::LeftToRight, 0, 10, true, {140, 400}, {263, 400}, 6.f},
      {SliderDirection::BottomToTop, 0, 100, false, {240, 300}, {240, 350}, 25.f},
  };
  for (const Case& c : cases) {
    bool vertical = c.direction == SliderDirection::BottomToTop;
    RectTransform* rt =
        Element("SliderSensitivity", {240, 400}, vertical ? Vector2{20, 200} : Vector2{200, 20});
    rt->gameObject().AddComponent<Image>();
    auto* slider = rt->gameObject().AddComponent<Slider>();
    slider->SetDirection(c.direction);
    slider->SetRange(c.min, c.max);
    slider->SetWholeNumbers(c.whole);
    RectTransform* fill = RectTransform::CreateElement("Fill", &rt->transform(), {0, 0});
    slider->SetFillRect(fill);
    // Listeners are added after the slider is set up, so both records hold nothing but the drag's
    // own notifications.
    slider->onValueChanged.AddListener(calls, "SliderSensitivity");
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    DragPath(c.from, c.to, 4);
    EXPECT_NEAR(slider->Value(), c.expected, 1e-4) << static_cast<int>(c.direction);
    ASSERT_FALSE(heard.empty());
    EXPECT_NEAR(heard.back(), c.expected, 1e-4);
    // A listener named by method and one given as a function must be told equally often, although
    // only the latter takes the value.
    EXPECT_EQ(calls->Take().size(), heard.size());
    // The fill's far anchor sits at the value.
    float t = slider->NormalizedValue();
    if (c.direction == SliderDirection::LeftToRight) {
      EXPECT_NEAR(fill->AnchorMax().x, t, 1e-5);
    } else if (c.direction == SliderDirection::RightToLeft) {
      // From right to left the fill grows from the right side, so its left anchor is the one that
      // moves: at 0.75 it stands at 0.25.
      EXPECT_NEAR(fill->AnchorMin().x, 1 - t, 1e-5);
    }
    // The next case puts its slider in the same place under the same name, so this one is removed
    // and a frame is run first.
    engine.Destroy(&rt->gameObject());
    Frame();
  }
}

// Of the three assignments only the first counts as a notification: the second repeats the value
// and the third is silent by design. The drag would end near 0.95 if it were followed, so an
// unchanged 0.2 shows that it was ignored.
TEST_F(UiPointer, SliderWithoutInteractionKeepsItsValueAndSetValueNotifiesOnlyOnChange) {
  RectTransform* rt = Element("Slider", {240, 400}, {200, 20});
  rt->gameObject().AddComponent<Image>();
  auto* slider = rt->gameObject().AddComponent<Slider>();
  int heard = 0;
  slider->onValueChanged.AddListener([&](float) { ++heard; });
  slider->SetValue(0.6f);
  slider->SetValue(0.6f);
  slider->SetValueWithoutNotify(0.2f);
  EXPECT_EQ(heard, 1);
  slider->SetInteractable(false);
  DragPath({140, 400}, {330, 400});
  EXPECT_FLOAT_EQ(slider->Value(), 0.2f);
  EXPECT_EQ(heard, 1);
}

// Content position is measured from the starting place, where the list's top meets the view's top.
// Positive y means the list has moved up to show later rows; the range without overshoot is 0 to
// 900 - 300 = 600.
class UiScroll : public UiFixture {
 protected:
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  Button* row = nullptr;
  // A 200 x 300 view over a 200 x 900 list whose top starts at the view's top.
  void Scene(MovementType type) {
    RectTransform* view = Element("Scroll View", {240, 400}, {200, 300});
    view->gameObject().AddComponent<Image>();
    scroll = view->gameObject().AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = type;
    content = RectTransform::CreateElement("Content", &view->transform(), {0, 900});
    // Anchored to the view's top edge across its full width, with the pivot at the top. A width
    // delta of 0 then means the view's 200 units, and the position is zero while the tops meet.
    content->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 900});
    scroll->SetContent(content);
    // Row positions count from the content's lower-left corner, so y = 850 is the centre of the
    // topmost 100 units. On screen that row covers y 450 to 550.
    row = MakeButton("Row", {100, 850}, {200, 100}, "ButtonPlayClick", content);
  }
  // Runs frames for roughly the given time, in the same 0.02-second step that Frame uses.
  void Settle(float seconds) {
    for (float t = 0; t < seconds; t += 0.02f) Frame();
  }
};

TEST_F(UiScroll, DraggingTakesTheDragFromTheButtonUnderThePress) {
  Scene(MovementType::Elastic);
  DragPath({240, 500}, {240, 600});  // starts on the first row
  EXPECT_THAT(calls->Take(), IsEmpty());
  // The pointer travels 100 units, but the part spent before the movement counts as a drag need
  // not move the list, so the limit is lower.
  EXPECT_GT(scroll->ContentPosition().y, 70);  // followed the pointer once the drag began
  // The drag leaves a velocity behind. Without stopping it the list would glide on during the
  // tap's frame.
  scroll->StopMovement();
  scroll->SetContentPosition({0, 0});
  Tap({240, 500});  // a tap without a drag still clicks the row
  EXPECT_THAT(calls->Take(), ElementsAre("Play"));
}

// Moving down from the starting place leaves the permitted range at once, so the whole drag is
// resisted. After release a second is enough for the spring to bring the list back.
TEST_F(UiScroll, ElasticContentStretchesPastTheEdgeAndSpringsBack) {
  Scene(MovementType::Elastic);
  DragPath({240, 400}, {240, 300});  // pulls the top edge down by 100
  float y = scroll->ContentPosition().y;
  EXPECT_LT(y, 0);
  EXPECT_GT(y, -100);  // less than the pointer moved
  Settle(1.0f);
  EXPECT_NEAR(scroll->ContentPosition().y, 0, 0.5);
  EXPECT_NEAR(scroll->OutOfBounds().y, 0, 0.05);
}

// The rate is the share of speed kept after one second. After half a second about 0.37 of it is
// left, near 110 from 300, and the list has travelled less than 100 units, so the edge at 600 and
// its spring play no part.
TEST_F(UiScroll, ReleasedContentGlidesAndSlowsByTheDecelerationRate) {
  Scene(MovementType::Elastic);
  scroll->SetVelocity({0, 300});
  Frame();
  float first = scroll->ContentPosition().y;
  EXPECT_GT(first, 0);
  Settle(0.5f);
  float v = scroll->Velocity().y;
  EXPECT_GT(v, 0);
  EXPECT_LT(v, 300 * 0.5f);      // 0.135 per second: well under half after half a second
  scroll->decelerationRate = 0;  // as collapsible rows do while they open
  Frame();
  // A rate of zero keeps nothing, so a single frame ends the glide.
  EXPECT_EQ(scroll->Velocity().y, 0);
}

// Both ends are tried: a drag below zero, and a throw fast enough to run far beyond 600 if nothing
// held it. The small margin is for rounding only.
TEST_F(UiScroll, ClampedContentNeverLeavesTheView) {
  Scene(MovementType::Clamped);
  DragPath({240, 400}, {240, 200});
  EXPECT_GE(scroll->ContentPosition().y, -1e-3);
  scroll->SetVelocity({0, 5000});
  Settle(2.0f);
  EXPECT_LE(scroll->ContentPosition().y, 600 + 1e-3);  // 900 of list in a 300 view
}

// The toggle starts off, and handing it the check mark hides that image straight away. A scripted
// click finds the toggle by its object's name just as it finds a button, and turns it off again.
TEST_F(UiPointer, ToggleFlipsOnClickAndShowsItsCheckMark) {
  RectTransform* rt = Element("ToggleSound", {240, 400}, {60, 60});
  rt->gameObject().AddComponent<Image>();
  auto* toggle = rt->gameObject().AddComponent<Toggle>();
  RectTransform* mark = RectTransform::CreateElement("Checkmark", &rt->transform(), {40, 40});
  auto* check = mark->gameObject().AddComponent<Image>();
  toggle->SetGraphic(check);
  std::vector<bool> heard;
  toggle->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
  EXPECT_FALSE(check->IsEnabled());
  Tap({240, 400});
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_TRUE(check->IsEnabled());
  EXPECT_TRUE(events.Click("ToggleSound"));
  EXPECT_THAT(heard, ElementsAre(true, false));
}

TEST_F(UiPointer, InputFieldTakesTypingWhileFocusedAndEndsOnAPressElsewhere) {
  RectTransform* rt = Element("inputNamePlay", {240, 400}, {200, 40});
  rt->gameObject().AddComponent<Image>();
  auto* field = rt->gameObject().AddComponent<InputField>();
  RectTransform* textRt = RectTransform::CreateElement("Text", &rt->transform(), {200, 40});
  auto* label = textRt->gameObject().AddComponent<Text>();
  // The label and the placeholder lie over the field. Taking them out of hit testing lets the tap
  // reach the field's own image and focus it.
  label->raycastTarget = false;
  auto* placeholder =
      RectTransform::CreateElement("Placeholder", &rt->transform())->gameObject().AddComponent<Text>();
  placeholder->raycastTarget = false;
  field->SetTextComponent(label);
  field->SetPlaceholder(placeholder);
  field->characterLimit = 5;
  std::vector<std::string> ended;
  field->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });

  // Text goes to the focused field; without one it is dropped, not kept for later.
  events.SendText("ignored");  // nothing focused
  EXPECT_EQ(field->GetText(), "");
  Tap({240, 400});
  ASSERT_TRUE(field->IsFocused());
  EXPECT_EQ(events.Focused(), field);
  events.SendText("Zoé");
  // The line break is removed and the rest is cut at the limit: three characters are already
  // there, so "rv" fits and "ik!" does not. The accented letter takes two bytes in UTF-8 but
  // counts as one character.
  events.SendText("\nrvik!");
  EXPECT_EQ(field->GetText(), "Zoérv");  // one line, five characters
  EXPECT_EQ(label->GetText(), "Zoérv");
  EXPECT_FALSE(placeholder->IsEnabled());
  events.SendBackspace();
  EXPECT_EQ(field->GetText(), "Zoér");
  // This point is outside the field, which covers x 140 to 340 and y 380 to 420. Losing focus ends
  // the edit and reports the final text once, not each keystroke.
  Tap({100, 100});
  EXPECT_FALSE(field->IsFocused());
  EXPECT_THAT(ended, ElementsAre("Zoér"));

  // The content type filters text set by code as well: the letter is dropped, and the leading
  // minus and the digits stay.
  field->contentType = InputContentType::IntegerNumber;
  field->SetText("-12a3");
  EXPECT_EQ(field->GetText(), "-123");
  field->SetText("");
  // Emptying the field brings the placeholder back even though the field is not focused.
  EXPECT_TRUE(placeholder->IsEnabled());
}

}  // namespace
}  // namespace zk::test
