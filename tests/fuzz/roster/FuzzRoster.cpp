// The character and hoverboard roster parser on any text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "content/characters/RosterData.h"

// The name "roster.txt" is only passed along for the parser's use; the text comes from the fuzz
// input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  zk::RosterContent roster;
  std::vector<std::string> errors;
  if (!zk::RosterLoader::ParseText(text, "roster.txt", roster, errors)) {
    FUZZ_CHECK(!errors.empty(), "a rejected roster names at least one error");
    // The roster starts out empty, so finding it empty again shows that no entry read before the
    // error was left behind.
    FUZZ_CHECK(roster.characters.empty() && roster.hoverboards.empty(), "a rejected roster adds nothing");
    return 0;
  }
  // An accepted roster may be empty, and then these loops check nothing.
  for (const zk::CharacterDef& c : roster.characters) FUZZ_CHECK(!c.id.empty(), "every character has an id");
  for (const zk::HoverboardDef& b : roster.hoverboards)
    FUZZ_CHECK(!b.id.empty(), "every hoverboard has an id");
  return 0;
}
