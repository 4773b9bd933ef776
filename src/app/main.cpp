// zorvik: the game. Without --headless it will open a window; this build runs
// the headless front end in both cases.

#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/HeadlessRun.h"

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
  if (!options->headless) {
    std::fprintf(stderr, "zorvik: this build has no window yet; running headless\n");
    options->headless = true;
  }
  return zk::RunHeadless(*options);
}
