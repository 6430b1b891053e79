#pragma once

#include <epoxy/gl.h>

#include <string>

namespace Engine {

// A linked GLSL program. Throws std::runtime_error with the compiler's log when a shader does not build.
class GLProgram {
public:
    GLProgram(const std::string& vertexSource, const std::string& fragmentSource);
    ~GLProgram();
    GLProgram(const GLProgram&) = delete;
    GLProgram& operator=(const GLProgram&) = delete;

    GLuint id() const { return program_; }
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

private:
    GLuint program_ = 0;
};

}  // namespace Engine
