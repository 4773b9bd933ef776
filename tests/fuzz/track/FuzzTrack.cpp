// The track content loader on any text: parsed as the index file (includes
// collected), then made safe to stream as LoadDirectory does.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "track/TrackLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  zk::TrackContent content;
  // The counts are taken before parsing, so the check after a rejection does not depend on new
  // content starting without segments or scenes.
  const size_t segmentsBefore = content.segments.size(), scenesBefore = content.scenes.size();
  std::vector<std::string> errors, includes;
  const bool ok = zk::TrackLoader::ParseText(text, zk::TrackLoader::kIndexFile, content, errors, &includes);
  if (!ok) {
    FUZZ_CHECK(!errors.empty(), "a rejected file names at least one error");
    FUZZ_CHECK(content.segments.size() == segmentsBefore && content.scenes.size() == scenesBefore,
               "a rejected file adds nothing");
    return 0;
  }
  // The names are only inspected here, no included file is opened. A slash or ".." would let a
  // name point to another folder.
  for (const std::string& name : includes)
    FUZZ_CHECK(name.find('/') == std::string::npos && name.find("..") == std::string::npos,
               "an include stays inside the content folder");
  // Has to come before the checks below, which describe sanitized content and not merely parsed
  // content. What it adds to the errors is not a failure here.
  content.Sanitize(errors);
  FUZZ_CHECK(!content.NormalScenes().empty(), "sanitized content always has a normal scene");
  for (const zk::SceneDef& scene : content.scenes)
    for (const std::string& code : scene.codes)
      FUZZ_CHECK(content.Find(code), "every kept code has a segment");
  return 0;
}
