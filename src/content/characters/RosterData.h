#pragma once
// The character and hoverboard rosters as read from data/characters/roster.txt.
// The format is line based:
//
//   # comment
//   tuning               (defaults of every character: NAME VALUE lines, then "end")
//   character ID         (body lines, then "end")
//     look NAME | body CODE | cost N | note N | any tuning NAME VALUE
//   hoverboard ID        (body lines, then "end")
//     look NAME | cost N | note N
//
// Entries keep the file's order (the roster order). A file with any error is
// rejected as a whole, every error naming the file, the line and the reason.

#include <string>
#include <string_view>
#include <vector>

#include "runner/HeroMovement.h"

namespace zk {

/// The movement and body values a character asset carries (see HeroController).
struct HeroTuning : HeroMovement {
  /// Body collider: a capsule this wide and this tall, standing on the feet.
  float colliderWidth = 1.1f, colliderHeight = 2.9f;
};

struct CharacterDef {
  std::string file;
  int line = 0;
  std::string id;
  std::string look;
  std::string body;
  float cost = 10000;
  int note = 0;
  HeroTuning tuning;
};

struct HoverboardDef {
  std::string file;
  int line = 0;
  std::string id;
  std::string look;
  float cost = 10000;
  int note = 0;
};

struct RosterContent {
  std::vector<CharacterDef> characters;
  std::vector<HoverboardDef> hoverboards;

  /// One character ("001") and one hoverboard ("001"), for a missing or broken file.
  static RosterContent Fallback();
};

namespace RosterLoader {
/// Parses roster text; on any error nothing is added to out, the errors are
/// appended and false is returned.
bool ParseText(std::string_view text, const std::string& fileName, RosterContent& out,
               std::vector<std::string>& errors);
/// Reads and parses a file; a missing or rejected file gives the fallback roster.
RosterContent LoadFile(const std::string& path, std::vector<std::string>& errors);
/// The roster file shipped with the game.
std::string DefaultPath();
}  // namespace RosterLoader

}  // namespace zk
