// The reverse-geocoding reply reader on any text: it either names a two-letter code
// in capitals or refuses the reply with a reason.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "online/GeocodingReply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string problem;
  const auto code = zk::GeocodingReply::Country(text, &problem);
  if (code) {
    FUZZ_CHECK(code->size() == 2, "a code has two letters");
    for (char c : *code) FUZZ_CHECK(c >= 'A' && c <= 'Z', "a code is in capitals");
    FUZZ_CHECK(problem.empty(), "a taken reply has no problem");
  } else {
    FUZZ_CHECK(!problem.empty(), "a refused reply says why");
    for (char c : problem) FUZZ_CHECK(c != '\n' && c != '\r', "the reason fits on one log line");
  }
  return 0;
}
