/*
 * Compiles two shader bodies and links them into one program. Each failure path deletes the GL
 * objects made so far and leaves a message in the error string.
 */
#include "render/ShaderProgram.h"

namespace swarm {
namespace {

// Returns 0 on failure, a name GL never gives to a shader, so Build can test the result directly.
// Logs are cut to fit the local buffer.
GLuint Compile(GLenum stage, const char* body, const std::string& label, std::string& error) {
  // Desktop core accepts precision qualifiers as no-ops, so one prologue serves both.
  const char* sources[3] = {gl::ShaderVersionLine(), "precision highp float;\n", body};
  GLuint shader = gl::CreateShader(stage);
  gl::ShaderSource(shader, 3, sources, nullptr);
  gl::CompileShader(shader);
  GLint ok = 0;
  gl::GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {0};
    gl::GetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = label + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
            " shader does not compile: " + log;
    gl::DeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
  // The entry points can be called only while GL is loaded, which may no longer hold at
  // destruction.
  if (program_ && gl::loaded()) gl::DeleteProgram(program_);
}

bool ShaderProgram::Build(const std::string& label, const char* vertexBody,
                          const char* fragmentBody,
                          const std::vector<std::pair<unsigned, const char*>>& attributes,
                          std::string& error) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertexBody, label, error);
  if (!vs) return false;
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentBody, label, error);
  if (!fs) {
    gl::DeleteShader(vs);
    return false;
  }
  GLuint program = gl::CreateProgram();
  gl::AttachShader(program, vs);
  gl::AttachShader(program, fs);
  // Bindings take effect at link time, so they must come before LinkProgram.
  for (const auto& [location, name] : attributes) gl::BindAttribLocation(program, location, name);
  gl::LinkProgram(program);
  // Attached shaders are only marked for deletion here; GL frees them along with the program.
  gl::DeleteShader(vs);
  gl::DeleteShader(fs);
  GLint ok = 0;
  gl::GetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {0};
    gl::GetProgramInfoLog(program, sizeof log, nullptr, log);
    error = label + " program does not link: " + log;
    gl::DeleteProgram(program);
    return false;
  }
  // Replaced only after a successful link, so a failed rebuild leaves the earlier program_ in
  // place.
  if (program_) gl::DeleteProgram(program_);
  program_ = program;
  return true;
}

}  // namespace swarm
