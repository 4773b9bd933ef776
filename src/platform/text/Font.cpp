/*
 * Opens one face of a font file and answers questions about it through two libraries. Load builds
 * HarfBuzz objects that give glyph lookup, advances and ink boxes in font units. RenderGlyph opens
 * the same file again through FreeType on the first render, so measuring text does not need
 * FreeType. Const methods fill the box cache and the FreeType face without a lock, so one Font
 * must not be used from two threads at once.
 */
#include "platform/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "platform/Log.h"

namespace zk {

namespace {
// Starts at 1, because 0 is the id a Font holds before Load numbers it.
std::atomic<uint32_t> g_nextFontId{1};

// Started on first use and not shut down, so a Font released during static destruction at exit can
// still close its FreeType face. A failed start is kept as null and not retried.
FT_Library FreeType() {
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
      Log::Error("text: FreeType failed to start; glyphs cannot be rendered");
      return static_cast<FT_Library>(nullptr);
    }
    return lib;
  }();
  return library;
}
}  // namespace

struct Font::Impl {
  hb_blob_t* blob = nullptr;
  hb_face_t* face = nullptr;
  hb_font_t* font = nullptr;
  mutable FT_Face ftFace = nullptr;
  mutable std::unordered_map<uint32_t, GlyphExtents> extents;
  mutable bool ftFailed = false;

  ~Impl() {
    if (ftFace) FT_Done_Face(ftFace);
    if (font) hb_font_destroy(font);
    if (face) hb_face_destroy(face);
    if (blob) hb_blob_destroy(blob);
  }
};

std::shared_ptr<Font> Font::Load(const std::string& path, int faceIndex, std::string name) {
  hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
  if (!blob) {
    Log::Error("text: cannot read font file ", path);
    return nullptr;
  }
  // The sign is tested before the cast, which would turn -1 into a huge index. A blob that
  // HarfBuzz cannot read as a font counts zero faces, so it is refused here too.
  if (faceIndex < 0 || static_cast<unsigned>(faceIndex) >= hb_face_count(blob)) {
    Log::Error("text: font file ", path, " has no face ", faceIndex);
    hb_blob_destroy(blob);
    return nullptr;
  }
  std::shared_ptr<Font> f(new Font());
  f->impl_ = std::make_unique<Impl>();
  // From here Impl owns the blob and frees it; the early return above has to do so itself.
  f->impl_->blob = blob;
  f->impl_->face = hb_face_create(blob, static_cast<unsigned>(faceIndex));
  f->impl_->font = hb_font_create(f->impl_->face);
  const int upem = static_cast<int>(hb_face_get_upem(f->impl_->face));
  // Positions come back in font units; labels scale them to their size.
  hb_font_set_scale(f->impl_->font, upem, upem);
  f->path_ = path;
  f->faceIndex_ = faceIndex;
  f->name_ = name.empty() ? path : std::move(name);
  f->id_ = g_nextFontId++;
  // Kept above zero because scaling to a label's size divides by it.
  f->metrics_.unitsPerEm = upem > 0 ? upem : 1000;
  hb_font_extents_t ext{};
  if (hb_font_get_h_extents(f->impl_->font, &ext)) {
    f->metrics_.ascender = ext.ascender;
    f->metrics_.descender = ext.descender;
    f->metrics_.lineGap = ext.line_gap;
  }
  return f;
}

// Defined here because unique_ptr needs the complete Impl to delete it.
Font::~Font() = default;

std::string Font::FamilyName() const {
  char buffer[256];
  unsigned size = sizeof buffer;
  // size goes in as the buffer's capacity and comes back as the bytes written without the
  // terminator, so a longer name is cut to at most 255 bytes.
  unsigned got =
      hb_ot_name_get_utf8(impl_->face, HB_OT_NAME_ID_FONT_FAMILY, HB_LANGUAGE_INVALID, &size, buffer);
  if (got == 0) return {};
  return std::string(buffer, size);
}

uint32_t Font::NominalGlyph(char32_t codepoint) const {
  hb_codepoint_t glyph = 0;
  if (!hb_font_get_nominal_glyph(impl_->font, codepoint, &glyph)) return 0;
  return glyph;
}

int Font::Advance(uint32_t glyph) const { return hb_font_get_glyph_h_advance(impl_->font, glyph); }

GlyphExtents Font::Extents(uint32_t glyph) const {
  if (auto it = impl_->extents.find(glyph); it != impl_->extents.end()) return it->second;
  hb_glyph_extents_t e{};
  GlyphExtents out;
  // A glyph without extents keeps the zero box, which is cached as well. With y_bearing 700 and
  // height -710, yMax is 700 and yMin is -10.
  if (hb_font_get_glyph_extents(impl_->font, glyph, &e)) {
    // HarfBuzz gives the top-left bearing and a downward (negative) height.
    out.xMin = e.x_bearing;
    out.xMax = e.x_bearing + e.width;
    out.yMax = e.y_bearing;
    out.yMin = e.y_bearing + e.height;
  }
  impl_->extents.emplace(glyph, out);
  return out;
}

void* Font::ShapingHandle() const { return impl_->font; }

GlyphBitmap Font::RenderGlyph(uint32_t glyph, float pixelSize) const {
  GlyphBitmap out;
  if (pixelSize <= 0 || impl_->ftFailed) return out;
  if (!impl_->ftFace) {
    FT_Library lib = FreeType();
    if (!lib || FT_New_Face(lib, path_.c_str(), faceIndex_, &impl_->ftFace) != 0) {
      Log::Error("text: FreeType cannot open ", path_, " face ", faceIndex_);
      impl_->ftFace = nullptr;
      // Remembered so that later calls return an empty bitmap at once instead of opening the file
      // and logging again.
      impl_->ftFailed = true;
      return out;
    }
  }
  FT_Face face = impl_->ftFace;
  // The size is in 64ths of a point, and at 72 dpi a point is one pixel: 18.5 becomes 1184.
  if (FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(pixelSize * 64.f)), 72, 72) != 0)
    return out;
  if (FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT) != 0) return out;
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return out;
  const FT_Bitmap& bm = face->glyph->bitmap;
  out.width = static_cast<int>(bm.width);
  out.height = static_cast<int>(bm.rows);
  out.left = face->glyph->bitmap_left;
  out.top = face->glyph->bitmap_top;
  out.advance = static_cast<float>(face->glyph->advance.x) / 64.f;
  // The bitmap belongs to the face's glyph slot and the next load overwrites it, so the rows are
  // copied out without their padding. A blank glyph leaves coverage empty but keeps its advance.
  out.coverage.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
  for (int y = 0; y < out.height; ++y) {
    const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
    if (bm.pitch < 0) row = bm.buffer + static_cast<ptrdiff_t>(out.height - 1 - y) * (-bm.pitch);
    std::memcpy(&out.coverage[static_cast<size_t>(y) * static_cast<size_t>(out.width)], row,
                static_cast<size_t>(out.width));
  }
  return out;
}

}  // namespace zk
