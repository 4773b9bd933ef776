/*
 * Checks, without starting the game, how scripted input and command-line options are read and how
 * queued input is handed out. Script text goes through ParseInputScript, which gives either a list
 * of timed events or one message with file and line. Options go through ParseAppOptions, which
 * likewise gives a value or a one-line message. The queue test posts events straight to Input and
 * compares each frame with a sorted list of its own. Limits are tried on both sides, so moving a
 * bound or changing the wording of an exact message shows up here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "app/AppOptions.h"
#include "app/InputScript.h"

namespace zk::test {
namespace {

TEST(InputScript, ParsesEveryActionAndSkipsComments) {
  std::string error;
  auto events = ParseInputScript(
      "# warm-up\n"
      "0.5 tap 240 400\n"
      "1 press 10 20   # begin\n"
      "1.05 drag 10 80\n"
      "1.1 release\n"
      "\n"
      "2 swipe left\n"
      "2.5 doubletap\n"
      "3 key escape\n"
      "4 click containUIPlay/ButtonPause\n"
      "5 click MessageBonusFirst.ButtonCloseBox\n",
      "run.txt", error);
  ASSERT_TRUE(events) << error;
  ASSERT_EQ(events->size(), 9u);
  EXPECT_EQ((*events)[0].kind, ScriptEvent::Kind::Tap);
  EXPECT_FLOAT_EQ((*events)[0].position.x, 240.f);
  EXPECT_EQ((*events)[4].swipe, SwipeDirection::Left);
  EXPECT_EQ((*events)[4].line, 7);
  EXPECT_EQ((*events)[7].target, "containUIPlay/ButtonPause");
  EXPECT_EQ((*events)[8].target, "MessageBonusFirst.ButtonCloseBox");
}

TEST(InputScript, MalformedLinesNameTheFileAndLine) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"1 jump", "run.txt:1: unknown action 'jump'"},
      {"\nabc tap 1 2", "run.txt:2: 'abc' is not a time in seconds"},
      {"-1 release", "run.txt:1: '-1' is not a time in seconds"},
      {"1 tap 5", "run.txt:1: tap needs two numbers: X Y"},
      {"1 swipe sideways", "run.txt:1: unknown swipe direction 'sideways'"},
      {"1 click", "run.txt:1: click needs one name (no spaces)"},
      {"2", "run.txt:1: missing action after the time"},
      {"1 release now", "run.txt:1: release takes no arguments"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseInputScript(c.text, "run.txt", error)) << c.text;
    EXPECT_EQ(error, c.expected);
  }
}

// Events posted out of time order, many at one time, come out by time and, at one
// time, in the order they were posted; each frame takes only those due.
TEST(InputQueue, EventsComeOutByTimeThenInPostingOrder) {
  Input in;
  in.SetScreenSize(480, 800);
  struct Posted {
    double time;
    int index;
    bool click;
  };
  std::vector<Posted> posted;
  uint32_t state = 12345;
  for (int i = 0; i < 3000; ++i) {
    // A small generator with a fixed start gives the same mixed-up times on every run, so a
    // failure can be repeated. The unsigned arithmetic wraps around by design, and the upper bits
    // are used because the low bits of such a generator repeat quickly.
    state = state * 1664525u + 1013904223u;
    const double time = 0.1 * static_cast<double>((state >> 16) % 7);  // seven times: many ties
    // Indexes 3, 13, 23 and so on become clicks: 300 of the 3000 events, mixed among the pointer
    // drags.
    posted.push_back({time, i, i % 10 == 3});
    if (posted.back().click)
      in.PostClick(std::to_string(i), time);
    else
      in.PostPointer(PointerPhase::Drag, {static_cast<float>(i), 0}, time);
  }
  // This list is the expected order. The sort must be a stable one, because with only seven
  // different times hundreds of events tie, and ties have to stay in posting order.
  std::stable_sort(posted.begin(), posted.end(),
                   [](const Posted& a, const Posted& b) { return a.time < b.time; });

  std::vector<int> pointers, clicks;
  // The first frame takes the times 0, 0.1 and 0.2, the second 0.3 to 0.6. Both frame times lie
  // halfway between two steps, so rounding in the products of 0.1 cannot move an event to the
  // other frame.
  for (double now : {0.25, 0.65}) {
    in.BeginFrame(now);
    std::vector<int> expected;
    // The second frame expects only events later than 0.25, since the first has already taken the
    // rest; an event delivered twice would fail the comparison.
    for (const Posted& p : posted)
      if (!p.click && p.time <= now && (now == 0.25 || p.time > 0.25)) expected.push_back(p.index);
    std::vector<int> seen;
    // The index was posted as the x position. Whole numbers up to 2999 are exact in a float, so it
    // comes back unchanged.
    for (const PointerEvent& e : in.PointerEvents()) seen.push_back(static_cast<int>(e.position.x));
    EXPECT_EQ(seen, expected) << "frame at " << now;
    for (const std::string& c : in.ClickRequests()) clicks.push_back(std::stoi(c));
  }
  std::vector<int> expectedClicks;
  for (const Posted& p : posted)
    if (p.click) expectedClicks.push_back(p.index);
  // Clicks are gathered over both frames, so this compares their whole order at once.
  EXPECT_EQ(clicks, expectedClicks);
  EXPECT_FALSE(in.HasPending());

  // Once the queue ran dry, a new click still carries its own target.
  in.PostClick("later", 1.0);
  // An event is due when its time equals the frame's time, not only when it is earlier.
  in.BeginFrame(1.0);
  EXPECT_EQ(in.ClickRequests(), std::vector<std::string>{"later"});
}

TEST(AppOptions, ParsesValuesAndRejectsBadOnes) {
  std::string error;
  auto o = ParseAppOptions({"--headless", "--seed", "9", "--seconds", "2.5", "--fps", "30", "--report",
                            "r.json", "--data-dir", "/tmp/x", "--input", "in.txt"},
                           error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->seed, 9u);
  EXPECT_DOUBLE_EQ(o->seconds, 2.5);
  EXPECT_DOUBLE_EQ(o->fps, 30);
  EXPECT_EQ(o->dataDir, "/tmp/x");
  // Covers an unknown option, a missing value, text in place of a number, and numbers out of
  // range. Each must leave a message, and that message must fit on one line.
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"}, {"--seed"}, {"--seed", "x"}, {"--seconds", "-1"}, {"--fps", "0"}, {"--seconds", "nan"}};
  for (const auto& args : bad) {
    error.clear();
    EXPECT_FALSE(ParseAppOptions(args, error)) << args[0];
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

// Each numeric option is taken right at its bounds and refused just past them.
TEST(AppOptions, NumericOptionsHoldTheirBounds) {
  // Besides the bounds, the cases fix which spellings count as numbers: a leading plus is accepted
  // for seconds but not for the seed, and leading spaces, units and hexadecimal are refused.
  struct Case {
    std::vector<std::string> args;
    bool ok;
  } cases[] = {
      {{"--seconds", "0"}, true},
      {{"--seconds", "604800"}, true},
      {{"--seconds", "+2.5"}, true},
      {{"--seconds", "604800.5"}, false},
      {{"--seconds", "-0.001"}, false},
      {{"--seconds", "inf"}, false},
      {{"--seconds", " 5"}, false},
      {{"--seconds", "5s"}, false},
      {{"--seconds", "0x10"}, false},
      {{"--seconds", ""}, false},
      {{"--fps", "1"}, true},
      {{"--fps", "1000"}, true},
      {{"--fps", "0.99"}, false},
      {{"--fps", "1000.5"}, false},
      {{"--screenshot", "a.png", "--after", "604800"}, true},
      {{"--screenshot", "a.png", "--after", "604801"}, false},
      {{"--size", "16x16"}, true},
      {{"--size", "8192x8192"}, true},
      {{"--size", "15x16"}, false},
      {{"--size", "16x8193"}, false},
      {{"--size", "x16"}, false},
      {{"--seed", "0"}, true},
      {{"--seed", "999999999999999"}, true},
      {{"--seed", "1000000000000000"}, false},
      {{"--seed", "+1"}, false},
      {{"--http-timeout", "3600"}, true},
      {{"--http-timeout", "3601"}, false},
      {{"--http-connect-timeout", "0"}, false},
      {{"--data-dir", ""}, false},
      {{"--screenshot", ""}, false},
  };
  for (const Case& c : cases) {
    std::string error;
    auto o = ParseAppOptions(c.args, error);
    EXPECT_EQ(o.has_value(), c.ok) << c.args[0] << " '" << c.args.back() << "': " << error;
    if (!c.ok) {
      // The message must name the option under test. When a case has more than two words, the
      // first pair only makes the option allowed, so the third word counts: for --screenshot a.png
      // --after 604801 that is --after.
      EXPECT_NE(error.find(c.args.size() > 2 ? c.args[2] : c.args[0]), std::string::npos) << error;
      EXPECT_EQ(error.find('\n'), std::string::npos);
    }
  }
  std::string error;
  EXPECT_DOUBLE_EQ(ParseAppOptions({"--seconds", "+2.5"}, error)->seconds, 2.5);
}

TEST(InputScript, AScriptOfMoreThanAMillionEventsIsRefusedAtTheLineAfterTheLimit) {
  std::string text;
  for (size_t i = 0; i < kMaxScriptEvents; ++i) text += "1 tap 1 2\n";
  std::string error;
  // Exactly at the limit the script is accepted, and the trailing comment shows that events are
  // counted and not lines.
  auto events = ParseInputScript(text + "# a comment is no event\n", "many.txt", error);
  ASSERT_TRUE(events) << error;
  EXPECT_EQ(events->size(), kMaxScriptEvents);
  EXPECT_FALSE(ParseInputScript(text + "\n2 release\n", "many.txt", error));
  EXPECT_EQ(error, "many.txt:" + std::to_string(kMaxScriptEvents + 2) + ": more than 1000000 events");
}

TEST(InputScript, ABadWordIsQuotedShortAndWithoutControlCharacters) {
  std::string error;
  EXPECT_FALSE(ParseInputScript("1 \x1b]0;title\x07" + std::string(100, 'a') + "\n", "s.txt", error));
  // Each of the two control characters becomes one question mark. The quoted word is cut after 40
  // characters: ten from the escape sequence and title, then 30 of the 100 letters, then three
  // dots.
  EXPECT_EQ(error, "s.txt:1: unknown action '?]0;title?" + std::string(30, 'a') + "...'");
}

}  // namespace
}  // namespace zk::test
