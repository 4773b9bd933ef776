#include "platform/render/SoftwareFrame.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/render/gl/Gl.h"

namespace zk {

namespace {

// Copies a finished band out of the cache into a frame nothing reads soon:
// stores that bypass the cache do not first fetch the lines they overwrite.
void StreamCopy(uint8_t* to, const uint8_t* from, size_t bytes) {
  size_t i = 0;
#if defined(__SSE2__)
  if (reinterpret_cast<uintptr_t>(to) % 16 == 0) {
    for (; i + 64 <= bytes; i += 64)
      for (size_t k = 0; k < 64; k += 16)
        _mm_stream_si128(reinterpret_cast<__m128i*>(to + i + k),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i + k)));
    _mm_sfence();
  }
#endif
  std::memcpy(to + i, from + i, bytes - i);
}

}  // namespace

bool SoftwareFrame::IsSoftwareRasteriser(const char* rendererName) {
  if (!rendererName) return false;
  const std::string n = rendererName;
  return n.find("llvmpipe") != std::string::npos || n.find("softpipe") != std::string::npos ||
         n.find("swrast") != std::string::npos || n.find("Software Rasterizer") != std::string::npos;
}

std::unique_ptr<SoftwareFrame> SoftwareFrame::ForDriver(const char* rendererName) {
  if (!IsSoftwareRasteriser(rendererName)) return nullptr;
#if defined(__GLIBC__)
  // A software rasteriser allocates its bins and vertex buffers afresh every
  // frame and frees them at its end; by default the allocator hands that memory
  // back to the system each time, and the next frame faults it in again page by
  // page (a quarter of a frame's work in the benchmark). Keep it in the process.
  mallopt(M_TRIM_THRESHOLD, 512 << 20);
#endif
  return std::make_unique<SoftwareFrame>();
}

float SoftwareFrame::SceneScale(int width, int height) {
  const double pixels = std::max(1.0, static_cast<double>(width) * static_cast<double>(height));
  return std::min(kRenderScale, static_cast<float>(std::sqrt(kScenePixels / pixels)));
}

// Without a flush the rasteriser only starts when the frame is read or
// finished, and one core idles until then.
void SoftwareFrame::Submitted(int triangles) {
  constexpr int kTrianglesPerFlush = 6000;
  unflushedTriangles_ += triangles;
  if (unflushedTriangles_ < kTrianglesPerFlush) return;
  glFlush();
  unflushedTriangles_ = 0;
}

void SoftwareFrame::SceneSubmitted() {
  glFlush();
  unflushedTriangles_ = 0;
  Complete();
}

void SoftwareFrame::DrawnDirectly(bool offscreen) {
  Complete();
  if (offscreen) current_ = false;
}

int SoftwareFrame::Queue(const OverlayDrawList& overlay, unsigned sceneTarget, int sceneWidth,
                         int sceneHeight, int width, int height) {
  overlayRaster_.Draw(overlay, width, height);
  readWidth_ = sceneWidth;
  readHeight_ = sceneHeight;
  scenePixels_.resize(static_cast<size_t>(readWidth_) * static_cast<size_t>(readHeight_) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneTarget);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, readWidth_, readHeight_, GL_RGBA, GL_UNSIGNED_BYTE, scenePixels_.data());
  queued_ = true;
  queuedWidth_ = width;
  queuedHeight_ = height;
  return overlayRaster_.Triangles();
}

// The frame stays in memory: copying it into the rasteriser's own texture
// would cost more than making it, and nothing would read it there.
void SoftwareFrame::Complete() {
  if (!queued_) return;
  queued_ = false;
  const int width = queuedWidth_, height = queuedHeight_;
  const size_t row = static_cast<size_t>(width) * 4;
  frame_.resize(row * static_cast<size_t>(height));
  // Bands of about 256 KB: each is finished while still in the cache.
  const int bandRows = std::max(1, (256 << 10) / (width * 4));
  upscaler_.Stretch(scenePixels_.data(), readWidth_, readHeight_, width, height, bandRows,
                    [&](int first, int rows, uint8_t* pixels) {
                      overlayRaster_.Composite(pixels, first, rows);
                      StreamCopy(frame_.data() + static_cast<size_t>(first) * row, pixels,
                                 static_cast<size_t>(rows) * row);
                    });
  frameWidth_ = width;
  frameHeight_ = height;
  current_ = true;
}

void SoftwareFrame::Drop() {
  queued_ = false;
  current_ = false;
}

const uint8_t* SoftwareFrame::Frame(int width, int height) const {
  if (!current_ || width != frameWidth_ || height != frameHeight_) return nullptr;
  return frame_.data();
}

}  // namespace zk
