#pragma once
// Finds the game's fonts on the system (the Noto families) and hands out shared
// faces, each with a fallback chain that covers Latin, Cyrillic, Vietnamese,
// Arabic, Japanese, Korean and Chinese.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/Font.h"

namespace zk {

/// The two faces of a language: A, the display face most labels use; B, the body
/// face of long texts.
enum class FontSlot { A = 0, B = 1 };

class FontRegistry {
 public:
  static constexpr int kLanguageCount = 11;

  /// The process-wide registry over DefaultRoots().
  static FontRegistry& Default();
  /// $ZORVIK_FONT_DIR (when set), then /usr/share/fonts and /usr/local/share/fonts.
  static std::vector<std::string> DefaultRoots();

  explicit FontRegistry(std::vector<std::string> roots);
  /// Faces handed out stay usable, without their fallback chains.
  ~FontRegistry();
  FontRegistry(const FontRegistry&) = delete;
  FontRegistry& operator=(const FontRegistry&) = delete;

  /// A face by name: a file stem ("NotoSans-Regular"), or a stem and a family for
  /// collections ("NotoSansCJK-Bold#Noto Sans CJK KR"). Loaded once; nullptr with a
  /// warning (once per name) when no such file exists.
  FontRef Get(std::string_view name);
  /// Face A or B of a language, by its index in the language table (0 English ...
  /// 10 Vietnamese); an unknown index or a missing file falls back to the default face.
  FontRef LanguageFont(int languageIndex, FontSlot slot);
  /// The face a label uses when it has none (Noto Sans Regular, or any face found).
  FontRef DefaultFont();
  /// The face name behind LanguageFont.
  static std::string_view LanguageFontName(int languageIndex, FontSlot slot);
  /// Two-letter code of a language index ("EN", "RU", ... "VN"); empty when out of range.
  static std::string_view LanguageCode(int languageIndex);
  /// Full path of a font file found under the roots, by file stem; empty if none.
  std::string FindFile(std::string_view stem);

 private:
  void Scan();
  FontRef Open(std::string_view name);
  FontRef Cached(std::string_view name);
  void AttachFallbacks(Font& font);

  std::vector<std::string> roots_;
  bool scanned_ = false;
  std::map<std::string, std::string, std::less<>> files_;  // stem -> path
  std::map<std::string, FontRef, std::less<>> fonts_;
  std::map<std::string, bool, std::less<>> missing_;
  std::map<std::string, bool, std::less<>> chained_;
};

}  // namespace zk
