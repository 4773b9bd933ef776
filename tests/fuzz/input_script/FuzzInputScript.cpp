// The headless input script parser on any text, and the parsed events posted to
// an input queue as a headless run does.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "app/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto events = zk::ParseInputScript(text, "input.txt", error);
  if (!events) {
    FUZZ_CHECK(error.rfind("input.txt:", 0) == 0, "an error names the file and line");
    return 0;
  }
  for (const zk::ScriptEvent& e : *events)
    FUZZ_CHECK(std::isfinite(e.time) && e.time >= 0 && e.line > 0, "events have a time and a line");
  zk::Input input;
  input.SetScreenSize(540, 960);
  zk::PostScript(*events, input);
  return 0;
}
