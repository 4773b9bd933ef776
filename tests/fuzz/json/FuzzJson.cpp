// The JSON parser on any text; whatever parses must come back unchanged from
// its own serialisation, compact and indented.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto value = zk::Json::Parse(text, &error);
  if (!value) {
    FUZZ_CHECK(!error.empty(), "a rejected text says why");
    return 0;
  }
  const std::string compact = value->Dump();
  for (int indent : {-1, 2}) {
    auto again = zk::Json::Parse(value->Dump(indent), &error);
    FUZZ_CHECK(again.has_value(), error.c_str());
    FUZZ_CHECK(again->Dump() == compact, "a value's serialisation parses back to the same value");
  }
  return 0;
}
