/*
 * Turns roster text into character and hoverboard definitions. LoadFile reads the file and hands
 * its text to ParseText, which runs a Parser over it: each line is split into words and sent to
 * the handler of the block that is open, which fills in the newest entry. An error does not stop
 * the parse, so one run can report several. The caller's roster is touched only at the end and
 * only if no error was found; otherwise LoadFile returns the built-in roster.
 */
#include "content/characters/RosterData.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "content/characters/FigureLook.h"
#include "i18n/AllLanguages.h"

namespace zk {

// These entries do not pass through the parser, so its checks do not cover them: keep the looks to
// names the style tables know. Cost 0 replaces the default of 10000; note and tuning keep their
// defaults.
RosterContent RosterContent::Fallback() {
  RosterContent r;
  CharacterDef c;
  c.file = "(built-in)";
  c.id = "001";
  c.look = "max";
  c.body = "N01";
  c.cost = 0;
  r.characters.push_back(c);
  HoverboardDef h;
  h.file = "(built-in)";
  h.id = "001";
  h.look = "tourister";
  h.cost = 0;
  r.hoverboards.push_back(h);
  return r;
}

namespace {

// The words are views into the line, so they live only as long as the text does. Carriage return
// counts as a blank, which lets files with CRLF line ends parse the same way.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> w;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    // A # starts a comment only where a word would begin: "look max # x" gives two words, while
    // "max#x" stays one word.
    if (i >= line.size() || line[i] == '#') break;
    size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
    w.push_back(line.substr(i, j - i));
    i = j;
  }
  return w;
}

// The whole word must be a number: "1.5x" stops at the x and is refused. In that case out already
// holds 1.5, which is why callers parse into a local and copy it only after their checks.
bool ParseFloat(std::string_view s, float& out) {
  const char* end = s.data() + s.size();
  auto r = std::from_chars(s.data(), end, out);
  return r.ec == std::errc() && r.ptr == end;
}

// Same rule for whole numbers: "3.0" stops at the point and is refused, and a value too large for
// an int gives an error code.
bool ParseInt(std::string_view s, int& out) {
  const char* end = s.data() + s.size();
  auto r = std::from_chars(s.data(), end, out);
  return r.ec == std::errc() && r.ptr == end;
}

// Ids stay text and are compared as text, so "1" and "001" are two different ids.
bool ValidId(std::string_view id) {
  if (id.empty() || id.size() > 8) return false;
  for (char c : id)
    if (c < '0' || c > '9') return false;
  return true;
}

// The ranges are spelled out so that the answer does not depend on the locale.
bool ValidCode(std::string_view code) {
  if (code.empty() || code.size() > 16) return false;
  for (char c : code)
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'))
      return false;
  return true;
}

// One row per tuning name. The member pointer lets a single loop set any of them, whether
// HeroTuning declares the member or inherits it from HeroMovement.
struct TuningField {
  const char* name;
  float HeroTuning::*field;
  float min, max;
};

// Ranges keep a typing slip from making a character unplayable (a glide that
// never ends, a jump into the sky).
const TuningField kTuning[] = {
    {"numSpeedAni", &HeroTuning::numSpeedAni, 0.1f, 10},
    {"numSpeedAct", &HeroTuning::numSpeedAct, 0.1f, 20},
    {"moveLeftRight", &HeroTuning::moveLeftRight, 1, 20},
    {"speedMoveLeftRight", &HeroTuning::speedMoveLeftRight, 0.1f, 50},
    {"speedMoveBack", &HeroTuning::speedMoveBack, 0.1f, 50},
    {"jumpNormalHeight", &HeroTuning::jumpNormalHeight, 0.5f, 30},
    {"speedJumpNormal", &HeroTuning::speedJumpNormal, 0.1f, 50},
    {"jumpPowerHeight", &HeroTuning::jumpPowerHeight, 0.5f, 40},
    {"speedJumpPower", &HeroTuning::speedJumpPower, 0.1f, 50},
    {"jumpRocketHeight", &HeroTuning::jumpRocketHeight, 1, 100},
    {"speedJumpRocket", &HeroTuning::speedJumpRocket, 0.1f, 50},
    {"jumpJumperHeight", &HeroTuning::jumpJumperHeight, 1, 100},
    {"speedJumpJumper", &HeroTuning::speedJumpJumper, 0.1f, 50},
    {"jumpCableHeight", &HeroTuning::jumpCableHeight, 1, 100},
    {"speedJumpCable", &HeroTuning::speedJumpCable, 0.1f, 50},
    {"jumpBonusHeight", &HeroTuning::jumpBonusHeight, 1, 100},
    {"speedJumpBonus", &HeroTuning::speedJumpBonus, 0.1f, 50},
    {"balloonHeight", &HeroTuning::balloonHeight, 1, 1000},
    {"speedBalloonFly", &HeroTuning::speedBalloonFly, 0.1f, 50},
    {"colliderWidth", &HeroTuning::colliderWidth, 0.2f, 4},
    {"colliderHeight", &HeroTuning::colliderHeight, 0.5f, 8},
};

// Good for one text only: the open block, the defaults and the failure flag carry over from line
// to line and are not reset.
class Parser {
 public:
  Parser(const std::string& file, std::vector<std::string>& errors) : file_(file), errors_(errors) {}

  bool Run(std::string_view text, RosterContent& out) {
    // Entries gather in a local roster first, so a rejected text leaves out as it was.
    RosterContent r;
    int line = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
      size_t nl = text.find('\n', pos);
      if (nl == std::string_view::npos) nl = text.size();
      ++line;
      const auto w = Words(text.substr(pos, nl - pos));
      if (!w.empty()) Line(w, line, r);
      pos = nl + 1;
    }
    // Reported at the line that opened the block, since the end of the text would not show which
    // one was left open.
    if (block_ != Block::none) Error(blockLine_, "block is not closed with \"end\"");
    if (r.characters.empty()) Error(line, "the roster has no character");
    if (r.hoverboards.empty()) Error(line, "the roster has no hoverboard");
    if (failed_) return false;
    // Entries are added behind whatever out already holds.
    for (CharacterDef& c : r.characters) out.characters.push_back(std::move(c));
    for (HoverboardDef& h : r.hoverboards) out.hoverboards.push_back(std::move(h));
    return true;
  }

 private:
  enum class Block { none, tuning, character, hoverboard };

  void Error(int line, const std::string& what) {
    // A flag of its own is needed because errors_ belongs to the caller and may hold messages from
    // before this parse.
    failed_ = true;
    errors_.push_back(file_ + ":" + std::to_string(line) + ": " + what);
  }

  // Expects at least one word, which Run ensures by skipping empty lines. Opening a character or
  // hoverboard block first pushes its entry, so back() is the entry being filled.
  void Line(const std::vector<std::string_view>& w, int line, RosterContent& r) {
    const std::string_view key = w[0];
    if (key == "end") {
      if (block_ == Block::none) return Error(line, "\"end\" without a block");
      if (block_ == Block::character) FinishCharacter(r.characters.back());
      if (block_ == Block::hoverboard) FinishBoard(r.hoverboards.back());
      block_ = Block::none;
      return;
    }
    switch (block_) {
      case Block::none: return TopLine(w, line, r);
      // The result can be dropped here: inside a tuning block TuningLine reports an unknown name
      // itself.
      case Block::tuning: TuningLine(w, line, defaults_); return;
      case Block::character: return CharacterLine(w, line, r.characters.back());
      case Block::hoverboard: return BoardLine(w, line, r.hoverboards.back());
    }
  }

  void TopLine(const std::vector<std::string_view>& w, int line, RosterContent& r) {
    const std::string_view key = w[0];
    if (key == "tuning") {
      if (w.size() != 1) return Error(line, "tuning takes no arguments");
      // Each character copies the defaults when its block opens, so a later tuning block would not
      // reach the characters before it.
      if (!r.characters.empty()) return Error(line, "tuning must come before the first character");
      return Open(Block::tuning, line);
    }
    if (key == "character" || key == "hoverboard") {
      if (w.size() != 2 || !ValidId(w[1]))
        return Error(line, std::string(key) + " needs one id of 1 to 8 digits");
      const std::string id(w[1]);
      if (key == "character") {
        // A repeated id is reported, yet the block still opens, so its body lines are checked as
        // usual instead of each being reported as an unknown keyword. Characters and hoverboards
        // are compared separately and may share an id.
        for (const CharacterDef& c : r.characters)
          if (c.id == id)
            Error(line,
                  "character " + id + " is defined twice (first at line " + std::to_string(c.line) + ")");
        CharacterDef c;
        c.file = file_, c.line = line, c.id = id;
        // The character starts from the shared defaults, and its own tuning lines then change only
        // this copy. With a default jumpNormalHeight of 5, a line giving 6 leaves the other
        // characters at 5.
        c.tuning = defaults_;
        r.characters.push_back(std::move(c));
        return Open(Block::character, line);
      }
      for (const HoverboardDef& h : r.hoverboards)
        if (h.id == id)
          Error(line,
                "hoverboard " + id + " is defined twice (first at line " + std::to_string(h.line) + ")");
      HoverboardDef h;
      h.file = file_, h.line = line, h.id = id;
      r.hoverboards.push_back(std::move(h));
      return Open(Block::hoverboard, line);
    }
    Error(line, "unknown keyword \"" + std::string(key) + "\"");
  }

  void Open(Block b, int line) {
    block_ = b;
    blockLine_ = line;
  }

  // The keyword counts as a word, so one value means a size of 2.
  bool OneValue(const std::vector<std::string_view>& w, int line) {
    if (w.size() == 2) return true;
    Error(line, std::string(w[0]) + " needs exactly one value");
    return false;
  }

  // True means the name is a tuning name, even when its value was refused and reported. Callers
  // add an "unknown" error only on false, so a bad value is not reported twice.
  bool TuningLine(const std::vector<std::string_view>& w, int line, HeroTuning& t) {
    for (const TuningField& f : kTuning) {
      if (w[0] != f.name) continue;
      if (!OneValue(w, line)) return true;
      float v = 0;
      if (!ParseFloat(w[1], v)) {
        Error(line, std::string(w[0]) + " " + std::string(w[1]) + " is not a number");
        return true;
      }
      // Both limits are allowed values: for moveLeftRight, 20 passes and 20.5 is reported.
      if (v < f.min || v > f.max) {
        std::ostringstream s;
        s << w[0] << " " << w[1] << " is outside " << f.min << " to " << f.max;
        Error(line, s.str());
        return true;
      }
      t.*f.field = v;
      return true;
    }
    // In a character block the name is left for CharacterLine to report with its own wording.
    if (block_ == Block::tuning) Error(line, "unknown tuning value \"" + std::string(w[0]) + "\"");
    return false;
  }

  // Fractions are accepted, and prices above 1e9 get the same message as negative ones. After an
  // error the old cost stays.
  void SetCost(const std::vector<std::string_view>& w, int line, float& cost) {
    if (!OneValue(w, line)) return;
    float v = 0;
    if (!ParseFloat(w[1], v) || v < 0 || v > 1e9f)
      return Error(line, "cost needs a price of 0 or more coins");
    cost = v;
  }

  // The index counts from 0: with 5 texts, 0 to 4 are accepted. With no texts at all, no index is.
  void SetNote(const std::vector<std::string_view>& w, int line, int& note, size_t texts, const char* list) {
    if (!OneValue(w, line)) return;
    int v = 0;
    if (!ParseInt(w[1], v) || v < 0 || static_cast<size_t>(v) >= texts)
      return Error(line,
                   "note needs the index of one of the " + std::to_string(texts) + " " + list + " texts");
    note = v;
  }

  // Tuning names are tried last, after the character's own keywords. A keyword given twice is no
  // error; the later value wins.
  void CharacterLine(const std::vector<std::string_view>& w, int line, CharacterDef& c) {
    const std::string_view k = w[0];
    if (k == "look") {
      if (!OneValue(w, line)) return;
      if (!FindFigureStyle(std::string(w[1])))
        return Error(line, "no character look named \"" + std::string(w[1]) + "\"");
      c.look = std::string(w[1]);
      return;
    }
    if (k == "body") {
      if (!OneValue(w, line)) return;
      if (!ValidCode(w[1])) return Error(line, "body needs a code of letters, digits and _ (at most 16)");
      c.body = std::string(w[1]);
      return;
    }
    if (k == "cost") return SetCost(w, line, c.cost);
    if (k == "note") return SetNote(w, line, c.note, AllLanguages::heroInfoHero.size(), "character");
    if (TuningLine(w, line, c.tuning)) return;
    Error(line, "unknown character value \"" + std::string(k) + "\"");
  }

  // Boards have neither body nor tuning, so those names are reported as unknown here.
  void BoardLine(const std::vector<std::string_view>& w, int line, HoverboardDef& h) {
    const std::string_view k = w[0];
    if (k == "look") {
      if (!OneValue(w, line)) return;
      if (!FindBoardStyle(std::string(w[1])))
        return Error(line, "no hoverboard look named \"" + std::string(w[1]) + "\"");
      h.look = std::string(w[1]);
      return;
    }
    if (k == "cost") return SetCost(w, line, h.cost);
    if (k == "note") return SetNote(w, line, h.note, AllLanguages::heroInfoHoverboard.size(), "hoverboard");
    Error(line, "unknown hoverboard value \"" + std::string(k) + "\"");
  }

  // Runs at "end", when all lines of the block have been seen. Look and body start empty and must
  // be given; cost, note and tuning may be left out. A look that was refused is still empty, so it
  // is reported here as well.
  void FinishCharacter(const CharacterDef& c) {
    if (c.look.empty()) Error(c.line, "character " + c.id + " has no look");
    if (c.body.empty()) Error(c.line, "character " + c.id + " has no body code");
  }

  void FinishBoard(const HoverboardDef& h) {
    if (h.look.empty()) Error(h.line, "hoverboard " + h.id + " has no look");
  }

  // Both references belong to the caller and must outlive the parser; ParseText uses it within a
  // single call.
  const std::string& file_;
  std::vector<std::string>& errors_;
  HeroTuning defaults_;
  Block block_ = Block::none;
  int blockLine_ = 0;
  bool failed_ = false;
};

}  // namespace

namespace RosterLoader {

bool ParseText(std::string_view text, const std::string& fileName, RosterContent& out,
               std::vector<std::string>& errors) {
  return Parser(fileName, errors).Run(text, out);
}

// Always returns a usable roster, so only the messages in errors tell whether it came from the
// file.
RosterContent LoadFile(const std::string& path, std::vector<std::string>& errors) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    errors.push_back(path + ": cannot be read; the built-in roster is used");
    return RosterContent::Fallback();
  }
  std::ostringstream text;
  text << in.rdbuf();
  RosterContent r;
  if (!ParseText(text.str(), path, r, errors)) {
    errors.push_back(path + ": rejected; the built-in roster is used");
    return RosterContent::Fallback();
  }
  return r;
}

std::string DefaultPath() { return std::string(ZORVIK_DATA_DIR) + "/characters/roster.txt"; }

}  // namespace RosterLoader

}  // namespace zk
