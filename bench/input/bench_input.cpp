// Loading a large input script: 40,000 swipes all at one time (280,000 queued
// pointer events whose times interleave), parsed, posted to the input queue and
// taken in one frame. Prints each stage; the last line is the headline figure.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/InputScript.h"

namespace {

double Ms(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

}  // namespace

int main(int argc, char** argv) {
  int events = 40000;
  if (argc > 1) events = std::max(1, std::atoi(argv[1]));
  std::string text;
  for (int i = 0; i < events; ++i) text += "1 swipe left\n";

  constexpr int kRepeats = 5;
  std::vector<double> parse, post, take;
  size_t taken = 0;
  for (int r = 0; r < kRepeats; ++r) {
    std::string error;
    auto t0 = std::chrono::steady_clock::now();
    auto script = zk::ParseInputScript(text, "bench", error);
    auto t1 = std::chrono::steady_clock::now();
    if (!script) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    zk::Input input;
    zk::PostScript(*script, input);
    auto t2 = std::chrono::steady_clock::now();
    taken = 0;
    for (double now = 0; input.HasPending(); now += 1.0 / 60) {
      input.BeginFrame(now);
      taken += input.PointerEvents().size();
    }
    auto t3 = std::chrono::steady_clock::now();
    parse.push_back(Ms(t0, t1));
    post.push_back(Ms(t1, t2));
    take.push_back(Ms(t2, t3));
  }
  auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  std::vector<double> queue;
  for (int r = 0; r < kRepeats; ++r) queue.push_back(post[r] + take[r]);
  std::printf("swipes=%d pointer_events=%zu repeats=%d\n", events, taken, kRepeats);
  std::printf("script_parse_ms_median=%.3f\n", median(parse));
  std::printf("input_post_ms_median=%.3f\n", median(post));
  std::printf("input_take_ms_median=%.3f\n", median(take));
  std::printf("input_queue_ms_median=%.3f\n", median(queue));
  return 0;
}
