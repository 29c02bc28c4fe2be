#pragma once

#include <string>
#include <utility>
#include <vector>

#include "render/Gl.h"

namespace swarm {

// A linked GL program built from shader bodies without a #version line (the line for the
// current context is prepended, so the same text runs on ES 3, WebGL2 and GL 3.3 core).
// Attribute locations are bound by name before linking, so vertex layouts can rely on them.
class ShaderProgram {
 public:
  ShaderProgram() = default;
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  // Compiles and links; on failure returns false with the compiler or linker log (naming
  // `label` and the stage) in `error` and keeps no program.
  bool Build(const std::string& label, const char* vertexBody, const char* fragmentBody,
             const std::vector<std::pair<unsigned, const char*>>& attributes, std::string& error);

  void Use() const { gl::UseProgram(program_); }
  GLuint id() const { return program_; }
  // -1 when the uniform is absent or optimised away (GL ignores writes to -1).
  GLint Uniform(const char* name) const { return gl::GetUniformLocation(program_, name); }

 private:
  GLuint program_ = 0;
};

}  // namespace swarm
