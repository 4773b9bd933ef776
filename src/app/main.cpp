// zorvik: the game. A window by default; --headless for fixed-time runs with
// scripted input and a report; --screenshot for one frame drawn offscreen.

#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/FrameCapture.h"
#include "app/HeadlessRun.h"
#include "app/WindowRun.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = zk::ParseAppOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "zorvik: %s\n", error.c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(zk::AppUsage().c_str(), stdout);
    return 0;
  }
  if (!options->screenshotFile.empty()) {
    zk::FrameCapture capture(*options);
    return zk::RunHeadless(*options, &capture);
  }
  if (options->headless) return zk::RunHeadless(*options);
  return zk::RunWindow(*options);
}
