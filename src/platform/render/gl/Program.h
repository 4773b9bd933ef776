#pragma once
// A linked shader program and its uniform locations, looked up once.

#include <string>

#include "platform/render/gl/Gl.h"

namespace zk::gl {

class Program {
 public:
  Program() = default;
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  /// Compiles and links the sources after a "#version 300 es" line and the
  /// defines (e.g. "#define TEXTURED 1\n"); on failure returns false and sets
  /// error to the driver's log.
  bool Build(const char* name, const char* vertexSource, const char* fragmentSource,
             const std::string& defines, std::string& error);
  GLuint Id() const { return id_; }
  /// Location of a uniform, -1 when the program does not use it.
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_ = 0;
};

}  // namespace zk::gl
