#pragma once
// A label: text in a font, size and colour, aligned in its rectangle, with line
// breaks ("\n" and wrapping), rich-text colour marks and optional best fit.

#include <string>

#include "platform/text/Font.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Graphic.h"

namespace zk {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};
enum class HorizontalWrapMode { Wrap, Overflow };
/// Truncate drops the lines that do not fit the rectangle's height.
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic {
 public:
  const char* TypeName() const override { return "Text"; }

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  /// The face; none means the registry's default face.
  const FontRef& GetFont() const { return font_; }
  void SetFont(FontRef font);
  float FontSize() const { return size_; }
  void SetFontSize(float size);
  TextAnchor Alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a);
  float LineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing);
  bool SupportRichText() const { return richText_; }
  void SetSupportRichText(bool on);
  HorizontalWrapMode HorizontalOverflow() const { return hWrap_; }
  void SetHorizontalOverflow(HorizontalWrapMode m);
  VerticalWrapMode VerticalOverflow() const { return vWrap_; }
  void SetVerticalOverflow(VerticalWrapMode m);
  /// With best fit on, the size is the largest in [minSize, maxSize] whose text fits the rectangle.
  bool BestFit() const { return bestFit_; }
  void SetBestFit(bool on, float minSize = 10, float maxSize = 40);
  /// Language tag for local glyph forms ("ja", "zh-Hans"); optional.
  void SetLanguage(std::string tag);

  /// The shaped text at the size in use, laid out for the current rectangle (cached).
  const TextLayout& Layout() const;
  /// The size in use (FontSize, or the best-fit result).
  float UsedFontSize() const;
  /// Top-left corner of the text block in the element's space (after vertical alignment).
  Vector2 LayoutOrigin() const;
  /// Width of the text on one line per paragraph.
  float PreferredWidth() const;
  /// Height of the text wrapped at the rectangle's width.
  float PreferredHeight() const;

 protected:
  void PopulateMesh(UiMesh& out, Color vertexColor) const override;

 private:
  TextSettings Settings(float size, float width) const;
  void Changed();

  std::string text_;
  FontRef font_;
  float size_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  float lineSpacing_ = 1;
  bool richText_ = true;
  HorizontalWrapMode hWrap_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode vWrap_ = VerticalWrapMode::Overflow;
  bool bestFit_ = false;
  float minSize_ = 10, maxSize_ = 40;
  std::string language_;

  struct Cache {
    uint64_t version = 0;
    float width = -1, height = -1;
    float usedSize = 0;
    TextLayout layout;
  };
  mutable Cache cache_;
  struct Preferred {
    uint64_t widthVersion = 0, heightVersion = 0;
    float width = 0, height = 0, heightAt = -1;
  };
  mutable Preferred preferred_;
  uint64_t propsVersion_ = 1;
};

}  // namespace zk
