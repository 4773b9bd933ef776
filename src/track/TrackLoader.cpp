/*
 * Turns line-based track text into TrackContent, collecting a message for each problem instead of
 * stopping at the first. LoadDirectory parses the index file, then the files it includes in the
 * order listed, and sanitizes the sum at the end. Each file gets its own Parser, which splits
 * lines into words, sends them to the handler of the open block and reads element lines through
 * Options. Segments and scenes gather in a local content and join the caller's only when the file
 * produced no error. Checks that need a whole segment wait for its "end" line.
 */
#include "track/TrackLoader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

namespace zk {

namespace {

// Slack for float rounding when an element ends exactly at its segment's end.
constexpr float kEpsilon = 1e-3f;

// The words are views into the line, so the text behind it must outlive them. Treating '\r' as a
// blank lets files with Windows line ends parse the same way.
std::vector<std::string_view> SplitWords(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    // After trailing blanks start equals i, so no empty word is added.
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// Built by appending: GCC 12 warns falsely about "..." + std::string temporaries.
std::string Quoted(std::string_view word) {
  std::string s;
  s.reserve(word.size() + 2);
  s += '"';
  s += word;
  s += '"';
  return s;
}

// The whole word must be a number: "3x" stops before the end and fails. from_chars accepts "inf"
// and "nan", hence the isfinite test. On failure out may already hold a value, as 3 for "3x", so
// callers parse into a local first.
bool ParseFloat(std::string_view s, float& out) {
  if (s.empty()) return false;
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

// "5.0" fails because parsing stops at the dot, and a number too large for int fails through ec.
bool ParseInt(std::string_view s, int& out) {
  if (s.empty()) return false;
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && ptr == end;
}

bool ParseYesNo(std::string_view s, bool& out) {
  if (s == "yes") return out = true, true;
  if (s == "no") return out = false, true;
  return false;
}

/// Collects the messages of one file; every message names the file and line.
class Reporter {
 public:
  // The sink is shared by all files of a load, so its size says nothing about one file. count_
  // counts this file's errors alone and decides whether the file is accepted.
  Reporter(std::string file, std::vector<std::string>& sink) : file_(std::move(file)), sink_(sink) {}
  void Error(int line, const std::string& reason) {
    sink_.push_back(file_ + ":" + std::to_string(line) + ": " + reason);
    ++count_;
  }
  int Count() const { return count_; }
  const std::string& File() const { return file_; }

 private:
  std::string file_;
  std::vector<std::string>& sink_;
  int count_ = 0;
};

/// The key=value options and bare flags of one element line.
class Options {
 public:
  // Splits at the first '=', so "a=b=c" gives key a and value "b=c". The getters mark the entries
  // they read as used, and Finish then reports the rest. So each line handler must ask for all its
  // options before it calls Finish. Lookups stop at the first match, which leaves a repeated key
  // unused: in "z=5 z=7" the second z is reported.
  Options(const std::vector<std::string_view>& words, size_t first, int line, Reporter& report)
      : line_(line), report_(report) {
    for (size_t i = first; i < words.size(); ++i) {
      const size_t eq = words[i].find('=');
      if (eq == std::string_view::npos)
        entries_.push_back({std::string(words[i]), std::string(), false, false});
      else
        entries_.push_back(
            {std::string(words[i].substr(0, eq)), std::string(words[i].substr(eq + 1)), true, false});
    }
  }

  // Does not mark the entry as used; a getter must still read it before Finish.
  bool Has(const char* key) const {
    for (const Entry& e : entries_)
      if (e.key == key) return true;
    return false;
  }

  // A flag written with a value is reported but still counts as set. The error rejects the file
  // anyway, and going on lets later problems in it show up too.
  bool Flag(const char* key) {
    for (Entry& e : entries_)
      if (e.key == key) {
        e.used = true;
        if (e.hasValue) report_.Error(line_, std::string("flag ") + key + " takes no value");
        return true;
      }
    return false;
  }

  std::string Text(const char* key, std::string fallback = {}) {
    if (Entry* e = Value(key)) return e->value;
    return fallback;
  }

  // Both limits are allowed values. The fallback is returned as it is, without a range test, so a
  // caller can pass one outside the limits: a gap's length falls back to 0 although 0.5 is the
  // least a file may give.
  float Float(const char* key, float fallback, float min, float max, bool required = false) {
    Entry* e = Value(key);
    if (!e) {
      if (required) report_.Error(line_, std::string("missing ") + key + "=");
      return fallback;
    }
    float v = 0;
    if (!ParseFloat(e->value, v)) {
      report_.Error(line_, std::string(key) + "=" + e->value + " is not a number");
      return fallback;
    }
    if (v < min || v > max) {
      // A stream prints 0.1 where std::to_string would print 0.100000.
      std::ostringstream s;
      s << key << "=" << e->value << " is outside " << min << " to " << max;
      report_.Error(line_, s.str());
      return fallback;
    }
    return v;
  }

  int Int(const char* key, int fallback, int min, int max, bool required = false) {
    Entry* e = Value(key);
    if (!e) {
      if (required) report_.Error(line_, std::string("missing ") + key + "=");
      return fallback;
    }
    int v = 0;
    if (!ParseInt(e->value, v)) {
      report_.Error(line_, std::string(key) + "=" + e->value + " is not a whole number");
      return fallback;
    }
    if (v < min || v > max) {
      report_.Error(line_, std::string(key) + "=" + e->value + " is outside " + std::to_string(min) + " to " +
                               std::to_string(max));
      return fallback;
    }
    return v;
  }

  int Lane(const char* key = "lane") { return Int(key, 0, -1, 1, true); }

  // Reads a comma list without duplicates: "-1,1,1" gives -1 and 1. An empty item between commas
  // is an error, while one trailing comma is accepted. The list must hold no blanks, because the
  // line was already split at them: in "lanes=-1, 0" the 0 becomes a separate, unknown option.
  std::vector<int> Lanes(const char* key) {
    std::vector<int> lanes;
    Entry* e = Value(key);
    if (!e) {
      report_.Error(line_, std::string("missing ") + key + "=");
      return lanes;
    }
    std::string_view rest = e->value;
    while (!rest.empty()) {
      const size_t comma = rest.find(',');
      int lane = 0;
      // Without a comma, substr(0, npos) takes all that is left, which handles the last item.
      if (!ParseInt(rest.substr(0, comma), lane) || lane < -1 || lane > 1) {
        report_.Error(line_, std::string(key) + "=" + e->value + " is not a list of lanes -1, 0, 1");
        return {};
      }
      if (std::find(lanes.begin(), lanes.end(), lane) == lanes.end()) lanes.push_back(lane);
      rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    if (lanes.empty()) report_.Error(line_, std::string(key) + "= names no lane");
    return lanes;
  }

  /// Reports every option nobody asked for.
  void Finish() {
    for (const Entry& e : entries_)
      if (!e.used) report_.Error(line_, "unknown option " + Quoted(e.key));
  }

 private:
  struct Entry {
    std::string key, value;
    bool hasValue, used;
  };
  // Finds the entry for the getters that need a value. A bare key is marked as used before it is
  // reported, so Finish does not report it again. The pointer stays valid because entries_ does
  // not grow after the constructor.
  Entry* Value(const char* key) {
    for (Entry& e : entries_)
      if (e.key == key) {
        e.used = true;
        if (!e.hasValue) {
          report_.Error(line_, std::string(key) + " needs a value (" + key + "=...)");
          return nullptr;
        }
        return &e;
      }
    return nullptr;
  }
  std::vector<Entry> entries_;
  int line_;
  Reporter& report_;
};

// On an unknown word the returned low is only a filler; ok must be tested first.
ObstacleKind ObstacleKindOf(std::string_view word, bool& ok) {
  ok = true;
  if (word == "low") return ObstacleKind::low;
  if (word == "high") return ObstacleKind::high;
  if (word == "train") return ObstacleKind::train;
  if (word == "ramp") return ObstacleKind::ramp;
  if (word == "moving") return ObstacleKind::moving;
  if (word == "block") return ObstacleKind::block;
  if (word == "slow") return ObstacleKind::slow;
  ok = false;
  return ObstacleKind::low;
}

// Used when an obstacle line has no length=. The result depends on the kind, so the kind must be
// parsed before the options.
float DefaultLength(ObstacleKind kind) {
  switch (kind) {
    case ObstacleKind::low:
    case ObstacleKind::high: return 1.0f;
    case ObstacleKind::train:
    case ObstacleKind::moving: return 20.0f;
    case ObstacleKind::ramp: return 10.0f;
    case ObstacleKind::block: return 4.0f;
    case ObstacleKind::slow: return 2.0f;
  }
  return 1.0f;
}

// Compares with ToString, so the words a file may use follow those names.
bool TypeBarrierOf(std::string_view word, TypeBarrier& out) {
  for (TypeBarrier t :
       {TypeBarrier::normal, TypeBarrier::alwaysFall, TypeBarrier::neverFall, TypeBarrier::slowSpeed})
    if (word == ToString(t)) return out = t, true;
  return false;
}

bool TypeFallingOf(std::string_view word, TypeFalling& out) {
  if (word == "front") return out = TypeFalling::front, true;
  if (word == "back") return out = TypeFalling::back, true;
  if (word == "backScene") return out = TypeFalling::backScene, true;
  if (word == "policeCatch") return out = TypeFalling::policeCatch, true;
  return false;
}

bool GroundOf(std::string_view word, GroundKind& out) {
  for (GroundKind g : {GroundKind::rails, GroundKind::street, GroundKind::quay, GroundKind::sky})
    if (word == ToString(g)) return out = g, true;
  return false;
}

// The ranges are spelled out so that the result does not depend on the locale, as isalnum would.
bool ValidCode(std::string_view code) {
  if (code.empty() || code.size() > 16) return false;
  return std::all_of(code.begin(), code.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

/// A name of a file next to the index: no folders, no way out of the content folder.
bool ValidIncludeName(std::string_view name) {
  // Five characters leave at least one before the extension: "a.txt" passes, ".txt" does not. Dots
  // are allowed inside a name, so ".." needs its own test below.
  if (name.size() < 5 || name.substr(name.size() - 4) != ".txt") return false;
  return std::all_of(name.begin(), name.end(),
                     [](char c) {
                       return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                              c == '_' || c == '-' || c == '.';
                     }) &&
         name.find("..") == std::string_view::npos;
}

// A state machine for one file: block_ says which handler gets the next line, and the segment or
// scene being filled is the last one in its vector. Errors do not stop it, so one pass reports as
// many problems as it can.
class Parser {
 public:
  Parser(const std::string& file, std::vector<std::string>& errors, std::vector<std::string>* includes)
      : report_(file, errors), includes_(includes) {}

  // Parses into a local content that starts with the caller's settings and reach, so a block that
  // sets one value keeps the others from earlier files. False means that at least one error was
  // reported and that no segment or scene was added.
  bool Run(std::string_view text, TrackContent& into) {
    TrackContent local;
    local.settings = into.settings;
    local.reach = into.reach;
    settingsSeen_ = false;
    int lineNo = 0;
    size_t pos = 0;
    // A text ending in a newline gives one last empty line, which is skipped. Without a newline
    // left, pos moves to size + 1 and ends the loop.
    while (pos <= text.size()) {
      const size_t nl = text.find('\n', pos);
      std::string_view line =
          text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
      pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
      ++lineNo;
      // A '#' starts a comment anywhere in a line, so no name or value can contain one.
      const size_t hash = line.find('#');
      if (hash != std::string_view::npos) line = line.substr(0, hash);
      std::vector<std::string_view> words = SplitWords(line);
      if (words.empty()) continue;
      Line(words, lineNo, local);
    }
    // Reported at the line that opened the block, since the end of the file would not show which
    // block is open.
    if (block_ != Block::none) report_.Error(blockLine_, std::string("block without \"end\""));
    if (report_.Count() > 0) return false;
    if (settingsSeen_) into.settings = local.settings;
    if (reachSeen_) into.reach = local.reach;
    // Tests all new segments against the other files before moving any, so a clash leaves the
    // caller's segment list as it was. Codes repeated within one file are caught in TopLine.
    for (SegmentDef& s : local.segments) {
      if (into.Find(s.code)) {
        report_.Error(s.at.line, "segment " + s.code + " is already defined by another file");
        continue;
      }
    }
    if (report_.Count() > 0) return false;
    for (SegmentDef& s : local.segments) into.segments.push_back(std::move(s));
    for (SceneDef& s : local.scenes) into.scenes.push_back(std::move(s));
    return true;
  }

 private:
  enum class Block { none, settings, reach, segment, scene };

  // "end" is tested before the block's own handler sees the line, so no block can use it as a
  // keyword. A segment is checked here and not line by line, because an other= may name an element
  // that comes later.
  void Line(const std::vector<std::string_view>& w, int line, TrackContent& c) {
    const std::string_view key = w[0];
    if (key == "end") {
      if (block_ == Block::none) return report_.Error(line, "\"end\" without a block");
      if (block_ == Block::segment) FinishSegment(c.segments.back());
      if (block_ == Block::scene && c.scenes.back().codes.empty())
        report_.Error(c.scenes.back().at.line, "scene " + c.scenes.back().name + " lists no codes");
      block_ = Block::none;
      return;
    }
    switch (block_) {
      case Block::none: return TopLine(w, line, c);
      case Block::settings: return SettingsLine(w, line, c.settings);
      case Block::reach: return ReachLine(w, line, c.reach);
      case Block::segment: return SegmentLine(w, line, c.segments.back());
      case Block::scene: return SceneLine(w, line, c.scenes.back());
    }
  }

  void Open(Block b, int line) {
    block_ = b;
    blockLine_ = line;
  }

  // A bad header returns without opening a block, so the lines of its body are read as top-level
  // lines. After a rejected segment header, for example, "length 60" is reported as an unknown
  // keyword.
  void TopLine(const std::vector<std::string_view>& w, int line, TrackContent& c) {
    const std::string_view key = w[0];
    if (key == "settings" || key == "reach") {
      if (w.size() != 1) return report_.Error(line, std::string(key) + " takes no arguments");
      if (key == "settings") {
        settingsSeen_ = true;
        Open(Block::settings, line);
      } else {
        reachSeen_ = true;
        Open(Block::reach, line);
      }
      return;
    }
    if (key == "include") {
      // Only the index is parsed with an includes list, so included files cannot include others.
      // The name is just noted here; the file is read after the whole index has been parsed.
      if (!includes_) return report_.Error(line, "include is only allowed in the index file");
      if (w.size() != 2 || !ValidIncludeName(w[1]))
        return report_.Error(line, "include needs one plain file name ending in .txt");
      includes_->emplace_back(w[1]);
      return;
    }
    if (key == "look") {
      if (w.size() != 2) return report_.Error(line, "look needs one name");
      // Holds for the segments and scenes that follow in this file until the next look line. A
      // look line inside a block changes that one element only.
      look_ = std::string(w[1]);
      return;
    }
    if (key == "segment") {
      if (w.size() != 2 || !ValidCode(w[1]))
        return report_.Error(line, "segment needs one code of letters, digits and _ (at most 16)");
      // A repeated code is reported, yet the block still opens, so its body is checked as segment
      // lines and does not cause a run of unknown keywords.
      for (const SegmentDef& s : c.segments)
        if (s.code == w[1])
          report_.Error(line, "segment " + std::string(w[1]) + " is defined twice (first at line " +
                                  std::to_string(s.at.line) + ")");
      SegmentDef s;
      s.at = {report_.File(), line};
      s.code = std::string(w[1]);
      s.look = look_;
      // Must happen before the block's lines arrive, because Line hands them to the last segment.
      c.segments.push_back(std::move(s));
      return Open(Block::segment, line);
    }
    if (key == "scene") {
      if (w.size() != 3 || (w[2] != "normal" && w[2] != "bonus"))
        return report_.Error(line, "scene needs a name and normal or bonus");
      SceneDef s;
      s.at = {report_.File(), line};
      s.name = std::string(w[1]);
      s.bonus = w[2] == "bonus";
      s.look = look_;
      c.scenes.push_back(std::move(s));
      return Open(Block::scene, line);
    }
    report_.Error(line, "unknown keyword " + Quoted(key));
  }

  bool OneValue(const std::vector<std::string_view>& w, int line) {
    if (w.size() == 2) return true;
    report_.Error(line, std::string(w[0]) + " needs exactly one value");
    return false;
  }

  // The field changes only when the value is a number within the limits, both included; otherwise
  // it keeps what it had.
  void SetFloat(const std::vector<std::string_view>& w, int line, float& field, float min, float max) {
    if (!OneValue(w, line)) return;
    float v = 0;
    if (!ParseFloat(w[1], v))
      return report_.Error(line, std::string(w[0]) + " " + std::string(w[1]) + " is not a number");
    if (v < min || v > max) {
      std::ostringstream s;
      s << w[0] << " " << w[1] << " is outside " << min << " to " << max;
      return report_.Error(line, s.str());
    }
    field = v;
  }

  void SetInt(const std::vector<std::string_view>& w, int line, int& field, int min, int max) {
    if (!OneValue(w, line)) return;
    int v = 0;
    if (!ParseInt(w[1], v))
      return report_.Error(line, std::string(w[0]) + " " + std::string(w[1]) + " is not a whole number");
    if (v < min || v > max)
      return report_.Error(line, std::string(w[0]) + " " + std::string(w[1]) + " is outside " +
                                     std::to_string(min) + " to " + std::to_string(max));
    field = v;
  }

  // Each limit here is the only range test the loader makes for that setting.
  void SettingsLine(const std::vector<std::string_view>& w, int line, TrackSettings& s) {
    const std::string_view k = w[0];
    if (k == "numEditSpeed") return SetFloat(w, line, s.numEditSpeed, 0.01f, 1000);
    if (k == "pointBySpeed") return SetFloat(w, line, s.pointBySpeed, 0, 1000);
    if (k == "timeChangeSpeed") return SetFloat(w, line, s.timeChangeSpeed, 0.02f, 3600);
    if (k == "stepSpeedMove") return SetFloat(w, line, s.stepSpeedMove, 0, 10);
    if (k == "destanShowMore") return SetFloat(w, line, s.destanShowMore, 0, 1000);
    // The upper limit reaches into the scenes: with 32, Sanitize wants 32 + 2 = 34 codes in each
    // normal scene and sets shorter ones aside.
    if (k == "maxShowTerrainFront") return SetInt(w, line, s.maxShowTerrainFront, 1, 32);
    if (k == "maxShowTerrainBack") return SetInt(w, line, s.maxShowTerrainBack, 1, 32);
    report_.Error(line, "unknown setting " + Quoted(k));
  }

  void ReachLine(const std::vector<std::string_view>& w, int line, RunnerReach& r) {
    const std::string_view k = w[0];
    if (k == "laneSeconds") return SetFloat(w, line, r.laneSeconds, 0.01f, 10);
    if (k == "jumpSeconds") return SetFloat(w, line, r.jumpSeconds, 0.01f, 10);
    if (k == "rollSeconds") return SetFloat(w, line, r.rollSeconds, 0.01f, 10);
    if (k == "fallSeconds") return SetFloat(w, line, r.fallSeconds, 0.01f, 10);
    // cell is a step size, so its lower limit keeps it above zero.
    if (k == "cell") return SetFloat(w, line, r.cell, 0.05f, 5);
    if (k == "bodyHalfDepth") return SetFloat(w, line, r.bodyHalfDepth, 0, 5);
    report_.Error(line, "unknown reach value " + Quoted(k));
  }

  // Several codes lines add up, and a code may be listed more than once. Whether a code exists
  // cannot be told here, since its segment may stand in a file read later; Sanitize tests that
  // once everything is loaded.
  void SceneLine(const std::vector<std::string_view>& w, int line, SceneDef& s) {
    if (w[0] == "look") {
      if (OneValue(w, line)) s.look = std::string(w[1]);
      return;
    }
    if (w[0] == "codes") {
      if (w.size() < 2) return report_.Error(line, "codes needs at least one code");
      for (size_t i = 1; i < w.size(); ++i) {
        if (!ValidCode(w[i]))
          report_.Error(line, Quoted(w[i]) + " is not a segment code");
        else
          s.codes.emplace_back(w[i]);
      }
      return;
    }
    report_.Error(line, "unknown scene line " + Quoted(w[0]));
  }

  // A single-value keyword given twice keeps the last value, while alternatives and element lines
  // add to their lists.
  void SegmentLine(const std::vector<std::string_view>& w, int line, SegmentDef& s) {
    const std::string_view k = w[0];
    if (k == "length") return SetFloat(w, line, s.length, 1, 1000);
    if (k == "percentRan") return SetInt(w, line, s.percentRan, 0, 100);
    if (k == "menu" || k == "scenery") {
      bool v = false;
      if (!OneValue(w, line)) return;
      if (!ParseYesNo(w[1], v)) return report_.Error(line, std::string(k) + " needs yes or no");
      (k == "menu" ? s.supportMenu : s.scenery) = v;
      return;
    }
    if (k == "look") {
      if (OneValue(w, line)) s.look = std::string(w[1]);
      return;
    }
    if (k == "ground") {
      if (!OneValue(w, line)) return;
      if (!GroundOf(w[1], s.ground)) report_.Error(line, "ground needs rails, street, quay or sky");
      return;
    }
    if (k == "alternatives") {
      if (w.size() < 2) return report_.Error(line, "alternatives needs at least one code");
      for (size_t i = 1; i < w.size(); ++i) {
        if (!ValidCode(w[i]))
          report_.Error(line, Quoted(w[i]) + " is not a segment code");
        else if (w[i] == s.code)
          report_.Error(line, "a segment cannot be its own alternative");
        else
          s.alternatives.emplace_back(w[i]);
      }
      return;
    }
    if (k == "obstacle") return ObstacleLine(w, line, s);
    if (k == "coins") return CoinsLine(w, line, s);
    if (k == "pickup") return PickupLine(w, line, s);
    if (k == "gap") return GapLine(w, line, s);
    if (k == "wall") return WallLine(w, line, s);
    if (k == "tunnel" || k == "bridge") return StructureLine(w, line, s, k == "tunnel");
    report_.Error(line, "unknown segment line " + Quoted(k));
  }

  // Reads the kind first, then its options, and adds the obstacle even after an option error.
  // FinishSegment can then still find its id, so one mistake does not also cause messages about a
  // missing other= target.
  void ObstacleLine(const std::vector<std::string_view>& w, int line, SegmentDef& s) {
    bool ok = false;
    ObstacleDef o;
    o.at = {report_.File(), line};
    // The comma expression stores the kind and then tests ok; the size test before it keeps w[1]
    // in range.
    if (w.size() < 2 || (o.kind = ObstacleKindOf(w[1], ok), !ok))
      return report_.Error(line, "obstacle needs a kind: low, high, train, ramp, moving, block or slow");
    Options opt(w, 2, line, report_);
    o.lane = opt.Lane();
    o.z = opt.Float("z", 0, 0, 1000, true);
    o.length = opt.Float("length", DefaultLength(o.kind), 0.1f, 1000);
    o.percentShow = opt.Int("show", 100, 0, 100);
    o.id = opt.Text("id");
    o.other = opt.Text("other");
    o.instead = opt.Flag("instead");
    o.fixed = opt.Flag("fixed");
    o.neverDestroy = opt.Flag("keep");
    o.supportSkis = opt.Flag("skis");
    o.variant = opt.Int("variant", 0, 0, 99);
    // These options are read for moving obstacles only, so speed= on a standing train is left
    // unused and Finish reports it.
    if (o.kind == ObstacleKind::moving) {
      o.speedMove = opt.Float("speed", -0.12f, -10, 10);
      o.horn = opt.Text("horn", "Horn");
      o.percentPlay = opt.Int("play", 100, 0, 100);
      o.distancePlay = opt.Float("distancePlay", 70, -1000, 1000);
      if (o.fixed) report_.Error(line, "a moving obstacle cannot be fixed: it needs its controller to move");
    }
    o.farMoreHide = opt.Float("far", 0, 0, 1000);
    // The kind sets the default and an explicit type= overrides it. The Has tests are needed
    // because a missing option reads as an empty word, which would be refused.
    o.typeBarrier = o.kind == ObstacleKind::slow ? TypeBarrier::slowSpeed : TypeBarrier::normal;
    if (opt.Has("type") && !TypeBarrierOf(opt.Text("type"), o.typeBarrier))
      report_.Error(line, "type needs normal, alwaysFall, neverFall or slowSpeed");
    if (opt.Has("fall") && !TypeFallingOf(opt.Text("fall"), o.typeFalling))
      report_.Error(line, "fall needs front, back, backScene or policeCatch");
    opt.Finish();
    if (o.fixed && (o.instead || !o.other.empty() || o.percentShow != 100))
      report_.Error(line, "a fixed obstacle is always there: it takes no show=, other= or instead");
    s.obstacles.push_back(std::move(o));
  }

  // Only z and the spacing place the coins: z=10 count=6 spacing=2.5 puts the last at 22.5.
  // FinishSegment compares that end with the segment's length, which may not be known yet when
  // this line is read.
  void CoinsLine(const std::vector<std::string_view>& w, int line, SegmentDef& s) {
    CoinRowDef r;
    r.at = {report_.File(), line};
    Options opt(w, 1, line, report_);
    r.lane = opt.Lane();
    r.z = opt.Float("z", 0, 0, 1000, true);
    r.count = opt.Int("count", 1, 1, 100);
    r.spacing = opt.Float("spacing", 2.5f, 0.5f, 100);
    r.y = opt.Float("y", 1.0f, 0, 100);
    r.arc = opt.Float("arc", 0, 0, 100);
    r.percentShow = opt.Int("show", 100, 0, 100);
    r.id = opt.Text("id");
    r.instead = opt.Flag("instead");
    r.heightItem = opt.Flag("high");
    opt.Finish();
    s.coins.push_back(std::move(r));
  }

  void PickupLine(const std::vector<std::string_view>& w, int line, SegmentDef& s) {
    PickupDef p;
    p.at = {report_.File(), line};
    // The word is copied into a string because a view does not end in the zero that a C string
    // needs.
    if (w.size() < 2 || !ParseTypeItems(std::string(w[1]).c_str(), p.kind))
      return report_.Error(line, "pickup needs a kind (key, magnet, jetpack, trampoline, ...)");
    if (p.kind == TypeItems::coin) return report_.Error(line, "coins are laid with a coins line");
    Options opt(w, 2, line, report_);
    p.lane = opt.Lane();
    p.z = opt.Float("z", 0, 0, 1000, true);
    p.y = opt.Float("y", 1.2f, 0, 100);
    p.percentShow = opt.Int("show", 100, 0, 100);
    p.id = opt.Text("id");
    p.other = opt.Text("other");
    p.instead = opt.Flag("instead");
    p.heightItem = opt.Flag("high");
    opt.Finish();
    s.pickups.push_back(std::move(p));
  }

  // z and length are both required. No comparison with other gaps or obstacles is made here.
  void GapLine(const std::vector<std::string_view>& w, int line, SegmentDef& s) {
    GapDef g;
    g.at = {report_.File(), line};
    Options opt(w, 1, line, report_);
    g.lanes = opt.Lanes("lanes");
    g.z = opt.Float("z", 0, 0, 1000, true);
    g.length = opt.Float("length", 0, 0.5f, 1000, true);
    opt.Finish();
    s.gaps.push_back(std::move(g));
  }

  // The side is a plain word after the keyword, so the options start at word 2.
  void WallLine(const std::vector<std::string_view>& w, int line, SegmentDef& s) {
    WallDef d;
    d.at = {report_.File(), line};
    if (w.size() < 2 || (w[1] != "left" && w[1] != "right"))
      return report_.Error(line, "wall needs left or right");
    d.side = w[1] == "left" ? -1 : 1;
    Options opt(w, 2, line, report_);
    d.z = opt.Float("z", 0, 0, 1000, true);
    d.length = opt.Float("length", 0, 0.5f, 1000, true);
    d.supportSkis = opt.Flag("skis");
    opt.Finish();
    s.walls.push_back(std::move(d));
  }

  // Tunnels and bridges share one syntax and one list; the tunnel flag keeps them apart.
  void StructureLine(const std::vector<std::string_view>& w, int line, SegmentDef& s, bool tunnel) {
    StructureDef d;
    d.at = {report_.File(), line};
    d.tunnel = tunnel;
    Options opt(w, 1, line, report_);
    d.z = opt.Float("z", 0, 0, 1000, true);
    d.length = opt.Float("length", 0, 0.5f, 1000, true);
    opt.Finish();
    s.structures.push_back(std::move(d));
  }

  // In a segment of length 60, z 50 with length 10 just fits, while length 10.5 reaches 60.5 and
  // is reported. Coin rows and pickups pass length 0, which tests a single point.
  void CheckExtent(int line, const std::string& what, float z, float length, float segmentLength) {
    if (z + length > segmentLength + kEpsilon) {
      std::ostringstream m;
      m << what << " reaches z=" << z + length << ", beyond the segment's length " << segmentLength;
      report_.Error(line, m.str());
    }
  }

  // Works in three passes that build on each other: collect all ids, then resolve each other=,
  // then look for insteads that nothing named. Merging passes would make the result depend on the
  // order of lines. For example, an obstacle with id=a other=b and a coin row with id=b instead
  // pass together, whichever comes first.
  void FinishSegment(const SegmentDef& s) {
    if (s.length <= 0) return report_.Error(s.at.line, "segment " + s.code + " has no length");
    // One id space for obstacles, coin rows and pickups; remember which are insteads.
    std::set<std::string> ids, insteads, referenced;
    // Elements without an id are skipped, so any number of them may stand in a segment.
    auto addId = [&](const std::string& id, bool instead, int line) {
      if (id.empty()) return;
      if (!ids.insert(id).second) report_.Error(line, "id " + id + " is used twice in segment " + s.code);
      if (instead) insteads.insert(id);
    };
    for (const ObstacleDef& o : s.obstacles) {
      addId(o.id, o.instead, o.at.line);
      CheckExtent(o.at.line, std::string("obstacle ") + ToString(o.kind), o.z, o.length, s.length);
    }
    for (const CoinRowDef& r : s.coins) {
      addId(r.id, r.instead, r.at.line);
      // The last coin is the farthest one, because the spacing is at least 0.5.
      CheckExtent(r.at.line, "coin row", r.CoinZ(r.count - 1), 0, s.length);
    }
    for (const PickupDef& p : s.pickups) {
      addId(p.id, p.instead, p.at.line);
      CheckExtent(p.at.line, "pickup", p.z, 0, s.length);
    }
    for (const GapDef& g : s.gaps) CheckExtent(g.at.line, "gap", g.z, g.length, s.length);
    for (const WallDef& d : s.walls) CheckExtent(d.at.line, "wall", d.z, d.length, s.length);
    for (const StructureDef& d : s.structures)
      CheckExtent(d.at.line, d.tunnel ? "tunnel" : "bridge", d.z, d.length, s.length);
    // Notes a target as referenced only after both tests pass; the last pass relies on that. Coin
    // rows have no other=, so only obstacles and pickups are sent through here.
    auto checkOther = [&](const std::string& other, int line) {
      if (other.empty()) return;
      if (!ids.count(other))
        return report_.Error(line, "other=" + other + " names no element of segment " + s.code);
      if (!insteads.count(other))
        return report_.Error(line, "other=" + other + " must name an element marked instead");
      referenced.insert(other);
    };
    for (const ObstacleDef& o : s.obstacles) checkOther(o.other, o.at.line);
    for (const PickupDef& p : s.pickups) checkOther(p.other, p.at.line);
    auto checkInstead = [&](const std::string& id, bool instead, int line) {
      if (!instead) return;
      if (id.empty()) return report_.Error(line, "an instead needs an id= that a display names with other=");
      if (!referenced.count(id))
        report_.Error(line, "instead " + id + " is never named by other=, so never shown");
    };
    for (const ObstacleDef& o : s.obstacles) checkInstead(o.id, o.instead, o.at.line);
    for (const CoinRowDef& r : s.coins) checkInstead(r.id, r.instead, r.at.line);
    for (const PickupDef& p : s.pickups) checkInstead(p.id, p.instead, p.at.line);
  }

  Reporter report_;
  std::vector<std::string>* includes_;
  // Together with the last segment or scene of the local content, this is all the context a line
  // has.
  Block block_ = Block::none;
  int blockLine_ = 0;
  std::string look_;
  bool settingsSeen_ = false;
  bool reachSeen_ = false;
};

// Binary mode passes the bytes through unchanged, and SplitWords deals with any '\r'. An empty
// file counts as read and gives an empty text; if the file cannot be opened, out is left alone.
bool ReadFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

}  // namespace

// Adds to what into already holds, so calling it file after file builds up one content. Messages
// are appended to errors, and the return value speaks for this text only.
bool TrackLoader::ParseText(std::string_view text, const std::string& fileName, TrackContent& into,
                            std::vector<std::string>& errors, std::vector<std::string>* includes) {
  Parser parser(fileName, errors, includes);
  return parser.Run(text, into);
}

// Always returns a content, whatever fails. An index that cannot be read or parsed leads to the
// built-in track, while a bad included file only costs its own segments and scenes.
TrackContent TrackLoader::LoadDirectory(const std::string& dir, std::vector<std::string>& errors) {
  TrackContent content;
  std::string text;
  const std::string index = dir + "/" + kIndexFile;
  std::vector<std::string> includes;
  if (!ReadFile(index, text)) {
    errors.push_back(std::string(kIndexFile) + ": cannot be read from " + dir +
                     "; using the built-in plain track");
    return TrackContent::Fallback();
  }
  if (!ParseText(text, kIndexFile, content, errors, &includes)) {
    errors.push_back(std::string(kIndexFile) + ": rejected; using the built-in plain track");
    return TrackContent::Fallback();
  }
  for (const std::string& name : includes) {
    if (!ReadFile(dir + "/" + name, text)) {
      errors.push_back(name + ": cannot be read; its segments are missing");
      continue;
    }
    // Passing no includes list is what forbids nested includes. On a code clash the file read
    // first keeps its segment.
    if (!ParseText(text, name, content, errors))
      errors.push_back(name + ": rejected; its segments are missing");
  }
  // Must come last: scenes may list codes from any of the files, so testing earlier would drop
  // codes whose segments were still to be read.
  content.Sanitize(errors);
  return content;
}

}  // namespace zk
