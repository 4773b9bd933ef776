/*
 * Turns a face name or a language index into a shared, loaded font. Get asks Cached, which calls
 * Open on a first request; Open finds the path through FindFile, and that triggers one Scan of the
 * root directories. Hits and misses are both remembered, so a name is looked up on disk once. Get
 * then attaches the fallback chain the first time a face is asked for directly. The maps have no
 * lock, so calls on one registry must not overlap.
 */
#include "platform/text/FontRegistry.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/Log.h"

namespace zk {

namespace {

// The order is tied to the case numbers in FaceName: SA is 6, JP 7, KR 8 and CN 9. Moving an entry
// means changing both.
constexpr std::string_view kCodes[FontRegistry::kLanguageCount] = {"EN", "RU", "FR", "DE", "ES", "PT",
                                                                   "SA", "JP", "KR", "CN", "VN"};

// Latin, Cyrillic and Vietnamese share one family; Arabic and the CJK languages have theirs.
constexpr std::string_view kLatinA = "NotoSansDisplay-Bold", kLatinB = "NotoSans-Regular";
constexpr std::string_view kArabicA = "NotoKufiArabic-Bold", kArabicB = "NotoSansArabic-Regular";

// Does not check the index: anything outside 6 to 9, even -1, gets the Latin pair. The part after
// '#' is the family that Open looks for inside a collection file.
std::string_view FaceName(int index, FontSlot slot) {
  const bool a = slot == FontSlot::A;
  switch (index) {
    case 6: return a ? kArabicA : kArabicB;
    case 7: return a ? "NotoSansCJK-Bold#Noto Sans CJK JP" : "NotoSansCJK-Regular#Noto Sans CJK JP";
    case 8: return a ? "NotoSansCJK-Bold#Noto Sans CJK KR" : "NotoSansCJK-Regular#Noto Sans CJK KR";
    case 9: return a ? "NotoSansCJK-Bold#Noto Sans CJK SC" : "NotoSansCJK-Regular#Noto Sans CJK SC";
    default: return a ? kLatinA : kLatinB;
  }
}

bool IsFontFile(const std::filesystem::path& p) {
  auto ext = p.extension().string();
  // The cast matters because tolower is undefined for negative char values.
  for (auto& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".ttf" || ext == ".otf" || ext == ".ttc";
}

}  // namespace

FontRegistry& FontRegistry::Default() {
  static FontRegistry registry(DefaultRoots());
  return registry;
}

std::vector<std::string> FontRegistry::DefaultRoots() {
  std::vector<std::string> roots;
  // Comes first because Scan keeps the first path it meets for a stem. A variable that is set but
  // empty is ignored.
  if (const char* env = std::getenv("ZORVIK_FONT_DIR"); env && *env) roots.emplace_back(env);
  roots.emplace_back("/usr/share/fonts");
  roots.emplace_back("/usr/local/share/fonts");
  return roots;
}

FontRegistry::FontRegistry(std::vector<std::string> roots) : roots_(std::move(roots)) {}

FontRegistry::~FontRegistry() {
  // Chains point both ways (Latin falls back to Arabic and Arabic to Latin): break the cycles.
  for (auto& [name, font] : fonts_) font->fallbacks.clear();
}

std::string_view FontRegistry::LanguageCode(int languageIndex) {
  if (languageIndex < 0 || languageIndex >= kLanguageCount) return {};
  return kCodes[languageIndex];
}

std::string_view FontRegistry::LanguageFontName(int languageIndex, FontSlot slot) {
  return FaceName(languageIndex, slot);
}

// Runs once per registry, so font files added later are not seen.
void FontRegistry::Scan() {
  if (scanned_) return;
  scanned_ = true;
  namespace fs = std::filesystem;
  for (const std::string& root : roots_) {
    std::error_code ec;
    if (!fs::is_directory(root, ec)) continue;
    // A failed step ends the walk of this root, and the next root is still tried. An error from
    // is_regular_file just skips that entry, since increment sets ec afresh.
    for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
      if (!it->is_regular_file(ec) || !IsFontFile(it->path())) continue;
      // The first root that has a stem wins, so an override directory comes first.
      files_.emplace(it->path().stem().string(), it->path().string());
    }
  }
}

std::string FontRegistry::FindFile(std::string_view stem) {
  Scan();
  auto it = files_.find(stem);
  return it == files_.end() ? std::string() : it->second;
}

// "NotoSansCJK-Bold#Noto Sans CJK KR" splits into the stem NotoSansCJK-Bold and the family after
// '#'. Without a '#', substr takes the whole name as the stem and face 0 is used. The font keeps
// the full name, which later comparisons rely on.
FontRef FontRegistry::Open(std::string_view name) {
  size_t hash = name.find('#');
  std::string_view stem = name.substr(0, hash);
  std::string_view family = hash == std::string_view::npos ? std::string_view{} : name.substr(hash + 1);
  std::string path = FindFile(stem);
  if (path.empty()) return nullptr;
  if (family.empty()) return Font::Load(path, 0, std::string(name));
  // A collection: pick the face by its family name.
  for (int i = 0; i < 32; ++i) {
    FontRef f = Font::Load(path, i, std::string(name));
    // Load returns null past the last face, which ends the search early.
    if (!f) break;
    if (f->FamilyName() == family) return f;
  }
  Log::Warn("text: ", path, " holds no face of the family \"", family, "\"");
  return nullptr;
}

// Attaches no fallbacks and gives no warning for a missing name; Get adds both.
FontRef FontRegistry::Cached(std::string_view name) {
  if (auto it = fonts_.find(name); it != fonts_.end()) return it->second;
  if (missing_.count(name)) return nullptr;
  FontRef f = Open(name);
  if (!f) {
    missing_.emplace(std::string(name), true);
    return nullptr;
  }
  fonts_.emplace(std::string(name), f);
  return f;
}

void FontRegistry::AttachFallbacks(Font& font) {
  const bool bold = font.Name().find("Bold") != std::string::npos;
  const std::string_view chain[] = {
      bold ? "NotoSans-Bold" : "NotoSans-Regular",
      bold ? "NotoSansArabic-Bold" : "NotoSansArabic-Regular",
      bold ? "NotoSansCJK-Bold#Noto Sans CJK JP" : "NotoSansCJK-Regular#Noto Sans CJK JP",
      "NotoSansSymbols2-Regular",
      "NotoSansSymbols-Regular",
  };
  // The shaper looks one level deep only, so sharing faces between chains cannot loop.
  for (std::string_view n : chain)
    if (n != font.Name())
      if (FontRef f = Cached(n)) font.fallbacks.push_back(f);
}

FontRef FontRegistry::Get(std::string_view name) {
  // Has to be read before Cached, which records a miss itself and would make every missing name
  // look known.
  const bool known = fonts_.count(name) > 0 || missing_.count(name) > 0;
  FontRef f = Cached(name);
  if (!f) {
    if (!known) Log::Warn("text: font \"", name, "\" not found under the font directories; using a fallback");
    return nullptr;
  }
  // Kept apart from fonts_ because a face may already be loaded as another's fallback and still
  // lack its own chain.
  if (!chained_.count(f->Name())) {
    chained_.emplace(f->Name(), true);
    AttachFallbacks(*f);
  }
  return f;
}

FontRef FontRegistry::DefaultFont() {
  if (FontRef f = Get(kLatinB)) return f;
  // Anything at all beats drawing nothing.
  Scan();
  // Tries files in stem order until one loads. Get cannot change files_ during the loop, because
  // the scan is already done.
  for (auto& [stem, path] : files_)
    if (FontRef f = Get(stem)) return f;
  return nullptr;
}

FontRef FontRegistry::LanguageFont(int languageIndex, FontSlot slot) {
  // FaceName would quietly give a Latin face for a bad index, so the range is tested here to log
  // it.
  if (languageIndex < 0 || languageIndex >= kLanguageCount) {
    Log::Warn("text: no language ", languageIndex, "; using the default font");
    return DefaultFont();
  }
  if (FontRef f = Get(FaceName(languageIndex, slot))) return f;
  return DefaultFont();
}

}  // namespace zk
