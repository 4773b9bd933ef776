#pragma once
// The GL state the renderer changes between draws, remembered so that a draw
// only pays for what differs from the previous one (software rasterisers pay
// for every change).

#include "platform/render/gl/Gl.h"

namespace zk::gl {

class State {
 public:
  /// Forgets everything (at the start of a frame: someone else may have changed GL state).
  void Reset() { *this = State{}; }

  void UseProgram(GLuint p) {
    if (p != program_) glUseProgram(program_ = p);
  }
  void Cull(bool on) {
    if (Same(cull_, on)) return;
    on ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
  }
  void DepthWrite(bool on) {
    if (Same(depthWrite_, on)) return;
    glDepthMask(on ? GL_TRUE : GL_FALSE);
  }
  /// 0 opaque, 1 alpha blending, 2 additive.
  void Blend(int mode) {
    if (mode == blend_) return;
    blend_ = mode;
    if (mode == 0) {
      glDisable(GL_BLEND);
      return;
    }
    glEnable(GL_BLEND);
    // Colour blends as asked; alpha accumulates coverage so captured frames stay opaque.
    if (mode == 1)
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  }
  void Texture(GLuint texture, GLuint sampler) {
    if (texture != texture_) {
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, texture_ = texture);
    }
    if (sampler != sampler_) glBindSampler(0, sampler_ = sampler);
  }

 private:
  // Tri-state flags: -1 unknown, else 0 or 1.
  static bool Same(int& current, bool want) {
    if (current == static_cast<int>(want)) return true;
    current = want;
    return false;
  }
  GLuint program_ = 0;
  int cull_ = -1, depthWrite_ = -1, blend_ = -1;
  GLuint texture_ = 0xFFFFFFFFu, sampler_ = 0xFFFFFFFFu;
};

}  // namespace zk::gl
